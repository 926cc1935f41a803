/*
 * Plays rounds at a Blackjack table through the client's own buttons, with the cards chosen in the
 * practice server's shoe. The constructor enters the lobby, sets the purse and sits down; a round
 * then goes from bet to deal, to act and to finishRound, each of which waits for the state it
 * needs. State is read from whatever table is open, so the static readers need one. The member
 * forms pass this journey on to the static ones.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "games/blackjack/blackjack_table.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "practice_server/tables/blackjack/blackjack_house.h"
#include "practice_server/tables/tables.h"
#include "support/playing_cards.h"

namespace zelk::test {

// A journey that begins as betting opens at a Blackjack table of the first room, where the least bet is 1,000.
class BlackjackGame : public Journey {
public:
    // Small enough for the seat to show every digit.
    static constexpr int64_t kPurse = 1'000'000;
    // Places count positions on the screen and boxes count the server's seats. seatAt and placeOf
    // turn one into the other, and this is the place of the player's own seat.
    static constexpr int kMiddle = BlackjackTable::kOwnPlace;

    // The purse is set on the server before sitting down, so the table opens with it and amounts
    // in the tests can be counted from it.
    explicit BlackjackGame(GAME_TYPE game, JourneyOptions options = {}) : Journey(std::move(options)) {
        reachLobby();
        serverChips() = kPurse;
        sitDown(game);
    }

    // Public so that a test which has gone back to the lobby can take a seat again. It returns
    // once bets are taken.
    void sitDown(GAME_TYPE game) {
        enterTable(game, Company::Others, 1);
        reach(TABLE_STATE_BJ::BETTING);
    }

    static BlackjackTable& table() { return *openTable<BlackjackTable>(); }
    static BlackjackModel& play() { return table().model(); }
    // Takes a place, not a seat. Index 1 is the second hand, which a split creates.
    static const BJ_Hand& hand(int place = kMiddle, int index = 0) {
        return play().GetGameInfo(table().seatAt(place)).GetHand(index);
    }
    practice::BlackjackHouse& house() { return house(*this); }
    static practice::BlackjackHouse& house(Journey& game) {
        return *practice::Tables<practice::BlackjackHouse>::of(game.server().session());
    }
    // A reference into the server's account, so a test can assign to it; the client is not told of
    // such a change.
    int64_t& serverChips() { return server().session().account().chips; }
    // What the seat displays, which may trail the server while a win is counted up.
    std::string shownChips() { return text("Seat_1/Label_Chip_"); }
    std::string revenue() { return text("Label_Rvenue_Text_"); }

    // The static forms serve a journey of another kind, such as an outing of the stress tests.
    void reach(TABLE_STATE_BJ state) { reach(*this, state); }
    // Returns at once if the state already holds, so waiting for the next round needs another
    // state in between. The sync test keeps a half restored table from counting.
    static void reach(Journey& game, TABLE_STATE_BJ state) {
        game.waitUntil([state] { return table().isSynced() && play().TABLE_STATE_BJ_ == state; },
                       fmt::format("table state {}", toInt(state)), 120);
    }

    // The owner of the acting box is asked, not just the seat, since at the solo table all three
    // boxes can be the player's.
    static bool isOwnTurn() {
        return play().TABLE_STATE_BJ_ == TABLE_STATE_BJ::CHOOSE_USER_ACTION && play().isOwnBox(play().ActionIndex_);
    }
    void reachOwnTurn() { waitUntil(isOwnTurn, "the player's turn"); }

    // One tap for each 1,000.
    void bet(int taps = 1, int place = kMiddle, BET_AREA_BJ area = BET_AREA_BJ::BET) { bet(*this, taps, place, area); }
    static void bet(Journey& game, int taps = 1, int place = kMiddle, BET_AREA_BJ area = BET_AREA_BJ::BET) {
        // Taps add the selected chip, so the 1,000 chip is selected first unless it already is:
        // three taps then give 3,000.
        if (play().SelectChip_ != 1'000) game.tap("BTN_Chip_0");
        for (int count = 0; count < taps; ++count) {
            game.tap(fmt::format("Player_BJ_{}/BetArea_BJ_{}", place, toInt(area)));
            game.wait(0.15);
        }
    }

    // Two cards for each of the player's places, the dealer's hole card and open card, and what is drawn after them.
    // Robots get 20, and so draw nothing.
    void deal(const std::map<int, std::string>& hands, const std::string& dealer, const std::string& draws = {}) {
        deal(*this, hands, dealer, draws);
    }
    void deal(const char* own, const std::string& dealer, const std::string& draws = {}) {
        deal({{kMiddle, std::string(own)}}, dealer, draws);
    }
    static void deal(Journey& game, const std::map<int, std::string>& hands, const std::string& dealer,
                     const std::string& draws = {}) {
        // The shoe is stacked after the deal reply, when the server knows the player's stakes, and
        // before the first cards are drawn.
        game.tap("BTN_Deal");
        game.waitUntil([] { return play().GetSeatState(play().MySeatIndex_) == SEAT_STATE::DEAL; }, "the deal reply");
        practice::BlackjackHouse& dealing = house(game);
        // Follows the order of dealing: one card to each staked box, one to the dealer, then the
        // same again. An unstaked box must be skipped, or every later card would land one hand
        // off.
        for (const int card : {0, 1}) {
            for (int box = 0; box < DEFINE_VAL::SEAT_COUNT_BJ; ++box) {
                if (!dealing.round().hasMainBet(box)) continue;
                // The round counts boxes and the map is keyed by place, hence placeOf. Each listed
                // hand needs two cards, as both are read.
                const auto own = hands.find(table().placeOf(box));
                dealing.shoe().stack(std::array{cardsOf(own != hands.end() ? own->second : "Kc Qd").at(card)});
            }
            dealing.shoe().stack(std::array{cardsOf(dealer).at(card)});
        }
        dealing.shoe().stack(cardsOf(draws));
        reach(game, TABLE_STATE_BJ::CARD_DRAW_FIRST);
    }

    void act(std::string_view button) { act(*this, button); }
    // Waits for the turn to end after the tap. Without that, the next act could see the old turn
    // and tap before the reply has come.
    static void act(Journey& game, std::string_view button) {
        game.waitUntil(isOwnTurn, "the player's turn");
        game.tap(button);
        game.waitUntil([] { return !isOwnTurn(); }, "the action's reply");
    }

    // RESULT comes first because the table may still be in an earlier state; BETTING then means
    // the new round, and the added wait lets the amounts settle.
    void finishRound() {
        reach(TABLE_STATE_BJ::RESULT);
        reach(TABLE_STATE_BJ::BETTING);
        wait(1);
    }
};

}  // namespace zelk::test
