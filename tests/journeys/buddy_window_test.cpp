/*
 * Drives the buddy window, the menu of its rows, the chat, the invite tab and the request prompt
 * at a table through a running client and its practice server. Buddies come in by two routes:
 * practice::addBuddies puts them on the server and the tests restart the client to load them,
 * while the Receive_ methods and Set_BuddyList feed the client's BuddyManager directly. The tests
 * tap and type by node name, then compare what the screen shows with what the managers hold and
 * which requests went out. Reaching the lobby comes first, since the own user id and the settings
 * are read after it. The Shots tests walk the same windows to take pictures.
 */
#include <gmock/gmock.h>

#include "foundation/enums/client_type.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/language_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/common/card_table.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "net/active_table.h"
#include "platform/device.h"
#include "practice_server/social/social.h"
#include "profile/panel_user_info_manager.h"
#include "social/buddy_manager.h"
#include "social/invite_manager.h"
#include "social/panel_buddy.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// The client's own singleton, not the server's state: tests read it to see what has arrived, and
// write to it to imitate a message without involving the server.
BuddyManager& buddies() {
    return BuddyManager::Instance();
}

// False both for an id that is not in the list, where the lookup gives null, and for an entry that
// is still a request, such as one in WAIT_ALLOW_ME.
bool befriended(std::string_view id) {
    const BuddyInfo* buddy = buddies().Get_BuddyInfoData(id);
    return buddy && buddy->BuddyData_.Status_ == BUDDY_STATUS::FRIENDED;
}

// The window is headed by the buddy's name between its flourishes, and no heading in sight reads nothing.
void expectHeadedBy(Journey& game, std::string_view window, std::string_view name) {
    EXPECT_THAT(game.emptyHeadings(), testing::IsEmpty()) << window << ": flourishes round an empty heading";
    int named = 0;
    for (const Ref<ui::Sprite>& flourish : game.expect(window).allInChildren<ui::Sprite>()) {
        // The sprite is matched by the end of its name, so whatever path stands before
        // kit/flourish does not matter. Hidden flourishes are passed over because an inactive
        // heading would prove nothing.
        if (!flourish->node().activeInHierarchy() || !flourish->sprite().ends_with("kit/flourish")) continue;
        // Only a flourish that is its parent's first child goes on. In a row of flourish, label,
        // flourish the first one passes and the second is skipped, so the label is counted once.
        const Node& left = *flourish->node().parent()->children().front();
        if (&left != &flourish->node()) continue;
        for (const std::unique_ptr<Node>& beside : flourish->node().parent()->children()) {
            const Ref<ui::Label> heading = beside->get<ui::Label>();
            // The null check has to come first, since the flourishes themselves are among these
            // children and need not carry a label. The result is a bool, so a match adds 1.
            named += heading && beside->activeInHierarchy() && heading->text() == name;
        }
    }
    EXPECT_GT(named, 0) << window << " is not headed by " << name;
}

// Expects the lobby to be on screen and buddies to be switched on. With IsUse_ at 0 the wait would
// never end well, so the test of that case calls Show itself.
void openBuddies(Journey& game) {
    game.waitUntil([] { return buddies().IsUse_ == 1; }, "the buddy settings");
    game.tap("FamilyButton_");
    game.expect("Input_UserID_");
}

// The buddy window of a player whose one buddy, moon_queen, was made before the game started.
void openWithOneBuddy(Journey& game) {
    game.reachLobby();
    // The id is known only after the first login, hence the lobby before this call and the restart
    // after it: the second login loads the list with the new buddy in it.
    practice::addBuddies(game.server(), UserInfoManager::Instance().UserID_, {"moon_queen"});
    game.restart();
    game.reachLobby();
    openBuddies(game);
    // The window can be open before its list has arrived, so the count is waited for and not
    // assumed.
    game.waitUntil([] { return buddies().BuddyInfoListCount() == 1; }, "the buddy");
}

TEST(BuddyWindowJourney, AnIdOfFiveIsAskedTheBuddyAcceptsAndTheCountReadsOneOfThirty) {
    Journey game;
    game.reachLobby();
    openBuddies(game);
    EXPECT_NE(game.text("Const_Label_Tap_Buddy_").find("(0/30)"), std::string::npos);
    // The empty list draws its picture over the note, and both go with the first buddy.
    game.expect(tr(STRING_NUMBER::NO_FRIENDS_LIST_EXPLAIN));
    EXPECT_TRUE(game.sees("Empty_Picture_"));
    // What is not sent says why, and stays typed.
    const struct {
        // Each id fails for one cause alone. "leo1" has four characters; the Korean one has three
        // characters but nine bytes in UTF-8, so a length taken in bytes would let it through; the
        // last has six characters, so it is long enough and fails for its final one.
        std::string typed;
        // Translated when the table is built, so the game has to be running in its language by
        // then.
        std::string reason;
    } refused[] = {
        {"leo1", tr("BUDDY_ADD_TOO_SHORT")},
        {"황금손", tr("BUDDY_ADD_TOO_SHORT")},
        {UserInfoManager::Instance().UserID_, tr("BUDDY_ADD_SELF")},
        {"lucky\xF0\x9F\x98\x80", tr("BUDDY_ADD_BAD_CHARACTER")},
    };
    for (const auto& each : refused) {
        game.type("Input_UserID_", each.typed);
        game.tap("BTN_Add");
        game.expect(each.reason);
        // The popup is closed before the typed text is read and before the next round types again.
        game.tap("Panel_Popup_/BTN_OK");
        EXPECT_EQ(game.text("Input_UserID_"), each.typed);
    }
    // Checked before the valid id goes out, so that the single request counted further down can
    // only be that one.
    EXPECT_TRUE(game.sent<CS_REQ_BUDDY_ADD>().empty()) << "four characters send nothing";
    game.type("Input_UserID_", "busan_gull");
    game.tap("BTN_Add");
    // Nothing in the test answers for busan_gull: the practice server does, which is why this
    // waits for the FRIENDED status and not just for an entry in the list.
    game.waitUntil([] { return befriended("busan_gull"); }, "the answer", 8);
    game.waitUntil([&] { return game.text("Const_Label_Tap_Buddy_").find("(1/30)") != std::string::npos; },
                   "the count");
    EXPECT_EQ(game.sent<CS_REQ_BUDDY_ADD>().size(), 1u);
    EXPECT_FALSE(game.sees("Empty_Picture_"));
    EXPECT_FALSE(game.sees(tr(STRING_NUMBER::NO_FRIENDS_LIST_EXPLAIN)));
}

TEST(BuddyWindowJourney, ABuddysMenuOpensTheChatAndALineIsSentOncePerSecond) {
    Journey game;
    game.reachLobby();
    practice::addBuddies(game.server(), UserInfoManager::Instance().UserID_, {"moon_queen"});
    game.restart();
    game.reachLobby();
    openBuddies(game);
    game.waitUntil([] { return befriended("moon_queen"); }, "the buddy");
    game.tap("BTN_Info");
    game.tap("BTN_GoChat");
    game.expect("UIInput_Chat_");
    // The empty line says what goes there, as the lobby's chat does.
    game.expect(tr(STRING_NUMBER::WORD_PLEASE_CHAT));
    // Sixty letters are typed so that the cut shows: the log is expected to keep the first 49.
    game.type("UIInput_Chat_", std::string(60, 'a'));
    game.tap("BTN_SendChat");
    // Typed and sent at once, within the second that the first line started, so this one is held
    // back and stays in the input.
    game.type("UIInput_Chat_", "[ff0000]hello");
    game.tap("BTN_SendChat");
    EXPECT_EQ(game.text("UIInput_Chat_").find("hello") != std::string::npos, true) << "the second waits";
    const BuddyChatData* log = buddies().Get_BuddyChat(buddies().Get_BuddyIndex("moon_queen"));
    // Stops the test here when there is no log, since the next line reads through the pointer.
    ASSERT_TRUE(log);
    EXPECT_EQ(log->ChatDataList_.front().ChatData_.Message_, std::string(49, 'a'));
    // Just past the one-second limit. The text is still in the input, so the button alone sends
    // it.
    game.wait(1.1);
    game.tap("BTN_SendChat");
    // The log is fetched anew on every poll, so the check does not lean on the pointer taken
    // before the second line was added.
    game.waitUntil(
        [&] { return buddies().Get_BuddyChat(buddies().Get_BuddyIndex("moon_queen"))->ChatDataList_.size() >= 2; },
        "the second line");
    // Lines are kept oldest first, so index 1 is the second one. Its colour tag has to arrive as
    // typed, neither removed nor turned into colour.
    EXPECT_EQ(std::string(
                  buddies().Get_BuddyChat(buddies().Get_BuddyIndex("moon_queen"))->ChatDataList_[1].ChatData_.Message_),
              "[ff0000]hello");
}

TEST(BuddyWindowJourney, TheInviteTabListsBothSidesRewardsAndSharesTheLinkWithTheOwnCode) {
    Journey game;
    game.reachLobby();
    // The code is waited for along with the settings because the link shared below has to contain
    // it.
    game.waitUntil([] { return InviteManager::Instance().IsUse() && InviteManager::Instance().isMyCode(); },
                   "the invite settings and the own code");
    openBuddies(game);
    EXPECT_TRUE(game.sees("UIScrollView_")) << "buddies are on: the list comes first";
    EXPECT_FALSE(game.sees("BTN_ScoutInfo")) << "families do not scout";
    game.tap("BTN_Invite");
    EXPECT_FALSE(game.sees("UIScrollView_"));
    EXPECT_THAT(game.text("Label_Reward_1"), testing::StartsWith(tr(STRING_NUMBER::WORD_RECOMMENDER)));
    EXPECT_THAT(game.text("Label_Reward_2"), testing::StartsWith(tr(STRING_NUMBER::WORD_RECOMMENDED_PERSON)));
    EXPECT_TRUE(game.sees("Button_Friend_Helpme_"));
    // Sharing asks first; the link reaches the clipboard only after the yes.
    game.tap("BTN_Share");
    game.tap("BTN_Yes");
    const std::string code = InviteManager::Instance().myCode();
    // The fixed part of the link and the code are looked for separately, so their order in the
    // link is left open.
    EXPECT_THAT(platform::device().clipboard(), testing::HasSubstr("buddy&clienttype="));
    EXPECT_THAT(platform::device().clipboard(), testing::HasSubstr(code));
    game.tap("BTN_Friend");
    EXPECT_TRUE(game.sees("UIScrollView_"));
    EXPECT_FALSE(game.sees("Label_Reward_1"));
}

TEST(BuddyWindowJourney, WithBuddiesOffItOpensOnInvitesAndWithBothOffItStaysShut) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return buddies().IsUse_ == 1 && InviteManager::Instance().IsUse(); }, "the settings");
    // Switched off only after the settings have arrived; done earlier, their arrival would set the
    // flag again.
    buddies().IsUse_ = 0;
    sharedWindow<Panel_Buddy>().Show();
    game.expect("Label_Reward_1");
    EXPECT_EQ(sharedWindow<Panel_Buddy>().subTab(), Panel_Buddy::SubTab::Invite);
    // With the list switched off there is no tab to go back to, so its button is hidden too.
    EXPECT_FALSE(game.sees("BTN_Friend"));
    sharedWindow<Panel_Buddy>().Hide();
    game.wait(0.5);
    // Imitates the server's invite settings with the feature off. IsUse_ of the buddies is still
    // 0, so now neither tab has anything to show.
    InviteManager::Instance().Receive_InviteUrl_NEW({.IsUse_ = 0});
    sharedWindow<Panel_Buddy>().Show();
    // Gives a window that wrongly opens the time to do so; checked at once, the next line could
    // pass too early.
    game.wait(0.5);
    EXPECT_FALSE(isWindowOpen<Panel_Buddy>());
}

TEST(BuddyWindowJourney, TheProfilesQuestionIsClosedFirstByTheBackKeyAndItsOkAsksForTheBuddy) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return buddies().IsUse_ == 1; }, "the buddy settings");
    game.enterTable(GAME_TYPE::BACCARAT);
    game.tap("Seat_1/AvataBox_");
    game.tap("ButtonBuddyAdd_");
    game.expect("BuddyAddDelete_");
    // One press of the back key may close only the topmost layer: the question goes and the
    // profile under it remains, ready to ask again.
    game.back();
    game.expectGone("BuddyAddDelete_");
    EXPECT_TRUE(sharedWindow<Panel_UserInfoManager>().isOpen()) << "the profile stays";
    game.tap("ButtonBuddyAdd_");
    game.tap("BTN_Buddy_Ok");
    game.waitUntil([&] { return !game.sent<CS_REQ_BUDDY_ADD>().empty(); }, "the request");
    // The id sent is compared with the profile's own, so a request for another player than the one
    // on display would fail.
    EXPECT_EQ(std::string(game.sent<CS_REQ_BUDDY_ADD>().back().UserID_), sharedWindow<Panel_UserInfoManager>().UserID_);
    EXPECT_FALSE(game.sees("BuddyAddDelete_"));
}

// The menu's frame closes round the entries that the edition shows, under the buddy's name: three in the Korean
// editions, five where the tables and gifts are offered; the delete's question keeps the whole frame.
TEST(BuddyWindowJourney, TheMenusFrameHoldsItsEntriesWithoutEmptyRoom) {
    for (const auto& [edition, entries] : {std::pair{CLIENT_TYPE::KOREAN, 3}, std::pair{CLIENT_TYPE::ASIA, 5}}) {
        Journey game({.edition = edition});
        openWithOneBuddy(game);
        game.tap("BTN_Info");
        game.expect("BuddyMenuWindow_/Entries_");
        game.wait(0.5);
        const ScreenBox frame = widgetOnScreen("BuddyMenuWindow_/Frame_");
        const ScreenBox first = widgetOnScreen("BuddyMenuWindow_/BTN_GoChat");
        const ScreenBox last = widgetOnScreen("BuddyMenuWindow_/BTN_Delete");
        // The height of one entry is the measure for the limits below, so they hold at any screen
        // size.
        const float entry = first.max.y - first.min.y;
        int shown = 0;
        // Entries that the edition does not offer stay in the tree but are inactive, so the active
        // flags are added up instead of taking the number of children.
        for (const auto& button : game.expect("BuddyMenuWindow_/Entries_").children()) shown += button->activeSelf();
        EXPECT_EQ(shown, entries) << toInt(edition);
        // The heading and the room round the entries take less than three entries' height, the room on the side
        // away from the heading less than one.
        const ScreenBox rows = first.united(last);
        EXPECT_TRUE(frame.holds(rows)) << toInt(edition);
        // What the frame has to spare above and below the rows together. With entries 50 high,
        // rows spanning 170 and a frame of 300, the room is 130, which is under the limit of 150.
        const float room = (frame.max.y - frame.min.y) - (rows.max.y - rows.min.y);
        EXPECT_LT(room, 3 * entry) << toInt(edition) << ": " << describe(frame) << " round " << describe(rows);
        // The smaller of the two margins is the one away from the heading, whichever end the
        // heading is at.
        EXPECT_LT(std::min(frame.max.y - rows.max.y, rows.min.y - frame.min.y), entry) << toInt(edition);
        const float menuHeight = frame.max.y - frame.min.y;
        game.tap("BuddyMenuWindow_/BTN_Delete");
        game.expect("BuddyMenuWindow_/BTN_Delete_Ok");
        game.wait(0.2);
        const ScreenBox question = widgetOnScreen("BuddyMenuWindow_/Frame_");
        EXPECT_TRUE(question.holds(widgetOnScreen("BuddyMenuWindow_/BTN_Delete_Ok"))) << toInt(edition);
        EXPECT_GE(question.max.y - question.min.y, menuHeight) << toInt(edition);
        game.tap("BuddyMenuWindow_/BTN_Delete_No");
        game.wait(0.2);
        // Refusing the delete has to bring the menu's frame back to where it was, so its upper
        // edge is compared with the one measured before the question.
        EXPECT_FLOAT_EQ(widgetOnScreen("BuddyMenuWindow_/Frame_").max.y, frame.max.y) << toInt(edition);
    }
}

// The answer to a request and the question before a delete fill the whole frame that they keep: their buttons stand
// at its foot and the words midway between the buddy's name and the buttons, with no empty band under the buttons.
TEST(BuddyWindowJourney, TheRequestAndTheDeleteStandTheirButtonsAtTheFramesFoot) {
    for (const CLIENT_TYPE edition : {CLIENT_TYPE::KOREAN, CLIENT_TYPE::ASIA}) {
        Journey game({.edition = edition});
        openWithOneBuddy(game);
        // Takes node names inside BuddyMenuWindow_ and expects that view to be open already. It
        // lets the window settle, then measures it in units of the buttons' height.
        const auto expectFilled = [&](std::string_view words, std::string_view yes, std::string_view no) {
            SCOPED_TRACE(fmt::format("{} in edition {}", words, toInt(edition)));
            game.wait(0.5);
            const ScreenBox frame = widgetOnScreen("BuddyMenuWindow_/Frame_");
            const ScreenBox heading = textOnScreen("BuddyMenuWindow_/Label_Name_1_");
            const ScreenBox text = textOnScreen(fmt::format("BuddyMenuWindow_/{}", words));
            const ScreenBox buttons = widgetOnScreen(fmt::format("BuddyMenuWindow_/{}", yes))
                                          .united(widgetOnScreen(fmt::format("BuddyMenuWindow_/{}", no)));
            const float button = buttons.max.y - buttons.min.y;
            EXPECT_TRUE(frame.holds(buttons)) << describe(buttons) << " in " << describe(frame);
            // Screen points run upwards.
            EXPECT_LT(buttons.min.y - frame.min.y, button)
                << describe(buttons) << " over the foot of " << describe(frame);
            // With the heading's lower edge at 400, the buttons' upper edge at 200 and the words
            // centred at 300, both distances are 100. Moving the words by 10 changes one to 90 and
            // the other to 110, so with buttons 60 high they may stray 15 from the middle.
            const float above = heading.min.y - text.centre().y;
            const float below = text.centre().y - buttons.max.y;
            EXPECT_NEAR(above, below, button / 2)
                << describe(text) << " between " << describe(heading) << " and " << describe(buttons);
        };
        game.tap("BTN_Info");
        game.tap("BuddyMenuWindow_/BTN_Delete");
        game.expect("BuddyMenuWindow_/BTN_Delete_Ok");
        expectFilled("Label_Name_3_", "BTN_Delete_Ok", "BTN_Delete_No");
        game.tap("BuddyMenuWindow_/BTN_Close");
        // The menu has to be gone before the next one opens, or its nodes could be taken for the
        // new one's.
        game.expectGone("BuddyMenuWindow_/BTN_Delete_Ok");
        // Handed to the client alone; the server knows nothing of this request. WAIT_ALLOW_ME is
        // what makes the row's menu offer allow and deny.
        buddies().Receive_BuddyAddFrom({.BuddyData_ = {.UserID_ = "mina_77",
                                                       .UserName_ = "Mina77",
                                                       .Status_ = BUDDY_STATUS::WAIT_ALLOW_ME,
                                                       .BuddyIndex_ = 29}});
        game.wait(0.3);
        // A row is named by 100000 less the buddy's index in five digits, so index 29 gives 99971.
        game.tap("99971/BTN_Info");
        game.expect("BuddyMenuWindow_/BTN_Allow");
        expectFilled("Const_Label_AllowDeny_", "BTN_Allow", "BTN_Deny");
    }
}

// Once today's buddy bonus is taken, its note reads at the size of the explanation above the list, clear of the
// explanation, the bonus button and the first row, in either language, where it was squeezed onto the explanation's
// line and ran into its end.
TEST(BuddyWindowJourney, TheNoteOfTheBonusTakenStandsClearOfTheExplanation) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        Journey game({.language = language});
        openWithOneBuddy(game);
        game.tap("Button_Friend_Helpme_");
        // The note replaces nothing until the bonus has been granted, so the flag is awaited
        // before the note is looked for.
        game.waitUntil([] { return buddies().TodayBuddyHelp_ == 1; }, "the bonus");
        game.expect("Const_Label_HelpmeExplanation_");
        game.wait(3);
        const ui::Label& note = *game.expect("Const_Label_HelpmeExplanation_").get<ui::Label>();
        const ui::Label& explanation = *game.expect("Const_Label_Explanation_1_").get<ui::Label>();
        EXPECT_EQ(note.shownText(), tr(STRING_NUMBER::BUDDY_BONUS_ALREADY));
        const ScreenBox noteBox = textOnScreen("Const_Label_HelpmeExplanation_");
        // The clearance grows with the screen's density: at a density of 2 the note has to keep 8
        // away from its neighbours.
        const float gap = 4 * screen().density();
        for (const auto& [name, box] : {std::pair{"the explanation", textOnScreen("Const_Label_Explanation_1_")},
                                        {"the bonus button", widgetOnScreen("Button_Friend_Helpme_")},
                                        {"the first row", widgetOnScreen("UIGrid_BuddyItem_/BTN_Info")}}) {
            EXPECT_FALSE(noteBox.overlaps(box, gap))
                << int(language) << ": the note " << describe(noteBox) << " over " << name << " " << describe(box);
        }
        // Shrinking the note would also keep it clear of its neighbours, so its text size has to
        // match the explanation's to within 1.
        EXPECT_NEAR(note.textSize().y, explanation.textSize().y, 1) << int(language) << ": the note is not shrunk";
    }
}

TEST_P(Shots, BuddyWindow) {
    // The Asian edition is chosen because its menu has all five entries, among them the way to the
    // buddy's table.
    Journey game(inLanguage({.edition = CLIENT_TYPE::ASIA}));
    game.reachLobby();
    openBuddies(game);
    game.shot("buddy_list_empty");
    practice::addBuddies(game.server(), UserInfoManager::Instance().UserID_, {"moon_queen", "lucky_leo"});
    game.restart();
    game.reachLobby();
    openBuddies(game);
    game.waitUntil([] { return buddies().BuddyInfoListCount() == 2; }, "the buddies");
    game.shot("buddy_list");
    // Every kind of row at once: at a table, offline, and a request waiting for the player.
    SC_RST_BUDDY_LIST_DETAIL where;
    where.BuddyDetailList_[0] = {
        .BuddyIndex_ = buddies().Get_BuddyIndex("moon_queen"), .LoginStatus_ = 1, .GameType_ = 0, .TableIndex_ = 12};
    // Only moon_queen is given a login and a table; lucky_leo is left out of the details and so
    // counts as offline.
    buddies().Receive_BuddyListDetail(where);
    buddies().Receive_BuddyAddFrom(
        {.BuddyData_ = {
             .UserID_ = "mina_77", .UserName_ = "Mina77", .Status_ = BUDDY_STATUS::WAIT_ALLOW_ME, .BuddyIndex_ = 29}});
    game.wait(0.3);
    game.shot("buddy_rows");
    game.tap("99971/BTN_Info");
    expectHeadedBy(game, "BuddyMenuWindow_", "Mina77");
    game.shot("buddy_request");
    game.tap("BuddyMenuWindow_/BTN_Close");
    // Withdraws the request made above, by the same index. After that the first BTN_Info belongs
    // to moon_queen again, which the untargeted taps below rely on.
    buddies().Receive_BuddyCancelFrom({.BuddyIndex_ = 29});
    game.wait(0.3);
    game.tap("BTN_Info");
    expectHeadedBy(game, "BuddyMenuWindow_", "moon_queen");
    game.shot("buddy_menu");
    game.tap("BuddyMenuWindow_/BTN_Close");
    // Offline: neither the table nor the chat can be reached, and their rows say so.
    game.tap(ui::format("{0:D5}/BTN_Info", 100000 - buddies().Get_BuddyIndex("lucky_leo")));
    game.shot("buddy_menu_offline");
    EXPECT_FALSE(game.expect("BTN_GoGameRoom").get<ui::Button>()->enabled());
    game.tap("BuddyMenuWindow_/BTN_Close");
    game.tap("BTN_Info");
    game.tap("BTN_Delete");
    EXPECT_EQ(game.text("Label_Name_1_"), "moon_queen") << "the question is headed by whom it is about";
    expectHeadedBy(game, "BuddyMenuWindow_", "moon_queen");
    game.shot("buddy_delete");
    // Refusing leads back to the menu, so the chat can be opened from there without tapping the
    // row again.
    game.tap("BTN_Delete_No");
    game.tap("BTN_GoChat");
    game.type("UIInput_Chat_", "안녕하세요! 오늘 한 판 어때요?");
    game.tap("BTN_SendChat");
    game.wait(4);
    game.shot("buddy_chat");
    game.tap("Panel_BuddyChat_/BTN_Close");
    game.tap("BTN_Invite");
    game.shot("buddy_invite");
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

TEST_P(Shots, BuddyPrompt) {
    Journey game(inLanguage({}));
    game.reachLobby();
    game.enterTable(GAME_TYPE::BACCARAT);
    // The manager is null until the table is open, so that is tested before asking whether it has
    // synced.
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
    std::array<BUDDY_DATA, DEFINE_VAL::BUDDY_LIST_SEND_COUNT> list{};
    list[0] = {.UserID_ = "mina_77", .UserName_ = "Mina77", .Status_ = BUDDY_STATUS::WAIT_ALLOW_ME, .BuddyIndex_ = 3};
    // The array has a fixed size and is mostly blank; the 1 says how many entries at its front are
    // filled.
    buddies().Set_BuddyList(1, list);
    openTable<CardTable>()->OnBTN_BudyAllowDeny();
    expectHeadedBy(game, "Panel_BuddyAllowDeny_/Prompt_", "Mina77");
    game.shot("buddy_table_prompt");
}

TEST(BuddyPromptJourney, ARequestIsAcceptedAtTheTableWithAllowZeroAndNoRequestKeepsThePromptShut) {
    Journey game;
    game.reachLobby();
    game.enterTable(GAME_TYPE::BACCARAT);
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
    openTable<CardTable>()->OnBTN_BudyAllowDeny();
    // Time for a prompt that should not come, so that its absence means something.
    game.wait(0.3);
    EXPECT_FALSE(game.sees("Panel_BuddyAllowDeny_/Prompt_"));

    std::array<BUDDY_DATA, DEFINE_VAL::BUDDY_LIST_SEND_COUNT> list{};
    list[0] = {
        .UserID_ = "lucky_leo", .UserName_ = "[ff0000]Leo", .Status_ = BUDDY_STATUS::WAIT_ALLOW_ME, .BuddyIndex_ = 3};
    buddies().Set_BuddyList(1, list);
    openTable<CardTable>()->OnBTN_BudyAllowDeny();
    game.expect("Panel_BuddyAllowDeny_/Prompt_");
    // A name that looks like a colour tag has to be shown letter by letter.
    EXPECT_EQ(game.text("Panel_BuddyAllowDeny_/Label_Name_"), "[ff0000]Leo");
    game.tap("BTN_Allow");
    game.waitUntil([&] { return !game.sent<CS_REQ_BUDDY_ALLOW_DENY>().empty(); }, "the answer");
    EXPECT_EQ(game.sent<CS_REQ_BUDDY_ALLOW_DENY>().back().Allow_, BUDDY_ALLOW_RESULT::ALLOW);
    // The answer names the request by its buddy index, the 3 given in the list above, not by the
    // user id.
    EXPECT_EQ(game.sent<CS_REQ_BUDDY_ALLOW_DENY>().back().BuddyIndex_, 3);
}

}  // namespace
}  // namespace zelk::test
