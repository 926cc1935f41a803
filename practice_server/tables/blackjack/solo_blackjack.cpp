// The solo table, where one seat plays all three boxes.

#include "foundation/enums/game_type.h"
#include "games/blackjack_solo/protocol/blackjack_solo_records.h"
#include "practice_server/tables/blackjack/blackjack_house.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {
namespace {

// Three times as long as at the shared table, as one person has three boxes to fill.
constexpr int kSoloBettingSeconds = 60;
// The seat by which the server knows the player. Balances, prizes and messages go by this number,
// not by the one the client is told.
constexpr int kSeat = 0;
// What the client is told that its seat is, so that box and screen position agree.
constexpr uint8_t kMiddleBox = 1;

// Gives one person all three boxes. Requests already name stakes or answers for each box, so they
// need little conversion, and results go to that seat alone instead of to a whole table.
class SoloBlackjack final : public BlackjackHouse {
public:
    // The same notices as at the shared table, but under the solo message ids, so the house needs
    // no knowledge of which table it runs.
    SoloBlackjack(Server& server, const Entry& entry)
        : BlackjackHouse(server, entry,
                         {.burn = SC_BJ_SOLO_BURNING::kId,
                          .cut = SC_BJ_SOLO_CUT_THE_DECK::kId,
                          .shoe = SC_BJ_SOLO_SHOE_STATUS::kId,
                          .history = SC_BJ_SOLO_GAME_HISTORY::kId,
                          .missions = SC_BJ_SOLO_MISSION_DATA::kId,
                          .shuffleOffer = SC_BJ_SOLO_POSSIBLE_SHUFFLE::kId,
                          .shuffled = SC_BJ_SOLO_RESULT_SHUFFLE::kId,
                          .question = SC_BJ_SOLO_ASK_INSURANCE_EVEN::kId,
                          .turn = SC_BJ_SOLO_DO_ACTION::kId,
                          .action = SC_BJ_SOLO_RST_ACTION::kId},
                         kSoloBettingSeconds) {}

    void bet(int seat, const CS_BJ_SOLO_BET& request) { placeStakes(seat, stakesOf(request.Bets_)); }
    // Stakes for all three boxes come with the decision and replace what was bet before; a box
    // left empty gets its chips back.
    void deal(int seat, const CS_BJ_SOLO_DEAL& request) { endBetting(seat, request.BetType_, stakesOf(request.Bets_)); }
    // SeatIndex_ means the box here. The house compares it with the box whose turn it is.
    void choose(int seat, const CS_BJ_SOLO_ACTION& request) { act(seat, request.SeatIndex_, request.Selection_); }

    void reply(int seat, const CS_BJ_SOLO_INSURANCE_EVEN& request) {
        PerBlackjackSeat<bool> takes{};
        // Either kind of yes counts as a yes. Whether it buys insurance or even money follows from
        // the cards, not from what the client names.
        for (int box = 0; box < kBoxCount; ++box) takes[box] = request.Selection_[box] != InsuranceChoice::None;
        answer(seat, takes);
    }

private:
    static Stakes stakesOf(const BoxStakes& bets) { return {bets[0].Chips_, bets[1].Chips_, bets[2].Chips_}; }
    // The counterpart of stakesOf: reads back what really lies on the boxes, which after a refusal
    // is the old stakes.
    BoxStakes bets() const { return {{{round().stakes(0)}, {round().stakes(1)}, {round().stakes(2)}}}; }

    // Every box belongs to the one seat, so its bets are checked against one balance in total and
    // each turn falls to the same player.
    int ownerOf(int) const override { return kSeat; }

    void tellSync(int seat, const blackjack::RoundSync& round) override {
        auto sync = extended<SC_BJ_SOLO_TABLE_SYNC_DATA>(round);
        sync.SeatInfos_ = seatInfo(seat);
        // seatInfo describes seat 0, so the index has to be overwritten afterwards for the client
        // to see itself in the middle.
        sync.SeatInfos_.SeatIndex_ = kMiddleBox;
        sync.MyIndex_ = kMiddleBox;
        send(seat, sync);
    }

    void tellBettingStarts(uint8_t bettingSeconds) override {
        send(kSeat, SC_BJ_SOLO_START_BETTING{.Time_ = bettingSeconds, .CurChip_ = balanceAt(kSeat)});
    }

    // Sent for accepted and refused bets alike, with the stakes and chips that hold after the
    // attempt.
    void tellStakes(int seat, BET_RESULT result) override {
        send(seat, SC_BJ_SOLO_RST_BETTING{.Result_ = result, .Bets_ = bets(), .LeftChip_ = balanceAt(seat)});
    }

    void tellDecision(int seat, BET_RESULT result) override {
        send(seat, SC_BJ_SOLO_RST_DEAL{
                       .Result_ = result, .BetType_ = decisionOf(seat), .Bets_ = bets(), .LeftChip_ = balanceAt(seat)});
    }

    void tellFirstCards(const blackjack::FirstCards& cards) override {
        auto notice = extended<SC_BJ_SOLO_FIRST_CARD_INFO>(cards);
        // The single balance stands for all three boxes, with their stakes already taken off.
        notice.CurChip_ = balanceAt(kSeat);
        send(kSeat, notice);
    }

    // One reply covers all boxes, since answer settles every open question of the seat at once. A
    // box that was not asked, declined or could not pay shows None and an insurance stake of 0.
    void tellAnswer(int seat) override {
        SC_BJ_SOLO_RST_INSURANCE_EVEN reply{.SeatIndex_ = kMiddleBox, .LeftChip_ = balanceAt(seat)};
        for (int box = 0; box < kBoxCount; ++box) {
            reply.Selection_[box] = choiceOf(box);
            reply.InsuranceChip_[box] = round().stakes(box)[toInt(BET_AREA_BJ::INSURANCE)];
        }
        send(seat, reply);
    }

    // Has the wins per box from the round, but gems, prize and level just once, as they belong to
    // the player and not to a box.
    void tellResult(const blackjack::RoundResult& round, const Prizes& prizes) override {
        const SEAT_INFO_BJ player = seatInfo(kSeat);
        auto result = extended<SC_BJ_SOLO_GAME_RESULT>(round);
        result.ResultGem_ = player.CurGem_;
        result.RewardType_ = prizes[kSeat].type;
        result.LevelUpReward_ = prizes[kSeat].amount;
        result.ResultLevel_ = player.Level_;
        result.ResultExp_ = player.CurEXP_;
        result.MaxExp_ = player.MaxEXP_;
        result.WinChip_Daily_ = dailyWinAt(kSeat);
        send(kSeat, result);
    }
};

}  // namespace

// Binds the solo messages to their handlers. With one person at the table, neither chat nor
// emoticons are passed on.
void installSoloBlackjack(Server& server) {
    auto& tables = server.domain<Tables<SoloBlackjack>>();
    tables.serve(GAME_TYPE::BLACKJACK_SOLO);

    tables.on<CS_BJ_SOLO_READY_GAME>(&Table::sync);
    tables.on<CS_BJ_SOLO_REQ_SYNC>(&Table::sync);
    tables.on<CS_BJ_SOLO_FINISH_ANI>(&Table::animationFinished);
    tables.onLeave<CS_BJ_SOLO_GOTO_LOBBY, SC_BJ_SOLO_RST_LEAVE_TABLE>();

    tables.on<CS_BJ_SOLO_BET>(&SoloBlackjack::bet);
    tables.on<CS_BJ_SOLO_DEAL>(&SoloBlackjack::deal);
    // One message answers insurance and even money together, because the three boxes may have
    // different offers at the same time.
    tables.on<CS_BJ_SOLO_INSURANCE_EVEN>(&SoloBlackjack::reply);
    tables.on<CS_BJ_SOLO_ACTION>(&SoloBlackjack::choose);
    tables.on<CS_BJ_SOLO_REQ_SHUFFLE>(&BlackjackHouse::shuffle);
}

}  // namespace zelk::practice
