// The shared table, where seat and box are one.

#include "foundation/enums/game_type.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/blackjack/protocol/blackjack_records.h"
#include "practice_server/tables/blackjack/blackjack_house.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {
namespace {

constexpr int kBettingSeconds = 20;

// Turns the single-box requests of this table into the three-box form of the house, and its news
// into records for everyone. Each person acts for the box with the number of the seat, and the
// others at the table see the results.
class SharedBlackjack final : public BlackjackHouse {
public:
    // The house sends some notices itself; these ids tell it under which of this table's messages
    // each one goes out.
    SharedBlackjack(Server& server, const Entry& entry)
        : BlackjackHouse(server, entry,
                         {.burn = SC_BJ_BURNING::kId,
                          .cut = SC_BJ_CUT_THE_DECK::kId,
                          .shoe = SC_BJ_SHOE_STATUS::kId,
                          .history = SC_BJ_GAME_HISTORY::kId,
                          .missions = SC_BJ_MISSION_DATA::kId,
                          .shuffleOffer = SC_BJ_POSSIBLE_SHUFFLE::kId,
                          .shuffled = SC_BJ_RESULT_SHUFFLE::kId,
                          .question = SC_BJ_ASK_INSURANCE::kId,
                          .turn = SC_BJ_DO_ACTION::kId,
                          .action = SC_BJ_RST_ACTION::kId},
                         kBettingSeconds) {}

    void bet(int seat, const CS_BJ_BET& request) { placeStakes(seat, onBox(seat, request.Betting_)); }
    // The stakes travel with the decision, so a client may deal without having sent a bet before.
    // For a pass they are ignored.
    void deal(int seat, const CS_BJ_DEAL& request) {
        endBetting(seat, request.BetType_, onBox(seat, request.Betting_));
    }
    // Serves the insurance and the even money request alike, as the round knows which of the two
    // was offered. Any selection other than 1 is a no.
    void reply(int seat, const blackjack::YesOrNo& request) { answer(seat, onBox(seat, request.Selection_ == 1)); }
    // The seat is passed as the box too, so a request cannot name somebody else's box.
    void choose(int seat, const CS_BJ_ACTION& request) { act(seat, seat, request.Selection_); }

private:
    // Puts the value on one box and leaves the others value-initialised, which means no stakes or
    // a no. An index outside the boxes throws.
    template <class T>
    static PerBlackjackSeat<T> onBox(int box, const T& value) {
        PerBlackjackSeat<T> all{};
        all.at(box) = value;
        return all;
    }

    PerBlackjackSeat<int64_t> allChips() const { return {chipsAt(0), chipsAt(1), chipsAt(2)}; }

    // A refusal is its sender's business alone.
    template <class Reply>
    void tellBet(int seat, BET_RESULT result, Reply reply) const {
        // Stakes and balance are read after the house has dealt with the request. On a refusal
        // they show what still stands, so the client can put its chips back.
        reply.Result_ = result;
        reply.SeatIndex_ = static_cast<uint8_t>(seat);
        reply.BetChip_ = round().stakes(seat);
        reply.LeftChip_ = balanceAt(seat);
        if (result == BET_RESULT::SUCCEED) {
            broadcast(reply);
        } else {
            send(seat, reply);
        }
    }

    // Holds for an empty seat as well; it does not say that somebody sits there.
    int ownerOf(int box) const override { return box; }

    void onSat(int seat) override {
        BlackjackHouse::onSat(seat);
        broadcast(SC_BJ_JOIN_PLAYER{.SeatInfos_ = seatInfo(seat), .Family_Regi_Info_ = familyTagAt(seat)});
    }

    void onLeaving(int seat) override {
        BlackjackHouse::onLeaving(seat);
        broadcast(banked::SeatLeft{.SeatIndex_ = static_cast<uint8_t>(seat)}, SC_BJ_LEAVE_PLAYER::kId);
    }

    // Goes to the one who asked, since MyIndex_ differs for each receiver, but describes all
    // seats.
    void tellSync(int seat, const blackjack::RoundSync& round) override {
        auto sync = extended<SC_BJ_TABLE_SYNC_DATA>(round);
        sync.MyIndex_ = static_cast<uint8_t>(seat);
        for (int other = 0; other < kBoxCount; ++other) sync.SeatInfos_[other] = seatInfo(other);
        describeFamilies(sync.Family_Regi_Info_);
        send(seat, sync);
    }

    void tellBettingStarts(uint8_t bettingSeconds) override {
        // Carries the chips of all seats, so every client starts the round from the same figures.
        broadcast(SC_BJ_START_BETTING{.Time_ = bettingSeconds, .CurChip_ = allChips()});
    }

    void tellStakes(int seat, BET_RESULT result) override { tellBet(seat, result, SC_BJ_RST_BETTING{}); }

    void tellDecision(int seat, BET_RESULT result) override {
        SC_BJ_RST_DEAL reply;
        // A seat refused while still betting has not decided, and decisionOf then gives PASS.
        // Result_ is what tells this from a real pass.
        reply.BetType_ = decisionOf(seat);
        tellBet(seat, result, reply);
    }

    void tellFirstCards(const blackjack::FirstCards& cards) override {
        auto notice = extended<SC_BJ_FIRST_CARD_INFO>(cards);
        // The balances go along with the cards, after the bets have been taken.
        notice.CurChip_ = allChips();
        broadcast(notice);
    }

    // Called after the answer has been carried out, so choice and balance are final. Even money
    // costs nothing and needs just a yes or no, while insurance also reports its stake and the
    // chips left.
    void tellAnswer(int seat) override {
        const auto index = static_cast<uint8_t>(seat);
        if (round().offerTo(seat) == InsuranceChoice::EvenMoney) {
            broadcast(SC_BJ_RST_EVENMONEY{.SeatIndex_ = index, .Selection_ = choiceOf(seat) != InsuranceChoice::None});
            return;
        }
        broadcast(SC_BJ_RST_INSURANCE{.SeatIndex_ = index,
                                      .Selection_ = choiceOf(seat),
                                      .InsuranceChip_ = round().stakes(seat)[toInt(BET_AREA_BJ::INSURANCE)],
                                      .LeftChip_ = balanceAt(seat)});
    }

    // Adds what the house knows of the players to the outcome of the round. Only taken seats are
    // filled in; the rest keep their defaults.
    void tellResult(const blackjack::RoundResult& outcome, const Prizes& prizes) override {
        auto result = extended<SC_BJ_GAME_RESULT>(outcome);
        for (const int seat : takenSeats()) {
            const SEAT_INFO_BJ player = seatInfo(seat);
            result.ResultGem_[seat] = player.CurGem_;
            result.RewardType_[seat] = prizes[seat].type;
            result.LevelUpReward_[seat] = prizes[seat].amount;
            result.ResultLevel_[seat] = player.Level_;
            result.ResultExp_[seat] = player.CurEXP_;
            result.MaxExp_[seat] = player.MaxEXP_;
            result.WinChip_Daily_[seat] = dailyWinAt(seat);
            const GameInfo_BJ& play = round().box(seat);
            // The robot reacts to the net result over all its bets: 100 staked and 250 returned is
            // 150, and a returned stake is 0.
            letRobotReact(seat, play.Get_TotalGet() - play.Get_TotalBet(), SC_BJ_RST_EMOTICON::kId);
        }
        broadcast(result);
    }
};

}  // namespace

// Binds each client message to its handler. Requests that need this table's form of stakes or
// answers go to SharedBlackjack, the others straight to the base classes.
void installBlackjack(Server& server) {
    auto& tables = server.domain<Tables<SharedBlackjack>>();
    tables.serve(GAME_TYPE::BLACKJACK);

    tables.on<CS_BJ_READY_GAME>(&Table::sync);
    tables.on<CS_BJ_REQ_SYNC>(&Table::sync);
    tables.on<CS_BJ_FINISH_ANI>(&Table::animationFinished);
    tables.onLeave<CS_BJ_GOTO_LOBBY, SC_BJ_RST_LEAVE_TABLE>();
    tables.relayChat<CS_BJ_CHAT, SC_BJ_RST_CHAT>();
    tables.relayEmoticons<CS_BJ_EMOTICON, SC_BJ_RST_EMOTICON>();

    tables.on<CS_BJ_BET>(&SharedBlackjack::bet);
    tables.on<CS_BJ_DEAL>(&SharedBlackjack::deal);
    // Both requests have the same shape and end in the same handler.
    tables.on<CS_BJ_INSURANCE>(&SharedBlackjack::reply);
    tables.on<CS_BJ_EVENMONEY>(&SharedBlackjack::reply);
    tables.on<CS_BJ_ACTION>(&SharedBlackjack::choose);
    tables.on<CS_BJ_REQ_SHUFFLE>(&BlackjackHouse::shuffle);

    // Registered on the server and not on the tables, because the request names a table by its
    // index and the sender need not sit there. The handler keeps a reference to tables, which must
    // live as long as it can be called.
    server.on<CS_REQ_SCOREBOARD_BJ>([&tables](Session& session, const CS_REQ_SCOREBOARD_BJ& request) {
        const SharedBlackjack* table = tables.listed(GAME_TYPE::BLACKJACK, request.TableIndex_);
        // An index that finds no table is still answered, with an empty history.
        const blackjack::ShoeHistory history = table ? table->history() : blackjack::ShoeHistory{};
        session.send(SC_RST_SCOREBOARD_BJ{.TableIndex_ = request.TableIndex_,
                                          .CurGameIndex_ = history.CurGameIndex_,
                                          .History_Dealer_ = history.History_Dealer_,
                                          .History_Player_ = history.History_Player_});
    });
}

}  // namespace zelk::practice
