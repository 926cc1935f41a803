#pragma once

#include <deque>

#include "games/badugi/protocol/badugi_records.h"
#include "practice_server/tables/poker/five_seat_game.h"
#include "practice_server/tables/shoe.h"

namespace zelk::practice {

class BadugiTable;

struct BadugiGame {
    using Table = BadugiTable;
    using Card = BD_GAMECARD;
    using Seat = BD_SEAT_INFO;
    using Sync = SC_BD_SYNC_DATA;
    using Join = SC_BD_JOIN_PLAYER;
    using Leave = SC_BD_LEAVE_PLAYER;
    using StartCount = SC_BD_START_COUNT;
    using CancelStart = SC_BD_CANCEL_START;
    using ChooseBet = SC_BD_CHOOSE_BET;
    using BetMade = SC_BD_RST_BET;
    using Result = SC_BD_GAME_RESULT;
    using ReservedOut = SC_BD_RESERVED_OUT;
    using Missions = SC_BD_MISSION_DATA;
    using LeaveReply = SC_BD_RST_LEAVE_TABLE;
    using Emoticon = SC_BD_RST_EMOTICON;
    using TableState = BD_TABLE_STATE;
    using PlayState = BD_PLAY_STATE;
    static constexpr const char* kGame = "badugi";
    static constexpr BD_TABLE_STATE kFirstHandPhase = BD_TABLE_STATE::DRAW_FIRST_CARD;
    static constexpr std::array kBettingStates{BD_TABLE_STATE::BETTING_EARLY, BD_TABLE_STATE::BETTING_MORNING,
                                               BD_TABLE_STATE::BETTING_AFTERNOON, BD_TABLE_STATE::BETTING_EVENING};
};

// One Badugi table. Each hand: a count, the antes and four cards face down, a betting round, and three times a
// change of cards, seat by seat from the lead, and a betting round; then the showdown. Only the result is
// acknowledged by the clients, so the changes are paced by the clock.
class BadugiTable final : public FiveSeatGame<BadugiGame> {
public:
    static constexpr uint8_t kChangeSeconds = 10;
    static constexpr uint8_t kTurnSeconds = 10;

    BadugiTable(Server& server, const Entry& entry);

    // Out of turn, or with cards the seat does not hold: ignored.
    void change(int seat, const CS_BD_CHOOSE_CARD_CHANGE& request);

    Shoe& shoe() { return shoe_; }
    // For tests: the cards that the seat gets next, before the shoe's: its four at the deal, then those it draws.
    void stackFor(int seat, std::span<const PlayingCard> cards);
    // The seat that is to change; -1 for nobody.
    int changer() const { return changer_; }

private:
    void dealFirstCards() override;
    BD_GAMECARD seenCard(int seat, size_t slot, int viewer) const override;
    bool beats(int seat, int other) const override;
    void afterRound() override;
    double turnSeconds() const override { return kTurnSeconds; }
    int robotStrength(int seat) const override;
    void leftBetweenBets(int seat) override;
    void fillSeat(int seat, BD_SEAT_INFO& info) const override;

    void beginChange(BD_TABLE_STATE state);
    void callChanger(int seat, bool first);
    void changeCards(int seat, std::span<const BD_GAMECARD> givenUp);
    void nextChanger(int after, double pause);
    std::vector<BD_GAMECARD> robotGivesUp(int seat) const;
    // Whether the cards make a hand that the client shows with its effect.
    bool isNamed(int seat) const;
    REWARD_TYPE missionFor(int seat, int64_t& prize);

    PlayingCard drawFor(int seat);

    Shoe shoe_;
    std::array<std::deque<PlayingCard>, kSeats> stackedFor_{};
    int changer_ = kNobody;
    int previousLead_ = 0;
};

}  // namespace zelk::practice
