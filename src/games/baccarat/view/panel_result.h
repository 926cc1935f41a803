#pragma once

#include "games/baccarat/protocol/baccarat_types.h"
#include "ui/layout.h"

namespace zelk {

// Closes a game for the player: the two scores, a stamp for each side bet that paid, and what each area brought.
class Panel_Result : public Component {
public:
    // The caller runs it. The panel stays up afterwards.
    Routine Show();
    // Moves up into the room that the collected cards leave and shades the felt, for the payouts that rise over it.
    void makeWayForPayouts();
    void Hide();
    void Init();

private:
    void awake() override;

    Routine EM_Stamp();
    Routine EM_Hide();

    ui::Layout view_;
    RoutineHandle hiding_;
};

}  // namespace zelk
