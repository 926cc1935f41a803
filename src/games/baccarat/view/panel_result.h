#pragma once

#include "games/baccarat/protocol/baccarat_types.h"
#include "games/common/view/fading_panel.h"

namespace zelk {

// Closes a game for the player: the two scores, a stamp for each side bet that paid, and what each area brought.
class Panel_Result : public FadingPanel {
public:
    // The caller runs it. The panel stays up afterwards.
    Routine Show();
    // Moves up into the room that the collected cards leave and shades the felt, for the payouts that rise over it.
    void makeWayForPayouts();
    void Init() override;

private:
    void awake() override;

    Routine EM_Stamp();

    ui::Layout view_;
};

}  // namespace zelk
