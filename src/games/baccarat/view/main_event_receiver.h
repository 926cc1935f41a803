#pragma once

#include "foundation/scene_singleton.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "ui/layout.h"

namespace zelk {

namespace engine {
class Animator;
}
class ChipWallet;

// Answers the buttons with which the player bets and deals. InGameControls adds it.
class MainEventReceiver : public SceneSingleton<MainEventReceiver> {
public:
    // Places 0 to 4 are the room's chips, 5 its maximum.
    void SelectChip(int cindex);

private:
    void awake() override;
    void start() override;

    void OnBTN_Deal();
    void OnBTN_Pass();
    void OnBTN_Chip_MaxBet_Player() { betMaximum(BET_AREA::BA_PLAYER); }
    void OnBTN_Chip_MaxBet_Banker() { betMaximum(BET_AREA::BA_BANKER); }
    void OnBTN_ClearChip();
    void OnBTN_DoubleBet();

    void betMaximum(BET_AREA side);

    Ref<ChipWallet> wallet_;
    Ref<engine::Animator> Animator_Deal_;
};

}  // namespace zelk
