#pragma once

#include "practice_server/tables/blackjack/blackjack_round.h"
#include "practice_server/tables/table.h"

namespace zelk::practice {

// How a Blackjack table runs its rounds. The shared and the solo table add who owns a box, and their own records.
// A stake leaves the account when it is placed, and the winnings reach it with the result.
class BlackjackHouse : public Table {
public:
    void shuffle(int seat, const banked::ShuffleRequest& request);

    const blackjack::ShoeHistory& history() const { return history_; }
    const BlackjackRound& round() const { return round_; }
    TABLE_STATE_BJ state() const { return state_; }
    Shoe& shoe() { return shoe_; }

protected:
    static constexpr int kBoxCount = DEFINE_VAL::SEAT_COUNT_BJ;
    using Stakes = PerBlackjackSeat<AreaAmounts>;
    using Prizes = PerBlackjackSeat<LevelPrize>;

    // The numbers of the notices that both tables have.
    struct Notices {
        MessageId burn, cut, shoe, history, missions, shuffleOffer, shuffled, question, turn, action;
    };

    BlackjackHouse(Server& server, const Entry& entry, Notices notices, int bettingSeconds);

    // A table's own record, begun from the part that both have.
    template <class Record, class Common>
    static Record extended(const Common& common) {
        Record record;
        static_cast<Common&>(record) = common;
        return record;
    }

    // The seat that plays this box.
    virtual int ownerOf(int box) const = 0;
    virtual void tellSync(int seat, const blackjack::RoundSync& sync) = 0;
    virtual void tellBettingStarts(uint8_t bettingSeconds) = 0;
    virtual void tellStakes(int seat, BET_RESULT result) = 0;
    virtual void tellDecision(int seat, BET_RESULT result) = 0;
    virtual void tellFirstCards(const blackjack::FirstCards& cards) = 0;
    virtual void tellAnswer(int seat) = 0;
    virtual void tellResult(const blackjack::RoundResult& result, const Prizes& prizes) = 0;

    // The requests. Only what concerns the seat's own boxes is read.
    void placeStakes(int seat, const Stakes& stakes);
    void endBetting(int seat, BET_TYPE type, const Stakes& stakes);
    void answer(int seat, const PerBlackjackSeat<bool>& takes);
    void act(int seat, int box, ACTION_BJ action);

    void onSat(int seat) override;
    void onLeaving(int seat) override;

    bool isSeated(int seat) const { return seat < seatCount() && isTaken(seat); }
    int64_t chipsAt(int seat) const { return isSeated(seat) ? balanceAt(seat) : 0; }
    SEAT_INFO_BJ seatInfo(int seat) const;
    BET_TYPE decisionOf(int seat) const;
    // What the box has taken.
    InsuranceChoice choiceOf(int box) const;

private:
    // blackjack_house.cpp: seats, the shoe and the result
    void onLeft(int seat) override;
    void sendSync(int seat) override;
    void start() override;
    void stop() override;
    std::vector<int> boxesOf(int seat) const;
    // The dealer's cards and those of the seat's hands, which its missions see.
    std::vector<PlayingCard> cardsOf(int seat) const;
    int64_t stakedBy(int seat) const;
    static int64_t winOf(const BlackjackRound& round, const std::vector<int>& boxes);
    void playEarlierRounds();
    void renewShoe();
    blackjack::ShoeStatus shoeStatus() const;
    RESULT_SHUFFLE_TYPE mayShuffle() const;
    void noteRound();
    void showResult();
    // A phase for a decision, which leaves time for an answer at the last moment to arrive.
    void allow(int decisionSeconds, std::function<void()> atEnd);

    // blackjack_house_betting.cpp
    void startBetting();
    BET_RESULT check(int seat, const Stakes& stakes) const;
    void stake(int seat, const Stakes& stakes);
    void decide(int seat);
    void robotBets(int seat);
    void hurryIfPeopleHaveDecided();
    void closeBetting();

    // blackjack_house_play.cpp
    static blackjack::Missions missions();
    void dealFirstCards();
    void askInsurance();
    void goOnIfAnswered();
    void nextTurn();
    void perform(ACTION_BJ action);

    const banked::Room room_;
    const Notices notices_;
    const int bettingSeconds_;
    Shoe shoe_;
    blackjack::ShoeHistory history_;

    TABLE_STATE_BJ state_ = TABLE_STATE_BJ::WAIT;
    BlackjackRound round_;
    // By seat.
    PerBlackjackSeat<SEAT_STATE> seatStates_{};
    // By box: it has yet to answer the insurance question.
    PerBlackjackSeat<bool> asked_{};
    // The player who is leaving was being asked for an action.
    bool hadTurn_ = false;
    bool bettingIsClosing_ = false;
    bool shuffleOffered_ = false;
    bool shuffled_ = false;
};

}  // namespace zelk::practice
