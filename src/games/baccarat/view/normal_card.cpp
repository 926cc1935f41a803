/*
 * Opens a flat card by sliding it away from where it lay. A drag and a replayed move both end in
 * slideTo, which measures the distance from OriginalPos_; past 0.3 the speed lines stop, and past
 * 0.6 a drag opens the card. A replay moves the card without opening it.
 */
#include "games/baccarat/view/normal_card.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"

namespace zelk {
namespace {

// From here on enough of the face shows to guess the card.
constexpr float kTellingDistance = 0.3f;
constexpr float kOpenDistance = 0.6f;
constexpr float kFollowRate = 3.3f;
constexpr Vec3 kScreenRight{-1, 0, 0};
constexpr Vec3 kBackward{0, 0, -1};

}  // namespace

void NormalCard::awake() {
    BaseCard::awake();
    Type_ = BASE_OBJECT_TYPE::CARD_NORMAL;
}

// Card objects come from a pool, so the former card's origin and touches must be forgotten here.
void NormalCard::Init() {
    node().setEuler(Vec3(0));
    Before_Touch_ = Vec2(0);
    Cache_Touch_ = Vec2(0);
    OriginalPos_.reset();
    SqueezeElapsedTick_ = 0;
}

void NormalCard::CardSqueeze(const SqueezeVector& Pos, const SqueezeVector& /*Rot*/) {
    node().setPosition(fromHundredths(Pos));
}

void NormalCard::On_DragStart(const Gesture& gesture) {
    // Kept from the first grab, so that several short drags add up.
    if (gesture.isOn(node()) && !OriginalPos_) OriginalPos_ = node().position();
    BaseCard::On_DragStart(gesture);
}

float NormalCard::slideTo(Vec3 position) {
    if (!OriginalPos_) OriginalPos_ = node().position();
    engine::stopTweens(node());
    node().setPosition(position);
    const float distance = glm::distance(*OriginalPos_, position);
    if (distance > kTellingDistance) Stop_CartoonLine_Effect();
    return distance;
}

void NormalCard::ControlCard() {
    const Vec2 moved = (Cache_Touch_ - Before_Touch_) / dragScale();
    Before_Touch_ = Cache_Touch_;
    const float distance =
        slideTo(node().position() + kScreenRight * moved.x + node().rotation() * kBackward * moved.y);
    SetCurRotPos();
    if (distance > kOpenDistance) return OpenCard();
    JJokiCard();
}

// A straight line: this far from the origin, an arc about it would not differ by a pixel.
void NormalCard::replay() {
    // Capped at 1 so that a long frame cannot overshoot: 0.1 s covers 0.33 of the way, 0.5 s all
    // of it.
    const float share = std::min(gameClock().delta() * kFollowRate, 1.0f);
    slideTo(glm::mix(node().position(), fromHundredths(Dest_Position_), share));
}

}  // namespace zelk
