/*
 * Steps one sprite through its list of frame names in timed routines, both of which end on frame
 * 0. IsAnim is raised for the length of a run, and SetAnim() starts nothing while it is up.
 */
#include "games/holdem/view/ondra_deal.h"

#include <algorithm>

namespace zelk {
namespace {

constexpr double kBeforeReverse = 0.3;
constexpr double kReverseFrame = 0.2;

}  // namespace

Ondra_Deal::Ondra_Deal(Ref<ui::Sprite> sprite, std::vector<std::string> frames)
    : SR_(std::move(sprite)), Sprite_Deal_(std::move(frames)) {}

void Ondra_Deal::show(int frame) {
    // A frame outside the list, or an empty list, leaves the picture and shown_ as they were.
    if (frame < 0 || frame >= frameCount()) return;
    shown_ = frame;
    if (SR_) SR_->setSprite(Sprite_Deal_.at(frame));
}

void Ondra_Deal::SetAnim(int pAnimCnt, float pDelay) {
    if (IsAnim) return;
    startRoutine(EM_Anim(pAnimCnt, pDelay));
}

void Ondra_Deal::SetAnim_Reverse() {
    startRoutine(EM_Anim_Reverse());
}

Routine Ondra_Deal::EM_Anim(int pAnimCnt, float pDelay) {
    IsAnim = true;
    // Two passes of five frames at 0.04 s take about 0.4 s.
    for (int pass = 0; pass < pAnimCnt; ++pass) {
        for (ImageIdx = 0; ImageIdx < frameCount(); ++ImageIdx) {
            show(ImageIdx);
            co_await seconds(pDelay);
        }
    }
    show(0);
    IsAnim = false;
}

// Two frames are enough for the gesture back: the second, then the rest.
Routine Ondra_Deal::EM_Anim_Reverse() {
    IsAnim = true;
    co_await seconds(kBeforeReverse);
    // With a single frame this gives 0, and with none -1, which show() ignores.
    show(std::min(1, frameCount() - 1));
    co_await seconds(kReverseFrame);
    show(0);
    co_await seconds(kReverseFrame);
    IsAnim = false;
}

}  // namespace zelk
