/*
 * Plays the life of an account through the client's own screens against the practice server:
 * changing and resetting the password, renaming, moving to another app, and the items that belong
 * to the account. The helpers at the top carry out the steps the tests share, and each test then
 * checks the client's state, its stored credentials or the requests the server received. Tests
 * that need odd server behaviour override a reply or set a policy before the step that asks for
 * it.
 */
#include "engine/core/scenes.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/login_fixture.h"
#include "journeys/shots.h"
#include "login/app_move/app_move_manager.h"
#include "login/app_move/panel_app_move_app_down.h"
#include "login/app_move/panel_app_move_req.h"
#include "login/protocol/account_records.h"
#include "login/view/panel_change.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/gallery.h"
#include "practice_server/login/account_policy.h"
#include "practice_server/profile/profiles.h"
#include "profile/have_item_manager.h"
#include "profile/protocol/item_records.h"
#include "social/protocol/mail_requests.h"

namespace zelk::test {
namespace {

using enum STRING_NUMBER;
using practice::WebReply;
using testing::SizeIs;

constexpr const char* kEmail = LoginJourney::kEmail;
constexpr const char* kPassword = LoginJourney::kPassword;
constexpr const char* kResetPath = "/067_ResetPasswrod/ReqChangePassword_Enc.php";
constexpr const char* kMovePath = "/072_App_Move/proc_Move_Request.php";

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// The account has to be registered on the server before the login can find it.
void enterAsAnn(LoginJourney& game) {
    game.registerAnn();
    game.logInWithEmail();
    game.expectLobby();
}

void changePassword(LoginJourney& game, std::string_view current, std::string_view wanted, std::string_view again) {
    game.type("Input_Before_Password_", current);
    game.type("Input_New_Password_", wanted);
    game.type("Input_Confirm_Password_", again);
    game.shot("account_change_password");
    game.tap("BTN_SendPassword");
}

void askForReset(LoginJourney& game, std::string_view email) {
    game.tap("BTN_Reset_Password");
    game.type("Input_ResetEmail", email);
    game.shot("account_reset_password");
    game.tap("BTN_SendMail");
}

// Needs the offer to be open already, since its YES button is the first thing tapped.
void acceptMove(LoginJourney& game) {
    game.tap("BTN_YES");
    game.confirm(APPMOVE_REQ_CONFIRM);
}

TEST_P(Shots, PasswordChange) {
    LoginJourney game(inLanguage());
    enterAsAnn(game);
    game.tap("BTN_Setting");
    game.tap("BTN_ChangePassword");
    // The new password is typed alike both times, so only the wrong current one can cause the
    // refusal.
    changePassword(game, "NotMine1", "Daisy0815", "Daisy0815");
    game.confirm(CHECK_PASSWORD);
    changePassword(game, kPassword, "Dai!", "Dai!");
    game.confirm(PASSWORD_LIMIT);
    // The two entries differ only in the case of their first letter, so this fails unless the
    // comparison minds case.
    changePassword(game, kPassword, "Daisy0815", "daisy0815");
    game.confirm(CHECK_PASSWORD);
    changePassword(game, kPassword, "Daisy0815", "Daisy0815");
    game.confirm(SUCC_CHANGE_PASSWORD);
    game.expectNowhereReadable(kPassword);

    // Nothing is typed after the restart, so reaching the lobby shows that the client stored the
    // new password and not the old one.
    game.restart();
    game.expectLobby();
    EXPECT_EQ(user().UserPW_, "Daisy0815");
    game.expectNowhereReadable("Daisy0815");
}

TEST_P(Shots, PasswordReset) {
    LoginJourney game(inLanguage());
    game.registerAnn();
    game.tap("BTN_Email_");
    // A reply that is no JSON, one without any fields and a server error must all end in the same
    // message, leaving the form usable for the next try.
    for (const WebReply& reply : {WebReply{"<html>"}, WebReply{"{}"}, WebReply::failure(500)}) {
        game.server().web().override(kResetPath, reply);
        askForReset(game, kEmail);
        game.confirm(NO_MACHED_ID);
    }
    // Without this the override would go on answering, and neither the unknown address nor the
    // real reset would reach the server's own page.
    game.server().web().restore(kResetPath);
    askForReset(game, "nobody@zelk.test");
    game.confirm(NO_MACHED_ID);
    askForReset(game, kEmail);
    game.confirm(FINISH_PW_RESET);

    const std::string page = game.visit(game.lastMessage());
    // The 4 skips the tag itself: with <h2> at position 20, the password is the 12 characters from
    // 24 to 35.
    const std::string password = page.substr(page.find("<h2>") + 4, 12);
    game.logInWithEmail(password);
    game.expectLobby();
    game.expectNowhereReadable(password);
}

TEST_P(Shots, Rename) {
    LoginJourney game(inLanguage());
    game.server().accounts().create("other", "Taken");
    enterAsAnn(game);
    const auto& controls = game.server().controls();
    // 42 is the number of the mail that the rename uses up; it has to come back in CS_DELETE_MAIL
    // once the rename succeeds.
    PopupManager::GetInst()->Nickname_Change_Show(42);
    game.shot("account_rename");
    game.tap("Button_Ok_");
    game.type("Input_Nickname", "Taken");
    game.tap("Button_Ok_");
    game.confirm(ALREADY_NICKNAME);
    // OK was tapped twice, first before a name was typed, yet only one request arrived: the empty
    // name never left the client. The refused name must not cost the mail either.
    EXPECT_THAT(controls.received<CS_REQ_CHANGE_NAME>(), SizeIs(1));
    EXPECT_THAT(controls.received<CS_DELETE_MAIL>(), SizeIs(0));

    game.type("Input_Nickname", "Annie");
    game.tap("Button_Ok_");
    game.confirm(CHANGE_NICKNAME_SUCCEED);
    EXPECT_EQ(user().UserNick_, "Annie");
    EXPECT_EQ(controls.received<CS_DELETE_MAIL>().at(0).MailSeq_, 42);

    // The second way to rename, opened directly on the windows layer; here a name of one letter is
    // accepted.
    popupLayer(PopupLayer::Windows).createChild("Panel_Change").add<Panel_Change>().Show(Panel_Change::kRename);
    game.type("Panel_Change/Input_", "A");
    game.shot("account_rename_small");
    game.tap("BTN_Change");
    game.confirm(CHANGE_NICKNAME_SUCCEED);
    EXPECT_EQ(user().UserNick_, "A");
}

TEST_P(Shots, AccountMove) {
    LoginJourney game(inLanguage());
    // Set before the login, because the offer is expected as soon as the lobby is reached.
    game.server().domain<practice::AccountPolicy>().offersMove = true;
    enterAsAnn(game);
    game.expect("Panel_AppMove_Req_");
    game.shot("account_move_offer");
    acceptMove(game);

    // The new id and password are read from the panel to be compared with the clipboard, the
    // reopened panel and the server's account further down.
    const std::string id = game.text("Label_NewID_");
    const std::string password = game.text("Label_NewPW_");
    game.shot("account_move_done", 1);
    EXPECT_EQ(platform::credentials().get("UserID_"), "");
    game.tap("BTN_CopyPW");
    EXPECT_EQ(platform::device().clipboard(), password);
    game.tap("BTN_GoTo_Store");
    EXPECT_THAT(platform::device().openedUrls(), SizeIs(1));
    game.tap("BTN_Save_Screen");
    game.expect(tr(PHOTO_GALLERY_SAVED));
    EXPECT_EQ(platform::gallery().pictures().at(0).parent_path().filename(), "Zelk Casino Plus");
    game.expectNowhereReadable(password);
    game.expectNowhereReadable(kPassword);

    game.restart();
    // The move emptied the stored login, so it is typed again, and the old account is now refused.
    game.logInWithEmail();
    game.confirm(APPMOVE_LOGIN_FAIL);
    // Opened after the restart, the panel still has to show the new id, so the id must outlive the
    // client's run.
    sharedWindow<Panel_AppMove_AppDown>().Show();
    EXPECT_EQ(game.text("Label_NewID_"), id);
    EXPECT_TRUE(game.server().accounts().find(id)->hasPassword(password));
}

TEST(AccountMove, AReplyThatIsNoSuccessKeepsTheLogin) {
    LoginJourney game;
    game.server().domain<practice::AccountPolicy>().offersMove = true;
    enterAsAnn(game);
    // A missing Result and a Result of 0 give the same text. 3 has a message of its own; 9 has
    // none, so its number is appended to the general one.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "Unknown error."},
        {R"({"Result": 0})", "Unknown error."},
        {R"({"Result": 3})", "This move is already over."},
        {R"({"Result": 9})", "Unknown error.9"},
    };
    for (const auto& [reply, message] : cases) {
        game.server().web().override(kMovePath, {.body = reply});
        acceptMove(game);
        game.confirm(message);
        EXPECT_EQ(platform::credentials().get("UserID_"), kEmail);
        EXPECT_TRUE(user().LoginSucceed_);
        // Asks for the offer again, so that the next case finds its YES button.
        AppMoveManager::Instance().Req_AppMove_Ing();
    }
}

TEST(AccountMove, AnEarlierMoveLeadsToThePanelFromWhichTheLobbyCanBeReachedAgain) {
    LoginJourney game;
    game.server().domain<practice::AccountPolicy>().offersMove = true;
    game.server().web().override(kMovePath, {.body = R"({"Result": 1, "NewUserID": "new", "Password": "Lily1234"})"});
    game.signInWith("Facebook_");
    game.tap("Button_Ok_");
    game.expectLobby();
    const std::string id = user().UserID_;
    acceptMove(game);
    game.confirm(tr("APPMOVE_RESULT_1"));
    EXPECT_EQ(game.text("Label_NewPW_"), "Lily1234");
    // The stored id is still the old one here, unlike after a move just completed, which empties
    // it.
    EXPECT_EQ(platform::credentials().get("UserID_"), id);

    game.back();
    // With the offer off, no panel covers the lobby after the second login, and the last tap can
    // reach the settings button.
    game.server().domain<practice::AccountPolicy>().offersMove = false;
    game.signInWith("Facebook_");
    game.tap("Button_Ok_");
    game.expectLobby();
    game.tap("BTN_Setting");
}

TEST(AccountMove, TheOfferComesAtItsInterval) {
    LoginJourney game;
    game.server().web().override("/072_App_Move/proc_Move_Ing.php", {.body = R"({"IsUse": 1, "Count": 3})"});
    enterAsAnn(game);
    std::string shown;
    for (int start = 0; start < 5; ++start) {
        // The login makes the first check and each pass asks for the next, so pass 0 waits for a
        // count of 1 and pass 4 for a count of 5.
        game.waitUntil([&] { return AppMoveManager::Instance().AppMoveCheckCount > start; }, "the reply");
        const bool offered = isWindowOpen<Panel_AppMove_Req>();
        shown += offered ? 'x' : '.';
        // An offer left open would be counted again in the next pass.
        if (offered) game.back();
        AppMoveManager::Instance().Req_AppMove_Ing();
    }
    // With a Count of 3 the offer comes at the first check, stays away for two and returns at the
    // fourth.
    EXPECT_EQ(shown, "x..x.");
}

TEST(OwnedItems, EndAtTheFirstEmptySlotAndGoWithTheAccount) {
    LoginJourney game;
    game.server().controls().rewrite<SC_HAVE_ITEM_LIST>([](auto& list) {
        // The slot {0, 0} ends the list, so item 9 behind it is dropped. Items 5 and 2 remain and
        // are expected in the order of their keys, 2 before 5.
        list.ItemList_ = {{{5, 120}, {2, 60}, {0, 0}, {9, 60}}};
        list.UseCardIndex_ = 5;
    });
    enterAsAnn(game);
    const auto& items = HaveItemManager::Instance();
    EXPECT_THAT(items.Item_List_, testing::ElementsAre(testing::Key(2), testing::Key(5)));
    EXPECT_EQ(user().UsingCardBackIndex_, 5);

    practice::grantCardBack(game.server(), game.server().session(), 3, 600);
    // One second past the 120 of item 5, but well within the 600 of item 3, so only the first has
    // run out.
    game.pause(121);
    game.wait(0.2);
    EXPECT_EQ(user().UsingCardBackIndex_, 3);
    EXPECT_TRUE(items.GetItem(5)->hasRunOut());
    EXPECT_FALSE(items.GetItem(3)->hasRunOut());

    game.logOut();
    EXPECT_TRUE(items.Item_List_.empty());
}

}  // namespace
}  // namespace zelk::test
