/*
 * Opens the lobby's table lists game by game and checks which table the client asks to enter, with
 * which options, or why it refuses to ask. Visitor answers each request to enter with a refusal,
 * so the client stays in the lobby and one test can try several ways in. A test usually calls
 * open() first, then writes its own tables into the shared TableListManager, then calls afford(),
 * which sets the balance and shows the list again from those tables. That order matters, as the
 * expected table follows from the planted entries and the balance together. The Shots tests at the
 * end take pictures of the lists and their dialogs.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "foundation/enums/node_e_show_table_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/table_list_chain.h"
#include "lobby/tables/panel_holdem_room_option.h"
#include "lobby/tables/panel_select_table.h"
#include "lobby/tables/room_catalog.h"
#include "lobby/tables/table_entry.h"
#include "platform/preferences.h"
#include "practice_server/lobby/lobby.h"
#include "ui/toggle.h"

namespace zelk::test {
namespace {

using enum GAME_TYPE;

// Multi type, room, table and the first two options.
using Entry = std::array<int, 5>;

// Far above what a room asks for, to show that a full purse of the wrong money does not help.
constexpr int64_t kRich = 1'000'000'000'000;

// A player in the lobby, whose requests to enter a table are noted and refused.
class Visitor : public Journey {
public:
    explicit Visitor(JourneyOptions options = {.edition = CLIENT_TYPE::Selvar}) : Journey(std::move(options)) {
        reachLobby();
        // Set up once the lobby is reached. The handler reads the answer when a request comes, not
        // now, so a test may change it midway; it holds this object's address, so the Visitor has
        // to outlive the requests.
        server().on<CS_REQ_ENTER_TABLE_NEW>([this](practice::Session& session, const CS_REQ_ENTER_TABLE_NEW& request) {
            requests.push_back(request);
            session.send(SC_RST_ENTER_TABLE{
                .Result_ = answer, .GameType_ = request.GameType_, .TableIndex_ = request.TableIndex_});
        });
    }

    // Every table's shoe has had these thirty rounds.
    void stackScoreboards() {
        // Results repeat every five rounds, two for the player and three for the banker: 12 of 30
        // rounds give the 40.0% a test below reads. For Blackjack the dealer's numbers run from 17
        // to 23 and the players' from 19 to 22, with one of the three players getting a number
        // each round.
        SC_RST_SCOREBOARD roads{.ScoreBoard_ = {.Count_ = 30}};
        SC_RST_SCOREBOARD_BJ history;
        for (int round = 0; round < roads.ScoreBoard_.Count_; ++round) {
            roads.ScoreBoard_.Score_Array_[round] = {
                static_cast<uint8_t>(round % 5 < 2 ? WININFO::PLAYER : WININFO::BANKER), 8};
            history.History_Dealer_.Numberlist_[round] = 17 + round % 7;
            history.History_Player_[round % 3].Numberlist_[round] = 19 + round % 4;
        }
        // The replies are captured by copy, because the local ones are gone by the time a request
        // arrives.
        server().on<CS_REQ_SCOREBOARD>([roads](practice::Session& session) { session.send(roads); });
        server().on<CS_REQ_SCOREBOARD_BJ>([history](practice::Session& session) { session.send(history); });
    }

    void open(GAME_TYPE game) {
        // Takes away a list left from an earlier step, so that the one shown afterwards belongs to
        // this game.
        LobbyEventReceiver::GetInst()->hideTableLists();
        openGame(game);
        wait(1.5);
    }

    // Gives the player just enough for that room, and opens the game again.
    void afford(GAME_TYPE game, int roomType) {
        // Both moneys get the room's minimum exactly, so this room can be entered and one with a
        // higher minimum cannot. The room has to be in the catalog, as the result is used
        // unchecked.
        user().Chip_ = user().Chip2_ = findRoom(game, roomType)->minimum;
        // The top bar has nothing to fly in.
        user().REM_Chip_ = user().REM_Chip2_ = user().Chip_;
        LobbyEventReceiver::GetInst()->RefreshUserInfo();
        // Builds the list anew with the balance just set and the tables a test has planted since
        // open().
        LobbyEventReceiver::GetInst()->ChangeGame(game);
        wait(1.5);
    }

    // Taps, and returns the request that followed once its refusal is out of the way.
    Entry enterBy(std::string_view target) {
        // Older requests are dropped first, so the one found afterwards comes from this tap. It
        // works only while the answer is RoomFull, since that message is the one it waits for and
        // closes. A result such as {1, 2, 4, 1, 1} reads: multi type 1, room 2, table 4, options 1
        // and 1.
        requests.clear();
        tap(target);
        waitUntil([this] { return !requests.empty(); }, "a request to enter", 3);
        dismiss(tr(STRING_NUMBER::ROOM_IS_FULL));
        const CS_REQ_ENTER_TABLE_NEW& sent = requests.back();
        return {sent.MultiTable_, sent.MinMaxType_, sent.TableIndex_, sent.Options_[0], sent.Options_[1]};
    }

    // Also serves for messages the client raises without asking the server. Going back waits until
    // the door has opened, and the half second after it lets the message leave before the next
    // tap.
    void dismiss(const std::string& message) {
        expect(message, 3);
        waitUntil([] { return !isDoorShowing(); }, "the door to open", 5);
        back();
        wait(0.5);
    }

    static UserInfoManager& user() { return UserInfoManager::Instance(); }
    static TableListManager& tables() { return TableListManager::Instance(); }

    // Read afresh for each request, so setting it changes the replies from then on.
    EnterResult answer = EnterResult::RoomFull;
    std::vector<CS_REQ_ENTER_TABLE_NEW> requests;
};

TEST(TableList, BaccaratIsEnteredByRowByOptionsOrAlone) {
    using enum CARD_OPEN_TYPE;
    Visitor game;
    game.open(BACCARAT);
    // Made so that one table fits Auto with Super6 best. In room 2 table 1 is a squeeze table, 2
    // has its five players, 5 lacks the flag, and 6 belongs to room 1. Of the remaining 3 and 4,
    // the one with more players wins: table 4 with three against one.
    game.tables().TableList_ = {{1, {{1, 2, 4}, SQUEEZE, 0}}, {2, {{2, 2, 5}, AUTO, 1}}, {3, {{3, 2, 1}, AUTO, 1}},
                                {4, {{4, 2, 3}, AUTO, 1}},    {5, {{5, 2, 4}, AUTO, 0}}, {6, {{6, 1, 4}, AUTO, 1}}};
    game.afford(BACCARAT, 2);

    // A table entered by its row goes out with options 3 and 0, as no dialog was asked.
    EXPECT_EQ(game.enterBy("Table_1/BTN_Start"), (Entry{1, 2, 1, 3, 0}));

    game.tap("BTN_StartGame");
    game.tap("UIToggle_Auto_");
    game.tap("UIToggle_Super6_");
    EXPECT_EQ(game.enterBy("BTN_Play"), (Entry{1, 2, 4, 1, 1}));

    // The toggles are not tapped again, yet options 1 and 1 go out once more: the choice is kept
    // from the dialog before. Multi type 0 marks the solo game.
    game.tap("BTN_RoomStart_Solo_");
    EXPECT_EQ(game.enterBy("BTN_Play"), (Entry{0, 2, 1, 1, 1}));

    game.tap("BTN_StartGame");
    game.tap("Panel_Baccarat_RoomOption_/BTN_Close");
    // The balance is room 2's minimum, so room 3 is covered by the block and going back to room 2
    // lifts it.
    game.tap("Tap_3");
    game.expect("Panel_Limit_Block_");
    game.tap("Tap_2");
    game.expectGone("Panel_Limit_Block_");
    game.back();
    game.expectGone("Label_Game_");
}

TEST(TableList, BlackjackSendsTheChosenShoe) {
    Visitor game;
    game.open(BLACKJACK);
    // Room, players and decks follow the index. Table 1 has six decks but its three players fill
    // it, so a choice of six decks must lead to the empty table 3.
    game.tables().TableList_BJ_ = {{1, {1, 1, 3, 6}}, {2, {2, 1, 2, 3}}, {3, {3, 1, 0, 6}}};
    game.afford(BLACKJACK, 1);

    game.tap("Table_1/BTN_Start");
    game.dismiss(tr(STRING_NUMBER::ROOM_IS_FULL));
    // The message is the same as for the server's refusal, but here the client gave it by itself
    // and sent nothing.
    EXPECT_TRUE(game.requests.empty());

    game.tap("BTN_StartGame");
    EXPECT_EQ(game.enterBy("BTN_6_Deck"), (Entry{1, 1, 3, 6, 0}));
    game.tap("BTN_RoomStart_Solo_");
    EXPECT_EQ(game.enterBy("BTN_3_Deck"), (Entry{0, 1, 1, 3, 0}));
    // The solo game goes out under a game type of its own, not as BLACKJACK with another multi
    // type.
    EXPECT_EQ(game.requests.back().GameType_, BLACKJACK_SOLO);
}

TEST(TableList, NewPlayerCountsShowWithoutMovingTheList) {
    Visitor game;
    game.open(BACCARAT);
    game.afford(BACCARAT, 1);
    // The button's place is noted before the counts change: a list built anew or scrolled back
    // would show up as a different point.
    const Vec2 place = game.pointOf("Table_1/BTN_Start");
    for (const int players : {5, 4}) {
        game.server().domain<practice::Lobby>().setPlayers(BACCARAT, 1, players);
        game.wait(1);
        // The player sprites count from 0, so Sprite_Player_4 is the fifth and shows with five
        // players but not with four.
        EXPECT_EQ(game.sees("Table_1/Sprite_Player_4"), players == 5);
        EXPECT_EQ(game.pointOf("Table_1/BTN_Start"), place);
    }
}

TEST(TableList, TheInfoButtonShowsTheShoeAndEntersThatTable) {
    Visitor game;
    game.stackScoreboards();
    // Both texts follow from the thirty stacked rounds: 12 player wins make 40.0%, and Blackjack
    // shows the number of rounds.
    for (const auto& [type, label, text] :
         {std::tuple{BACCARAT, "Label_PlayerRate_", "40.0%"}, {BLACKJACK, "Label_Round", "30"}}) {
        game.open(type);
        game.afford(type, 1);
        game.tap("Table_2/BTN_ReqInfo");
        game.wait(1);
        EXPECT_EQ(game.text(label), text);
        // The reply tells the shoe's results, not how far it has been dealt.
        EXPECT_FALSE(game.sees("Label_CardCount_2_"));
        EXPECT_EQ(game.enterBy("BTN_YES"), (Entry{1, 1, 2, 3, 0}));
        game.tap("BTN_Lobby");
    }
}

TEST(TableList, FastJoinOrderIsStoredAndFollowed) {
    Visitor game;
    game.open(POKER);
    // One table per room, with the room in the middle and the players last. The balance reaches to
    // room 3, so table 41 is out of reach although it is the fullest.
    game.tables().TableList_PK_ = {{11, {{11, 1, 2}}}, {21, {{21, 2, 0}}}, {31, {{31, 3, 1}}}, {41, {{41, 4, 3}}}};
    game.afford(POKER, 3);
    EXPECT_EQ(game.text("Tap_1/Label_UserCount_Table_"), "2");
    // With no order stored the choice falls on room 3's table, although table 11 in room 1 has
    // more players.
    EXPECT_EQ(game.enterBy("BTN_FastJoin_HD_")[2], 31);

    game.tap("BTN_FastJoin_HD_Set_");
    // The buttons count from 0 and the stored rooms from 1, so TableType_1 stands for room 2.
    // Tapping it twice in a row must not store the room twice.
    for (const char* target :
         {"BTN_OrderEdit", "BTN_OrderEdit", "TableType_1", "TableType_1", "TableType_0", "BTN_OrderEdit"}) {
        game.tap(target);
    }
    // Six places, each number followed by a space, the last one too; 0 fills a place that was not
    // chosen.
    EXPECT_EQ(platform::preferences().getString("FastJoinTableOrder_PK", ""), "2 1 0 0 0 0 ");
    game.back();

    // Room 2 comes first in the order, but its table 21 is empty, so the table with players in
    // room 1 is taken.
    EXPECT_EQ(game.enterBy("BTN_FastJoin_HD_")[2], 11);
    // Now both tables are empty and the order alone decides, which gives room 2 and table 21.
    game.tables().TableList_PK_[11].PlayerCount_ = 0;
    EXPECT_EQ(game.enterBy("BTN_FastJoin_HD_")[2], 21);

    // An order that cannot be read as numbers is dropped whole: the choice is table 31 again, as
    // with no order, and not room 2 from its readable start.
    platform::preferences().setString("FastJoinTableOrder_PK", "2 x 0 0 0 0 ");
    EXPECT_EQ(game.enterBy("BTN_FastJoin_HD_")[2], 31);
}

TEST(TableList, EachMoneyHasItsOwnFormListAndBalance) {
    Visitor game;
    game.open(BADUGI);
    // Different indexes in the two lists show which of them a request was taken from.
    game.tables().TableList_BD_ = {{7, {{7, 1, 1}}}};
    game.tables().TableList_BD_Token_ = {{8, {{8, 1, 1}}}};
    game.afford(BADUGI, 1);

    game.tap("BTN_Use_Token");
    game.expectGone("SV_TableTap_");
    // With no chips left, the token table must still open, as its entry is weighed against the
    // token balance.
    game.user().Chip_ = 0;
    game.tap("BTN_Start");
    EXPECT_EQ(game.enterBy("BTN_OK")[2], 8);

    game.tap("BTN_Use_Chip");
    game.expect("SV_TableTap_");
    // Back on chips the empty balance counts again, and the room is blocked.
    game.expect("Panel_Limit_Block_");
    game.tap("BTN_Lobby");

    // Set before afford(), because the list is built there; the row then shows its table's index.
    game.user().AdminLevel_ = 1;
    game.afford(BADUGI, 1);
    EXPECT_EQ(game.text("Label_TableIndex_"), "7");
    EXPECT_EQ(game.enterBy("BTN_StartGame")[2], 7);
}

TEST(TableList, HoldemAsksForTheSizeOnlyWhenThereAreTwo) {
    Visitor game;
    game.open(HOLDEM);
    game.tables().TableList_HD_ = {{1, {{{1, 1, 6}}, 9}}};
    game.afford(HOLDEM, 1);
    // With nine-seat tables alone there is nothing to choose, and a tap on the room's card enters.
    // At Hold'em the first number sent is the table's size, here 9.
    EXPECT_EQ(game.enterBy("Tap_1/Card"), (Entry{9, 1, 1, 3, 0}));

    // Added to the list already on the screen, without opening it again: the dialog appears
    // because the sizes are counted at the tap.
    game.tables().TableList_HD_[2] = {{{2, 1, 2}}, 6};
    game.tap("BTN_StartGame");
    game.tap("UIToggle_Player_6_");
    EXPECT_EQ(game.enterBy("BTN_Play"), (Entry{6, 1, 2, 3, 0}));
}

// Each opening starts from the edition's limit kind, whatever was chosen before; the Korean editions offer no choice.
TEST(TableList, HoldemSizeDialogStartsFromTheEditionsLimitKind) {
    for (const auto [edition, limited] : {std::pair{CLIENT_TYPE::Selvar, false}, {CLIENT_TYPE::Vorrik, true}}) {
        Visitor game({.edition = edition});
        game.open(HOLDEM);
        game.tables().TableList_HD_ = {{1, {{{1, 1, 6}}, 9}}, {2, {{{2, 1, 2}}, 6}}};
        game.tables().TableList_HD_Token_ = game.tables().TableList_HD_;
        game.afford(HOLDEM, 1);
        // The second opening is the one that matters: the first ends with the other limit kind
        // chosen, and that must not carry over.
        for (int opening = 0; opening < 2; ++opening) {
            game.tap("BTN_StartGame");
            game.expect("UIToggle_Player_9_");
            if (limited) {
                EXPECT_FALSE(game.sees("UIToggle_Limit_") || game.sees("UIToggle_NoLimit_"));
            } else {
                EXPECT_TRUE(game.expect("UIToggle_NoLimit_").get<ui::Toggle>()->isOn());
            }
            EXPECT_EQ(Panel_Holdem_RoomOption::Choice::Instance().BetLimit_,
                      limited ? LimitKind::Limited : LimitKind::Unlimited);
            // Changes the choice before closing, where the edition has the toggle to do so.
            if (!limited) game.tap("UIToggle_Limit_");
            game.tap("Panel_Holdem_RoomOption_/BTN_Close");
        }
    }
}

TEST(TableList, AlreadyPlayingTriesOtherTablesAndThenOpensTheDoor) {
    // With two tables the client goes on asking until six requests have been made; with one there
    // is no other to try, and it stops after the first.
    for (const auto& [tableCount, requests] : {std::pair{2, 6U}, {1, 1U}}) {
        Visitor game;
        game.open(POKER);
        game.tables().TableList_PK_.clear();
        for (int index = 1; index <= tableCount; ++index) game.tables().AddTable_PK({{index, 1, 1}});
        game.afford(POKER, 1);

        game.answer = EnterResult::AlreadyPlaying;
        game.tap("BTN_StartGame");
        // A fixed wait and not one for the sixth request, so that a seventh would be counted too.
        game.wait(9);
        EXPECT_EQ(game.requests.size(), requests);
        EXPECT_EQ(game.requests.back().TableIndex_, tableCount);
        EXPECT_FALSE(isDoorShowing());
    }
}

TEST(TableList, TheKoreanEditionsKeepChipPlayersAtLimitTables) {
    Visitor game({.edition = CLIENT_TYPE::Vorrik});
    game.open(POKER);
    // The last number is the betting limit, 0 for none. Table 1 has more players and would be
    // chosen by that alone, so being sent to table 2 shows that the limit decides.
    game.tables().TableList_PK_ = {{1, {{1, 1, 4}, 0}}, {2, {{2, 1, 1}, 500}}};
    // The same tables for both moneys, so that a different result below comes from the money and
    // not from the list.
    game.tables().TableList_PK_Token_ = game.tables().TableList_PK_;
    game.afford(POKER, 1);
    EXPECT_EQ(game.enterBy("BTN_StartGame")[2], 2);
    EXPECT_EQ(game.enterBy("BTN_FastJoin_HD_")[2], 2);

    // In this view the table without a limit is not listed, and the row of the other one answers
    // with an explanation.
    game.user().NODE_E_SHOW_TABLE_TYPE_ = NODE_E_SHOW_TABLE_TYPE::ESTT_SHOW_ROOM;
    game.afford(POKER, 1);
    EXPECT_FALSE(game.sees("Table_1"));
    game.tap("Table_2/BTN_Start");
    game.dismiss(tr(STRING_NUMBER::WORD_PLAYNOW_EXPLAIN));

    // With the other money the limit no longer counts, and the fuller table 1 is chosen.
    game.user().REWARD_TYPE_PHBG_ = REWARD_TYPE::CHIP_2;
    game.afford(POKER, 1);
    EXPECT_EQ(game.enterBy("BTN_StartGame")[2], 1);
}

// A list left underneath would show one game and start another.
TEST(TableList, AnotherGameTakesThePlaceOfTheOpenList) {
    Visitor game;
    game.open(BACCARAT);
    // Asks for the tables directly and not through open(), which would hide the old list itself
    // and so prove nothing.
    requestTables(HOLDEM);
    game.expect("SV_TableTap_");
    game.tap("BTN_Lobby");
    // A single tap on the lobby button must leave no list behind; one still lying underneath would
    // keep its label in sight.
    game.expectGone("Label_Game_");

    game.open(BACCARAT);
    // The same from inside the client: the way to another game that leads through the chip plate.
    game.tap("Plate_Chip");
    game.tap("Go_Badugi");
    game.expectGone("Label_Game_");
}

TEST(TableList, ALevelLeavesTheTableToTheServer) {
    Visitor game;
    game.open(BLACKJACK);
    game.afford(BLACKJACK, 2);
    engine::scenes().root().createChild("Panel_SelectTable_").add<Panel_SelectTable>().Show();
    game.tap("BTN_Level3");
    game.dismiss("Minimum to enter");
    // Table index 0 names no table and leaves the choice to the server. Level 3 above was refused
    // by the client, as the balance is room 2's minimum.
    EXPECT_EQ(game.enterBy("BTN_Level2"), (Entry{0, 2, 0, 3, 0}));
}

TEST(TableList, GoStopRoomsCostChips) {
    Visitor game({.edition = CLIENT_TYPE::Pastrel});
    game.open(GOSTOP);
    game.afford(GOSTOP, 1);
    // Comes after afford(), which sets both moneys. Room 1's minimum in chips and plenty of the
    // other money must still not open a dearer room.
    game.user().Chip2_ = kRich;

    game.tap(tr(STRING_NUMBER::GOSTOP_ROOM_TYPE_2));
    game.dismiss("Minimum to enter");
    // The names count from 0 and the room types from 1, so the first name enters room 1.
    EXPECT_EQ(game.enterBy(tr(STRING_NUMBER::GOSTOP_ROOM_TYPE_0)), (Entry{1, 1, 0, 3, 0}));
}

// The player counts are indexed by room type and end at 9.
TEST(TableList, ATenthGoStopRoomIsShownAsTheNinth) {
    Visitor game({.edition = CLIENT_TYPE::Pastrel});
    // The rewrites have to be in place before open(), which fetches the rooms. One room of type 10
    // is left, a step past the last index of the counts, and the 77 put at index 9 is the number
    // its row must show.
    game.server().controls().rewrite<SC_GOSTOP_RST_TABLE_INFO>([](SC_GOSTOP_RST_TABLE_INFO& rooms) {
        rooms.Count_ = 1;
        rooms.TableInfoArray_[0].Type_ = 10;
    });
    game.server().controls().rewrite<SC_GOSTOP_TABLE_USER_COUNT>(
        [](SC_GOSTOP_TABLE_USER_COUNT& players) { players.UserCount_[9] = 77; });
    game.open(GOSTOP);
    game.expect(tr(STRING_NUMBER::GOSTOP_ROOM_TYPE_9));
    game.expect(tr(STRING_NUMBER::N_PERSON_CNT, 77));
}

TEST_P(Shots, TableLists) {
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    Visitor game(inLanguage({.edition = korean ? CLIENT_TYPE::Pastrel : CLIENT_TYPE::Drellon}));
    // The balance is room 3's minimum, so the pictures show rooms within reach and, from room 4
    // on, rooms that are too dear.
    const auto show = [&](GAME_TYPE type, std::string_view name) {
        game.open(type);
        game.afford(type, 3);
        game.shot(name);
    };
    // Goes back after the picture, so the list is open again for the next button.
    const auto showDialog = [&](std::string_view button, std::string_view name) {
        game.tap(button);
        game.shot(name);
        game.back();
    };

    // Before the first list is opened, so that the two shoe dialogs have rounds to show.
    game.stackScoreboards();
    show(BACCARAT, "tables_baccarat");
    showDialog("Table_8/BTN_ReqInfo", "tables_baccarat_shoe");
    showDialog("BTN_StartGame", "tables_baccarat_options");
    showDialog("Tap_4", "tables_too_dear");

    engine::scenes().root().createChild("Panel_SelectTable_").add<Panel_SelectTable>().Show();
    game.shot("tables_levels");
    game.tap("BTN_Exit");

    show(BLACKJACK, "tables_blackjack");
    showDialog("BTN_ReqInfo", "tables_blackjack_shoe");
    showDialog("BTN_RoomStart_Solo_", "tables_blackjack_options");
    game.back();

    show(HOLDEM, "tables_holdem");
    showDialog("BTN_StartGame", "tables_holdem_options");
    showDialog("BTN_FastJoin_HD_Set_", "tables_fast_join");
    showDialog("BTN_Use_Token", "tables_holdem_tokens");

    show(POKER, "tables_poker");
    // Moves the row of rooms to the left to bring Tap_6 within reach of a tap.
    game.drag("Tap_4", {-400, 0});
    showDialog("Tap_6/Card", "tables_poker_too_dear");
    showDialog("BTN_Use_Token", "tables_poker_tokens");
    show(GOSTOP, "tables_gostop");

    game.resize({1024, 768});
    show(BACCARAT, "tables_baccarat_4x3");
    game.back();
    game.resize({1600, 720});
    show(BADUGI, "tables_badugi_20x9");
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {

TEST_P(Shots, TableListsOnA4KScreen) {
    Visitor game(inLanguage());
    // The size changes before the list opens, so it is laid out for the large screen from the
    // start.
    game.resize({3840, 2160});
    game.open(GAME_TYPE::BLACKJACK);
    game.afford(GAME_TYPE::BLACKJACK, 3);
    game.shot("tables_blackjack_4k");
    game.tap("BTN_RoomStart_Solo_");
    game.shot("tables_blackjack_options_4k");
}

}  // namespace zelk::test
