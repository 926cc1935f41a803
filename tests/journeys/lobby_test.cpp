/*
 * Drives the lobby against the practice server: entry, room and table lists, refusals, badges,
 * windows and layout. Most tests use Guest, a journey that already stands in the lobby, and push
 * server records at it or replace the server's handlers. Outcomes are read both from the screen
 * and from the managers that outlive a visit, such as UserInfoManager and TableListManager.
 * Changes to what the server answers during entry must be made on a plain Journey before
 * reachLobby, since a Guest has already been through it.
 */
#include "practice_server/lobby/lobby.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/gfx/camera.h"
#include "events/protocol/campaign_records.h"
#include "events/time_bonus_manager.h"
#include "foundation/app_signals.h"
#include "foundation/const_values.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/lobby_records.h"
#include "lobby/table_list_chain.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/lucky_ticket_manager.h"
#include "profile/have_item_manager.h"
#include "social/protocol/lobby_chat_records.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

using enum GAME_TYPE;
using testing::SizeIs;

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// Dereferences the instance, so a lobby must be loaded. Leaving the lobby ends that object: call
// this again after a visit instead of keeping the reference.
LobbyEventReceiver& lobby() {
    return *LobbyEventReceiver::GetInst();
}

// A player in the lobby.
class Guest : public Journey {
public:
    // The lobby is reached within the constructor, so replies to the first entry can no longer be
    // changed afterwards.
    explicit Guest(JourneyOptions options = {}) : Journey(std::move(options)) { reachLobby(); }

    // Sends a record to the client unasked, as if the server had answered, and waits for the
    // client to take it in.
    template <class Record>
    void push(const Record& record) {
        server().session().send(record);
        wait(0.3);
    }

    // Fails if the message does not come up within 5 s. The back key closes it, and the pause lets
    // it go before the next message is looked for.
    void dismiss(const std::string& message) {
        expect(message, 5);
        back();
        wait(0.5);
    }

    // Goes through the navigation as a return from a table does, so the lobby is built anew and
    // makes its entry requests again.
    void revisitLobby() {
        NaviManagerManager::GetInst()->GotoLobby();
        wait(2);
    }

    // An empty scene in place of a game's table.
    static void standInForTable(const std::string& scene, SCENE_INDEX index) {
        // The index is captured by value because the scene is built long after this call has
        // returned. Setting SCENE_INDEX_ is the one thing the empty scene does for the client.
        scenes().add(scene, [index](Node&) { user().SCENE_INDEX_ = index; });
    }
};

// Seats everyone, and remembers the last.
struct OpenDoors : practice::TableService {
    // The server calls this on the very object given to serve, which is how a test can read entry
    // afterwards. The tests declare the service before the Guest, so it outlives the server that
    // uses it.
    EnterResult seat(practice::Session&, const practice::Entry& wish) override {
        entry = wish;
        return EnterResult::Entered;
    }

    practice::Entry entry;
};

TEST(Lobby, TheDoorStaysShutUntilTheLobbyIsThere) {
    Journey game;
    game.logInAsGuest();
    game.waitUntil(LobbyEventReceiver::IsLoaded, "the lobby");
    game.wait(0.4);
    // At x 0 the door's left half is still in its closed place, 0.4 s after the lobby has loaded;
    // the transition must then end within 3 s.
    EXPECT_EQ(game.expect("Door_Left", 0).position().x, 0);

    game.expectGone("Anim_ScreenTrans", 3);
    EXPECT_FALSE(game.sees("BackGround_"));
    EXPECT_FALSE(user().IsGameScene_);
    // The second room is the one chosen beforehand; the next test shows the fallback to 1.
    EXPECT_EQ(user().SelectTableType_, 2);
}

TEST(Lobby, WithoutASecondRoomTheFirstIsPreselected) {
    Journey game;
    // Set before reachLobby, since the rooms are asked for on the way in.
    game.server().controls().rewrite<SC_RST_TABLE_INFO>([](auto& rooms) { rooms.Count_ = 1; });
    game.reachLobby();
    EXPECT_EQ(user().SelectTableType_, 1);
}

TEST(Lobby, EveryGameListsItsRoomsAndTables) {
    Guest game;
    for (const GAME_TYPE type : {BLACKJACK, POKER, BADUGI, HOLDEM, GOSTOP, BACCARAT}) {
        requestTables(type);
        // GAME_TYPE_() turns to the asked type when its list is complete, so it serves as the end
        // mark.
        game.waitUntil([type] { return user().GAME_TYPE_() == type; }, "the end of the list", 3);
        EXPECT_TRUE(RoomInfoManager::Instance().entryRange(type, practice::kRoomCount));
    }
    // Baccarat's rooms were already fetched on entering the lobby, and asking for its tables again
    // must use those.
    EXPECT_THAT(game.sent<CS_BC_REQ_TABLE_INFO>(), SizeIs(1)) << "known rooms are not asked for again";

    auto& lists = TableListManager::Instance();
    for (const auto& table : practice::openingTables(HOLDEM)) {
        // Chip and token tables are kept in separate lists under their own indices, so table.money
        // decides where to look. at() throws if a table was not listed.
        const auto& listed =
            (table.money == REWARD_TYPE::CHIP ? lists.TableList_HD_ : lists.TableList_HD_Token_).at(table.index);
        EXPECT_EQ(listed.Player_, table.seats);
        EXPECT_EQ(listed.BetLimit_, table.betLimit);
    }

    // Table 1 exists in several games, so the change must reach Baccarat's and leave Blackjack's
    // alone. The push that follows names the unknown table 999, which must be passed over without
    // adding an entry, and its wait also gives the first change time to arrive.
    game.server().domain<practice::Lobby>().setPlayers(BACCARAT, 1, 5);
    game.push(SC_TABLE_CHANGE_INFO{.TableIndex_ = 999, .UserCount_ = 1});
    EXPECT_EQ(lists.FindTable_BC(1)->PlayerCount_, 5);
    EXPECT_NE(lists.FindTable_BJ(1)->PlayerCount_, 5);
    EXPECT_FALSE(lists.FindTable_BC(999));
}

TEST(Lobby, ACountBeyondItsArrayIsClamped) {
    Journey game;
    // Both counts exceed what the records' arrays hold. Reading up to the count would run past the
    // end, so the client has to stop at the array's size and still keep the real entries.
    game.server().controls().rewrite<SC_RST_TABLE_INFO>([](auto& rooms) { rooms.Count_ = 200; });
    game.server().controls().rewrite<SC_RST_CUR_TABLE_LIST>([](auto& tables) { tables.Count_ = 100'000; });
    game.reachLobby();
    EXPECT_TRUE(RoomInfoManager::Instance().GetTableInfo_BC(2));
    EXPECT_TRUE(TableListManager::Instance().FindTable_BC(1));
}

// The fold expression installs one handler for each request type named, and each answers with
// Result_ 1 and no rooms.
template <class... Requests>
void closeGames(practice::Server& server) {
    (server.on<Requests>([](practice::Session& session) { session.send(SC_RST_GAME_TABLE_INFO{.Result_ = 1}); }), ...);
}

TEST(Lobby, AClosedGameIsSkippedButNotForEver) {
    Guest game;
    closeGames<CS_BC_REQ_TABLE_INFO, CS_BJ_REQ_TABLE_INFO>(game.server());
    // Baccarat is refused, then Blackjack, and Poker is the first to answer, so the client settles
    // there.
    requestRooms(BACCARAT);
    game.wait(2);
    EXPECT_EQ(user().GAME_TYPE_(), POKER);
    EXPECT_TRUE(game.sees(tr(STRING_NUMBER::OPEN_SOON)));

    closeGames<CS_PK_REQ_TABLE_INFO, CS_BD_REQ_TABLE_INFO, CS_HD_REQ_TABLE_INFO, CS_GOSTOP_REQ_TABLE_INFO>(
        game.server());
    // Forgets the requests made so far, so the counts below cover the round that starts at Poker.
    game.server().controls().forgetReceived();
    requestRooms(POKER);
    game.wait(5);
    // With all six games closed, the search must stop after one turn round them and not go on
    // asking. Blackjack's single request shows that its earlier refusal did not shut it out for
    // good.
    EXPECT_THAT(game.sent<CS_PK_REQ_TABLE_INFO>(), SizeIs(1));
    EXPECT_THAT(game.sent<CS_BJ_REQ_TABLE_INFO>(), SizeIs(1));
}

TEST(Lobby, EachRefusalIsExplainedAndLeavesTheLobbyUsable) {
    using enum EnterResult;
    Guest game;
    // Each reply is paired with the messages it must raise, in order. Room 2 has a minimum to
    // name, 50,000, while 99 is no known room and leaves the amount empty. 90061 s is 25 hours, 1
    // minute and 1 second, so the hours run on past 24. The unknown result 99 must raise nothing,
    // yet still clear the block and the wait circle.
    const std::pair<SC_RST_ENTER_TABLE, std::vector<std::string>> cases[] = {
        {{.Result_ = NotEnoughMoney, .MinMaxType_ = 2}, {"50,000 " + tr(STRING_NUMBER::WORD_CHIP_2)}},
        {{.Result_ = NotEnoughMoney, .MinMaxType_ = 99}, {tr(STRING_NUMBER::NEED_MORE_CHIP, "")}},
        {{.Result_ = TableNotAvailable}, {"chosen table is not available now"}},
        {{.Result_ = RoomFull}, {tr(STRING_NUMBER::ROOM_IS_FULL)}},
        {{.Result_ = DailyLossLimit, .LeftTick_ = 90061}, {" 25:01:01"}},
        {{.Result_ = AlreadyPlaying},
         {tr(STRING_NUMBER::JOINT_TRY_LATER), tr(STRING_NUMBER::CANT_ENTER_TABLE_YOU_PLAYING_GAME)}},
        {{.Result_ = MoneyOutOfRange, .GameType_ = GOSTOP}, {tr(STRING_NUMBER::NEED_ENTER_CHIP, "0", "0")}},
        {{.Result_ = Maintenance}, {tr(STRING_NUMBER::MAINTANENCE_WITHIN, 60)}},
        {{.Result_ = EnterResult{99}}, {}},
    };
    for (const auto& [reply, messages] : cases) {
        // Puts up the block and the wait circle as a pending entry would, so the checks below can
        // tell that the reply took them down.
        NaviManagerManager::GetInst()->ShowBlock();
        PopupManager::GetInst()->OnOffWaitCircle(true);
        game.push(reply);
        for (const std::string& message : messages) game.dismiss(message);
        EXPECT_FALSE(PopupManager::GetInst()->IsShowPopup());
        EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
        // A block left standing would take this touch and fail the tap, even with no popup in
        // sight.
        game.tap("BTN_SubButton");
    }
}

TEST(Lobby, ATableIsEnteredAndARefusalThereIsShownBackInTheLobby) {
    OpenDoors service;
    Guest game;
    game.standInForTable("GameTable", SCENE_INDEX::INGAME_BACCARAT);
    game.server().domain<practice::Lobby>().serve(BACCARAT, service);
    // The entry belongs to the navigation, not to the lobby, so this reference is still good after
    // the scene has changed.
    const TableEntry& play = NaviManagerManager::GetInst()->tableEntry();

    // Asks for a table by its settings and not from the list, which is why entry.listed() is
    // false. The card opening and Super6_ are then those of the wish.
    SendFunctions::Enter_Table_New(BACCARAT, 0, 2, 1, toInt(CARD_OPEN_TYPE::SLIDE), 1, 0);
    game.waitUntil([] { return scenes().current() == "GameTable"; }, "the table", 3);
    EXPECT_FALSE(service.entry.listed());
    EXPECT_EQ(play.CARD_OPEN_TYPE_, CARD_OPEN_TYPE::SLIDE);
    EXPECT_EQ(play.Super6_, 1);
    EXPECT_EQ(play.MinMaxType_, 2);

    SendFunctions::Enter_Table_New(BACCARAT, 1, 1, 3);
    game.wait(1);
    // For a table from the list, the way its cards open comes from the table itself and not from
    // the last wish, which was SLIDE.
    EXPECT_EQ(play.CARD_OPEN_TYPE_, service.entry.table.openType);
    EXPECT_EQ(play.TableIndex_, 3);

    // Five players fill table 1, so this wish is refused while the player is at a table. The
    // message has to survive the change of scene and appear in the lobby.
    game.server().domain<practice::Lobby>().setPlayers(BACCARAT, 1, 5);
    SendFunctions::Enter_Table_New(BACCARAT, 1, 1, 1);
    game.wait(3);
    EXPECT_EQ(scenes().current(), "Lobby");
    EXPECT_TRUE(user().IsGameScene_);
    EXPECT_TRUE(game.sees(tr(STRING_NUMBER::ROOM_IS_FULL)));
}

TEST(Lobby, EveryGamesTableIsReachedByTapping) {
    const std::pair<GAME_TYPE, std::string> tables[] = {
        {BACCARAT, "GameTable"},      {BLACKJACK, "GameTableBlackJack"}, {BLACKJACK_SOLO, "GameTableBlackJack_SOLO"},
        {POKER, "GameTable_Poker"},   {BADUGI, "GameTable_Badugi"},      {HOLDEM, "GameTable_Holdem"},
        {GOSTOP, "GameTable_GoStop"},
    };
    OpenDoors service;
    Guest game;
    for (const auto& [type, scene] : tables) {
        game.standInForTable(scene, SCENE_INDEX::INGAME_POKER);
        game.server().domain<practice::Lobby>().serve(type, service);
        game.enterTable(type, Company::Others, 2);
        EXPECT_EQ(scenes().current(), scene);
        EXPECT_EQ(service.entry.table.roomType, 2) << scene;
        // The next table is reached by tapping through the lobby, so the journey has to be back
        // there first.
        game.revisitLobby();
    }
}

TEST(Lobby, AGameWithoutASceneSaysSo) {
    Guest game;
    // The message is for a build without this scene; with the scene present, the push below would
    // open it.
    if (scenes().has("GameTable_GoStop")) GTEST_SKIP() << "Go-Stop has its scene";
    // As in the refusals above, the block must be gone again by the time the sub button is tapped.
    NaviManagerManager::GetInst()->ShowBlock();
    game.push(SC_RST_ENTER_TABLE{.GameType_ = GOSTOP});
    game.dismiss(tr("NOT_AVAILABLE_YET"));
    game.tap("BTN_SubButton");
}

TEST(Lobby, TheEditionChoosesTheHallAndTheRandomBox) {
    Guest game;
    // Walks the editions by number, both ends included. Each one needs a new visit, because the
    // lobby chooses its hall and buttons as it is built.
    for (int number = toInt(CLIENT_TYPE::KOREAN); number <= toInt(CLIENT_TYPE::Quindle); ++number) {
        const auto edition = static_cast<CLIENT_TYPE>(number);
        ConstValues::SetClientType(number);
        game.revisitLobby();
        EXPECT_EQ(game.sees("Background_VIP"), edition == CLIENT_TYPE::Vorrik);
        EXPECT_EQ(game.sees("BTN_RandomBox_"), number == 1 || number == 5 || number == 6);
    }
}

TEST(Lobby, ASecondVisitRepeatsOnlyWhatIsNotOncePerRun) {
    Guest game;
    // Lets the first visit send all its requests before the second begins, so the counts compare
    // two full visits.
    game.wait(2);
    game.revisitLobby();
    EXPECT_THAT(game.sent<CS_REQ_WELCOME_MESSAGE>(), SizeIs(1));
    EXPECT_THAT(game.sent<CS_REQ_TOKEN_TABLE_INFO>(), SizeIs(1));
    EXPECT_THAT(game.sent<CS_REQ_COMMISSION_DISCOUNT_INFO>(), SizeIs(1));
    // Two requests for two visits: this one belongs to every visit, and those above to the run.
    EXPECT_THAT(game.sent<CS_REQ_REWARD_POINT>(), SizeIs(2));
    // The answer from the first visit is kept, which is why it need not be asked for again.
    EXPECT_EQ(user().SC_TOKEN_TABLE_INFO_->IsUse_[toInt(POKER)], 1);
}

TEST(Lobby, ACardBackIsKeptUntilItHasRunOut) {
    Guest game;
    // An item that lasts 20 s from now. The first look comes after 15 s, when it still runs; the
    // second comes after the 2 s of that visit and 5 s more, at about 22 s, when it has run out
    // and the index falls back to 0.
    HaveItemManager::Instance().Item_List_[3] = {gameClock().realNow(), 3, 20};
    user().SetUsingCardBackIndex(3);
    game.wait(15);
    game.revisitLobby();
    EXPECT_EQ(user().UsingCardBackIndex_, 3);
    game.wait(5);
    game.revisitLobby();
    EXPECT_EQ(user().UsingCardBackIndex_, 0);
}

TEST(Lobby, LoggingOutAndLosingTheConnectionLeadBackToTheStart) {
    Guest game;
    const std::string firstAccount = user().UserID_;
    // A lost connection leads to the intro but keeps the account, so the next login must give the
    // same UserID_.
    appSignals().connectionLost.emit();
    game.waitUntil([] { return scenes().current() == "Intro"; }, "the intro", 1);
    game.reachLobby();
    EXPECT_EQ(user().UserID_, firstAccount);

    // Held to show that the old lobby is really gone: a Ref turns empty once its object is
    // destroyed.
    const Ref<LobbyEventReceiver> firstLobby = LobbyEventReceiver::GetInst();
    appSignals().logOutRequested.emit();
    game.expect("BTN_Guest_", 1);
    EXPECT_TRUE(user().UserID_.empty());
    // Logging out clears the user but not the table lists.
    EXPECT_TRUE(TableListManager::Instance().FindTable_BC(1));
    game.reachLobby();
    EXPECT_FALSE(firstLobby);
    // The buttons must work on the new lobby, with nothing of the old one still taking touches.
    game.tap("BTN_SubButton");
}

TEST(Lobby, TheChatRoomIsOfferedAndThenEnteredForItsFee) {
    Guest game;
    // Any switch but 0 opens the room; the practice server sends 1, so this asks with another.
    SC_RST_CHATROOM_INFO room{.IsUse_ = 2, .EnterFeeRewardType_ = REWARD_TYPE::CHIP, .EnterFee_ = 5000};
    // room is captured by reference, so setting IsUse_ to 0 further down changes the next answer
    // without a new handler.
    game.server().on<CS_REQ_CHATROOM_INFO>([&room](practice::Session& session) { session.send(room); });
    // The new visit asks for the room's state in passing, and that answer must not bring up the
    // offer, which belongs to a tap on the button.
    game.revisitLobby();
    EXPECT_FALSE(PopupManager::GetInst()->IsShowPopup());

    game.tap("BTN_SubButton");
    game.tap("BTN_LobbyChat");
    game.expect(" : 5,000 ", 2);
    // Accepting the fee is what sends the request to enter; one request in all shows that the
    // offer alone did not.
    PopupManager::GetInst()->ClosePopup(CLOSE_TYPE::OK);
    game.wait(0.5);
    EXPECT_THAT(game.sent<CS_REQ_CHATROOM_ENTER_EXIT>(), SizeIs(1));
    game.tap("Panel_LobbyChat_/BTN_Close");

    // The room closes after it was offered, so the tap is answered with a refusal and the button
    // goes away.
    room.IsUse_ = 0;
    game.tap("BTN_LobbyChat");
    game.dismiss(tr(STRING_NUMBER::WORD_NO_ENTRY));
    EXPECT_FALSE(game.sees("BTN_LobbyChat"));
}

// A time bonus that the lobby's countdown shows, due in so many seconds.
void awaitTimeBonus(double seconds) {
    auto& bonus = TimeBonusManager::Instance();
    bonus.IsUse_ = 1;
    // Holds the moment the bonus falls due, on the same clock as realNow(), not the seconds left.
    bonus.fCheck_LeapGap_TimeBonus_ = gameClock().realNow() + seconds;
    lobby().CheckTreasureChest();
}

// In a window the lobby is drawn only as often as its ambient effects step: the countdown's seconds turn on those
// frames, not on frames of their own, a second at a time.
TEST(Lobby, TheCountdownsSecondsTurnOnTheFramesOfTheAmbientEffects) {
    Guest game;
    // With 75.55 s left, the figure turns after 0.55, 1.55 and 2.55 s. Those are the three turns
    // expected below, and the run ends before the one at 3.55 s.
    awaitTimeBonus(75.55);
    // Turns on the slower drawing that a window gets, without which ambientStepDue would have
    // nothing to prove here.
    gameClock().setPacesAmbience(true);
    game.step();
    std::string shown = game.text("Label_TimeBonusLeft_");
    int turns = 0;
    for (int frame = 0; frame < 200; ++frame) {
        game.step();
        const std::string now = game.text("Label_TimeBonusLeft_");
        if (now == shown) continue;
        ++turns;
        EXPECT_TRUE(gameClock().ambientStepDue(engine::kAmbientHertz)) << shown << " turned to " << now;
        // Adding 59 modulo 60 is one second back: 15 gives 14, and 00 gives 59 across the minute.
        // A skipped second fails.
        EXPECT_EQ((std::stoi(shown.substr(3)) + 59) % 60, std::stoi(now.substr(3))) << shown << " turned to " << now;
        shown = now;
    }
    // Switched off before the last check, so the clock is back to its normal pace whatever that
    // check finds.
    gameClock().setPacesAmbience(false);
    EXPECT_EQ(turns, 3);
}

TEST(Lobby, BadgesAndTheCountdownFollowTheirManagers) {
    Guest game;
    awaitTimeBonus(75.5);
    game.step();
    EXPECT_EQ(game.text("Label_TimeBonusLeft_"), "01:15");
    // 76 s away is longer than the 75.5 s left, so on return the countdown must have given way to
    // the chest.
    game.pause(76);
    game.step();
    EXPECT_FALSE(game.sees("Label_TimeBonusLeft_"));
    EXPECT_TRUE(game.sees("Label_TreasureChest_"));

    auto& tickets = LuckyTicketManager::Instance();
    tickets.SC_RST_LUCKY_TICKET_INFO_.IsUse_ = 1;
    tickets.SC_RST_LUCKY_TICKET_INFO_.TicketCount_ = 1234;
    tickets.IsNeedNewMark = true;
    // The managers' fields are set by hand, so the lobby is told to read them; the ticket button
    // comes first, then the mark on the sub button that gathers the badges.
    lobby().Set_BTN_LuckyTicket();
    lobby().Refresh_SubButton();
    EXPECT_EQ(game.text("Label_LuckyTicket_Count_"), "1,234");
    EXPECT_TRUE(game.sees("SubButton_NewMark_"));
    // Opening the menu shows the marked buttons themselves, so the mark on the sub button goes.
    game.tap("BTN_SubButton");
    EXPECT_FALSE(game.sees("SubButton_NewMark_"));

    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::KOREAN);
    // The menu is open at this point, so its button reads "close", and in the new language without
    // a frame in between.
    EXPECT_EQ(game.text("Label_SubButton_"), "닫기");
}

// The badges whose texts the lobby makes from a word and a number are made again in the language chosen, at once.
TEST(Lobby, TheBadgesTextsFollowTheLanguageAtOnce) {
    Guest game;
    ASSERT_TRUE(game.sees("BTN_DirectVideo_"));
    // The video's offer tells no most before the lucky tickets have told theirs, rather than a most of 0.
    LuckyTicketManager::Instance().SC_RST_LUCKY_TICKET_INFO_.MaxRewardValue_ = 0;
    lobby().CheckDirectVideoButton();
    EXPECT_EQ(game.text("Label_PlayVideo_"), "");
    EXPECT_FALSE(game.sees("BTN_DirectVideo_/Pill"));
    LuckyTicketManager::Instance().SC_RST_LUCKY_TICKET_INFO_.MaxRewardValue_ = 5'000'000;
    lobby().CheckDirectVideoButton();
    EXPECT_EQ(game.text("Label_PlayVideo_"), "Max 5M");
    EXPECT_TRUE(game.sees("BTN_DirectVideo_/Pill"));
    // CheckDirectVideoButton is not called in here: the change of language alone has to make the
    // text again, by the next frame. Going to Korean and back shows that it works both ways.
    for (const auto& [language, word] : {std::pair{LANGUAGE_TYPE::KOREAN, "최대 "}, {LANGUAGE_TYPE::ENGLISH, "Max "}}) {
        SettingInfoManager::Instance().SetLanguage(language);
        game.step();
        EXPECT_TRUE(game.text("Label_PlayVideo_").starts_with(word)) << game.text("Label_PlayVideo_");
    }
}

// The top bar's vault plate goes with them and comes back with them, and so do the selected card's glow, the shop's
// twinkle and the sparkle of the hint on the player's block. The first check comes five seconds into the lobby, so a
// picture of a window taken sooner still shows the plate.
TEST(Lobby, AWindowSwitchesTheHeavyObjectsOff) {
    Guest game;
    game.wait(5);
    EXPECT_TRUE(game.sees("Plate_Bank"));
    EXPECT_TRUE(game.sees("TapSelect_Glow"));
    game.tap("BTN_Setting");
    // The first object gets 0.3 s for the window to open. The others get 0.1 s each, since they
    // must go at the same time and not one after another.
    game.expectGone("OBJ_HardObj_0", 0.3);
    game.expectGone("Plate_Bank", 0.1);
    game.expectGone("TapSelect_Glow", 0.1);
    game.expectGone("OBJ_HardObj_2", 0.1);
    game.expectGone("FirstTouchSparkle", 0.1);
    game.back();
    // The same limits on the way back, and the dark sheet behind the window must be gone as well.
    game.expect("OBJ_HardObj_0", 0.3);
    game.expect("Plate_Bank", 0.1);
    game.expect("TapSelect_Glow", 0.1);
    game.expect("OBJ_HardObj_2", 0.1);
    game.expect("FirstTouchSparkle", 0.1);
    game.expectGone("Sprite_Black_", 0.1);
}

TEST_P(Shots, Lobby) {
    Journey game(inLanguage());
    game.logInAsGuest();
    game.waitUntil(LobbyEventReceiver::IsLoaded, "the lobby");
    // Taken as soon as the lobby has loaded, while the door is still shut; reachLobby afterwards
    // waits for it to open.
    game.shot("lobby_door", 0.1);
    game.reachLobby();
    game.shot("lobby_hall", 2);
    game.resize({1024, 768});
    game.shot("lobby_4x3");
    // 1600 by 720 is 20 to 9. The menu is opened at this size so that the widest picture also
    // shows its buttons.
    game.resize({1600, 720});
    game.tap("BTN_SubButton");
    game.shot("lobby_20x9");
}

TEST_P(Shots, LobbyWithEveryButton) {
    Guest game(inLanguage({.edition = CLIENT_TYPE::Vorrik}));
    EXPECT_TRUE(game.sees("Background_VIP"));
    game.tap("BTN_SubButton");
    // Gives the slot count and the mail badge figures to show, since an empty badge would take up
    // less room than the picture is meant to test.
    JackpotWorldManager::Instance().SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_ = 3;
    lobby().Check_JackpotWorld_CurSlotCount();
    lobby().SetMailCount(12);
    for (const auto* row :
         {"Offers", "Horizontal_Grid_BTN_LEFT", "Horizontal_Grid_BTN_RIGHT", "Horizontal_Grid_BTN_SUB_"}) {
        // Switches on every button of the four rows, whatever the server offers, for the fullest
        // layout there can be.
        for (const auto& button : lobby().view().node(row).childRefs()) button->setActive(true);
    }
    LuckyTicketManager::Instance().SC_RST_LUCKY_TICKET_INFO_.MaxRewardValue_ = 5'000'000;
    lobby().CheckDirectVideoButton();
    // Comes after the buttons are switched on and the video's text is set, so that the rows are
    // arranged with everything in them.
    lobby().BTN_Reposition();
    game.shot("lobby_every_button", 0.2);

    // Every caption reads at its size, on two lines if it must, and its pill keeps clear of its neighbours.
    std::vector<std::pair<std::string, ScreenBox>> pills, medallions;
    for (const Ref<Node>& offer : lobby().view().node("Offers").childRefs()) {
        for (const Ref<ui::Sprite>& sprite : offer->allInChildren<ui::Sprite>()) {
            const ScreenBox box = onScreen(sprite->node(), sprite->rect());
            if (sprite->sprite() == "kit/pill") pills.emplace_back(offer->name(), box);
            if (sprite->sprite() == "lobby/medallion") medallions.emplace_back(offer->name(), box);
        }
        // Captions without a key are left out. For the rest, a font below the style's size would
        // mean that the text was shrunk to fit.
        if (const Ref<ui::Label> caption = offer->getInChildren<ui::Label>(); caption && !caption->key().empty()) {
            EXPECT_GE(caption->layout().fontSize(), caption->style().text.size) << offer->name();
        }
    }
    // One pill for each medallion. If a sprite were renamed, one of the lists would come up short
    // and the overlap checks would pass without comparing much.
    ASSERT_EQ(pills.size(), medallions.size());
    // Boxes are matched by the offer's name, so a pill may touch its own medallion but no other's.
    for (const auto& [name, pill] : pills) {
        for (const auto& [other, box] : pills)
            if (other != name) EXPECT_FALSE(pill.overlaps(box)) << name << " on " << other;
        for (const auto& [other, medallion] : medallions)
            if (other != name) EXPECT_FALSE(pill.overlaps(medallion)) << name << " on the medallion of " << other;
    }

    // The time sale and the special offer stand under the second row of offers, not on it: their medallions touch
    // the row above, as under a single row.
    for (const char* countdown : {"Shop_TimeSale_", "BTN_Special_Bonus_"}) {
        // Screen y grows upwards here, so the countdown's centre must be lower than the bottom
        // edge of each offer, taken from the least corner of its bounds.
        const float middle = engine::screenPointOf(game.expect(countdown)).y;
        for (const Ref<Node>& offer : lobby().view().node("Offers").childRefs()) {
            const std::optional<ui::Rect> box = ui::widgetBounds(*offer, *offer);
            ASSERT_TRUE(box);
            EXPECT_LT(middle, engine::screenPointOf(*offer, Vec3(box->min, 0)).y)
                << countdown << " on " << offer->name();
        }
    }
}

}  // namespace
}  // namespace zelk::test
