/*
 * Plays whole logins through the client's own screens against a practice server that runs with the
 * test. A test builds a LoginJourney, which starts at the login panel with the terms agreed to,
 * and taps its way to the lobby or to a message box. To force a failure it withholds or rewrites
 * the server's replies, or replaces the handler of a request. The outcome is read from the
 * client's singletons, the stored credentials and the requests and accounts that the server
 * recorded. The Shots tests also take pictures, in the language of their parameter.
 */
#include "engine/gfx/camera.h"
#include "foundation/app_settings.h"
#include "foundation/enums/language_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/login_fixture.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "login/protocol/login_records.h"
#include "login/providers/apple_login_manager.h"
#include "login/providers/face_book_manager.h"
#include "login/providers/login_handler_impl.h"
#include "login/view/panel_login.h"
#include "net/packet_manager.h"
#include "net/send_functions_login.h"
#include "net/wire/connection_records.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "practice_server/login/account_policy.h"
#include "practice_server/login/registry.h"
#include "social/protocol/facebook_requests.h"
#include "ui/toggle.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

using enum STRING_NUMBER;
using testing::SizeIs;

// The accounts that players opened by logging in: the practice world's robots and families have accounts too.
const std::map<std::string, practice::Registration>& signUps(Journey& game) {
    // The number of entries shows whether a retry or a restart has opened a second account where
    // the first should have been used again.
    return game.server().store().section<std::map<std::string, practice::Registration>>("registrations");
}

constexpr const char* kEmail = LoginJourney::kEmail;
constexpr const char* kPassword = LoginJourney::kPassword;

UserInfoManager& loginUser() {
    return UserInfoManager::Instance();
}

bool connected() {
    return PacketManager::GetInst()->IsConnected();
}

void answerLogins(Journey& game, LoginResult result) {
    // Takes the place of the server's own login handler, so no account needs to exist. The wait of
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, which the message for the daily loss limit
    // shows as "1:2".
    game.server().on<CS_REQ_LOGIN>(
        [result](practice::Session& session) { session.send(SC_RST_LOGIN{.Result_ = result, .WaitSec_ = 3725}); });
}

TEST(Login, AGuestAgreesOnceAndIsLoggedInByItselfFromThenOn) {
    LoginJourney game;
    // The fixture has agreed already; taking that back makes the guest route stop at the terms.
    loginUser().Set_Terms_Service(0);
    game.tap("BTN_Guest_");
    game.tap("BTN_Agree");
    game.confirm(TERMS_OF_SERVICE_HAVE_TO_AGREE);
    game.tap("Check_1");
    game.tap("BTN_Agree");
    game.expectLobby();
    const std::string id = loginUser().UserID_;
    EXPECT_EQ(loginUser().Chip_, game.server().accounts().find(id)->chips);
    game.expectNowhereReadable(loginUser().UserPW_);

    // Server and client both start anew, so the login that follows depends on what each has kept
    // on its own side. The same id and a single registration show that no second guest was made.
    game.stopServer();
    game.startServer();
    game.restart();
    game.expectLobby();
    EXPECT_EQ(loginUser().UserID_, id);
    EXPECT_THAT(signUps(game), SizeIs(1));

    // Logging out gives up the guest, so the same button now leads to another account with another
    // id.
    game.logOut();
    game.tap("BTN_Guest_");
    game.expectLobby();
    EXPECT_NE(loginUser().UserID_, id);
}

TEST_P(Shots, EachEditionOffersItsOwnRoutes) {
    const struct {
        CLIENT_TYPE edition;
        // The first three tell which routes are on the panel. The last tells whether an e-mail
        // login without agreement stops at the terms, which in this table happens in the Korean
        // edition alone.
        bool guest, facebook, google, terms;
    } cases[] = {
        {CLIENT_TYPE::KOREAN, true, true, true, true},    {CLIENT_TYPE::ASIA, true, true, true, false},
        {CLIENT_TYPE::Selvar, true, false, false, false}, {CLIENT_TYPE::ZIDADO, true, false, true, false},
        {CLIENT_TYPE::DEZEDI, false, true, false, false},
    };
    for (const auto& [edition, guest, facebook, google, terms] : cases) {
        SCOPED_TRACE(toInt(edition));
        // The edition is fixed when the journey is built, so each case needs a journey of its own.
        LoginJourney game(inLanguage({.edition = edition}));
        game.shot(fmt::format("login_edition_{}", toInt(edition)));
        EXPECT_EQ(game.sees("BTN_Guest_"), guest);
        EXPECT_EQ(game.sees("Facebook_"), facebook);
        EXPECT_EQ(game.sees("Google_"), google);
        // Needed for the last column: with the fixture's agreement in place, the terms would have
        // no reason to appear.
        loginUser().Set_Terms_Service(0);
        game.logInWithEmail();
        EXPECT_EQ(game.sees("Panel_Terms_Service_"), terms);
    }
}

// The back key's toast at the login passes clear of every route that the edition offers, of the support link and of
// the tagline, on either screen shape and in either language.
TEST(Login, TheBackKeysToastKeepsClearOfTheRoutes) {
    const auto check = [](CLIENT_TYPE edition, LANGUAGE_TYPE language, engine::Screen shape) {
        SCOPED_TRACE(fmt::format("edition {}, language {}, {} x {}", toInt(edition), toInt(language), shape.width,
                                 shape.height));
        LoginJourney game({.language = language, .edition = edition, .screen = shape});
        game.wait(0.5);
        std::vector<std::pair<std::string, ScreenBox>> clear;
        for (const char* route : {"Facebook_", "BTN_Guest_", "BTN_Email_", "Google_", "BTN_Mail"}) {
            // Editions differ in their routes, so one that is not on the panel is left out instead
            // of failing the test.
            if (game.sees(route)) clear.emplace_back(route, widgetOnScreen(route));
        }
        const Ref<ui::Label> words = ui::findText(tr("INTRO_TAGLINE"))->get<ui::Label>();
        // Measures the drawn words and not the whole label. The text's origin is its upper left
        // corner and y grows upwards, so an origin of (10, 50) and a size of (200, 30) give a box
        // from (10, 20) to (210, 50).
        const ScreenBox tagline = onScreen(words->node(), {words->textOrigin() - Vec2(0, words->textSize().y),
                                                           words->textOrigin() + Vec2(words->textSize().x, 0)});
        game.back();
        const std::string toast = tr("PRESS_BACK_AGAIN_TO_QUIT");
        game.expect(toast);
        // The toast moves, so being clear at its resting place is not enough: the boxes it takes
        // up on its way are compared too.
        for (const ScreenBox& box : toastAsItRises(game, toast)) {
            for (const auto& [part, at] : clear)
                EXPECT_FALSE(box.overlaps(at)) << describe(box) << " over " << part << " " << describe(at);
            // The tagline's box reaches a little below its letters' feet, which the toast's top may touch.
            EXPECT_FALSE(box.overlaps(tagline, -2)) << describe(box) << " over the tagline " << describe(tagline);
        }
    };
    // Three editions, two languages and two screen shapes make twelve journeys; the trace in check
    // tells which of them failed.
    for (const CLIENT_TYPE edition : {CLIENT_TYPE::KOREAN, CLIENT_TYPE::Selvar, CLIENT_TYPE::DEZEDI}) {
        for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
            for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}})
                check(edition, language, shape);
        }
    }
}

// Each agreement's words end before the button that shows it, in either language.
TEST(Login, TheTermsWordsKeepClearOfTheirButtons) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        LoginJourney game({.language = language});
        loginUser().Set_Terms_Service(0);
        game.tap("BTN_Guest_");
        const Node& panel = game.expect("Panel_Terms_Service_");
        for (const auto [check, view] : {std::pair{"Check_0", "BTN_View_Terms"}, {"Check_1", "BTN_View"}}) {
            // Both boxes are measured in the panel's space, which is what makes their x values
            // comparable.
            const auto words = ui::widgetBounds(game.expect(check), panel);
            const auto button = ui::widgetBounds(game.expect(view), panel);
            // Either measurement can come back empty, and both are dereferenced below, so the test
            // has to stop here and not just note a failure.
            ASSERT_TRUE(words && button) << check;
            EXPECT_LT(words->max.x, button->min.x) << check << " in " << static_cast<int>(language);
        }
    }
}

// The box itself ticks, as its words do, where a player with a mouse clicks it: at its middle and near its corners.
TEST(Login, TheTermsBoxTicksWhereverItIsClicked) {
    for (const engine::Screen shape :
         {engine::Screen{1280, 720}, engine::Screen{1920, 1080}, engine::Screen{1024, 768}}) {
        LoginJourney game({.screen = shape});
        loginUser().Set_Terms_Service(0);
        game.tap("BTN_Guest_");
        const Node& check = game.expect("Check_0");
        // The drawn box is the first child of the toggle. Its own rectangle is used, since the
        // toggle's bounds take in the words as well.
        const Node& box = *check.children().front();
        const engine::Rect drawn = box.get<ui::Widget>()->rect();
        // Fractions of the box's width and height. On a box from -20 to 20, 0.15 is the point -14
        // and 0.85 is 14, so the clicks fall near the corners but inside.
        for (const Vec2 within : {Vec2(0.5f, 0.5f), Vec2(0.15f, 0.15f), Vec2(0.85f, 0.85f), Vec2(0.15f, 0.85f)}) {
            SCOPED_TRACE(fmt::format("at {} {} of the box, {}x{}", within.x, within.y, shape.width, shape.height));
            // Read anew before each click, because the clicks add up: the four of them turn the
            // toggle back and forth. Comparing with the state just before also spares the test
            // from knowing how the box starts.
            const bool before = check.get<ui::Toggle>()->isOn();
            const Vec2 point = engine::screenPointOf(box, Vec3(glm::mix(drawn.min, drawn.max, within), 0));
            game.press(point);
            game.wait(0.1);
            game.release();
            game.wait(0.7);
            EXPECT_NE(check.get<ui::Toggle>()->isOn(), before);
        }
    }
}

// Covers the moment when the server has accepted the login but the lobby is not open yet. A second
// route started then would spoil the login that is already under way.
TEST(Login, ATapBetweenTheLoginAndTheDoorStartsNoSecondRoute) {
    LoginJourney game;
    game.tap("BTN_Guest_");
    game.waitUntil([] { return loginUser().LoginSucceed_; }, "the login");
    // With the wait circle switched off, it cannot be what stops the tap on the next route.
    PopupManager::GetInst()->OnOffWaitCircle(false);
    game.tap("Google_");
    EXPECT_TRUE(loginUser().LoginSucceed_);
    game.expectLobby();
}

// Google's own wait ends after a second, and must not end the handshake's when an account was chosen sooner.
TEST(Login, AQuickGoogleSignInIsStillToldOfALostConnection) {
    LoginJourney game;
    // Without this reply the handshake cannot finish, so the client stays waiting until it gives
    // the connection up.
    game.server().controls().withhold<SC_RST_VERSION_CHECK>();
    game.tap("Google_");
    game.tap("BTN_Account_0");
    // Two seconds outlast Google's own wait of one second. If that wait's end also hid the circle
    // of the handshake, the next line would find it gone.
    game.wait(2);
    EXPECT_TRUE(PopupManager::GetInst()->IsShowWaitCircle());
    game.confirm(CUT_CONNECTION_WILLL_TRY);
}

TEST(Login, AnAccountThatTheServerHasMadeIsTheOneLoggedIntoOnTheNextTry) {
    LoginJourney game;
    auto& controls = game.server().controls();
    // Leaves the client with an account that the server has made but whose login was not answered,
    // and returns its id. The argument is the total of login requests the server must have
    // received by then, counted from the start of the journey.
    const auto firstLoginWithheld = [&](size_t logins) {
        controls.withhold<SC_RST_LOGIN>();
        game.tap("BTN_Guest_");
        game.waitUntil([&] { return controls.received<CS_REQ_LOGIN>().size() == logins; }, "the first login");
        // Comes after the request has arrived, so that this login stays unanswered while the next
        // one gets its reply.
        controls.restore<SC_RST_LOGIN>();
        return loginUser().UserID_;
    };
    std::string id = firstLoginWithheld(1);
    // The lost connection brings up the message box, and OK alone must lead on to the lobby: no
    // route is tapped again.
    game.server().dropConnections();
    game.confirm(CUT_CONNECTION_WILLL_TRY);
    game.expectLobby();
    EXPECT_EQ(loginUser().UserID_, id);
    EXPECT_THAT(signUps(game), SizeIs(1));

    // Nor does a game that ended before the answer make another when it starts again.
    game.logOut();
    // The total is 3 because the first login and its repeat after the lost connection have been
    // counted already.
    id = firstLoginWithheld(3);
    game.restart();
    game.expectLobby();
    EXPECT_EQ(loginUser().UserID_, id);
    // One account from each half of the test; a retry that made its own would raise the number.
    EXPECT_THAT(signUps(game), SizeIs(2));
}

TEST(Login, EveryRefusalIsExplainedAndLeavesAWayOn) {
    LoginJourney game;
    // The daily loss limit has to stay last, because confirming its message quits the game and no
    // further case could be played. LoginResult{200}, given as a bare number, is expected to be
    // treated as Failed is.
    const struct {
        LoginResult result;
        std::string message;
        bool keepsStoredLogin;
    } cases[] = {
        {LoginResult::NoSuchId, tr(NO_MACHED_ID), false},
        {LoginResult::WrongPassword, tr(WRONG_PASSWORD), false},
        {LoginResult::Failed, tr(FAILED_LOGIN), true},
        {LoginResult::Banned, tr(BANNED_ACCOUNT), false},
        {LoginResult::VersionRefused, tr(CANT_LOGIN_CLIENT_VER_1), false},
        {LoginResult::WrongVerification, tr(WORD_AUTHINFO_WRONG), false},
        {LoginResult::AccountMoved, tr(APPMOVE_LOGIN_FAIL), true},
        {LoginResult{200}, tr(FAILED_LOGIN), true},
        {LoginResult::Maintenance, tr(MAINTANENCE_WITHIN, 60), true},
        {LoginResult::DailyLossLimit, tr(OVER_ONE_DAY_LOSE_WAIT, "1:2"), true},
    };
    for (const auto& [result, message, keepsStoredLogin] : cases) {
        SCOPED_TRACE(toInt(result));
        answerLogins(game, result);
        game.logInWithEmail();
        game.expect("Panel_Popup_");
        const bool quits = result == LoginResult::DailyLossLimit;
        // Checked while the box is still open. The refusals that let the player go on have closed
        // the connection by then, whereas the one that quits still holds it until OK.
        EXPECT_EQ(connected(), quits);
        // A refusal that speaks against the account or its password clears the stored id, so that
        // it is not tried again at the next start. One that may pass, such as maintenance, keeps
        // it.
        EXPECT_EQ(platform::credentials().get("UserID_"), keepsStoredLogin ? kEmail : "");
        EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
        // Maintenance is the one refusal here that shows the player's address on the screen.
        EXPECT_EQ(game.sees(kEmail), result == LoginResult::Maintenance);
        game.confirm(message);
        EXPECT_EQ(game.hasQuit(), quits);
    }
}

// A guest logs in once, and then the automatic login after a restart is refused, first at the
// version check and then at the login itself. After each refusal BTN_RetryLogin must be there to
// tap, and the last try must reach the same account.
TEST_P(Shots, FailedAutomaticLogin) {
    LoginJourney game(inLanguage());
    game.tap("BTN_Guest_");
    game.expectLobby();
    const std::string id = loginUser().UserID_;
    auto& controls = game.server().controls();

    controls.rewrite<SC_RST_VERSION_CHECK>([](auto& reply) { reply.Result_ = VersionResult::UpdateRequired; });
    game.restart();
    game.confirm(NEED_UPDATE_APP);
    controls.restore<SC_RST_VERSION_CHECK>();
    game.expect("BTN_RetryLogin");
    game.shot("login_retry");

    const std::pair<LoginResult, std::string> refusals[] = {{LoginResult::Maintenance, tr(MAINTANENCE_WITHIN, 60)},
                                                            {LoginResult::Failed, tr(FAILED_LOGIN)},
                                                            {LoginResult::AccountMoved, tr(APPMOVE_LOGIN_FAIL)}};
    for (const auto& [result, message] : refusals) {
        // Alters just the result in the server's own reply. Each turn puts a new result in the
        // place of the one before, and the restore after the loop lets the true answer through.
        controls.rewrite<SC_RST_LOGIN>([result](auto& reply) { reply.Result_ = result; });
        game.tap("BTN_RetryLogin");
        game.confirm(message);
    }
    controls.restore<SC_RST_LOGIN>();
    game.tap("BTN_RetryLogin");
    game.expectLobby();
    EXPECT_EQ(loginUser().UserID_, id);
}

TEST(Login, AnotherAccountCanLogInAfterMaintenance) {
    LoginJourney game;
    auto& controls = game.server().controls();
    game.tap("BTN_Guest_");
    game.expectLobby();
    controls.rewrite<SC_RST_LOGIN>([](auto& reply) { reply.Result_ = LoginResult::Maintenance; });
    game.restart();
    game.confirm(tr(MAINTANENCE_WITHIN, 60));
    // The flag is set even though maintenance keeps the player out, so it does not prove that the
    // lobby was reached. The other route must open in spite of it.
    EXPECT_TRUE(loginUser().LoginSucceed_);
    controls.restore<SC_RST_LOGIN>();

    game.tap("BTN_OtherLogin");
    game.signInWith("Facebook_");
    game.tap("Button_Ok_");
    game.expectLobby();
}

TEST(Login, AFailedIdentityCheckDoesNotBarTheRoutes) {
    constexpr const char* kCheckPath = "/CheckFunc/IsUseAuth.php";
    LoginJourney game;
    // The identity check is a web request of its own, made before the game connection, so the
    // failure is set on the web server and not among the record replies.
    game.server().web().override(kCheckPath, practice::WebReply::failure(500));
    game.tap("BTN_Guest_");
    game.confirm(PLEASE_CHECK_INTERNET);
    game.server().web().restore(kCheckPath);
    // Gives a login that went on despite the failed check time to connect, which the next line
    // would notice.
    game.wait(2);
    EXPECT_FALSE(connected());
    game.tap("BTN_Guest_");
    game.expectLobby();
}

TEST(Login, ABusyServerIsAskedAgainForTheSameAccount) {
    LoginJourney game;
    auto& controls = game.server().controls();
    // The first two taps are turned away at the version check, before any login request is sent.
    // That is why the count of logins at the end can match the answers exactly.
    controls.rewrite<SC_RST_VERSION_CHECK>([](auto& reply) { reply.Result_ = VersionResult::ServerBusy; });
    game.tap("BTN_Guest_");
    game.confirm(WORD_SERVER_BUSY);
    controls.rewrite<SC_RST_VERSION_CHECK>([](auto& reply) { reply.Result_ = VersionResult::UpdateRequired; });
    game.tap("BTN_Guest_");
    game.confirm(NEED_UPDATE_APP);
    // The update message opens a store page when confirmed; the busy message before it has opened
    // none.
    EXPECT_THAT(platform::device().openedUrls(), SizeIs(1));
    controls.restore<SC_RST_VERSION_CHECK>();

    // One tap and one confirmed box must carry the client through all four answers, so it has to
    // repeat the request by itself.
    std::vector answers{LoginResult::ServerBusy, LoginResult::TryAgain, LoginResult::TryAgain, LoginResult::Success};
    controls.rewrite<SC_RST_LOGIN>(
        [&answers, next = size_t{0}](auto& reply) mutable { reply.Result_ = answers.at(next++); });
    game.tap("BTN_Guest_");
    game.confirm(JOINT_TRY_LATER);
    game.expectLobby();
    EXPECT_THAT(controls.received<CS_REQ_LOGIN>(), SizeIs(answers.size()));
    EXPECT_THAT(signUps(game), SizeIs(1));
}

TEST(Login, EveryRefusedCreationFreesTheConnection) {
    LoginJourney game;
    // No message is expected for CreationResult{77}, but the connection must be closed after it as
    // after the named results.
    const std::pair<CreationResult, std::optional<STRING_NUMBER>> cases[] = {
        {CreationResult::AlreadySignedUp, ALREADY_SIGNED_UP}, {CreationResult::TooManyAccounts, TOO_MANY_ACCOUNT},
        {CreationResult::NicknameTaken, ALREADY_NICKNAME},    {CreationResult::WrongDevice, WORD_ERROR_WRONG_DEVICE},
        {CreationResult::OtherError, WORD_ERROR_UNKNOWN},     {CreationResult{77}, std::nullopt},
    };
    auto& controls = game.server().controls();
    for (const auto& [result, message] : cases) {
        controls.rewrite<SC_RST_CREATE_GUEST>([result](auto& reply) { reply.Result_ = result; });
        game.tap("BTN_Guest_");
        // The case without a message has no box to wait for, so a fixed second gives the reply
        // time to arrive before the connection is checked.
        game.wait(1);
        if (message) game.confirm(*message);
        EXPECT_FALSE(connected()) << toInt(result);
    }
    // One request for each case: a refusal must not set off another attempt by itself.
    EXPECT_THAT(controls.received<CS_REQ_CREATE_GUEST_NEW_249>(), SizeIs(std::size(cases)));

    // Replaces the server's handler, because this refusal comes in a different record, one that
    // also carries an address. Confirming the message must open that very address.
    game.server().on<CS_REQ_CREATE_GUEST_NEW_249>([](practice::Session& session) {
        session.send(SC_RST_CREATE_ACCOUNT_FAILED_INFO{.Result_ = CreationResult::UseSiblingApp,
                                                       .MoveAppUrl_ = "https://store.example/new"});
    });
    game.tap("BTN_Guest_");
    game.confirm(APPMOVE_NEWAPP_DOWN);
    EXPECT_THAT(platform::device().openedUrls(), testing::ElementsAre("https://store.example/new"));
}

TEST(Login, TheAccountFormNamesTheFirstThingThatIsWrong) {
    LoginJourney game;
    // With no route left that asks for verification, BTN_Create_Email leads straight to the form.
    game.server().domain<practice::AccountPolicy>().verifiedRoutes.clear();
    game.tap("BTN_Email_");
    game.tap("BTN_Create_Email");
    // The fields are judged in the order of the form. In the first row all four are wrong, yet the
    // complaint is about the address; each of the next three rows mends one field, and the
    // complaint moves on. The second row's password is too long with 13 characters, the third
    // row's two differ in case alone, and the fourth row's nickname is a single character.
    const struct {
        const char *email, *password, *again, *nickname;
        STRING_NUMBER complaint;
    } cases[] = {
        {"ann@zelk", "abc", "x", "", INPUT_EMAIL_CORRECTLY},
        {kEmail, "abcdefghijklm", "x", "", PASSWORD_LIMIT},
        {kEmail, "abcde", "ABCDE", "", CHECK_PASSWORD},
        {kEmail, "abcde", "abcde", "앤", CHECK_NICKNAME},
        {kEmail, "abcde", "abcde", "Ann's", NOT_ALLOWED_CHARACTER},
        {kEmail, "abcde", "abcde", "Ann🎲", NOT_ALLOWED_CHARACTER},
    };
    for (const auto& [email, password, again, nickname, complaint] : cases) {
        game.fillAccountForm(email, password, again, nickname);
        game.tap("BTN_SendSignIn");
        game.confirm(complaint);
    }
    // The complaints come from the client itself, before it connects: the server must have no
    // session at all.
    EXPECT_TRUE(game.server().sessions().empty());
}

// Both agreements can be read, each in the player's language alone, with the back button that every page has.
TEST_P(Shots, TheTermsOfTheFirstStartCanBeRead) {
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    LoginJourney game(inLanguage());
    loginUser().Set_Terms_Service(0);
    game.tap("BTN_Guest_");
    // Words from the terms of service. Finding them in the player's language and not in the other
    // shows that the page is in one language, and missing them on the privacy page shows that the
    // second button opens a different text.
    const std::string gameMoney = korean ? "게임 머니" : "Game money";
    const auto read = [&](std::string_view button, std::string_view heading, std::string_view picture) {
        game.tap(button);
        game.expect(heading);
        EXPECT_EQ(game.text("Label_Host"), "");
        // With no address line, the title stands level with the back button.
        EXPECT_NEAR(game.expect("Label_BrowserTitle").worldPosition().y,
                    game.expect("BTN_BrowserBack").worldPosition().y, 1);
        EXPECT_EQ(game.text("BTN_BrowserBack"), tr(STRING_NUMBER::WORD_BACK));
        game.shot(picture);
    };
    read("BTN_View_Terms", korean ? "서비스 이용약관" : "Terms of Service", "login_terms_of_service");
    EXPECT_TRUE(game.sees(gameMoney));
    EXPECT_FALSE(game.sees(korean ? "Game money" : "게임 머니"));
    game.tap("BTN_BrowserBack");
    read("BTN_View", korean ? "개인정보 처리방침" : "Privacy Policy", "login_privacy_policy");
    EXPECT_FALSE(game.sees(gameMoney));
    game.tap("BTN_BrowserBack");
    game.expect("Panel_Terms_Service_");
}

// On a screen of 4:3: the routes, the e-mail form and the terms.
TEST_P(Shots, LoginNarrow) {
    LoginJourney game(inLanguage({.screen = {1024, 768}}));
    game.shot("login_4by3_routes");
    // Done after the first picture, as it matters from here on: the e-mail form opens without an
    // agreement, but creating an account from it asks for the terms.
    loginUser().Set_Terms_Service(0);
    game.tap("BTN_Email_");
    game.shot("login_4by3_email");
    game.tap("BTN_Create_Email");
    game.expect("Panel_Terms_Service_");
    game.shot("login_4by3_terms");
}

TEST_P(Shots, EmailSignUp) {
    LoginJourney game(inLanguage());
    game.shot("login_routes");
    loginUser().Set_Terms_Service(0);
    game.tap("BTN_Email_");
    game.shot("login_email");
    game.tap("BTN_Create_Email");
    game.tap("Check_0");
    game.shot("login_terms");
    game.tap("BTN_Agree");

    game.expect("Verify me");
    game.shot("login_verification_page");
    game.tap("Verify me");
    // The verification page returns to the e-mail form, so the button is tapped a second time and
    // now opens the account form.
    game.tap("BTN_Create_Email");
    game.fillAccountForm(kEmail, kPassword, kPassword, "행운의별");
    game.shot("login_create_account");
    game.tap("BTN_SendSignIn");

    game.expect("Panel_EmailAuth_");
    game.shot("login_email_confirmation");
    EXPECT_EQ(game.server().controls().received<CS_REQ_CREATE_EMAIL_NEW_249>().at(0).AuthPhone_, "01000000000");
    // The first login went out by itself after the account was made. Going on with the address
    // still unconfirmed sends a second one, which must be refused and leave the panel in place.
    game.tap("BTN_Email_Auth");
    game.waitUntil([&] { return game.server().controls().received<CS_REQ_LOGIN>().size() == 2; }, "a second try");

    // Kept for comparison: asking again must send a new link, and it is the newer one that is
    // opened below.
    const std::string firstLink = game.lastMessage();
    game.tap("BTN_Send_Email_Auth");
    game.confirm(tr("EMAIL_AUTH_SENT"));
    EXPECT_NE(game.lastMessage(), firstLink);
    game.visit(game.lastMessage());
    game.tap("BTN_Email_Auth");
    game.expectLobby();
    EXPECT_EQ(loginUser().UserNick_, "행운의별");
    game.expectNowhereReadable(kPassword);
}

// The server answers that the address is unconfirmed, which is the state that offers BTN_GiveUp.
// Afterwards the stored id must be gone and the routes must be back, or the last tap would find
// nothing.
TEST(Login, GivingUpOnTheConfirmationForgetsTheLogin) {
    LoginJourney game;
    answerLogins(game, LoginResult::EmailUnconfirmed);
    game.logInWithEmail();
    game.tap("BTN_GiveUp");
    EXPECT_EQ(platform::credentials().get("UserID_"), "");
    game.tap("BTN_Email_");
}

TEST(Login, AWrongPasswordLeadsBackToThePanel) {
    LoginJourney game;
    game.registerAnn();
    game.logInWithEmail("Wrong4711");
    game.confirm(WRONG_PASSWORD);
    game.logInWithEmail();
    game.expectLobby();
    // A refused password is a secret too, often a slip of the real one, so it must not be left in
    // a file or the log.
    game.expectNowhereReadable("Wrong4711");
}

// What a player sees when the password is wrong, and when the server goes away in the lobby and in the reel machine.
TEST_P(Shots, AWrongPasswordAndTheServerGone) {
    LoginJourney game(inLanguage());
    game.registerAnn();
    game.logInWithEmail("Wrong4711");
    // Looked for without answering it, since confirm would close the box before the picture is
    // taken.
    game.expect(tr(WRONG_PASSWORD));
    game.shot("login_wrong_password");
    game.confirm(WRONG_PASSWORD);
    game.logInWithEmail();
    game.expectLobby();

    game.stopServer();
    game.expect(tr(CUT_CONNECTION_WILLL_TRY), 16);
    game.shot("lobby_server_gone");
    // The server is not started again, so OK cannot bring the lobby back. The second picture shows
    // what the player is left with eight seconds later.
    game.tap("BTN_OK");
    game.wait(8);
    game.shot("lobby_server_still_gone");
}

TEST_P(Shots, SocialSignUp) {
    for (const char* button : {"Facebook_", "Google_"}) {
        LoginJourney game(inLanguage());
        // Takes the nickname that the social account brings along, so accepting the suggestion
        // unchanged must be refused.
        game.server().accounts().create("other", "Minji");
        game.signInWith(button);
        // Going back from the nickname panel must close the connection as well, so that the same
        // route can be started afresh.
        game.back();
        EXPECT_FALSE(connected());

        game.signInWith(button);
        game.wait(1);
        game.shot("login_nickname");
        game.tap("Button_Ok_");
        game.confirm(ALREADY_NICKNAME);
        // Fourteen syllables are typed and twelve remain, as the comparison below shows.
        game.type("Input_Nickname", "민지의아주아주긴행운의닉네임");
        game.tap("Button_Ok_");
        game.expectLobby();
        EXPECT_EQ(loginUser().UserNick_, "민지의아주아주긴행운의닉");
        game.expectNowhereReadable(loginUser().UserPW_);

        const std::string id = loginUser().UserID_;
        game.logOut();
        game.signInWith(button);
        // The nickname panel appears for a returning player too, and confirming it must lead to
        // the old account instead of making another.
        game.tap("Button_Ok_");
        game.expectLobby();
        EXPECT_EQ(loginUser().UserID_, id);
    }
}

TEST(Login, FacebookAlsoBringsFriendsAndInvitations) {
    LoginJourney game;
    game.signInWith("Facebook_");
    game.tap("Button_Ok_");
    game.expectLobby();
    const auto facebook = FaceBookManager::GetInst();
    const auto& controls = game.server().controls();
    EXPECT_EQ(controls.received<CS_FACEBOOK_INVITE_CHECK>().at(0).Invitee_, facebook->FB_ID_);
    EXPECT_THAT(facebook->Friends_, SizeIs(2));
    EXPECT_EQ(controls.received<CS_REQ_CREATE_FACEBOOK_NEW_249>().at(0).UserEmail_, "minji@practice.example");

    // Counts the activation events reported so far: one after the login, a second after a pause
    // while logged in, and still two after a pause that follows the logout.
    const auto activations = [] {
        return std::ranges::count(platform::analytics().recent(), "ActivateApp",
                                  &platform::AnalyticsService::Event::name);
    };
    EXPECT_EQ(activations(), 1);
    game.pause(1);
    EXPECT_EQ(activations(), 2);
    facebook->GetPlayerPicture();
    // The picture arrives some time after it is asked for, so the test waits for the texture to be
    // set.
    game.waitUntil([&] { return static_cast<bool>(facebook->PictureTexture_); }, "the picture");

    const std::string invitee = facebook->AllFriends_.front().ID_;
    facebook->Invite_AppNonUsers(invitee);
    game.tap("BTN_Yes");
    game.wait(0.2);
    EXPECT_EQ(controls.received<CS_FACEBOOK_INVITE_FINISH>().at(0).Invitee_, invitee);

    game.logOut();
    EXPECT_FALSE(facebook->IsLoggedIn());
    EXPECT_TRUE(facebook->AllFriends_.empty());
    game.pause(1);
    EXPECT_EQ(activations(), 2);
}

TEST(Login, AppleNeedsATokenThatVerifies) {
    LoginJourney game({.configure = [](AppSettings& settings) { settings.platform = RuntimePlatform::IPhone; }});
    // Hands the manager a made-up account directly, past the account chooser. The token has the
    // three parts of a signed token but does not verify, so no user id may come of it.
    AppleLoginManager::GetInst()->OnLogin(platform::SignInAccount{.id = "forged", .identityToken = "a.b.c"});
    game.confirm(WORD_LOGIN_ERROR);
    EXPECT_EQ(loginUser().UserID_, "");

    Panel_Login::GetInst()->OnBTN_Login_Apple();
    game.tap("BTN_Account_0");
    game.tap("Button_Ok_");
    game.expectLobby();
    EXPECT_EQ(game.server().controls().received<CS_REQ_CREATE_APPLE_249>().at(0).Email_, "minji@practice.example");
}

TEST(Login, ZidadoSignsInByItsOwnHandler) {
    LoginJourney game({.edition = CLIENT_TYPE::ZIDADO});
    LoginHandlerImpl::SignIn();
    // Cancelling must end in a message and leave the handler ready, as the same call is made again
    // right after.
    game.tap("BTN_CancelSignIn");
    game.confirm(WORD_LOGIN_ERROR);
    LoginHandlerImpl::SignIn();
    // The second account is chosen here, which is why signInWith, with its fixed choice of the
    // first, is not used.
    game.tap("BTN_Account_1");
    game.tap("Button_Ok_");
    game.expectLobby();
    EXPECT_EQ(loginUser().LoginType_, LOGIN_TYPE::ZIDADO);
}

}  // namespace
}  // namespace zelk::test
