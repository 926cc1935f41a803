#include "foundation/enums/reward_type.h"
#include "foundation/services/advertisement_records.h"
#include "lobby/etc/etc_records.h"
#include "practice_server/core/server.h"
#include "practice_server/lobby/game_day.h"
#include "purchase/protocol/free_chip_records.h"

namespace zelk::practice {
namespace {

// As the login's offer of rewards promises.
constexpr int64_t kChipsPerVideo = 200'000;
constexpr int64_t kChipsFromOfferWall = 200'000;
constexpr uint8_t kNothingEarned = 1;

}  // namespace

void installAdRewards(Server& server) {
    server.on<CS_REQ_ADVERTISEMENT_REWARD>([](Session& session) {
        Account& account = session.account();
        if (!account.earn(REWARD_TYPE::CHIP, kChipsPerVideo))
            return session.send(SC_RST_ADVERTISEMENT_REWARD{.Result_ = kNothingEarned});
        session.send(SC_RST_ADVERTISEMENT_REWARD{
            .RewardType_ = REWARD_TYPE::CHIP, .Get_Reward_ = kChipsPerVideo, .Cur_Value_ = account.chips});
    });

    // No network reports the offers here, so the day's first visit to the wall counts as one.
    server.on<CS_REQ_TAPJOY_USE_POINT>([&server](Session& session) {
        Account& account = session.account();
        int64_t& paidOn = server.store().section<std::map<std::string, int64_t>>("offerWall")[account.id];
        const int64_t today = gameDay(server.unixSeconds());
        if (std::exchange(paidOn, today) == today || !account.earn(REWARD_TYPE::CHIP, kChipsFromOfferWall)) {
            return session.send(SC_RST_TAPJOY_USE_POINT{.Result_ = kNothingEarned});
        }
        session.send(SC_RST_TAPJOY_USE_POINT{.GetChip_ = kChipsFromOfferWall, .ResultChip_ = account.chips});
    });

    // No AdPopcorn wall is offered here, so it has never left anything to collect.
    server.on<CS_REQ_ADPOPCORN>([](Session& session) {
        const Account& account = session.account();
        session.send(
            SC_RST_ADPOPCORN{.Result_ = kNothingEarned, .ResultChip_ = account.chips, .ResultGem_ = account.gems});
    });
}

}  // namespace zelk::practice
