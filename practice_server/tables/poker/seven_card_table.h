#pragma once

#include <vector>

#include "games/poker/protocol/poker_records.h"
#include "practice_server/tables/poker/poker_betting.h"
#include "practice_server/tables/shoe.h"
#include "practice_server/tables/table.h"

namespace zelk::practice {

// One seven-card table. Each hand: a count, the antes and four cards, the discard and the card to show, then four
// times a card and a betting round, the last card face down, and the showdown. Chips leave the account as they are
// bet; the winnings and a level's prize reach it with the result.
class SevenCardTable final : public Table {
public:
    static constexpr uint8_t kChooseSeconds = 20;

    SevenCardTable(Server& server, const Entry& entry);

    void discard(int seat, const CS_PK_CHOOSE_CARD_DRAW& request);
    void show(int seat, const CS_PK_CHOOSE_CARD_OPEN& request);
    void bet(int seat, const CS_PK_BET& request);
    void reserveLeaving(int seat, const CS_PK_RESERVED_OUT& request);
    // A player in a hand that is still being played may not go; the client then reserves leaving.
    bool mayLeave(int seat) const;

    PK_TABLE_STATE state() const { return state_; }
    Shoe& shoe() { return shoe_; }
    // Whose turn it is; -1 for nobody's.
    int actor() const { return actor_; }
    const PokerBetting& betting() const { return betting_; }

private:
    static constexpr int kNobody = -1;

    struct Hand {
        std::vector<PlayingCard> cards;
        PK_PLAY_STATE play = PK_PLAY_STATE::NONE;
        bool discarded = false;
        bool shown = false;
        bool missionWon = false;
        // Was dealt into the present hand, and is still seated.
        bool playing = false;
    };

    // seven_card_table.cpp: seats, the start and the result
    void onSat(int seat) override;
    void onLeaving(int seat) override;
    void onLeft(int seat) override;
    void sendSync(int seat) override;
    void start() override;
    void stop() override;
    PK_SEAT_INFO seatInfo(int seat) const;
    bool handIsOn() const { return state_ >= PK_TABLE_STATE::WAIT_CHOOSE_CARD && state_ < PK_TABLE_STATE::RESULT; }
    bool inHand(int seat) const { return hands_[seat].playing; }
    bool isLive(int seat) const { return inHand(seat) && !betting_.stake(seat).folded; }
    void clearHand();
    void finishHand();
    void betweenHands();

    // seven_card_table_dealing.cpp
    void dealFirstCards();
    void chooseFor(int seat);
    void tellDiscard(int seat, PlayingCard card);
    void tellShown(int seat);
    void endChoiceWhenAllHaveChosen();
    void dealCard();
    int leadSeat() const;
    // The seat's cards as another seat sees them: face down but for the one it showed and the fourth to sixth.
    PK_USER_CARD cardsSeenBy(int seat, int viewer) const;
    REWARD_TYPE missionFor(int seat, int64_t& prize);

    // seven_card_table_betting.cpp
    void startRound();
    void askTurn(int seat);
    void take(int seat, PK_ACTION action);
    void afterBet(int seat);
    void robotBets(int seat);
    PK_ACTION robotChoice(int seat, const five_seat::ActionPrices& prices);

    Shoe shoe_;
    PokerBetting betting_;
    PK_TABLE_STATE state_ = PK_TABLE_STATE::WAIT;
    five_seat::PerSeat<Hand> hands_{};
    five_seat::PerSeat<bool> reserved_{};
    int64_t gameSeq_ = 0;
    int lead_ = 0;
    int actor_ = kNobody;
    std::array<PK_MISSION_DATA, 3> missions_{};
};

}  // namespace zelk::practice
