/*
 * Answers two requests, one for the prices and the asker's count of the day, the other to buy a
 * shout and pass it to the sessions that are logged in. Both read the count from Shouts, which
 * keeps one record per account id in the server's store. A purchase goes through the limit, the
 * payment, the count and the broadcast in that order, so a refused one is answered to the buyer
 * alone and is not counted.
 */
#include <boost/describe/class.hpp>
#include <map>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/social/social.h"
#include "social/protocol/shout_records.h"

// Shouts: a line that a player pays for and every player reads in the ticker. The first price is in ZelkPoint, the
// second in chips, and a player has a few a day.
namespace zelk::practice {
namespace {

constexpr int64_t kPointPrice = 10;
constexpr int64_t kChipPrice = 1'000'000;
constexpr int32_t kShoutsADay = 5;

// The count belongs to the day beside it. A record from another day reads as zero in countOf, so
// nothing has to reset the records when a day begins.
struct ShoutDay {
    int64_t day = -1;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(ShoutDay, (), (day, count))

class Shouts {
public:
    explicit Shouts(Server& server) : server_(server) {}

    // How many the player has made today.
    int32_t countOf(const std::string& id) {
        // Looking up an id that has no record yet creates one with the default day and a count of
        // zero.
        ShoutDay& day = days()[id];
        return day.day == gameDay(server_.unixSeconds()) ? day.count : 0;
    }
    void count(const std::string& id) {
        // Going through countOf makes the first shout of a new day start from 0 and store 1,
        // whatever the old record held.
        const int32_t made = countOf(id);
        days()[id] = {.day = gameDay(server_.unixSeconds()), .count = made + 1};
    }

private:
    std::map<std::string, ShoutDay>& days() {
        return server_.store().section<std::map<std::string, ShoutDay>>("shouts");
    }

    Server& server_;
};

// Gives -1 for money that shouts are not sold for; the caller must test for it before paying.
int64_t priceIn(REWARD_TYPE money) {
    if (money == REWARD_TYPE::CHIP) return kChipPrice;
    if (money == REWARD_TYPE::ZELKPOINT) return kPointPrice;
    return -1;
}

}  // namespace

void installShouts(Server& server) {
    server.on<CS_REQ_SHOUT_INFO>([&server](Session& session) {
        session.send(SC_RST_SHOUT_INFO{.Result_ = 1,
                                       .UseRewardType1_ = REWARD_TYPE::ZELKPOINT,
                                       .UseRewardValue1_ = kPointPrice,
                                       .UseRewardType2_ = REWARD_TYPE::CHIP,
                                       .UseRewardValue2_ = kChipPrice,
                                       .MaxDailyUseCount_ = kShoutsADay,
                                       .CurDailyUseCount_ = server.domain<Shouts>().countOf(session.account().id)});
    });
    server.on<CS_REQ_USER_SHOUT2>([&server](Session& session, const CS_REQ_USER_SHOUT2& request) {
        auto& shouts = server.domain<Shouts>();
        Account& shouter = session.account();
        SC_RST_USER_SHOUT reply{.UserID_ = shouter.id,
                                .Nick_ = shouter.nickname,
                                .Message_ = request.Message_,
                                .RewardType_ = request.UseRewardType_};
        const int64_t price = priceIn(request.UseRewardType_);
        if (shouts.countOf(shouter.id) >= kShoutsADay) {
            reply.Result_ = 2;
            reply.CurDailyUseCount_ = kShoutsADay;
            return session.send(reply);
        }
        // The price is tested first, so pay is not called with -1. Money of the wrong kind gets
        // the same answer as too little money.
        if (price < 0 || !shouter.pay(request.UseRewardType_, price)) {
            reply.Result_ = toInt(SHOUT_RESULT::NOT_ENOUGH_MONEY);
            return session.send(reply);
        }
        // Counted before the broadcast, because the shouter is among the listeners and his copy
        // must show the new number.
        shouts.count(shouter.id);
        reply.CurChip_ = *shouter.balance(request.UseRewardType_);
        // Everyone hears it, each with his own count of the day.
        for (const Ref<Session>& listener : server.sessions()) {
            if (!listener->loggedIn()) continue;
            reply.CurDailyUseCount_ = shouts.countOf(listener->account().id);
            listener->send(reply);
        }
    });
}

}  // namespace zelk::practice
