#include "games/baccarat/view/bend_card.h"

namespace zelk {
namespace {

// The stretch round the bend line that curves. Much less than this looks like a crease in paper.
constexpr float kCurlFrom = -0.12f;
constexpr float kCurlTo = 0.1f;
constexpr float kRestAxis = 90;
// At rest the edge nearest the player lifts, which a Bend calls 180.
constexpr float kAxisToBend = 180 - kRestAxis;
constexpr float kDegreesPerUnit = 700;
constexpr float kCentrePerUnit = 0.5f;
constexpr float kTurnPerPixel = 0.5f;
// From here on enough of the face shows to guess the card.
constexpr float kTellingCentre = 0.25f;
constexpr Vec3 kTurnAxis{0, 1, 1};

}  // namespace

void BendCard::awake() {
    BaseCard::awake();
    Type_ = BASE_OBJECT_TYPE::CARD_SQUEEZE;
    // A flat shadow would stay behind where the card has lifted.
    model().showShadow(false);
    Init();
}

void BendCard::Init() {
    bIsOpen_ = false;
    SqueezeElapsedTick_ = 0;
    if (BendList_.empty()) AddCompo();
    InitBack();
}

void BendCard::AddCompo() {
    for (const Ref<Mesh>& part : model().parts()) {
        Bend& bend = part->node().add<Bend>();
        bend.from = kCurlFrom;
        bend.to = kCurlTo;
        BendList_.emplace_back(bend);
    }
}

void BendCard::InitBack() {
    SetRotation(Vec3(0));
    Set_Angle(0);
    Set_GizmoPos_X(kFlatCentre);
    Change_GizmoRot_Y(kRestAxis);
}

// What a lifted corner shows is the card's own face, its index too, as on a real card: the bend alone keeps the
// suspense.
void BendCard::ReadyOpen(bool isMyOpen) {
    BaseCard::ReadyOpen(isMyOpen);
    InitBack();
    TurnOnOffNumber(true);
}

void BendCard::Set_Angle(float angle) {
    Current_Angle_ = angle;
    for (const Ref<Bend>& bend : BendList_) bend->angle = angle;
}

void BendCard::Set_GizmoPos_X(float centre) {
    Current_GizPosX_ = centre;
    for (const Ref<Bend>& bend : BendList_) bend->centre = centre;
}

void BendCard::Change_GizmoRot_Y(float degrees) {
    Current_GizRotY_ = degrees;
    for (const Ref<Bend>& bend : BendList_) bend->axisRotation = degrees + kAxisToBend;
}

void BendCard::SetCurRotPos() {
    Position_ = toHundredths({Current_Angle_, Current_GizPosX_, Current_GizRotY_});
    Rotation_ = toHundredths(node().euler());
}

void BendCard::CardSqueeze(const SqueezeVector& Pos, const SqueezeVector& Rot) {
    const Vec3 fold = fromHundredths(Pos);
    Set_Angle(std::min(fold[0], kMaxAngle));
    Set_GizmoPos_X(std::min(fold[1], kFlatCentre));
    Change_GizmoRot_Y(fold[2]);
    SetRotation(fromHundredths(Rot));
}

void BendCard::ControlCard() {
    const Vec2 moved = Cache_Touch_ - Before_Touch_;
    const float rise = moved.y / dragScale();
    if (!(rise > 0 ? pushUp(rise) : letDown(-rise))) return;
    if (moved.x != 0) turn(moved.x);
    endSuspenseIfShowing();
    SetCurRotPos();
    JJokiCard();
    Before_Touch_ = Cache_Touch_;
}

bool BendCard::pushUp(float distance) {
    if (Current_Angle_ < kMaxAngle) {
        Change_Angle(distance * kDegreesPerUnit);
        return true;
    }
    Change_GizmoPos_X(-distance * kCentrePerUnit);
    if (Current_GizPosX_ > kOpenCentre) return true;
    // First, because opening may hand the card back to its pool.
    Set_GizmoPos_X(kOpenCentre);
    OpenCard();
    return false;
}

bool BendCard::letDown(float distance) {
    if (Current_GizPosX_ >= kFlatCentre) {
        Change_Angle(-distance * kDegreesPerUnit);
        return true;
    }
    Change_GizmoPos_X(distance * kCentrePerUnit);
    if (Current_GizPosX_ <= kFlatCentre) return true;
    Set_GizmoPos_X(kFlatCentre);
    return false;
}

// The fold turns back by as much as the card turns, so that it stays level on the screen.
void BendCard::turn(float pixels) {
    const float degrees = -pixels * kTurnPerPixel;
    node().setWorldRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(kTurnAxis)) * node().worldRotation());
    Change_GizmoRot_Y(Current_GizRotY_ + degrees - pixels / dragScale());
}

void BendCard::endSuspenseIfShowing() const {
    if (Current_GizPosX_ < kTellingCentre) Stop_CartoonLine_Effect();
}

void BendCard::replay() {
    const double done = (kReportSeconds - SqueezeElapsedTick_) / kReportSeconds;
    SqueezeVector fold{};
    for (size_t i = 0; i < fold.size(); ++i) {
        // In 64 bits, because the figures are another client's.
        const int64_t way = int64_t{Dest_Position_[i]} - Position_[i];
        fold[i] = static_cast<int32_t>(Position_[i] + static_cast<int64_t>(done * static_cast<double>(way)));
    }
    CardSqueeze(fold, Rotation_);
    endSuspenseIfShowing();
}

}  // namespace zelk
