/*
 * Answers the requests for three ticket games: a ladder with a fever round, a scratch lottery and
 * a lucky draw. A play looks up the account's holding, refuses if the tickets do not cover it,
 * takes the tickets, draws a weighted prize and replies with what is left. Ladder and lucky-draw
 * prizes go straight onto the account, while lottery prizes travel by mail. A result stacked in
 * the shared Tickets object replaces one draw and is then gone. Handlers are wired up once, by
 * installTickets.
 */
#include "practice_server/minigames/tickets.h"

#include <array>

#include "foundation/enums/reward_type.h"
#include "minigames/protocol/lottery_records.h"
#include "minigames/protocol/lucky_ticket_records.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/social/social.h"

namespace zelk::practice {
namespace {

// The ladder's rewards in chips before the chosen top's factor, one under each bottom, and the weights of winning
// each; the fever game pays this many times more.
constexpr std::array<int64_t, 5> kLadderRewards{200'000, 500'000, 1'000'000, 2'000'000, 10'000'000};
// Matches kLadderRewards by position, so the two arrays must change together: the reward of
// 10,000,000 has 2 chances in 100.
constexpr std::array<int, 5> kLadderWeights{40, 30, 18, 10, 2};
constexpr int64_t kFeverFactor = 3;
// A price is also the factor on the rewards: five tickets on the third bottom pay 1,000,000 * 5 =
// 5,000,000 chips, or 15,000,000 in the fever.
constexpr std::array<int32_t, 5> kLadderPrices{1, 2, 5, 10, 20};
// Of the plays that reach the fever, this share out of 100 end on its entry and pay nothing.
constexpr int kSuddenFeverChance = 30;
// The countdown game's reductions.
constexpr std::array<uint8_t, 5> kFeverReductions{0, 1, 2, 3, 5};

// The lottery's prizes in chips and their weights out of 1,000; the last is the losing ticket's reward.
struct TicketPrize {
    int64_t chips;
    int weight;
};
// Keep the largest prize first, as lotteryInfo shows the front entry as the best reward, and the
// losing one last, as kLotteryLoss points there.
constexpr std::array kLotteryPrizes{TicketPrize{10'000'000, 5}, TicketPrize{1'000'000, 45}, TicketPrize{300'000, 150},
                                    TicketPrize{100'000, 400}, TicketPrize{10'000, 400}};
constexpr size_t kLotteryLoss = kLotteryPrizes.size() - 1;
// The lucky draw's prizes in chips and their weights out of 1,000.
constexpr std::array kLuckyPrizes{TicketPrize{5'000'000, 10}, TicketPrize{1'000'000, 90}, TicketPrize{500'000, 300},
                                  TicketPrize{100'000, 600}};

// Picks an index with a chance in proportion to its weight, by walking down the weights and taking
// each off the pick. With the ladder's weights a pick of 75 becomes 35, then 5, which is below 18,
// so index 2 wins. The upper bound of range is exclusive, so the pick stays below the total and
// the walk finds an index before the last return.
template <size_t N>
size_t draw(Server& server, const std::array<int, N>& weights) {
    int total = 0;
    for (int weight : weights) total += weight;
    int pick = server.random().range(0, total);
    for (size_t i = 0; i < N; ++i) {
        if (pick < weights[i]) return i;
        pick -= weights[i];
    }
    return N - 1;
}

// Copies the weights out of the prize table so that draw can serve both tables; the index returned
// is valid for the prize table too.
template <size_t N>
size_t drawPrize(Server& server, const std::array<TicketPrize, N>& prizes) {
    std::array<int, N> weights{};
    for (size_t i = 0; i < N; ++i) weights[i] = prizes[i].weight;
    return draw(server, weights);
}

SC_RST_LADDER_INFO ladderInfo(const TicketHolding& held) {
    return {.IsUse_ = 1,
            .UseRewardType_ = toInt(REWARD_TYPE::LADDER_COUNT),
            .MyLadderCount_ = held.ladder,
            .FeverResetCount_ = Tickets::kFeverReset,
            .FeverLeft_ = held.feverLeft};
}

// Fills the five rewards already multiplied, so the caller pays the winning entry as it stands. A
// stacked win is emptied by the exchange, so when one play draws two ladders it decides the first
// and the second is random. It must be below five, since it indexes the rewards.
LADDER_GAME_DATA ladderDraw(Server& server, Tickets& tickets, int64_t factor, bool fever) {
    LADDER_GAME_DATA data{};
    for (size_t i = 0; i < kLadderRewards.size(); ++i) {
        data.Rewards_[i] = {.RewardType_ = REWARD_TYPE::CHIP,
                            .RewardValue_ = kLadderRewards[i] * factor * (fever ? kFeverFactor : 1)};
    }
    data.WinIndex_ = tickets.stackedLadderWin ? *std::exchange(tickets.stackedLadderWin, std::nullopt)
                                              : static_cast<uint8_t>(draw(server, kLadderWeights));
    return data;
}

// Plays one ladder game, with a second ladder when the result is a fever. The reply's balances and
// counts are filled in at the end for refusals as well, so the client can always refresh from it.
SC_RST_LADDER_USE playLadder(Server& server, Tickets& tickets, Account& account, int32_t price) {
    TicketHolding& held = tickets.of(account);
    SC_RST_LADDER_USE reply{.UseItemCount_ = price};
    // The price comes from the client and has to be one of the table's. This also keeps out zero
    // and negative prices, which would pass the balance check below: -5 would add five tickets.
    const bool known = std::ranges::find(kLadderPrices, price) != kLadderPrices.end();
    // A stacked refusal is used up here, before the other checks. Other stacked results wait until
    // a play is accepted.
    const bool refused = tickets.stackedLadderResult == LADDER_GAME_RESULT::FAILED_NO_POINT;
    if (refused) tickets.stackedLadderResult.reset();
    if (!known || held.ladder < price || refused) {
        reply.Result_ = LADDER_GAME_RESULT::FAILED_NO_POINT;
    } else {
        held.ladder -= price;
        // The countdown moves by one for a play, whatever its price. From 10, the tenth play
        // brings it to 0 and starts the fever.
        --held.feverLeft;
        LADDER_GAME_RESULT result = held.feverLeft <= 0 ? (server.random().range(0, 100) < kSuddenFeverChance
                                                               ? LADDER_GAME_RESULT::SUCCEED_FEVER_SUDDEN
                                                               : LADDER_GAME_RESULT::SUCCEED_FEVER)
                                                        : LADDER_GAME_RESULT::SUCCEED_NORMAL;
        // Replaces the result only after the countdown has moved, so a stacked fever can come
        // while plays are still left on it.
        if (tickets.stackedLadderResult) result = *std::exchange(tickets.stackedLadderResult, std::nullopt);
        reply.Result_ = result;
        if (result != LADDER_GAME_RESULT::FAILED_NO_POINT) {
            reply.GameResult_[0] = ladderDraw(server, tickets, price, false);
            if (result != LADDER_GAME_RESULT::SUCCEED_FEVER_SUDDEN) {
                const LADDER_GAME_DATA& play = reply.GameResult_[0];
                account.earn(REWARD_TYPE::CHIP, play.Rewards_[play.WinIndex_].RewardValue_);
            }
            // Both fever results draw the second ladder at three times the rewards, then restart
            // the countdown less a random reduction: a reduction of 3 leaves 10 - 3 = 7 plays. The
            // client gets the whole list of reductions and the one drawn.
            if (result != LADDER_GAME_RESULT::SUCCEED_NORMAL) {
                reply.GameResult_[1] = ladderDraw(server, tickets, price, true);
                const LADDER_GAME_DATA& fever = reply.GameResult_[1];
                account.earn(REWARD_TYPE::CHIP, fever.Rewards_[fever.WinIndex_].RewardValue_);
                std::ranges::copy(kFeverReductions, reply.FeverLeftCount_List_.begin());
                reply.Dec_FeverLeftCount_ = kFeverReductions[server.random().range(0, kFeverReductions.size())];
                held.feverLeft = Tickets::kFeverReset - reply.Dec_FeverLeftCount_;
            } else if (held.feverLeft <= 0) {
                // Reached when a stacked normal result lands on the play that ended the countdown.
                // Without the restart the count would go below zero.
                held.feverLeft = Tickets::kFeverReset;
            }
        }
    }
    // Read after the payments above, so that the balances include what this play won.
    reply.LeftItemCount_ = static_cast<int32_t>(held.ladder);
    reply.FeverLeftCount_ = static_cast<uint8_t>(std::max(0, held.feverLeft));
    reply.ResultChip_ = account.chips;
    reply.ResultToken_ = account.tokens;
    reply.ResultGem_ = account.gems;
    return reply;
}

SC_RST_LOTTERY_INFO lotteryInfo(const TicketHolding& held) {
    return {.IsUse_ = 1,
            .MyLotteryCount_ = held.lottery,
            .BestRewardType_ = REWARD_TYPE::CHIP,
            .BestRewardValue_ = kLotteryPrizes.front().chips};
}

// Takes the ticket before drawing. A stacked prize is an index into kLotteryPrizes and must be
// below its size.
SC_RST_LOTTERY_USE useLottery(Server& server, Tickets& tickets, Account& account) {
    TicketHolding& held = tickets.of(account);
    if (held.lottery <= 0) return {.Result_ = LOTTERY_GAME_RESULT::FAILED_NO_COUNT};
    --held.lottery;
    const size_t prize = tickets.stackedLotteryPrize ? *std::exchange(tickets.stackedLotteryPrize, std::nullopt)
                                                     : drawPrize(server, kLotteryPrizes);
    // The card's prize goes to the mailbox: the client books no balance for it.
    sendMail(server, account.id,
             {.type = MAIL_TYPE::PRESENT_SYSTEM,
              .rewardType = REWARD_TYPE::CHIP,
              .value = kLotteryPrizes[prize].chips,
              .title = "Zelk Casino",
              .message = "복권 당첨 상품입니다.",
              .english = "Your lottery prize."});
    // The last prize is reported as a loss, yet its 10,000 chips have been mailed like the others.
    return {.Result_ = prize == kLotteryLoss ? LOTTERY_GAME_RESULT::SUCCEED_LOSS : LOTTERY_GAME_RESULT::SUCCEED,
            .RewardType_ = REWARD_TYPE::CHIP,
            .RewardValue_ = kLotteryPrizes[prize].chips,
            .LeftItemCount_ = static_cast<int32_t>(held.lottery)};
}

SC_RST_LUCKY_TICKET_INFO luckyInfo(const TicketHolding& held) {
    return {.IsUse_ = 1,
            .TicketCount_ = held.lucky,
            .RewardType_ = REWARD_TYPE::CHIP,
            .MaxRewardValue_ = kLuckyPrizes.front().chips};
}

// Unlike the lottery, the prize is credited at once, and AfterValue_ is read after that so that it
// shows the new balance.
SC_RST_LUCKY_TICKET_USE useLucky(Server& server, Tickets& tickets, Account& account) {
    TicketHolding& held = tickets.of(account);
    if (held.lucky <= 0) return {.IsSuccess_ = LUCKY_TICKET_SUCCESS_TYPE::LTST_FAILED_NONE_TICKET};
    --held.lucky;
    const size_t prize = tickets.stackedLuckyPrize ? *std::exchange(tickets.stackedLuckyPrize, std::nullopt)
                                                   : drawPrize(server, kLuckyPrizes);
    account.earn(REWARD_TYPE::CHIP, kLuckyPrizes[prize].chips);
    return {.IsSuccess_ = LUCKY_TICKET_SUCCESS_TYPE::LTST_SUCCESS,
            .TicketCount_ = held.lucky,
            .RewardInfo_ = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kLuckyPrizes[prize].chips},
            .ChangeRewardType_ = REWARD_TYPE::CHIP,
            .AfterValue_ = account.chips};
}

}  // namespace

// Binds to a named section of the server's store, so the holdings belong to the store and this
// object keeps only a reference to them.
Tickets::Tickets(Server& server)
    : holdings_(server.store().section<std::map<std::string, TicketHolding>>("minigameTickets")) {}

// An account seen for the first time gets a holding with the default tickets. The reference stays
// good while other accounts are added, since std::map does not move its elements.
TicketHolding& Tickets::of(const Account& account) {
    return holdings_[account.id];
}

// The handlers keep references to the server and its Tickets object, so both must outlive them.
void installTickets(Server& server) {
    Tickets& tickets = server.domain<Tickets>();
    server.on<CS_REQ_LADDER_INFO>(
        [&tickets](Session& session) { session.send(ladderInfo(tickets.of(session.account()))); });
    server.on<CS_REQ_LADDER_USE>([&server, &tickets](Session& session, const CS_REQ_LADDER_USE& request) {
        session.send(playLadder(server, tickets, session.account(), request.UseItemCount_));
    });
    server.on<CS_REQ_LOTTERY_INFO>(
        [&tickets](Session& session) { session.send(lotteryInfo(tickets.of(session.account()))); });
    server.on<CS_REQ_LOTTERY_USE>(
        [&server, &tickets](Session& session) { session.send(useLottery(server, tickets, session.account())); });
    server.on<CS_REQ_LUCKY_TICKET_INFO>(
        [&tickets](Session& session) { session.send(luckyInfo(tickets.of(session.account()))); });
    server.on<CS_REQ_LUCKY_TICKET_USE>(
        [&server, &tickets](Session& session) { session.send(useLucky(server, tickets, session.account())); });
}

}  // namespace zelk::practice
