/*
 * Loads an icon and an amount into its own node, then fades and lifts it over the same time; the
 * end of the rise destroys the node, so an instance serves once.
 */
#include "foundation/popup/pref_slot_win.h"

#include "engine/anim/tween.h"
#include "foundation/popup/reward_look.h"
#include "foundation/sounds/sound_manager.h"
#include "ui/layout.h"

namespace zelk {

void Pref_Slot_Win::ShowStart(REWARD_TYPE RewardType, int64_t RewardValue, float rise, float seconds) {
    const auto view = ui::Layout::load(node(), "foundation/slot_win");
    view.setSprite("Sprite_Icon_", rewardPicture(RewardType));
    view.setText("Label_Value_", rewardAmountText(RewardType, RewardValue));
    playSound(SOUND_NUMBER::GET_GEM1);

    engine::tweenAlpha(node(), 0, seconds, Ease::In);
    // The rise is relative to the current position.
    engine::tweenPosition(node(), node().position() + Vec3(0, rise, 0), seconds).then(*this, [this] { FinishShow(); });
}

}  // namespace zelk
