// Rounds from a stacked shoe, into the states that an ordinary round seldom reaches: insurance and even money, a
// split and a double, a shuffle that the player asks for in the middle of the shoe, and the end of the shoe.

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/baccarat/model/play_manager.h"
#include "harness/test_tables.h"
#include "journeys/baccarat_game.h"
#include "journeys/blackjack_game.h"
#include "stress/outings.h"
#include "stress/way_home.h"

namespace zelk::test {
namespace {

using enum TABLE_STATE_BJ;

// The cut card comes out before the next card, so the round that deals it is the shoe's last.
void burnToCut(practice::Shoe& shoe) {
    while (!shoe.isAtCut()) shoe.burn();
}

// The lone player is offered a shuffle as betting opens.
void shuffleTheRest(Journey& game) {
    game.tap("Button_Shuffle");
    game.tap("Button_Shuffle_Remain");
    game.expect(tr(STRING_NUMBER::SHUFFLE_REMAIN_SUCCESS));
}

// The player's box, as the server holds it.
const GameInfo_BJ& ownBox(Journey& game) {
    int box = 0;
    while (BlackjackGame::table().placeOf(box) != BlackjackGame::kMiddle) ++box;
    return BlackjackGame::house(game).round().box(box);
}

// Each step waits until the server has it, so that an offer or a move that came to nothing fails the outing.
void takeInsurance(Journey& game) {
    game.tap("BTN_UseInsOrEven");
    game.waitUntil([&] { return ownBox(game).GetHand(0).Get_BetChip(BET_AREA_BJ::INSURANCE) > 0; }, "the insurance");
}

void takeEvenMoney(Journey& game) {
    game.tap("BTN_UseInsOrEven");
    game.waitUntil([&] { return ownBox(game).GetHand(0).isEvenMoney_; }, "even money");
}

void finishBlackjackRound(Journey& game) {
    BlackjackGame::reach(game, RESULT);
    BlackjackGame::reach(game, BETTING);
}

// The dealer's ace asks for insurance, which is taken; the eights are split, and the first of them doubled.
void playInsuredSplit(Journey& game, GAME_TYPE table, Company company) {
    game.enterTable(table, company, 1);
    BlackjackGame::reach(game, BETTING);
    BlackjackGame::bet(game);
    BlackjackGame::deal(game, {{BlackjackGame::kMiddle, "8s 8d"}}, "7h Ac", "3s Ad Kh");
    takeInsurance(game);
    BlackjackGame::act(game, "BTN_Split");
    game.waitUntil([&] { return ownBox(game).GetHandCount() == 2; }, "the split");
    BlackjackGame::act(game, "BTN_DoubleDown");
    const auto doubled = [&] {
        const GameInfo_BJ& box = ownBox(game);
        return box.GetHand(0).Get_BetChip(BET_AREA_BJ::BET) == 2 * box.GetHand(1).Get_BetChip(BET_AREA_BJ::BET);
    };
    game.waitUntil(doubled, "the double");
    BlackjackGame::act(game, "BTN_Stand");
    finishBlackjackRound(game);
    returnToLobby(game);
}

// Even money; then a shuffle of the cards that are left, and a round with the cut card, after which the dealer
// shuffles a new shoe.
void playToTheShoesEnd(Journey& game, GAME_TYPE table, Company company) {
    game.enterTable(table, company, 1);
    BlackjackGame::reach(game, BETTING);
    BlackjackGame::bet(game);
    BlackjackGame::deal(game, {{BlackjackGame::kMiddle, "As Kd"}}, "Kh Ac");
    takeEvenMoney(game);
    finishBlackjackRound(game);

    shuffleTheRest(game);
    burnToCut(BlackjackGame::house(game).shoe());
    BlackjackGame::bet(game);
    BlackjackGame::deal(game, {{BlackjackGame::kMiddle, "Ts 9d"}}, "Th 8c");
    BlackjackGame::act(game, "BTN_Stand");
    BlackjackGame::reach(game, RESULT);
    game.waitUntil([&] { return BlackjackGame::house(game).state() == SHUFFLE; }, "the new shoe");
    BlackjackGame::reach(game, BETTING);
    returnToLobby(game);
}

// A round with the cut card, then the shuffle of a new shoe and the burning of its first cards.
void playBaccaratToTheShoesEnd(Journey& game, Company company) {
    game.enterTable(GAME_TYPE::BACCARAT, company, 1);
    const auto table = [&game]() -> practice::BaccaratTable& {
        return *practice::Tables<practice::BaccaratTable>::of(game.server().session());
    };
    game.waitUntil([] { return BaccaratGame::play().TABLE_STATE_ == TABLE_STATE::TS_BETTING; }, "betting");
    if (company == Company::Alone) shuffleTheRest(game);
    burnToCut(table().shoe());
    playRound(game);
    game.waitUntil([&] { return table().state() == TABLE_STATE::TS_CUTTHEDECK; }, "the new shoe", 120);
    game.waitUntil([] { return BaccaratGame::play().TABLE_STATE_ == TABLE_STATE::TS_BETTING; }, "betting");
    returnToLobby(game);
}

std::string nameOf(GAME_TYPE table, Company company, std::string_view rounds) {
    return fmt::format("{}_{}_{}", testTable(table).name, company == Company::Alone ? "Alone" : "Shared", rounds);
}

}  // namespace

std::vector<Outing> stackedTableOutings() {
    std::vector<Outing> outings;
    for (const auto [table, company] :
         {std::pair{GAME_TYPE::BLACKJACK, Company::Others}, std::pair{GAME_TYPE::BLACKJACK_SOLO, Company::Alone}}) {
        outings.push_back({.name = nameOf(table, company, "InsuredSplit"),
                           .prepare = &Journey::reachLobby,
                           .play = [=](Journey& game) { playInsuredSplit(game, table, company); }});
        outings.push_back({.name = nameOf(table, company, "ShoesEnd"),
                           .prepare = &Journey::reachLobby,
                           .play = [=](Journey& game) { playToTheShoesEnd(game, table, company); }});
    }
    for (const Company company : {Company::Others, Company::Alone}) {
        outings.push_back({.name = nameOf(GAME_TYPE::BACCARAT, company, "ShoesEnd"),
                           .prepare = &Journey::reachLobby,
                           .play = [=](Journey& game) { playBaccaratToTheShoesEnd(game, company); }});
    }
    return outings;
}

}  // namespace zelk::test
