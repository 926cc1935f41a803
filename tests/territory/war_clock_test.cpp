#include "territory/model/war_clock.h"

#include <gmock/gmock.h>

#include "foundation/base_singleton.h"
#include "foundation/enums/language_type.h"
#include "foundation/strings/string_manager.h"

namespace zelk::test {
namespace {

using WarStatus = CITYWAR_STATUS;

constexpr int64_t kNow = 1'800'000'000;

TEST(WarClock, TheTurnAndTheWarCountDownAsTheMapShowsThem) {
    struct Case {
        std::string_view what;
        WarStatus status;
        int32_t warSeq;
        int64_t toNextTurn, toEnd, toNextWar;
        std::string_view turn, left;
        int64_t remain;
    };
    StringManager::Instance().setLanguage(LANGUAGE_TYPE::KOREAN);
    for (const Case& each : {
             Case{"a turn under way", WarStatus::CWS_RUNNING, 3, 275, 2 * 86400 + 5 * 3600 + 12 * 60 + 7, 0,
                  "[FF0000]12턴 [FFFFFF]00:04:35", "2Day 05:12", 275},
             Case{"inside the action limit", WarStatus::CWS_RUNNING, 3, 20, 3 * 3600 + 4, 0, "[FF0000]12턴 00:00:20",
                  "03:00:04", 20},
             Case{"at the turn's end", WarStatus::CWS_RUNNING, 3, 0, 10 * 60 + 5, 0, "[FF0000]12턴 [FFFFFF]00:00:00",
                  "10:05", 0},
             Case{"past the turn's end", WarStatus::CWS_RUNNING, 3, -5, 59, 0, "[FF0000]12턴 [FFFFFF]00:00:00",
                  "1분 미만", -5},
             Case{"past the war's end", WarStatus::CWS_RUNNING, 3, 100, -3600, 0, "[FF0000]12턴 [FFFFFF]00:01:40",
                  "1분 미만", 100},
             Case{"no war yet", WarStatus::CWS_WAIT, 0, 0, 0, 500, "-", "-", 0},
             Case{"the next war in a day", WarStatus::CWS_WAIT, 4, 0, 0, 86400 + 3600 + 60, "-", "1Day 01:01 후 시작",
                  0},
             Case{"the next war in minutes", WarStatus::CWS_WAIT, 4, 0, 0, 90, "-", "01:30 후 시작", 0},
             Case{"the next war in seconds", WarStatus::CWS_WAIT, 4, 0, 0, 20, "-", "00:20 후 시작", 0},
             Case{"the start has passed", WarStatus::CWS_WAIT, 4, 0, 0, -1, "-", "대기 중", 0},
             Case{"a turn being reckoned", WarStatus::CWS_PROCCESS, 4, 0, 0, -1, "-", "턴 결과 처리 중", 0},
         }) {
        const WarClockTexts texts = warClockTexts({.status = each.status,
                                                   .warSeq = each.warSeq,
                                                   .turn = 12,
                                                   .actionLimitSec = 30,
                                                   .now = kNow,
                                                   .nextTurn = kNow + each.toNextTurn,
                                                   .warEnd = kNow + each.toEnd,
                                                   .nextWar = kNow + each.toNextWar});
        EXPECT_EQ(texts.turnInfo, each.turn) << each.what;
        EXPECT_EQ(texts.leftTime, each.left) << each.what;
        EXPECT_EQ(texts.remainTurn, each.remain) << each.what;
    }
    destroySingletons();
}

}  // namespace
}  // namespace zelk::test
