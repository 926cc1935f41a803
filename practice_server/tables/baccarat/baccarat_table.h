#pragma once

#include "games/baccarat/protocol/baccarat_records.h"
#include "practice_server/tables/baccarat/baccarat_rules.h"
#include "practice_server/tables/table.h"

namespace zelk::practice {

// One Baccarat table. A stake leaves the account when it is placed; the winnings reach it at TS_RESULT, or when their
// player leaves before that.
class BaccaratTable final : public Table {
public:
    BaccaratTable(Server& server, const Entry& entry);

    void bet(int seat, const CS_BETTING& request);
    void deal(int seat, const CS_DEAL& request);
    void openCard(int seat, const CS_CARD_OPEN& request);
    void changeOpenType(int seat, const CS_CHANGE_OPEN_TYPE& request);
    void shuffle(int seat, const CS_BC_REQ_SHUFFLE& request);

    // The games that are over.
    const SCORE_BOARD_ARRAY& scoreboard() const { return scoreboard_; }
    TABLE_STATE state() const { return state_; }
    Shoe& shoe() { return shoe_; }

private:
    static constexpr int kNobody = -1;

    // A seat's part in the round.
    struct Stake {
        SEAT_STATE state = SEAT_STATE::WAIT;
        AreaAmounts bets{};
        AreaAmounts wins{};
        // Winnings and level prize, until they are paid.
        int64_t owed = 0;
    };

    // baccarat_table.cpp: seats, the shoe and the result
    void onSat(int seat) override;
    void onLeaving(int seat) override;
    void onLeft(int seat) override;
    void sendSync(int seat) override;
    void start() override;
    void stop() override;
    SEAT_INFO seatInfo(int seat) const;
    void enter(TABLE_STATE state, int opener = kNobody, int seconds = 0);
    bool cardsAreOut() const { return state_ >= TABLE_STATE::TS_CARD_DRAW_1 && state_ < TABLE_STATE::TS_RESULT; }
    GAMECARD renewShoe();
    void clearRound();
    void dealRound();
    void settle(int seat, SC_RST_GAME& result);
    void finishRound();
    void showResult();
    void pay(int seat);

    // baccarat_table_betting.cpp
    void startBetting();
    BET_RESULT check(int seat, const AreaAmounts& bets) const;
    bool meetsMinimums(const AreaAmounts& bets) const;
    void stake(int seat, const AreaAmounts& bets);
    void decide(int seat);
    template <class Reply>
    Reply betReply(int seat, BET_RESULT result) const;
    void hurryIfPeopleHaveDecided();
    void closeBetting();
    void chooseDrivers();
    int driverFor(BET_AREA side) const;
    void robotBets(int seat);
    RESULT_SHUFFLE_TYPE mayShuffle() const;

    // baccarat_table_opening.cpp
    void beginStage(size_t stage);
    void offerCards();
    void turnCardsOver();
    void reveal(CARD_POSITION position);
    void revealRest();
    void robotSqueezes();
    std::vector<CARD_POSITION> closedCards() const;
    int opener() const;
    double dealingSeconds(std::span<const CARD_POSITION> positions) const;

    const banked::Room room_;
    const bool super6_;
    CARD_OPEN_TYPE openType_;
    Shoe shoe_;
    SCORE_BOARD_ARRAY scoreboard_;

    TABLE_STATE state_ = TABLE_STATE::TS_WAIT;
    PerBaccaratSeat<Stake> stakes_{};
    std::array<int, 2> drivers_{kNobody, kNobody};
    std::optional<Coup> coup_;
    // Which cards are being opened: Player's first two, Banker's, Player's third or Banker's.
    size_t stage_ = 0;
    bool bettingIsClosing_ = false;
    bool shuffled_ = false;
};

}  // namespace zelk::practice
