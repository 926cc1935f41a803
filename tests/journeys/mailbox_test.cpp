/*
 * Plays the mailbox through a running client and a practice server whose account, mail and
 * handlers the tests can reach. Mail sent on the server side arrives in the lists of
 * MailInfoManager, one list to a tab; the tests wait for the expected number there, open the
 * mailbox and tap widgets by name. The outcome is then read in up to four places: the labels on
 * the screen, the client's managers, the server's account and the requests recorded as sent. The
 * tab is a static of Panel_Mail_V2, so a test that depends on one sets it before the mailbox
 * opens. Waiting for the lists comes first, since a row can be tapped once its mail is there.
 */
#include <gmock/gmock.h>

#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/sample_mail.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "practice_server/lobby/lobby.h"
#include "practice_server/social/social.h"
#include "social/mail_info_manager.h"
#include "social/panel_mail_detail.h"
#include "social/panel_mail_to_user.h"
#include "social/panel_mail_v2.h"
#include "ui/inspect.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// The singleton is looked up at each call and nothing has to be captured, so the waits can poll it
// from lambdas with an empty capture list.
MailInfoManager& mails() {
    return MailInfoManager::Instance();
}

// The present list has to hold exactly one mail for the wait to end, so call this before sending
// further presents. It chooses no tab: a caller that needs a certain one sets
// Panel_Mail_V2::TapMail first. On return the list view is up and a row can be tapped.
void openMailbox(Journey& game) {
    game.waitUntil([] { return mails().MailList_ETC.size() == 1; }, "the welcome present");
    game.tap("BTN_Mail");
    game.expect("MailListView_");
}

TEST(MailboxJourney, APresentCollectedFromItsRowSetsTheBalanceThatTheTopBarShows) {
    Journey game;
    game.reachLobby();
    // The 1000 is written on the server's account alone. The welcome present is worth 500 chips,
    // so the client has to arrive at 1000 + 500 = 1500 once the collection is answered.
    game.server().session().account().chips = 1000;
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    openMailbox(game);
    game.tap("BTN_Open");
    game.expect("Panel_MailDetail_/Label_Sub_Type_");
    EXPECT_EQ(game.text("Label_Sub_Type_"), tr(STRING_NUMBER::WORD_RECEIVE));
    game.tap("BTN_Action");
    game.waitUntil([] { return mails().MailList_ETC.empty(); }, "the collection");
    game.waitUntil([] { return UserInfoManager::Instance().Chip_ == 1500; }, "the balance");
    // The label gets a wait of its own, as the balance in UserInfoManager can be right while the
    // text on the bar still shows an older figure.
    game.waitUntil([&] { return game.text("Label_Money") == "1,500"; }, "the top bar", 10);
    // Collecting a present goes out as the same request that deletes a mail; one tap must send
    // exactly one.
    EXPECT_EQ(game.sent<CS_DELETE_MAIL>().size(), 1u);
}

// The server writes its mail in the language that the device gave with its web requests before the login.
TEST(MailboxJourney, TheWelcomePresentIsWrittenInTheGamesLanguage) {
    const struct {
        LANGUAGE_TYPE language;
        std::string_view reads;
    } cases[] = {{LANGUAGE_TYPE::KOREAN, "환영합니다! 작은 선물을 준비했어요."},
                 {LANGUAGE_TYPE::ENGLISH, "Welcome, here is a little gift."}};
    for (const auto& each : cases) {
        SCOPED_TRACE(toInt(each.language));
        // The language goes in with the options of a new game, since the server has to know it
        // before the login that reachLobby makes.
        Journey game({.language = each.language});
        game.reachLobby();
        Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
        openMailbox(game);
        game.tap("BTN_Open");
        EXPECT_EQ(game.text("Panel_MailDetail_/Label_Message_"), each.reads);
    }
}

// Collecting is gold; deleting a letter, which loses it, is red.
TEST(MailboxJourney, ALetterIsDeletedWithARedButtonAndAPresentCollectedWithAGoldOne) {
    Journey game;
    game.reachLobby();
    // One game serves both tabs because opening a mail and closing it again removes nothing: the
    // present list still holds its one mail when openMailbox waits for it in the second round.
    for (const auto [tab, sprite] : {std::pair{Panel_Mail_V2::TAP_MAIL_MAIL, "kit/button_red"},
                                     std::pair{Panel_Mail_V2::TAP_MAIL_ETC, "kit/button_gold"}}) {
        Panel_Mail_V2::TapMail = tab;
        openMailbox(game);
        game.tap("BTN_Open");
        EXPECT_EQ(game.expect("Panel_MailDetail_/BTN_Action").get<ui::Sprite>()->sprite(), sprite);
        // The detail and the mailbox both have a button called BTN_Close, so each is named with
        // its window. The detail goes first, being opened from the mailbox.
        game.tap("Panel_MailDetail_/BTN_Close");
        game.tap("Panel_Mail_V2_/BTN_Close");
    }
}

TEST(MailboxJourney, CollectingEverythingTakesTheChipsLeavesTheCardAndListsWhatItTook) {
    Journey game;
    game.reachLobby();
    const std::string id = UserInfoManager::Instance().UserID_;
    openMailbox(game);
    game.tap("BTN_Close");
    practice::sendMail(game.server(), id,
                       {.type = MAIL_TYPE::PRESENT_ADMIN,
                        .rewardType = REWARD_TYPE::CHIP,
                        .value = 2000,
                        .title = "Zelk Casino",
                        .message = "Weekend bonus"});
    practice::sendMail(game.server(), id,
                       {.type = MAIL_TYPE::PRESENT_ADMIN,
                        .rewardType = REWARD_TYPE::CARD,
                        .subInfo = 3,
                        .value = 7,
                        .title = "Zelk Casino",
                        .message = "A new card back"});
    // Three are the welcome present, the 2000 chips and the card. The run starts after they are
    // in, or it would collect fewer.
    game.waitUntil([] { return mails().MailList_ETC.size() == 3; }, "the presents");
    const int64_t chipsBefore = game.server().session().account().chips;
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    game.tap("BTN_AllDeleteMail");
    // Rows are numbered from 0, so this is the second one, and the result window is complete for
    // the two chip presents when it shows. The long limit leaves time for the run that goes before
    // it.
    game.expect("Panel_AllDelete_Detail_/Grid_/Item_AllDelete_Detail_1", 20);
    // The flag is set while a collect-all runs and has to be down again by the time the result is
    // listed.
    EXPECT_FALSE(UserInfoManager::Instance().IsRewardReceiveAll);
    ASSERT_EQ(mails().MailList_ETC.size(), 1u);
    EXPECT_EQ(mails().MailList_ETC.front().RewardInfo_.RewardType_, REWARD_TYPE::CARD);
    // The welcome present's 500 and the 2000 sent above make 2500; the card adds nothing to the
    // chips. The same sum is asked of the server and of the client.
    EXPECT_EQ(game.server().session().account().chips, chipsBefore + 2500);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsBefore + 2500);
    EXPECT_FALSE(game.sees("Item_AllDelete_Detail_2"));
    // A card is not collected with the rest: the button still answers, with its click and nothing more.
    sharedWindow<Panel_AllDelete_Detail>().OnBTN_Exit();
    game.wait(0.5);
    // Counted before the second press, so that the comparison afterwards covers that press alone.
    const size_t deletes = game.sent<CS_DELETE_MAIL>().size();
    int clicks = 0;
    // The listener adds up clicks and passes over other sounds, so the count tells whether the
    // button answered the press, even though nothing is sent.
    SoundManager::Instance().played.connect(sharedWindow<Panel_Mail_V2>(), [&clicks](SOUND_NUMBER sound) {
        if (sound == SOUND_NUMBER::CLICK) ++clicks;
    });
    game.tap("BTN_AllDeleteMail");
    game.wait(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game.sent<CS_DELETE_MAIL>().size(), deletes);
    EXPECT_EQ(mails().MailList_ETC.size(), 1u);
    // The connection belongs to the shared window and not to this scope, while its lambda writes
    // to the local counter. It has to be cut before the counter goes away, or a later click would
    // write to a dead variable.
    SoundManager::Instance().played.disconnect(sharedWindow<Panel_Mail_V2>());
}

TEST(MailboxJourney, CollectingEverythingListsOnlyWhatTheServerGave) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return mails().MailList_ETC.size() == 1; }, "the welcome present");
    // A present that the server holds no longer, as after collecting it on another device.
    mails().AddMail(SC_MAIL_ADD{.Mail_ = {.Type_ = MAIL_TYPE::PRESENT_ADMIN,
                                          .Seq_ = 9000,
                                          .RewardInfo_ = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 700},
                                          .Title_ = "Zelk Casino",
                                          .Message_ = "Taken already"}});
    // A mail that is added goes to the front, so the welcome present is now at the back. Its text
    // is copied because the run empties the list.
    const std::string welcome = mails().MailList_ETC.back().Message_;
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    game.tap("BTN_AllDeleteMail");
    game.expect("Panel_AllDelete_Detail_/Grid_/Item_AllDelete_Detail_0", 20);
    EXPECT_TRUE(mails().MailList_ETC.empty()) << "a refused mail goes all the same";
    // Two presents were asked for and one was granted: row 0 carries the message of the welcome
    // present and there is no row 1 for the refused one.
    EXPECT_EQ(game.text("Item_AllDelete_Detail_0/Label_MailType_"), welcome);
    EXPECT_FALSE(game.sees("Item_AllDelete_Detail_1"));
}

// A present's row offers to collect it with the gold pill, a letter's to read it with a blue one.
TEST(MailboxJourney, APresentsRowSaysCollectInGoldAndALettersSaysReadInBlue) {
    Journey game;
    game.reachLobby();
    // openMailbox waits for the present list alone, so the letter on the other tab needs its own
    // wait.
    game.waitUntil([] { return mails().MailList_MAIL.size() == 1; }, "the team's word");
    // Reads the button's sprite and its caption from the list view as it stands when called, so
    // the same lambda serves both tabs.
    const auto pill = [&] {
        const Node& button = game.expect("MailListView_/BTN_Open");
        return std::pair{button.get<ui::Sprite>()->sprite(), game.text("MailListView_/Label_Open_")};
    };
    for (const auto& [tab, sprite, caption] :
         {std::tuple{Panel_Mail_V2::TAP_MAIL_ETC, "kit/button_gold", tr(STRING_NUMBER::WORD_RECEIVE)},
          std::tuple{Panel_Mail_V2::TAP_MAIL_MAIL, "kit/button_blue", tr("MAIL_READ")}}) {
        Panel_Mail_V2::TapMail = tab;
        openMailbox(game);
        EXPECT_EQ(pill(), std::pair(std::string(sprite), caption)) << tab;
        game.tap("BTN_Close");
        // The old list has to be gone before the next round, or the next openMailbox could take
        // the closing view for the new one.
        game.expectGone("MailListView_");
    }
}

// The text as it is drawn, where the label's box may be wider.
ScreenBox drawnText(const ui::Label& label) {
    // The origin is the upper left corner of the text and y runs upwards, so the box reaches down
    // from it. With an origin of (10, 20) and a size of (100, 30) it spans x 10 to 110 and y -10
    // to 20.
    const Vec2 origin = label.textOrigin();
    const Vec2 size = label.textSize();
    return onScreen(label.node(), {{origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}});
}

// A large present from a player of the longest name keeps its amount clear of the name, in Korean number words and in
// figures alike, where the shrunk amount ran over the name's end.
TEST(MailboxJourney, ALargePresentsAmountStandsClearOfTheSendersLongName) {
    // Fourteen syllables twice over and four more: 32 characters, which take 96 bytes in UTF-8.
    const std::string name = "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라";
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        Journey game({.language = language});
        game.reachLobby();
        // The name is given as the title and as the message, so the row's subject contains it
        // whichever of the two it is made from.
        practice::sendMail(game.server(), UserInfoManager::Instance().UserID_,
                           {.type = MAIL_TYPE::PRESENT_FROM_USER,
                            .rewardType = REWARD_TYPE::CHIP,
                            .value = 123'456'789'012,
                            .title = name,
                            .message = name});
        game.waitUntil([] { return mails().MailList_ETC.size() == 2; }, "the present");
        Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
        game.tap("BTN_Mail");
        game.expect("MailListView_");
        game.wait(0.5);
        int rows = 0;
        for (const Ref<ui::Label>& subject : game.expect("MailListView_").allInChildren<ui::Label>()) {
            // Walking through the labels of the whole list meets other labels and inactive rows
            // too; what is wanted is the subject of a row on the screen. Its amount is found
            // through the parent they share.
            if (subject->node().name() != "Label_Subject_" || !subject->node().activeInHierarchy()) continue;
            const Ref<ui::Label> amount = subject->node().parent()->find("Label_Value_")->get<ui::Label>();
            // Passes over rows without an amount and the welcome present's row. The first three
            // syllables are enough to know the name by, so a subject cut short at its end is still
            // recognised.
            if (amount->shownText().empty() || subject->shownText().find("가나다") == std::string::npos) continue;
            ++rows;
            const ScreenBox words = drawnText(*subject);
            const ScreenBox figure = drawnText(*amount);
            // Clear means more than not touching: the boxes are compared with a margin of 4 times
            // the screen's density.
            EXPECT_FALSE(words.overlaps(figure, 4 * screen().density()))
                << int(language) << ": " << amount->shownText() << " " << describe(figure) << " over "
                << subject->shownText() << " " << describe(words);
        }
        // Without this count the test would pass when no row matched and nothing was compared.
        EXPECT_EQ(rows, 1);
    }
}

TEST(MailboxJourney, APlayersMailOnTheMailTabIsDeletedAsAMail) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return mails().MailList_MAIL.size() == 1; }, "the team's word");
    practice::sendMail(game.server(), UserInfoManager::Instance().UserID_,
                       {.type = MAIL_TYPE::TEXT_FROM_USER, .title = "AceHunter", .message = "Good game!"});
    game.waitUntil([] { return mails().MailList_MAIL.size() == 2; }, "the player's mail");
    // The player's row alone on the tab.
    mails().DelMail(mails().MailList_MAIL.back().Seq_);
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_MAIL;
    game.tap("BTN_Mail");
    game.tap("BTN_Open");
    EXPECT_EQ(game.text("Panel_MailDetail_/Label_Message_"), "Good game!");
    const int64_t seq = mails().MailList_MAIL.front().Seq_;
    // The list of messages read may not exist yet, and that counts as empty. The check comes after
    // the mail was opened, which is when a wrong entry would have been made.
    EXPECT_THAT(mails().List_UserMessage_Read_.value_or(std::vector<int64_t>{}), testing::Not(testing::Contains(seq)))
        << "a mail is not one of the messages read";
    game.tap("BTN_UserMail_Delete");
    game.tap("BTN_OK");
    game.waitUntil([] { return mails().MailList_MAIL.empty(); }, "the deletion");
    // Taking the team's letter off the client's list with DelMail sent no request, so the one
    // counted here is for the player's mail. It went out as a mail's deletion, not as a user
    // message's.
    EXPECT_EQ(game.sent<CS_DELETE_MAIL>().size(), 1u);
    EXPECT_TRUE(game.sent<CS_REQ_USERMESSAGE_DELETE>().empty());
}

// Two presents more in the mailbox, and the collect-all under way.
void startCollectingAll(Journey& game) {
    game.reachLobby();
    const std::string id = UserInfoManager::Instance().UserID_;
    for (int64_t chips : {2000, 3000})
        practice::sendMail(game.server(), id,
                           {.type = MAIL_TYPE::PRESENT_ADMIN,
                            .rewardType = REWARD_TYPE::CHIP,
                            .value = chips,
                            .title = "Zelk Casino",
                            .message = "Bonus"});
    game.waitUntil([] { return mails().MailList_ETC.size() == 3; }, "the presents");
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    game.tap("BTN_AllDeleteMail");
    // Returns with the run still going, as the flag is up from its start to its end. A caller that
    // wants to interrupt it has to act straight away.
    game.waitUntil([] { return UserInfoManager::Instance().IsRewardReceiveAll; }, "the run");
}

TEST(MailboxJourney, ClosingTheMailboxMidRunReleasesTheTopBarAndTheWaitCircle) {
    Journey game;
    startCollectingAll(game);
    // Hide is called on the window directly, which closes it at a known moment inside the run. One
    // step later the flag and the wait circle must both be gone.
    sharedWindow<Panel_Mail_V2>().Hide();
    game.step();
    EXPECT_FALSE(UserInfoManager::Instance().IsRewardReceiveAll);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
}

// A lost connection takes the player to the title mid-run: back in the lobby, the top bar follows the money again.
TEST(MailboxJourney, ALostConnectionMidRunLeavesTheTopBarFollowingTheMoney) {
    Journey game;
    startCollectingAll(game);
    game.stopServer();
    // The condition acts as well as asks: at each poll it presses OK on a popup if one can be
    // pressed, then looks whether the scene has changed. Without the presses the game would stay
    // behind the box that reports the lost connection.
    game.waitUntil(
        [&] {
            game.tapIfFree("Panel_Popup_/BTN_OK");
            return UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY;
        },
        "the title", 60);
    EXPECT_FALSE(UserInfoManager::Instance().IsRewardReceiveAll);
}

TEST(MailboxJourney, ASecondPressWhileTheBoxPlaysSendsNothing) {
    Journey game;
    game.reachLobby();
    openMailbox(game);
    game.tap("BTN_Open");
    auto& detail = sharedWindow<Panel_MailDetail>();
    // Both calls are made back to back, with no frame between them, which is closer together than
    // two taps could come.
    detail.OnClickMe();
    detail.OnClickMe();
    game.waitUntil([] { return mails().MailList_ETC.empty(); }, "the collection");
    // Leaves time for a late second request to be sent; counted at once, it could be missed.
    game.wait(1.5);
    EXPECT_EQ(game.sent<CS_DELETE_MAIL>().size(), 1u);
}

TEST(MailboxJourney, AMessageIsReadFromItsTabRepliedToAndDeleted) {
    Journey game;
    game.reachLobby();
    // The record is empty until the server has sent it, so its presence is tested before IsUse_ is
    // read.
    game.waitUntil([] { return mails().SC_RST_USERMESSAGE_INFO_ && mails().SC_RST_USERMESSAGE_INFO_->IsUse_ == 1; },
                   "the price");
    // To the player's own id, so that the same client receives it.
    SendFunctions::ETC2_Send_Req_UserMessage_Send(UserInfoManager::Instance().UserID_, "[ff0000]첫 메시지");
    game.waitUntil([] { return mails().MailList_USER.size() == 1; }, "the message");
    game.tap("BTN_OK");
    game.tap("BTN_Mail");
    game.tap("BTN_Tap_User_");
    game.expect("NewMark_");
    game.tap("BTN_Open");
    EXPECT_EQ(game.text("Panel_MailDetail_/Label_Message_"), "[ff0000]첫 메시지") << "shown literally";
    const int64_t first = mails().MailList_USER.front().Seq_;
    // Opening the message is what marks it read; the new mark was still on its tab before that.
    EXPECT_TRUE(mails().IsAleadyReadUserMessage_Seq(first));
    // Deleted elsewhere while it is open: the window closes with it.
    const USER_MESSAGE_DATA kept = mails().MailList_USER.front();
    // Hands the client the server's answer to a deletion without having asked for one, so this
    // adds nothing to the delete requests counted at the end. The message was copied beforehand
    // because this takes it off the list.
    mails().Receive_UserMessage_Delete(1, first);
    game.step();
    EXPECT_FALSE(sharedWindow<Panel_MailDetail>().isOpen());
    // Puts the copy back with its old Seq_, so the rest of the test can go on with the same
    // message.
    mails().Receive_UserMessage_List(std::vector{kept}, 1, false);
    game.tap("BTN_Open");
    game.tap("BTN_UserMail_Reply");
    game.expect("Input_Contents_");
    game.type("Input_Contents_", " a ");
    game.tap("BTN_Send");
    // A single letter between blanks is refused by the client itself: the reason is shown and no
    // reply request leaves.
    game.expect(tr(STRING_NUMBER::UMRT_FAILED_TOOSHORT));
    EXPECT_TRUE(game.sent<CS_REQ_USERMESSAGE_REPLY>().empty());
    game.type("Input_Contents_", "답장이에요");
    game.tap("BTN_Send");
    // The first message came from the player's own id, so the reply comes back to the same list
    // and makes it two.
    game.waitUntil([] { return mails().MailList_USER.size() == 2; }, "the reply");
    game.tap("BTN_OK");
    game.tap("BTN_UserMail_Delete");
    game.tap("BTN_OK");
    // The reply stays in the list after the deletion, so the message is looked up by its Seq_
    // instead of waiting for an empty list.
    game.waitUntil([&] { return !mails().GetUserMessage(first); }, "the deletion");
    game.waitUntil([&] { return game.sent<CS_REQ_USERMESSAGE_DELETE>().size() == 1; }, "the request");
    // The read mark has to go with the message, or the list of read ones would keep entries for
    // messages that no longer exist.
    EXPECT_FALSE(mails().IsAleadyReadUserMessage_Seq(first));
}

TEST(MailboxJourney, TheFormToAPlayerFixesTheReceiverFiltersAtOnceAndShowsAPriceOnlyAboveNothing) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return mails().SC_RST_USERMESSAGE_INFO_ && mails().SC_RST_USERMESSAGE_INFO_->IsUse_ == 1; },
                   "the price");
    auto& form = sharedWindow<Panel_MailToUser>();
    form.Show(0, "penpal01", "Pen Pal", false);
    EXPECT_EQ(game.text("Const_Lebel_Title_"), tr(STRING_NUMBER::MESSAGE_TO_SEND));
    EXPECT_TRUE(game.sees("Parent_Price_"));
    // The price stands under the raised caption, well inside the button's face.
    const ScreenBox button = widgetOnScreen("BTN_Send");
    const ScreenBox price = widgetOnScreen("Parent_Price_");
    EXPECT_TRUE(button.holds(price));
    // Between it and the nearer edge lie the face's shadow and a margin, an eighth of the button's height.
    const float gap = std::min(std::abs(button.min.y - price.min.y), std::abs(button.max.y - price.max.y));
    // Taking the smaller of the two distances works whichever edge the price is near. For a button
    // from 0 to 80 and a price from 12 to 36 they are 12 and 44, and 12 passes the limit of 10.
    EXPECT_GE(gap, (button.max.y - button.min.y) / 8) << "the price runs into the button's edge";
    // The emoji is dropped while typing, from the stored message and from the field alike; nothing
    // has been sent yet.
    game.type("Input_Contents_", "hi😀");
    EXPECT_EQ(form.Message_, "hi");
    EXPECT_EQ(game.text("Input_Contents_"), "hi");
    form.Hide();
    // Changed between Hide and Show, so that the second opening lays the form out for a price of
    // nothing.
    mails().SC_RST_USERMESSAGE_INFO_->RewardValue_ = 0;
    form.Show(0, "penpal01", "Pen Pal", false);
    EXPECT_FALSE(game.sees("Parent_Price_"));
    // With no price below it the caption loses its raised place and sits at y 0.
    EXPECT_EQ(ui::findVisible("Const_Lebel_Send_")->position().y, 0);
}

TEST_P(Shots, Mailbox) {
    Journey game(inLanguage());
    game.reachLobby();
    const std::string id = UserInfoManager::Instance().UserID_;
    practice::sendMail(game.server(), id, gemsFromAPlayer());
    practice::sendMail(game.server(), id,
                       {.type = MAIL_TYPE::FAMILY_SALARY,
                        .rewardType = REWARD_TYPE::CHIP,
                        .value = 2500000,
                        .title = "Zelk Casino",
                        .message = "Weekly family salary"});
    game.waitUntil([] { return mails().MailList_ETC.size() == 3; }, "the presents");
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    game.shot("mailbox");
    game.tap("BTN_Open");
    game.shot("mail_detail");
    game.tap("BTN_Action");
    game.wait(1.2);
    // Taken 1.2 s after the press and ahead of the wait for the end of the collection, to catch it
    // while it plays.
    game.shot("mail_collected", 0);
    game.waitUntil([] { return mails().MailList_ETC.size() == 2; }, "the collection");
    game.tap("BTN_AllDeleteMail");
    // One of the three presents was collected singly, which leaves two for the run: rows 0 and 1.
    game.expect("Item_AllDelete_Detail_1", 20);
    game.wait(4);
    game.shot("mail_collected_all");
    game.tap("BTN_Exit");
    game.tap("BTN_Tap_ETC");
    game.shot("mailbox_empty");
    game.tap("BTN_Close");
    // Sent to the player's own id, which puts the message into this client's list for the pictures
    // of the message tab.
    SendFunctions::ETC2_Send_Req_UserMessage_Send(id, "Hi");
    game.wait(3);
    game.waitUntil([] { return mails().MailList_USER.size() == 1; }, "the message");
    game.tap("BTN_OK");
    game.tap("BTN_Mail");
    game.tap("BTN_Tap_Mail");
    game.shot("mailbox_mail");
    game.tap("BTN_Open");
    game.shot("mail_letter_detail");
    game.tap("Panel_MailDetail_/BTN_Close");
    game.tap("BTN_Tap_User_");
    game.shot("mailbox_messages");
    game.tap("BTN_Open");
    game.shot("message_detail");
    game.tap("BTN_UserMail_Reply");
    // The text is typed and left unsent, so the form is still open for the last picture.
    game.type("Input_Contents_", "같이 한 판 해요!");
    game.shot("mail_to_user");
}

}  // namespace
}  // namespace zelk::test
