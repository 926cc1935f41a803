/*
 * Plays queued rewards one by one through a single routine. add appends and starts the routine if
 * it is idle; EM_PlayAll takes the front reward, waits for its delay and holds, and passes it to
 * play, which builds a node that later destroys itself. Effects can outlast the routine, so busy
 * checks both.
 */
#include "foundation/popup/reward_queue.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/reward_look.h"
#include "foundation/sounds/sound_manager.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kBigWinLingerSeconds = 2.4f;

float lingerOf(const RewardEffect& reward) {
    return reward.bigWin ? kBigWinLingerSeconds : RewardQueue::kLingerSeconds;
}

// Scales 1, 2 and 3 give 0.75, 1 and 1.25; values outside are clamped.
float sizeOf(const RewardEffect& reward) {
    return 0.5f + 0.25f * static_cast<float>(std::clamp(reward.scale, 1, 3));
}

bool coveredByPopups() {
    const auto popups = PopupManager::GetInst();
    return popups && (popups->IsShowPopup() || popups->IsShowWaitCircle());
}

}  // namespace

void RewardQueue::add(RewardEffect reward) {
    waiting_.push_back(std::move(reward));
    // A second routine would break the order and spacing, so a running one simply picks up the new
    // entry.
    if (!playing_.running()) playing_ = startRoutine(EM_PlayAll());
}

Routine RewardQueue::EM_PlayAll() {
    while (!waiting_.empty()) {
        // Taken out of the queue before any wait, since add may change the queue meanwhile.
        const RewardEffect reward = std::move(waiting_.front());
        waiting_.pop_front();
        co_await seconds(reward.waitSeconds);
        while ((reward.afterPopups && coveredByPopups()) || (held_ && held_())) co_await nextFrame();
        play(reward);
        // With 0.5 seconds apart, an ordinary reward delays the next by 0.5 and a big win by 0.5 +
        // 2.4 - 1.2 = 1.7, which makes room for its longer stay.
        co_await seconds(secondsApart_ + lingerOf(reward) - kLingerSeconds);
    }
}

bool RewardQueue::busy() const {
    return playing_.running() || std::ranges::any_of(inSight_, [](const Ref<Node>& effect) { return bool(effect); });
}

void RewardQueue::play(const RewardEffect& reward) {
    std::erase_if(inSight_, [](const Ref<Node>& effect) { return !effect; });
    Node& effect = node().createChild("RewardEffect");
    inSight_.emplace_back(effect);
    const auto view = ui::Layout::load(effect, "foundation/reward_effect");
    view.setSprite("Sprite_Icon_", reward.picture.empty() ? rewardPicture(reward.type, reward.index) : reward.picture);
    view.setText("Label_Title_", reward.title);
    view.show("Title_", !reward.title.empty());
    view.setText("Label_Value_", rewardAmountText(reward.type, reward.count));
    view.show("Value_", reward.count > 0);
    view.show("BigWin_", reward.bigWin);
    playSound(reward.bigWin ? SOUND_NUMBER::SOUND_VICTORY_FANFARE : SOUND_NUMBER::GET_GEM1);

    effect.setPosition(reward.start);
    effect.setScale(sizeOf(reward));
    const float linger = lingerOf(reward);
    // Both tweens start after the linger, so an ordinary effect is gone after 1.2 + 0.6 = 1.8
    // seconds and a big win after 3.
    engine::tweenPosition(effect, reward.start + Vec3(0, reward.rise, 0), kRiseSeconds, Ease::In).delayed(linger);
    engine::tweenAlpha(effect, 0, kRiseSeconds, Ease::In).delayed(linger).then(effect, [&effect] { effect.destroy(); });
}

}  // namespace zelk
