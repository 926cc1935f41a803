/*
 * Bends and opens a card, either from finger drags or from a squeeze given in hundredths. Gestures
 * pass from On_DragStart and On_Drag to ControlCard, which changes the angle, the bend line and
 * the twist; applyBends then copies these three values to the Bend of each part. A given squeeze
 * enters through SetDestSqueeze and is played by update through CardSqueeze, while the card is
 * neither open nor marked as the player's own. Init has to run before any bending shows, since it
 * adds the Bends.
 */
#include "games/holdem/view/bend_card_hd.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/gfx/screen.h"

namespace zelk {
namespace {

// On a screen 1000 pixels high the share is 420 pixels, so a push of 42 bends by 70 degrees and
// one of 90 reaches the full 150.
constexpr float kDegreesPerShare = 700;
// The line travels 0.6 from flat to open, which takes 1.2 shares, or 504 pixels on that same
// screen.
constexpr float kGizPosPerShare = 0.5f;
constexpr float kTurnPerPixel = 0.5f;
constexpr float kHundredths = 100;
// The stretch round the bend line that curves; much less looks like a crease in paper.
constexpr float kCurlFrom = -0.12f;
constexpr float kCurlTo = 0.1f;
// A bend of the axis rotation 90 lifts the card's near edge, which a Bend calls 180.
constexpr float kAxisToBend = 90;
const Vec3 kTurnAxis{0, 1, 1};

// The cast cuts towards zero, so 12.349 becomes 1234 and -12.349 becomes -1234.
int32_t hundredths(float value) {
    return static_cast<int32_t>(value * kHundredths);
}

}  // namespace

void BendCard_HD::awake() {
    CardBase_PK::awake();
    Type_ = BASE_OBJECT_TYPE::CARD_SQUEEZE;
    // The collider has to exist before Init, which switches it off through Collider_.
    Collider_ = node().add<BoxCollider>();
    Collider_->size = Vec3(kSize.x, 0.02f, kSize.y);
    Init();
}

void BendCard_HD::Init() {
    TunrOnOffCollider(false);
    bIsOpen_ = false;
    AddCompo();
    InitBack();
}

void BendCard_HD::AddCompo() {
    // Init can run again on the same card; a filled list keeps it from adding a second Bend to
    // each part.
    if (!BendList_.empty()) return;
    for (const char* part : {"Back_", "Number_", "FrontPic_"}) {
        const Ref<Node> found = node().find(part);
        if (!found) continue;
        Bend& bend = found->add<Bend>();
        bend.from = kCurlFrom;
        bend.to = kCurlTo;
        BendList_.push_back({.bend = bend, .turned = std::string_view(part) == "Back_"});
    }
}

void BendCard_HD::InitBack() {
    // The rotation is reset before applyBends, which reads it to tell whether the card lies face
    // down.
    SetRotation(Vec3(0));
    Current_Angle_ = 0;
    Current_GizPosX_ = kFlatGizPosX;
    Current_GizRotY_ = kRestGizRotY;
    applyBends();
}

void BendCard_HD::ReadyOpen(bool isMyOpen) {
    bIsMyOpenCard_ = isMyOpen;
    bIsOpen_ = false;
    // Stops a replay still under way, which would otherwise bend the card again after the reset.
    SqueezeElapsedTick_ = 0;
    InitBack();
    Number_SetActive(false);
}

void BendCard_HD::OpenCard() {
    if (bIsOpen_) return;
    Number_SetActive(true);
    bIsOpen_ = true;
    TunrOnOffCollider(false);
}

void BendCard_HD::TunrOnOffCollider(bool active) {
    Collider_->setEnabled(active);
}

void BendCard_HD::SetLayer(int layer, float fWaitTime) {
    startRoutine(EM_SetLayer(layer, fWaitTime));
}

Routine BendCard_HD::EM_SetLayer(int layer, float fWaitTime) {
    co_await seconds(fWaitTime);
    node().setLayer(layer);
}

void BendCard_HD::Set_Angle(float fV) {
    Current_Angle_ = fV;
    applyBends();
}

void BendCard_HD::Set_GizmoPos_X(float fV) {
    Current_GizPosX_ = fV;
    applyBends();
}

void BendCard_HD::Change_GizmoRot_Y(float fV) {
    Current_GizRotY_ = fV;
    applyBends();
}

// The card's parts lie in two frames, since the back is turned over within the card, and a card that lies face down
// is turned over itself. Each bends so that the near edge lifts towards the viewer.
void BendCard_HD::applyBends() {
    // The card's own up direction, taken into the world, points down when the card is turned over.
    const bool faceDown = (node().worldRotation() * Vec3(0, 1, 0)).y < 0;
    for (const Part& part : BendList_) {
        // Face down, the back gets 1 and the front parts -1; face up it is the reverse.
        const float sign = part.turned == faceDown ? 1.0f : -1.0f;
        part.bend->angle = sign * Current_Angle_;
        part.bend->axisRotation = sign * (Current_GizRotY_ + kAxisToBend);
        part.bend->centre = Current_GizPosX_;
    }
}

void BendCard_HD::On_DragStart(const Gesture& gesture) {
    if (!gesture.isOn(node())) return;
    // Both points start at the press, so the first step of the drag is measured from there and
    // doesn't jump from an earlier touch.
    Cache_Touch_ = Vec3(gesture.position, 0);
    Before_Touch_ = gesture.position;
}

void BendCard_HD::On_Drag(const Gesture& gesture) {
    if (!gesture.isOn(node()) || bIsOpen_) return;
    Cache_Touch_ = Vec3(gesture.position, 0);
    ControlCard();
}

void BendCard_HD::ControlCard() {
    const float a = engine::screen().pixels().y * kScreenShare;
    const float dy = Cache_Touch_.y - Before_Touch_.y;
    const float dx = Cache_Touch_.x - Before_Touch_.x;
    if (dy > 0) {
        if (Current_Angle_ < kMaxAngle) {
            Current_Angle_ = std::min(Current_Angle_ + dy / a * kDegreesPerShare, kMaxAngle);
        } else {
            // Only a fully bent card moves its line, so the push has two phases: first the angle,
            // then the line.
            if (Current_GizPosX_ <= kOpenGizPosX) {
                OpenCard();
                return;
            }
            Current_GizPosX_ -= dy / a * kGizPosPerShare;
            if (Current_GizPosX_ <= kOpenGizPosX) {
                OpenCard();
                // Sets the line exactly on the open position, since the last step may have carried
                // it past.
                Set_GizmoPos_X(kOpenGizPosX);
                return;
            }
        }
    } else if (Current_GizPosX_ < kFlatGizPosX) {
        // Here dy is zero or negative, so this moves the line back towards flat. A pull undoes the
        // push in reverse order: the line first, the angle only once the line is flat.
        Current_GizPosX_ -= dy / a * kGizPosPerShare;
        if (Current_GizPosX_ > kFlatGizPosX) {
            Set_GizmoPos_X(kFlatGizPosX);
            return;
        }
    } else {
        Current_Angle_ = std::max(Current_Angle_ + dy / a * kDegreesPerShare, 0.0f);
    }
    if (dx != 0) {
        const float degrees = -dx * kTurnPerPixel;
        // Multiplied on the right, the turn goes about the card's own axis. Ten pixels to the
        // right give -5 degrees.
        node().setRotation(node().rotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(kTurnAxis)));
        Current_GizRotY_ = Current_GizRotY_ - dx * kTurnPerPixel - dx / a;
    }
    // Comes after the turn, because the signs depend on the card's new rotation.
    applyBends();
    SetCurRotPos();
    JJokiCard();
    Before_Touch_ = Vec2(Cache_Touch_);
}

void BendCard_HD::SetCurRotPos() {
    Position_ = {hundredths(Current_Angle_), hundredths(Current_GizPosX_), hundredths(Current_GizRotY_)};
    const Vec3 euler = node().euler();
    Rotation_ = {hundredths(euler.x), hundredths(euler.y), hundredths(euler.z)};
}

// The squeeze is reported no more often than this; nobody watches the own cards, so nothing goes out.
void BendCard_HD::JJokiCard() {
    const double now = gameClock().now();
    if (now - SqueezeSendTick_ > kReplaySeconds) SqueezeSendTick_ = now;
}

void BendCard_HD::SetDestSqueeze(const Squeeze& Pos, const Squeeze& Rot) {
    SqueezeElapsedTick_ = kReplaySeconds;
    Dest_Position_ = Pos;
    Dest_Rotation_ = Rot;
}

void BendCard_HD::CardSqueeze(const Squeeze& Pos, const Squeeze& Rot) {
    // Hundredths back to units: {9000, 40, 9000} gives 90 degrees, a line at 0.4 and a twist of
    // 90. The angle and the line are held to their upper limits only.
    Current_Angle_ = std::min(static_cast<float>(Pos[0]) / kHundredths, kMaxAngle);
    Current_GizPosX_ = std::min(static_cast<float>(Pos[1]) / kHundredths, kFlatGizPosX);
    Current_GizRotY_ = static_cast<float>(Pos[2]) / kHundredths;
    SetRotation(Vec3(Rot[0], Rot[1], Rot[2]) / kHundredths);
    applyBends();
}

void BendCard_HD::update() {
    CardBase_PK::update();
    if (bIsOpen_ || bIsMyOpenCard_ || SqueezeElapsedTick_ <= 0) return;
    SqueezeElapsedTick_ -= gameClock().delta();
    if (SqueezeElapsedTick_ <= 0) return;
    // Runs from 0 to 1. With 0.1 s left it is two thirds, so an angle going from 0 to 9000 stands
    // at about 6000, or 60 degrees. The start stays in Position_, which the replay doesn't change,
    // so steps don't add up errors.
    const float done = (kReplaySeconds - SqueezeElapsedTick_) / kReplaySeconds;
    Squeeze fold{};
    for (size_t i = 0; i < fold.size(); ++i) {
        // In 64 bits: the figures come from outside.
        const int64_t way = int64_t{Dest_Position_[i]} - Position_[i];
        fold[i] = static_cast<int32_t>(Position_[i] + static_cast<int64_t>(done * static_cast<float>(way)));
    }
    CardSqueeze(fold, Rotation_);
}

}  // namespace zelk
