/*
 * Paces a dart round on screen and plugs its records, labels and bet request into the shared
 * GcGameView. Result records pass through Receive_GameResult to the base, and Spin then steps
 * through the round by the time elapsed since fStartSec_, changing the turning duration and
 * throwing one dart on the way. The outcome is known before the throw, so MovingDart only picks a
 * point of the right colour. bDartShot_ links the two: it is cleared before a round and set by the
 * throw.
 */
#include "minigames/game_center/panel_dart.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "minigames/game_center/game_center_manager.h"

namespace zelk {
namespace {

// Far outside the landing points, whose coordinates stay within 201 either way.
constexpr Vec3 kOutOfSight{2000, 2000, 0};
constexpr Vec3 kThrowFrom{1426, 50, 0};
constexpr Vec3 kThrowTo{-1000, 50, 0};
constexpr float kThrowSeconds = 0.5f;
// Real seconds between steps. It also sets how fast the last phase of Spin slows down, since
// fDuration_ grows by a fixed 0.1 at each step: five seconds add about 5, and half the step would
// add about 10.
constexpr double kStep = 0.1;

GameCenterManager& manager() {
    return GameCenterManager::Instance();
}

}  // namespace

// Each point lies on a field of its colour: the inner ring's black fields start at 26 degrees, the outer ring's at 8.
const std::array<Vec2, 20> Panel_Dart::BlackPos_{{{108, -169}, {85, -55},    {169, -49},  {100, 7},   {201, 69},
                                                  {85, 69},    {108, 140},   {30, 100},   {6, 191},   {-34, 104},
                                                  {-100, 138}, {-73, 56},    {-170, 48},  {-100, -6}, {-154, -55},
                                                  {-85, -68},  {-100, -139}, {-30, -100}, {6, -174},  {43, -102}}};
// MovingDart draws one index from the size of BlackPos_ and uses it here too, so both arrays must
// keep the same length.
const std::array<Vec2, 20> Panel_Dart::WhitePos_{{{68, -81},    {167, -108}, {100, -30},  {175, 0},  {100, 27},
                                                  {175, 118},   {55, 69},    {49, 154},   {-4, 100}, {-36, 157},
                                                  {-56, 85},    {-138, 85},  {-100, 27},  {-170, 0}, {-110, -30},
                                                  {-126, -100}, {-69, -76},  {-47, -174}, {0, -108}, {68, -174}}};

Panel_Dart::Panel_Dart(const ui::Layout& view)
    : GcGameView(view, {.type = GC_GAME_TYPE::DART,
                        .sideNames = {"GC_BLACK", "GC_WHITE"},
                        .sideButtons = {"SP_Black_", "SP_White_"},
                        .rateLabels = {"LB_RateBlack_", "LB_RateWhite_"},
                        .gameSides = {"ondra_Result_02", "ondra_Result_03"},
                        .betSides = {"ondra_Result_02", "ondra_Result_03"},
                        .badgeSides = {"ondra_Result_02", "ondra_Result_03"},
                        .gameRows = [] { return gcGameRows(manager().Dart_History_); },
                        .betRows = [] { return gcBetRows(manager().Dart_BetHistory_); }}),
      DartInBoard_(view.node("DartInBoard_")),
      DartForMove_(view.node("DartForMove_")) {}

void Panel_Dart::awake() {
    GcGameView::awake();
    auto& held = manager();
    listen<Panel_Dart>(held.on_Dart_GameResult_, held.on_Dart_History_, held.on_Dart_BetResult_,
                       held.on_Dart_BetHistory_);
}

GcGameView::InfoView Panel_Dart::info() const {
    return viewOf(manager().SC_GC_DART_INFO_);
}

// The side number becomes the enum by a plain cast, so the 1 and 2 that the two buttons pass must
// stay equal to the enum's black and white.
void Panel_Dart::sendBet(uint8_t side, REWARD_TYPE kind, int64_t amount) {
    SendFunctions::GC_Req_Bet_Dart(static_cast<DART_GAME_RESULT>(side), kind, amount);
}

bool Panel_Dart::Receive_GameResult(const SC_GC_DART_GAME_RESULT& record) {
    return takeGameResult(resultOf(record));
}

void Panel_Dart::Clear() {
    StopSpin();
    bDartShot_ = false;
    BetWhere_ = 0;
    Betting_ = false;
}

Routine Panel_Dart::Spin() {
    // The cast comes before the division to keep the fraction: 15 gives 1.5, not 1.
    const float t = static_cast<float>(Result_.SpinSec_) / 10.0f;
    DartInBoard_->setPosition(kOutOfSight);
    while (true) {
        co_await realSeconds(kStep);
        const float now = realNow();
        // The absolute end time outranks the phases below, so a step that wakes up late finishes
        // the round at once.
        if (now > fEndSec_) co_return ResultEnd();
        const float p = now - fStartSec_;
        fPassSec_ = p;
        if (p <= t) {
            fDuration_ = 10 - 10 * p;
        } else if (p <= 3 * t) {
            fDuration_ = 0.5f;
        } else if (p <= 5 * t) {
            // This phase spans many steps; without the flag a new dart would fly at each of them.
            if (!bDartShot_) MovingDart();
        } else if (p <= 10 * t) {
            fDuration_ += 0.1f;
        } else {
            co_return ResultEnd();
        }
        Rot_->setDuration(fDuration_);
    }
}

void Panel_Dart::MovingDart() {
    DartForMove_->setPosition(kThrowFrom);
    engine::tweenPosition(*DartForMove_, kThrowTo, kThrowSeconds, engine::Ease::Out);
    const int i = gameRandom().range(0, static_cast<int>(BlackPos_.size()));
    // Any outcome other than BLACK lands on a white point.
    const Vec2 at =
        static_cast<DART_GAME_RESULT>(Result_.GameResult_) == DART_GAME_RESULT::BLACK ? BlackPos_[i] : WhitePos_[i];
    DartInBoard_->setPosition({at.x, at.y, 0});
    DartInBoard_->setEuler({0, 0, static_cast<float>(gameRandom().range(0, 360))});
    bDartShot_ = true;
    playSound(SOUND_NUMBER::DARTSHOOT);
}

}  // namespace zelk
