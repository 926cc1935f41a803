// Chance items, as the practice server runs them: a new account holds three. One is used for the game in progress at
// a card table, once a game; when that game ends, 20,000 of the table's chips go to the mailbox as its reward.

#include "practice_server/shop/chance_items.h"

#include <boost/describe/class.hpp>
#include <map>
#include <set>

#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "games/common/protocol/table_reward_records.h"
#include "practice_server/core/server.h"
#include "practice_server/social/social.h"
#include "shop/chance_item_manager_etc.h"

namespace zelk::practice {
namespace {

// Handed out by heldBy when it first meets an account, whichever request leads there.
constexpr int32_t kWelcomeItems = 3;
// Used for both the mail and the result message, so that the two name the same amount.
constexpr int64_t kRewardChips = 20'000;

struct ChanceItemCounts {
    std::map<std::string, int32_t> held;
};
// Makes the field visible by name to code that walks the struct's members; a field missing from
// this list would be passed over there.
BOOST_DESCRIBE_STRUCT(ChanceItemCounts, (), (held))

int32_t& heldBy(Server& server, const Session& session) {
    auto& held = server.store().section<ChanceItemCounts>("chanceItems").held;
    // try_emplace leaves an existing entry alone, so an account that has used up its items stays
    // at 0 and is not given three again. The returned reference stays valid when other accounts
    // are added, and callers change the stored count through it.
    const auto [at, added] = held.try_emplace(session.account().id, kWelcomeItems);
    return at->second;
}

// Who has used one in the game now running; kept for the run only.
struct ChanceItemsInUse {
    explicit ChanceItemsInUse(Server& /*server*/) {}
    std::set<std::string> accounts;
};

// The per-game flags are indexed by the enum's value; games not listed keep the default.
SC_RST_CHANCE_ITEM_INFO infoFor(Server& server, const Session& session) {
    SC_RST_CHANCE_ITEM_INFO info{.IsUse_ = 1, .CurValue_ = heldBy(server, session)};
    for (const GAME_TYPE game : {GAME_TYPE::BACCARAT, GAME_TYPE::BLACKJACK, GAME_TYPE::POKER, GAME_TYPE::BADUGI,
                                 GAME_TYPE::HOLDEM, GAME_TYPE::BLACKJACK_SOLO}) {
        info.IsUse_InGame_[static_cast<size_t>(game)] = 1;
    }
    return info;
}

// Refusals come before any change and carry the unchanged count. An account that already has an
// item in use is told so even when it holds none.
void use(Server& server, Session& session, const CS_REQ_CHANCE_ITEM_USE& request) {
    int32_t& held = heldBy(server, session);
    SC_RST_CHANCE_ITEM_USE reply{.CurValue_ = held};
    const auto answer = [&](CHANCE_ITEM_USE_RESULT result) {
        reply.Result_ = static_cast<uint8_t>(result);
        session.send(reply);
    };
    auto& inUse = server.domain<ChanceItemsInUse>().accounts;
    constexpr uint8_t kUse = 1;
    if (request.UseOrCancel_ != kUse) return answer(CHANCE_ITEM_USE_RESULT::UNKNOWN);
    if (inUse.contains(session.account().id)) return answer(CHANCE_ITEM_USE_RESULT::AREADY);
    if (held <= 0) return answer(CHANCE_ITEM_USE_RESULT::NOT_ENOUGH);
    // The mark blocks a second use until endChanceItemGame takes it away.
    inUse.insert(session.account().id);
    reply.UseValue_ = 1;
    // Lowers the stored count and reports the new one: from 3 held, both become 2.
    reply.CurValue_ = --held;
    answer(CHANCE_ITEM_USE_RESULT::SUCCEED);
}

}  // namespace

void endChanceItemGame(Server& server, Session& session) {
    auto& inUse = server.domain<ChanceItemsInUse>().accounts;
    // Erasing the mark is also the test for it. A game without a chance item ends here, a repeated
    // call pays nothing more, and the account may use another item in its next game.
    if (inUse.erase(session.account().id) == 0) return;
    sendMail(server, session.account().id,
             {.type = MAIL_TYPE::PRESENT_SYSTEM,
              .rewardType = REWARD_TYPE::CHIP,
              .value = kRewardChips,
              .title = "Zelk Casino",
              .message = "찬스 아이템 보상입니다.",
              .english = "Your chance item's reward."});
    session.send(
        SC_RST_CHANCE_ITEM_GAME_RESULT{.Reward_ = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kRewardChips},
                                       .CurValue_ = heldBy(server, session)});
}

void addChanceItems(Server& server, Session& session, int64_t count) {
    int32_t& held = heldBy(server, session);
    // Adds in 64 bits and stops at INT32_MAX, so a large purchase cannot wrap the stored count; 3
    // held and 3 bought give 6.
    held = static_cast<int32_t>(std::min<int64_t>(int64_t{held} + count, INT32_MAX));
    session.send(SC_RST_CHANCE_ITEM_BUY{.AddValue_ = static_cast<int32_t>(count), .CurValue_ = held});
}

void installChanceItems(Server& server) {
    server.on<CS_REQ_CHANCE_ITEM_INFO>(
        [&server](Session& session, const CS_REQ_CHANCE_ITEM_INFO&) { session.send(infoFor(server, session)); });
    server.on<CS_REQ_CHANCE_ITEM_USE>(
        [&server](Session& session, const CS_REQ_CHANCE_ITEM_USE& request) { use(server, session, request); });
}

}  // namespace zelk::practice
