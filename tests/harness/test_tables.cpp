/*
 * Describes the lobby's card games as data and answers lookups by game or by scene. One list,
 * built on the first call of testTables and never changed afterwards, serves the lookups, so the
 * references and pointers they return stay valid. Whether a table can be played is not stored with
 * it but worked out from the client's list of scenes when asked.
 */
#include "harness/test_tables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/features.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/strings/string_number.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/gostop/in_game_manager_gs.h"
#include "lobby/table_scenes.h"

namespace zelk::test {
namespace {

using enum Company;

// Shared by both Blackjack entries. testTables copies it on its first call, so that call must not
// come from another file's static initialiser, which may run before this vector is built.
const std::vector<std::string_view> kBlackjackMoves{"BTN_Deal", "BTN_NotUseInsOrEven", "BTN_Split", "BTN_Stand"};

}  // namespace

const std::vector<TestTable>& testTables() {
    // The initialisers must follow the order of TestTable's members; those left out keep their
    // defaults, so Poker has no stakes and no roundsPlayed. The order of companies matters:
    // Baccarat, with Others first, does not count as played alone, while BlackjackSolo, with Alone
    // first, does. Both Blackjack entries share a lobby card and differ in their company.
    static const std::vector<TestTable> tables{
        {.game = GAME_TYPE::BACCARAT,
         .name = "Baccarat",
         .card = "BTN_Baccarat",
         .companies = {Others, Alone},
         .stakes = {"Root_BetArea_/Place_2/Area_Player"},
         .moves = {"BTN_Deal", "Button_Open_1_", "Button_Open_2_"}},
        {.game = GAME_TYPE::BLACKJACK,
         .name = "Blackjack",
         .card = "BTN_Blackjack",
         .companies = {Others},
         .stakes = {"Player_BJ_1/BetArea_BJ_0"},
         .moves = kBlackjackMoves},
        {.game = GAME_TYPE::BLACKJACK_SOLO,
         .name = "BlackjackSolo",
         .card = "BTN_Blackjack",
         .companies = {Alone},
         .stakes = {"Player_BJ_1/BetArea_BJ_0", "Player_BJ_0/BetArea_BJ_0", "Player_BJ_2/BetArea_BJ_0"},
         .moves = kBlackjackMoves},
        // Nothing is staked: the antes are taken. The first tap on the own hand throws a card away, the second shows
        // one; then the cheapest answer to each turn.
        {.game = GAME_TYPE::POKER,
         .name = "SevenPoker",
         .card = "BTN_7Poker",
         .companies = {Others},
         .moves = {"Hand_2/Card_0", "Hand_2/Card_1", "2_Button_Check", "4_Button_Call", "3_Button_Call"}},
        // The antes are taken; the cheapest answer to each turn, and at each change the cards that auto-select raised,
        // or a pass.
        {.game = GAME_TYPE::BADUGI,
         .name = "Badugi",
         .card = "BTN_Badugi",
         .companies = {Others},
         .moves = {"2_Button_Check", "4_Button_Call", "3_Button_Call", "BTN_Change", "BTN_Pass"},
         .roundsPlayed = []() -> int64_t {
             // Without an open table of this kind the count is 0, so it can be asked before
             // sitting down.
             const Ref<InGameManager_BD> table = openTable<InGameManager_BD>();
             return table ? table->ResultsShown_ : 0;
         }},
        // A free seat, the buy-in the server offers, then a check or a call at each turn; the blinds post themselves.
        {.game = GAME_TYPE::HOLDEM,
         .name = "Holdem",
         .card = "BTN_Holdem",
         .companies = {Others},
         .moves = {"Panel_BuyInfo_HD_/BTN_Ok", "Button_1", "Button_2", "SeatButton_0/Sprite_SeatButton_",
                   "SeatButton_1/Sprite_SeatButton_", "SeatButton_2/Sprite_SeatButton_",
                   "SeatButton_3/Sprite_SeatButton_", "SeatButton_4/Sprite_SeatButton_",
                   "SeatButton_5/Sprite_SeatButton_"}},
        {.game = GAME_TYPE::GOSTOP,
         .name = "GoStop",
         .card = "BTN_GoStop",
         .companies = {Others},
         .moves = {"BTN_GameStart", "Hand/Grid/Card_3D_GS", "PopUp_ChooseCard_GS/Card_0", "PopUp_ShakeYesNo_GS/BTN_No",
                   "PopUp_Kukssang_YesNo_GS/BTN_Yes", "PopUp_Card4_YesNo_GS/BTN_Going", "BTN_Stop"},
         .roundsPlayed = []() -> int64_t {
             const Ref<InGameManager_GS> table = openTable<InGameManager_GS>();
             return table ? table->ResultsShown_ : 0;
         },
         .firstRoomKind = STRING_NUMBER::GOSTOP_ROOM_TYPE_0},
    };
    return tables;
}

std::string_view TestTable::scene() const {
    return kTableScenes.at(toInt(game));
}

bool TestTable::isBuilt() const {
    return std::ranges::count(allScenes(), scene()) != 0;
}

std::vector<TestTable> builtTables() {
    std::vector<TestTable> built;
    // The matching entries are copied in the order of testTables, so the result belongs to the
    // caller and changing it leaves the shared list alone.
    std::ranges::copy_if(testTables(), std::back_inserter(built), &TestTable::isBuilt);
    return built;
}

const TestTable& testTable(GAME_TYPE game) {
    const auto found = std::ranges::find(testTables(), game, &TestTable::game);
    // A game without an entry is an error here, whereas tableOfScene answers an unknown scene with
    // null.
    if (found == testTables().end()) throw std::out_of_range("no test table for game " + std::to_string(toInt(game)));
    return *found;
}

const TestTable* tableOfScene(std::string_view scene) {
    // The projection calls scene() on the entries in turn, so the name is compared with the
    // client's scene and not with the entry's name.
    const auto found = std::ranges::find(testTables(), scene, &TestTable::scene);
    return found == testTables().end() ? nullptr : &*found;
}

}  // namespace zelk::test
