// The time bonus: the day's first chest opens at once, each after it half an hour after the one before, ten a day.
// Each chest holds one of a few amounts of chips, the three of a showing all different.

#include "practice_server/events/time_bonus.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "events/protocol/time_bonus_records.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/lobby/game_day.h"

namespace zelk::practice {
namespace {

constexpr int32_t kChestsADay = 10;
constexpr int32_t kWaitSeconds = 1800;
// The values must stay distinct and number at least three: a chest shows the first three of a
// shuffled copy, which differ only because no value occurs twice.
constexpr std::array<int64_t, 6> kPrizes{10'000, 20'000, 30'000, 50'000, 100'000, 300'000};

// A time already past gives 0, never a negative wait. With nextAt 1000, a now of 400 leaves 600
// seconds and a now of 1200 leaves 0.
int32_t secondsLeft(const KeptTimeBonus& kept, int64_t now) {
    return static_cast<int32_t>(std::max<int64_t>(kept.nextAt - now, 0));
}

}  // namespace

// The change of day is noticed on access, without a timer. The whole record is replaced, so nextAt
// falls back to 0 along with the count, and a wait begun late the day before does not hold up the
// new day's first chest.
KeptTimeBonus& TimeBonus::of(const Account& account) {
    KeptTimeBonus& kept = server_.store().section<std::map<std::string, KeptTimeBonus>>("timeBonus")[account.id];
    const int64_t today = gameDay(server_.unixSeconds());
    if (kept.day != today) kept = {.day = today};
    return kept;
}

void installTimeBonus(Server& server) {
    TimeBonus& bonus = server.domain<TimeBonus>();

    server.on<CS_REQ_TIME_BONUS_INFO>([&server, &bonus](Session& session) {
        const KeptTimeBonus& kept = bonus.of(session.account());
        session.send(SC_RST_TIME_BONUS_INFO{.IsUse_ = 1,
                                            .NeedWaitSec_ = secondsLeft(kept, server.unixSeconds()),
                                            .TotalCount_ = kChestsADay,
                                            .TodayCount_ = kept.opened,
                                            .CountInADay_ = kChestsADay,
                                            .TotalWaitSec_ = kWaitSeconds,
                                            .BonusMulti_ = {1, 1, 1}});
    });
    server.on<CS_REQ_TIME_BONUS_USE>([&server, &bonus](Session& session) {
        Account& account = session.account();
        KeptTimeBonus& kept = bonus.of(account);
        const int64_t now = server.unixSeconds();
        SC_RST_TIME_BONUS_USE reply{.Result_ = 0, .NeedWait_ = secondsLeft(kept, now)};
        // The day's limit is tested before the wait, so after the tenth chest the answer is 2 even
        // while the half hour is still running.
        if (kept.opened >= kChestsADay) {
            reply.Result_ = 2;
        } else if (reply.NeedWait_ > 0) {
            reply.Result_ = 1;
        } else {
            std::array prizes = kPrizes;
            std::shuffle(prizes.begin(), prizes.end(), server.random());
            // Only the first of the shuffled prizes is paid; the other two are just shown beside
            // it.
            account.earn(REWARD_TYPE::CHIP, prizes[0]);
            for (size_t i = 0; i < 3; ++i)
                reply.BonusArray_[i] = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = prizes[i]};
            // Read after the payment, so it includes the prize.
            reply.BonusArray_[0].ResultValue_ = account.chips;
            ++kept.opened;
            // The wait runs from the moment of opening, so a chest opened late puts off the ones
            // after it.
            kept.nextAt = now + kWaitSeconds;
            reply.NeedWait_ = kWaitSeconds;
        }
        session.send(reply);
    });
}

}  // namespace zelk::practice
