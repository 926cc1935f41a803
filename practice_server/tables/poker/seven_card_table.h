/*
 * Describes a five-seat poker table: SevenCardGame gives the shared FiveSeatGame template its
 * poker records, states and constants, and SevenCardTable overrides the steps that differ for
 * seven cards. Players act through discard and show while cards are being chosen; private methods
 * deal, pick the lead and check missions. The cards come from the table's own shoe.
 */
#pragma once

#include "games/poker/protocol/poker_records.h"
#include "practice_server/tables/poker/five_seat_game.h"
#include "practice_server/tables/shoe.h"

namespace zelk::practice {

// Declared early because SevenCardGame names it, while the class itself needs SevenCardGame for
// its base.
class SevenCardTable;

struct SevenCardGame {
    using Table = SevenCardTable;
    using Card = PlayingCard;
    using Seat = PK_SEAT_INFO;
    using Sync = SC_PK_SYNC_DATA;
    using Join = SC_PK_JOIN_PLAYER;
    using Leave = SC_PK_LEAVE_PLAYER;
    using StartCount = SC_PK_START_COUNT;
    using CancelStart = SC_PK_CANCEL_START;
    using ChooseBet = SC_PK_CHOOSE_BET;
    using BetMade = SC_PK_RST_BET;
    using Result = SC_PK_GAME_RESULT;
    using ReservedOut = SC_PK_RESERVED_OUT;
    using Missions = SC_PK_MISSION_DATA;
    using LeaveReply = SC_PK_RST_LEAVE_TABLE;
    using Emoticon = SC_PK_RST_EMOTICON;
    using TableState = PK_TABLE_STATE;
    using PlayState = PK_PLAY_STATE;
    static constexpr const char* kGame = "poker";
    static constexpr PK_TABLE_STATE kFirstHandPhase = PK_TABLE_STATE::WAIT_CHOOSE_CARD;
    static constexpr std::array kBettingStates{PK_TABLE_STATE::BETTING_4, PK_TABLE_STATE::BETTING_5,
                                               PK_TABLE_STATE::BETTING_6, PK_TABLE_STATE::BETTING_7};
};

// One seven-card table. Each hand: a count, the antes and four cards, the discard and the card to show, then four
// times a card and a betting round, the last card face down, and the showdown.
class SevenCardTable final : public FiveSeatGame<SevenCardGame> {
public:
    static constexpr uint8_t kChooseSeconds = 20;

    SevenCardTable(Server& server, const Entry& entry);

    // Both act only while cards are being chosen, and in this order: show is ignored until the
    // seat has discarded.
    void discard(int seat, const CS_PK_CHOOSE_CARD_DRAW& request);
    void show(int seat, const CS_PK_CHOOSE_CARD_OPEN& request);

    // The live shoe, not a copy: cards stacked on it come out in the table's next draws.
    Shoe& shoe() { return shoe_; }

private:
    void dealFirstCards() override;
    PlayingCard seenCard(int seat, size_t slot, int viewer) const override;
    bool beats(int seat, int other) const override;
    void afterRound() override;
    double turnSeconds() const override;
    int robotStrength(int seat) const override;
    // The seat that left may have been the last one still choosing, so the choice is checked
    // again.
    void leftBetweenBets(int /*seat*/) override { endChoiceWhenAllHaveChosen(); }

    void chooseFor(int seat);
    void tellDiscard(int seat, PlayingCard card);
    void tellShown(int seat);
    void endChoiceWhenAllHaveChosen();
    void dealCard();
    int leadSeat() const;
    // Leaves `prize` untouched when there is no mission to pay.
    REWARD_TYPE missionFor(int seat, int64_t& prize);

    Shoe shoe_;
};

}  // namespace zelk::practice
