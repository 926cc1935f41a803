#pragma once
#include "foundation/enums/game_type.h"
#include "ui/layout.h"

namespace zelk {

// The shining titles of Baccarat and Blackjack, for a screen that wants one.
class UI_Animation_Lobby : public Component {
public:
    // Any other game has no title.
    void OnOffUIAni(bool bOn, GAME_TYPE gametype);

private:
    void awake() override;

    ui::Layout view_;
};

}  // namespace zelk
