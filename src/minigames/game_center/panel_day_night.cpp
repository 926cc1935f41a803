/*
 * Paces the wheel of the day-night round and plugs its records, labels and bet request into the
 * shared GcGameView. Result records, from the server or from the test button, enter through
 * Receive_GameResult, and Spin then derives the wheel's speed from the elapsed time. The wheel is
 * not steered to the outcome: once the time is up it keeps turning until Get_Now reads the sector
 * that Result_ names.
 */
#include "minigames/game_center/panel_day_night.h"

#include "engine/core/clock.h"
#include "foundation/enums/enum_numbers.h"
#include "minigames/game_center/game_center_manager.h"

namespace zelk {
namespace {

constexpr double kDayNightStep = 0.1;
constexpr int32_t kTestAddHours = 9;
constexpr int32_t kTestSpinSeconds = 9;
constexpr int64_t kTestSecondsToNextBetEnd = 60;

GameCenterManager& centre() {
    return GameCenterManager::Instance();
}

}  // namespace

Panel_DayNight::Panel_DayNight(const ui::Layout& view)
    : GcGameView(view, {.type = GC_GAME_TYPE::DAYNIGHT,
                        .sideNames = {"GC_DAY", "GC_NIGHT"},
                        .sideButtons = {"SP_Day_", "SP_Night_"},
                        .rateLabels = {"LB_Rate_Day_", "LB_Rate_Night_"},
                        .gameSides = {"ondra_Result_00", "ondra_Result_01"},
                        .betSides = {"ondra_Icon_00", "ondra_Icon_01"},
                        .badgeSides = {"ondra_Icon_00", "ondra_Icon_01"},
                        .gameRows = [] { return gcGameRows(centre().DayNight_History_); },
                        .betRows = [] { return gcBetRows(centre().DayNight_BetHistory_); }}) {}

void Panel_DayNight::awake() {
    GcGameView::awake();
    auto& held = centre();
    listen<Panel_DayNight>(held.on_DayNight_GameResult_, held.on_DayNight_History_, held.on_DayNight_BetResult_,
                           held.on_DayNight_BetHistory_);
    History_->Make_Init();
}

// Angle 10 falls in sector 0, which spans 1 to 44, and gives NIGHT; 50 falls in sector 1, from 46
// to 89, and gives DAY; 45 lies between them and gives NONE. Spin relies on the gaps, as they keep
// the wheel from stopping on a border.
DAYNIGHT_GAME_RESULT Panel_DayNight::Get_Now(float angle) {
    // Eight sectors of 45 degrees, night first; two degrees round each border belong to neither.
    for (int sector = 0; sector < 8; ++sector) {
        const float from = 45.0f * static_cast<float>(sector) + 1;
        if (angle >= from && angle <= from + 43) {
            return sector % 2 == 0 ? DAYNIGHT_GAME_RESULT::NIGHT : DAYNIGHT_GAME_RESULT::DAY;
        }
    }
    return DAYNIGHT_GAME_RESULT::NONE;
}

GcGameView::InfoView Panel_DayNight::info() const {
    return viewOf(centre().SC_GC_DAYNIGHT_INFO_);
}

// Sides count day as 1 and night as 2, and the plain cast needs the enum to agree. The sectors of
// the wheel run the other way round, night first.
void Panel_DayNight::sendBet(uint8_t side, REWARD_TYPE kind, int64_t amount) {
    SendFunctions::GC_Req_Bet_DayNight(static_cast<DAYNIGHT_GAME_RESULT>(side), kind, amount);
}

bool Panel_DayNight::Receive_GameResult(const SC_GC_DAYNIGHT_GAME_RESULT& record) {
    return takeGameResult(resultOf(record));
}

// Feeds a made-up record through the same entry as a real one, so the whole round runs as usual.
void Panel_DayNight::OnBTN_Test() {
    SC_GC_DAYNIGHT_GAME_RESULT record{};
    record.GameSeq_ = 1;
    record.ADDTIME_ = kTestAddHours;
    record.SpinSec_ = kTestSpinSeconds;
    record.NextUnixBetEnd_ = static_cast<int64_t>(gameClock().unixNow()) + kTestSecondsToNextBetEnd;
    record.GameResult_ = DAYNIGHT_GAME_RESULT::NIGHT;
    Receive_GameResult(record);
}

Routine Panel_DayNight::Spin() {
    const float t = static_cast<float>(Result_.SpinSec_) / 10.0f;
    while (true) {
        co_await realSeconds(kDayNightStep);
        const float now = realNow();
        if (now <= fEndSec_) {
            const float p = now - fStartSec_;
            fPassSec_ = p;
            if (p <= t) {
                fDuration_ = 10 - 10 * p;
            } else if (p <= 3 * t) {
                fDuration_ = 0.2f;
            } else if (p <= 10 * t) {
                fDuration_ = (p - 3 * t) * 2.5f;
                // The slowing phase counts its passed time from its own start, so second 5 of that
                // round gives 2 here.
                fPassSec_ = p - 3 * t;
            }
            Rot_->setDuration(fDuration_);
            // Until the timeline is over the sector is not tested, or the wheel could stop at full
            // speed on the first match.
            if (p <= 10 * t) continue;
        }
        // A result without an outcome has no sector to stop in: it ends once its time is up.
        if (Result_.GameResult_ == toInt(DAYNIGHT_GAME_RESULT::NONE)) co_return ResultEnd();
        // The duration is no longer changed here, so the wheel turns on at its last speed and is
        // tested again at each step.
        if (toInt(Get_Now(Rot_->angle())) == Result_.GameResult_) co_return ResultEnd();
    }
}

}  // namespace zelk
