#pragma once

#include <optional>
#include <vector>

#include "games/holdem/protocol/holdem_records.h"
#include "games/holdem/protocol/holdem_requests.h"
#include "practice_server/tables/holdem/holdem_rules.h"
#include "practice_server/tables/shoe.h"
#include "practice_server/tables/table.h"

namespace zelk::practice {

// One Hold'em table. A seat buys chips in from the account and plays them: the blinds, two cards each, four betting
// rounds with the flop, the turn and the river between them, side pots for stacks that are all in, the rake, and the
// showdown. A player may sit out, come back, buy in again automatically and leave the seat or the table. See
// docs/poker-games.md for the rules that this table chose.
class HoldemTable final : public Table {
public:
    HoldemTable(Server& server, const Entry& entry);

    // Requests
    void openSeat(int seat, const CS_HD_OPEN_SEAT& request);
    void askBuyIn(int seat);
    void buyIn(int seat, const CS_HD_BUYIN& request);
    void blind(int seat, const CS_HD_BLIND& request);
    void bet(int seat, const CS_HD_BET& request);
    void showCards(int seat, const CS_HD_SHOW_CARD& request);
    void leaveSeat(int seat);
    void sitOut(int seat);
    void imBack(int seat);
    void setAutoRebuy(int seat, const CS_HD_SET_AUTOREBUY& request);
    void reserveSitOut(int seat, const CS_HD_SIT_OUT_RESERVE& request);
    // A seat in a hand under way may not go; the client then reserves sitting out.
    bool mayLeave(int seat) const { return !handIsOn() || !isLive(seat); }

    // For tests
    Shoe& shoe() { return shoe_; }
    HD_TABLE_STATE state() const { return state_; }
    int actor() const { return actor_; }
    int dealer() const { return dealer_; }
    int64_t stackAt(int seat) const { return seats_.at(seat).stack; }
    // Every chip on the table: the stacks and what is in the pots.
    int64_t chipsInPlay() const;
    int64_t rakeTaken() const { return rakeTaken_; }
    const HD_TABLE_INFO& room() const { return room_; }
    // From the next turn on the table plays as a table without a bet limit: a raise may take the whole stack.
    void playWithoutLimit() { withoutLimit_ = true; }

    static constexpr int kSeats = DEFINE_VAL::HD_SEAT_COUNT;

private:
    struct Seat {
        int64_t stack = 0;
        bool boughtIn = false;  // has chips at the table, or is about to buy them
        bool watching = false;  // has left the seat but not the table
        bool opened = false;    // the others have been told of the seat
        bool sittingOut = false;
        bool sitOutReserved = false;
        int64_t autoRebuy = 0;
        // The hand
        bool playing = false;
        bool folded = false;
        bool allIn = false;
        bool acted = false;
        bool mucked = false;
        bool shown = false;
        int64_t total = 0;  // put into the hand
        int64_t round = 0;  // put in this betting round
        std::vector<PlayingCard> cards;
        HD_PLAY_STATE play = HD_PLAY_STATE::NONE;
    };

    void onSat(int seat) override;
    void onLeaving(int seat) override;
    void onLeft(int seat) override;
    void sendSync(int seat) override;
    void start() override;
    void stop() override;

    bool handIsOn() const { return state_ >= HD_TABLE_STATE::BLIND && state_ < HD_TABLE_STATE::RESULT; }
    bool isLive(int seat) const { return seats_[seat].playing && !seats_[seat].folded; }
    bool mayPlay(int seat) const;
    std::vector<int> playingSeats() const;
    std::vector<int> liveSeats() const;
    int actorCount() const;
    int64_t potTotal() const;
    int64_t highest() const;
    HD_SEAT_INFO seatInfo(int seat) const;
    HD_SEAT_STATE seatState(int seat) const;
    HD_POCKET_CARD cardsSeenBy(int seat, int viewer) const;
    SC_HD_POT_INFO potNotice() const;

    void beginHand();
    void askBlind(size_t index);
    void postBlind(int seat, HD_BETTYPE type, int64_t amount);
    void deal();
    void startRound(HD_TABLE_STATE street);
    void askTurn(int seat);
    holdem::Prices pricesFor(int seat) const;
    bool take(int seat, HD_BETTYPE action, int64_t amount);
    void afterBet(int seat);
    void endRound();
    void nextStreet();
    void showAllIn();
    void showdown();
    void askShow(std::vector<int> order);
    void finishHand();
    void betweenHands();
    void buyInFor(int seat, int64_t amount, bool unasked);
    void robotTurn(int seat);
    uint32_t strengthOf(int seat) const;
    void cancelHand();
    void payPrize(int seat, const LevelPrize& prize);

    HD_TABLE_INFO room_;
    Shoe shoe_;
    PerHoldemSeat<Seat> seats_{};
    HD_TABLE_STATE state_ = HD_TABLE_STATE::WAIT;
    std::vector<PlayingCard> board_;
    std::vector<std::pair<int, HD_BETTYPE>> blinds_;
    int dealer_ = -1;
    int actor_ = -1;
    int64_t lastRaise_ = 0;
    int64_t gameSeq_ = 0;
    int64_t rakeTaken_ = 0;
    bool withoutLimit_ = false;
    SC_HD_MISSION_DATA missions_{};
};

}  // namespace zelk::practice
