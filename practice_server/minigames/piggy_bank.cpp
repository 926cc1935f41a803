/*
 * Keeps a savings balance per player that grows once per game day and is paid out whole when a
 * hammer is used. PiggyBank::of is the way to a player's holding and also does the daily filling,
 * so showing the state, adding hammers and breaking the bank all bring it up to date first. There
 * is no timer behind it: the bank fills when it is next looked at.
 */
#include "practice_server/minigames/piggy_bank.h"

#include <algorithm>
#include <limits>

#include "foundation/enums/reward_type.h"
#include "minigames/protocol/pig_records.h"
#include "practice_server/core/accounts.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/profile/profiles.h"

// The golden piggy bank: on for everyone, it saves chips and tokens each day up to its caps, and a gold hammer pays
// out all of it.
namespace zelk::practice {
namespace {

// At least one of the two currencies must reach this before a hammer can be used.
constexpr int64_t kBreakMinimum = 10'000;

uint8_t rewardCode(REWARD_TYPE type) {
    return static_cast<uint8_t>(toInt(type));
}

// Pays out the bank for one hammer. The checks run before the hammer is taken, so a refusal costs
// nothing, and a closed or nearly empty bank is reported ahead of a missing hammer.
SC_RST_GOLDHAMMER_USE breakBank(PiggyBank& bank, Account& account) {
    using R = GOLDHAMMER_ITEM_USE_RESULT;
    PiggyBankHolding& held = bank.of(account);
    const bool chipsReady = held.chips >= kBreakMinimum && PiggyBank::kChipCap > 0;
    const bool tokensReady = held.tokens >= kBreakMinimum && PiggyBank::kTokenCap > 0;
    // One currency at the minimum is enough, and then both are paid. With 1,000,000 chips and
    // 5,000 tokens the 5,000 tokens go out as well.
    if (!bank.open || !(chipsReady || tokensReady)) return {.Result_ = R::NOT_USE, .LeftItemCount_ = held.hammers};
    if (held.hammers < 1) return {.Result_ = R::NOT_ENOUGHT, .LeftItemCount_ = held.hammers};
    --held.hammers;
    SC_RST_GOLDHAMMER_USE reply{.Result_ = R::SUCCEED, .UseItemCount_ = 1, .LeftItemCount_ = held.hammers};
    if (held.chips > 0 && account.earn(REWARD_TYPE::CHIP, held.chips)) {
        reply.RewardType1_ = rewardCode(REWARD_TYPE::CHIP);
        // The exchange reports the amount and empties the bank in one step, after earn has
        // accepted it.
        reply.RewardValue1_ = std::exchange(held.chips, 0);
    }
    if (held.tokens > 0 && account.earn(REWARD_TYPE::CHIP_2, held.tokens)) {
        reply.RewardType2_ = rewardCode(REWARD_TYPE::CHIP_2);
        reply.RewardValue2_ = std::exchange(held.tokens, 0);
    }
    return reply;
}

}  // namespace

PiggyBank::PiggyBank(Server& server)
    : server_(server), holdings_(server.store().section<std::map<std::string, PiggyBankHolding>>("piggyBank")) {}

PiggyBankHolding& PiggyBank::of(const Account& account) {
    const auto [place, made] = holdings_.try_emplace(account.id);
    PiggyBankHolding& held = place->second;
    const int64_t today = gameDay(server_.unixSeconds());
    // A new bank counts as filled today, so it starts with its opening 2,500,000 chips and gets
    // its first savings on a later game day.
    if (made) held.filledDay = today;
    // Adds a single day's savings however many days have passed. After five days away 2,500,000
    // chips become 3,500,000, and 12,000,000 stop at the cap of 12,500,000.
    if (held.filledDay != today) {
        held.filledDay = today;
        held.chips = std::min(kChipCap, held.chips + kDailyChips);
        held.tokens = std::min(kTokenCap, held.tokens + kDailyTokens);
    }
    return held;
}

void PiggyBank::sendState(Session& session) {
    const PiggyBankHolding& held = of(session.account());
    session.send(SC_RST_GOLDPIGGYBANK_INFO{.IsUse_ = static_cast<uint8_t>(open ? 1 : 0),
                                           .MaxChips_ = kChipCap,
                                           .Chips_ = held.chips,
                                           .MaxChips2_ = kTokenCap,
                                           .Chips2_ = held.tokens,
                                           .ItemCount_ = held.hammers});
}

void addGoldHammers(Server& server, Session& session, int64_t count) {
    PiggyBank& bank = server.domain<PiggyBank>();
    int32_t& hammers = bank.of(session.account()).hammers;
    // The sum is made in 64 bits and then limited, so a large count stops at the 32-bit maximum
    // and a negative one at 0.
    hammers =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{hammers} + count, 0, std::numeric_limits<int32_t>::max()));
    bank.sendState(session);
}

void installPiggyBank(Server& server) {
    PiggyBank& bank = server.domain<PiggyBank>();
    // The bank's state always comes unasked: with the first things a player is sent, and when hammers are bought.
    server.domain<FirstBatch>().sending.connect(server, [&bank](Session& session) { bank.sendState(session); });
    server.on<CS_REQ_GOLDPIGGYBANK_INFO>([&bank](Session& session) { bank.sendState(session); });
    server.on<CS_REQ_GOLDHAMMER_USE>([&server, &bank](Session& session) {
        session.send(breakBank(bank, session.account()));
        // Saved after a refusal too, since looking up the bank may have added the day's savings.
        server.store().save();
    });
}

}  // namespace zelk::practice
