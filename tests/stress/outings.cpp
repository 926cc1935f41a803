/*
 * Scripts stretches of play as steps on a Journey and bundles them into lists of Outing. An
 * outing's `prepare` sets up the practice server or brings the client to a starting point, and
 * `play` then taps and types its way through the route. Both work on the same Journey, so the
 * window that one leaves open and the server settings that it makes are what the other begins
 * with. playUntil breaks a play off by throwing from the frame hook, and expectBackInTheGame
 * compares what the client holds in UserInfoManager with the server's account.
 */
#include "stress/outings.h"

#include <numeric>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "foundation/app_settings.h"
#include "foundation/enums/function_method_type.h"
#include "foundation/portraits.h"
#include "harness/test_tables.h"
#include "lobby/notices/notice_records.h"
#include "login/providers/login_handler_impl.h"
#include "login/view/panel_login.h"
#include "net/active_table.h"
#include "net/function_method.h"
#include "practice_server/login/account_policy.h"
#include "practice_server/login/outbox.h"
#include "practice_server/login/registry.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/purchase/in_app_purchases.h"
#include "stress/stress.h"
#include "stress/way_home.h"

namespace zelk::test {
namespace {

constexpr const char* kEmail = LoginJourney::kEmail;
constexpr const char* kPassword = LoginJourney::kPassword;

// With kMostMoves this gives a round 600 * 0.5 = 300 seconds of waits before playRound gives up.
constexpr double kSecondsBetweenMoves = 0.5;
// A Badugi hand in which the player lets each of the three changes run out takes over two minutes.
constexpr int kMostMoves = 600;

// Thrown by the frame hook in playUntil to unwind a play from whatever depth it has reached. It
// derives from nothing, so a handler for std::exception on the way does not catch it.
struct Struck {};

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// Marks the terms as accepted directly, so that the routes from here skip the agreement that
// readPrivacyPolicy goes through.
void reachLoginPanel(Journey& game) {
    game.tap("BTN_Skip");
    game.expect("BTN_Email_");
    user().Set_Terms_Service(1);
}

// From there on, all routes are the same.
void awaitLogin(Journey& game) {
    game.waitUntil([] { return user().LoginSucceed_; }, "the login");
}

// Makes the account on the server before the client comes to the panel, then leaves the e-mail
// form open, which is where typeLogin and askForPasswordReset begin.
void registerAnn(Journey& game, bool confirmed) {
    auto& registry = game.server().domain<practice::Registry>();
    registry.createWithEmail(kEmail, kPassword, "Ann");
    registry.registrationOf(*game.server().accounts().find(kEmail)).awaitsConfirmation = !confirmed;
    reachLoginPanel(game);
    game.tap("BTN_Email_");
}

// Needs the e-mail form to be open. It does not wait for the login, because the callers differ in
// what follows: one awaits success, the others go on to a window that comes up instead.
void typeLogin(Journey& game) {
    game.type("Input_Email_", kEmail);
    game.type("Input_PW_", kPassword);
    game.tap("BTN_Login_Email");
}

void signUpWithFacebook(Journey& game) {
    game.tap("Facebook_");
    game.tap("BTN_Account_0");
    game.tap("Panel_Nickname_/Button_Ok_");
    awaitLogin(game);
}

// The reference reaches into the server's own policy, so both assignments take effect there.
// Guests must need verification before the tap on BTN_Guest_, and the rule is lifted only once the
// number has been typed, when the client is already on this route.
void verifyBySms(Journey& game) {
    auto& verifiedRoutes = game.server().domain<practice::AccountPolicy>().verifiedRoutes;
    verifiedRoutes = {LOGIN_TYPE::GUEST};
    game.tap("BTN_Guest_");
    game.type("Input_PhoneNumber_", "01012345678");
    // So that a guest can still get in when this verification is spoilt.
    verifiedRoutes = {};
    game.tap("BTN_SendPhone");
    game.expect("BTN_Number_0");
    // The message must consist of digits alone, as each character names a button: "407" taps
    // BTN_Number_4, BTN_Number_0 and BTN_Number_7. back() needs a message to be there, so the
    // outbox is read only after the number was sent and the keypad was seen.
    for (const char digit : game.server().domain<practice::Outbox>().sent().back().content)
        game.tap(fmt::format("BTN_Number_{}", digit));
    game.tap("BTN_Next");
    awaitLogin(game);
}

void openVerificationPage(Journey& game) {
    game.tap("BTN_Email_");
    game.tap("BTN_Create_Email");
    game.tap("Verify me");
}

void askForPasswordReset(Journey& game) {
    game.tap("BTN_Reset_Password");
    game.type("Input_ResetEmail", kEmail);
    game.tap("BTN_SendMail");
    game.tap("BTN_OK");
}

// Expects an account that still awaits confirmation, hence registerAnn with `confirmed` false in
// its outing.
void askForAnotherMail(Journey& game) {
    typeLogin(game);
    game.tap("BTN_Send_Email_Auth");
    game.tap("BTN_OK");
}

void moveAccount(Journey& game) {
    // Set before the login is sent, so that the server's answer can already take it into account.
    game.server().domain<practice::AccountPolicy>().offersMove = true;
    typeLogin(game);
    game.tap("Panel_AppMove_Req_/BTN_YES");
    game.tap("BTN_OK");
    game.expect("Label_NewID_");
}

void seePictures(Journey& game) {
    // The photo is changed on the server alone, so the client is restarted and logs in again with
    // the profile as it now stands. The session must already have an account, which is why the
    // outing's `prepare` reaches the lobby first.
    practice::profileOf(game.server(), game.server().session().account()).photo = portraits::kUploadedPhoto;
    game.restart();
    game.reachLobby();
    // The count has to match the entries filled in, here one. The server sends this list unasked.
    SC_NOTICE_LIST_NEW list{.NoticeCount_ = 1};
    list.Notices_[0] = {.NotiSeq_ = 1, .NoticeType_ = NOTICE_TYPE::PHOTO};
    game.server().session().send(list);
    game.tap("BTN_NoticeOK");
}

void changeLossLimit(Journey& game) {
    for (const char* button : {"BTN_Menu", "Button_LossLimit_", "BTN_Limit_0", "BTN_ChangeLossLimit_"})
        game.tap(button);
    // The frame hook runs only while frames do, so this second gives a fault time to strike after
    // the last tap.
    game.wait(1);
}

// Not a true count: playRound only looks for a change in it. Adding exp means that a round which
// moves neither wins nor losses still shows. With 3 wins, 2 losses and 40 exp the sum is 45, and a
// win with 10 exp makes it 56.
int64_t gamesPlayed(Journey& game) {
    const auto& profile = practice::profileOf(game.server(), game.server().session().account());
    return profile.wins + profile.losses + profile.exp;
}

}  // namespace

// Works without knowing the game's rules: in each pass it places the one stake, or else taps the
// first of the table's moves that is free, then waits. If nothing can be tapped, the wait alone
// lets the table's timers carry the round on.
void playRound(Journey& game) {
    const TestTable* const table = tableOfScene(scenes().current());
    if (!table) throw JourneyFailure("a round is played at a table, not at\n" + game.tree());
    // A table's own counter takes precedence; the profile serves for those that have none.
    const auto played = [&] { return table->roundsPlayed ? table->roundsPlayed() : gamesPlayed(game); };
    const int64_t before = played();
    bool staked = false;
    const auto tapped = [&game](std::string_view control) { return game.tapIfFree(control); };
    // Both conditions are needed, since a round may be counted while the table still holds the
    // player.
    for (int moves = 0; played() == before || !openTable()->mayLeaveNow(); ++moves) {
        if (moves == kMostMoves) throw JourneyFailure("the round does not end at\n" + game.tree());
        const auto stake =
            std::ranges::find_if(table->stakes, [&game](std::string_view area) { return game.sees(area); });
        // The exchange stands last so that it runs only if bets are open and a stake is in sight.
        // Placed earlier, it would use up the single stake in a pass that could not bet. Once
        // `staked` is true, the passes go to the moves.
        if (openTable()->isTakingBets() && stake != table->stakes.end() && !std::exchange(staked, true)) {
            game.tap(*stake);
        } else {
            // any_of stops at the first control that was tapped, so the order of the table's moves
            // is their priority: if the first is not free and the second is, the third is not
            // tried.
            std::ranges::any_of(table->moves, tapped);
        }
        game.wait(kSecondsBetweenMoves);
    }
}

namespace {

Outing tableOuting(const TestTable& table, Company company) {
    return {.name = fmt::format("{}_{}", table.name, company == Company::Alone ? "Alone" : "Shared"),
            .prepare = &Journey::reachLobby,
            .play = [type = table.game, company](Journey& game) {
                game.enterTable(type, company, 1);
                playRound(game);
                returnToLobby(game);
            }};
}

// The name that the first practice account of every sign-in service offers is taken.
void takeMinjisName(Journey& game) {
    reachLoginPanel(game);
    game.server().accounts().create("other", "Minji");
}

// The panel offers the name of the service's account; once it is refused, the player chooses another.
void chooseNickname(Journey& game) {
    game.expect("Panel_Nickname_");
    game.tap("Panel_Nickname_/Button_Ok_");
    // This popup is the refusal, and it comes only if the offered name is taken. Whoever uses
    // chooseNickname therefore needs takeMinjisName as its preparation.
    game.tap("Panel_Popup_/BTN_OK");
    game.type("Input_Nickname", "Minji7");
    game.tap("Panel_Nickname_/Button_Ok_");
    awaitLogin(game);
}

// Facebook's panel opens again on the refusal, where the others' stays.
void signUpWithFacebookAsAnother(Journey& game) {
    game.tap("Facebook_");
    game.tap("BTN_Account_0");
    chooseNickname(game);
}

void signUpWithGoogle(Journey& game) {
    game.tap("Google_");
    game.tap("BTN_Account_0");
    chooseNickname(game);
}

// The panel never shows its Apple button: the system offers the sign-in.
void signUpWithApple(Journey& game) {
    // Needs the login panel to exist, which reachLoginPanel has seen to within takeMinjisName.
    Panel_Login::GetInst()->OnBTN_Login_Apple();
    game.tap("BTN_Account_0");
    chooseNickname(game);
}

// The store's launcher starts the sign-in, not the panel.
void signUpWithZidado(Journey& game) {
    LoginHandlerImpl::SignIn();
    game.tap("BTN_Account_0");
    chooseNickname(game);
}

// The player opens the mailed link as soon as it comes. Till then the client waits for him with no connection, and
// "I've verified" is a login with the address, as in the outing of that name.
void confirmAtOnce(Journey& game) {
    // Serves at two moments. In prepareSignUp no account has the address yet, so only the policy
    // changes. As `meanwhile` it may find an account that the sign-up has already made, and clears
    // its flag too. Both steps are plain assignments, so repeating them changes nothing.
    game.server().domain<practice::AccountPolicy>().confirmsAddresses = false;
    if (const practice::Account* account = game.server().accounts().find(kEmail))
        game.server().domain<practice::Registry>().registrationOf(*account).awaitsConfirmation = false;
}

void prepareSignUp(Journey& game) {
    reachLoginPanel(game);
    confirmAtOnce(game);
}

// The verification page and the form.
void signUpWithEmail(Journey& game) {
    openVerificationPage(game);
    // The tap on this button in openVerificationPage led to the page; this one leads on to the
    // form.
    game.tap("BTN_Create_Email");
    game.type("Input_NewEmail", kEmail);
    game.type("Input_NewPW", kPassword);
    game.type("Input_NewPWAgain", kPassword);
    game.type("Input_NewNick", "Ann");
    game.tap("BTN_SendSignIn");
    awaitLogin(game);
}

// Before agreeing to the terms, a new player reads the privacy policy.
void readPrivacyPolicy(Journey& game) {
    // Does not use reachLoginPanel, which would mark the terms as accepted and so take away the
    // window that this route is about.
    game.tap("BTN_Skip");
    game.tap("BTN_Guest_");
    game.tap("BTN_View");
    game.expect("Browser");
    game.wait(1);
    game.tap("BTN_BrowserClose");
    game.tap("Check_0");
    game.tap("BTN_Agree");
    awaitLogin(game);
}

// The server sends profiles from the web, and the player looks at his own.
void seeOwnProfile(Journey& game) {
    // Installed before the client goes to the lobby, so that the switches sent on the way there
    // are already rewritten. Only the one for user information is changed.
    game.server().controls().rewrite<SC_FUNCTION_METHOD>(
        [](SC_FUNCTION_METHOD& switches) { switches.Method_.at(toInt(FUNCTION_METHOD_TYPE::METHOD_USERINFO)) = 1; });
    game.reachLobby();
    game.tap("BTN_UserInfo_Detail");
    game.wait(1);
}

// The server asks for every line of the client's log.
void askForTheWebLog(Journey& game) {
    constexpr int kEveryLine = 3;
    practice::Server& server = game.server();
    // Must be in place before the client asks for this page, so it belongs in `prepare`. The reply
    // names the practice server's own port and web address, which keeps the client on the practice
    // servers.
    server.web().override("/CheckFunc/IsUpdateNow.php",
                          practice::WebReply::json(Json::object({{"result", server.gamePort()},
                                                                 {"gameserverip", "127.0.0.1"},
                                                                 {"webserverip", server.web().address()},
                                                                 {"nodeserverip", server.web().address()},
                                                                 {"logok", kEveryLine}})));
}

}  // namespace

// The hook runs after each frame and throws Struck once `struck` holds, which ends `play` in the
// middle of whatever step it was waiting in. Other exceptions, such as a JourneyFailure, pass
// through to the caller.
bool Outing::playUntil(Journey& game, const std::function<bool()>& struck) const {
    game.afterEachFrame = [&struck] {
        if (struck()) throw Struck{};
    };
    try {
        play(game);
    } catch (const Struck&) {
        // The hook refers to the caller's `struck`, and if left in place it would throw again in
        // the next frame, outside this try block. That is why it is emptied here as well as after
        // a full play.
        game.afterEachFrame = {};
        return true;
    }
    game.afterEachFrame = {};
    return false;
}

std::vector<Outing> loginOutings() {
    // The first login leaves the client something to come back with; the restart then puts it
    // before its first frame again.
    const auto comeBack = [](Journey& game) {
        game.reachLobby();
        game.restart();
    };
    const auto logInWithEmail = [](Journey& game) {
        typeLogin(game);
        awaitLogin(game);
    };
    const auto firstVisit = [](Journey& game) {
        game.reachLobby();
        game.wait(2);
    };
    // NewGuest has no `prepare`, so its play covers the client's very first frames, the
    // announcements included.
    return {{.name = "NewGuest", .options = {.announcements = true}, .play = firstVisit},
            {.name = "StoredLogin", .prepare = comeBack, .play = &Journey::reachLobby},
            {.name = "Email", .prepare = [](Journey& game) { registerAnn(game, true); }, .play = logInWithEmail},
            {.name = "Facebook", .prepare = reachLoginPanel, .play = signUpWithFacebook}};
}

std::vector<Outing> tableOutings() {
    std::vector<Outing> outings;
    for (const TestTable& table : builtTables()) {
        // One outing for each company that the table lists, so a table with two of them gives two.
        for (const Company company : table.companies) outings.push_back(tableOuting(table, company));
    }
    std::ranges::move(stackedTableOutings(), std::back_inserter(outings));
    return outings;
}

std::vector<Outing> accountOutings() {
    const auto confirmed = [](Journey& game) { registerAnn(game, true); };
    const auto unconfirmed = [](Journey& game) { registerAnn(game, false); };
    // Here reaching the panel is itself the play, whereas the outings below use it or registerAnn
    // as preparation.
    return {{.name = "EditionByCountry", .options = {.edition = CLIENT_TYPE::Pastrel}, .play = reachLoginPanel},
            {.name = "Sms", .options = {.edition = CLIENT_TYPE::ASIA}, .prepare = reachLoginPanel, .play = verifyBySms},
            {.name = "VerificationPage", .prepare = reachLoginPanel, .play = openVerificationPage},
            {.name = "PasswordReset", .prepare = confirmed, .play = askForPasswordReset},
            {.name = "ConfirmationMail", .prepare = unconfirmed, .play = askForAnotherMail},
            {.name = "AccountMove", .prepare = confirmed, .play = moveAccount},
            {.name = "Pictures", .prepare = &Journey::reachLobby, .play = seePictures},
            {.name = "LossLimit", .prepare = &Journey::reachLobby, .play = changeLossLimit}};
}

std::vector<Outing> signUpOutings() {
    const JourneyOptions onIPhone{
        .configure = [](AppSettings& settings) { settings.platform = RuntimePlatform::IPhone; }};
    // Only EmailSignUp has something to do outside the game; the others keep the default
    // `meanwhile`, which does nothing.
    return {{.name = "FacebookNameTaken", .prepare = takeMinjisName, .play = signUpWithFacebookAsAnother},
            {.name = "Google", .prepare = takeMinjisName, .play = signUpWithGoogle},
            {.name = "Apple", .options = onIPhone, .prepare = takeMinjisName, .play = signUpWithApple},
            {.name = "Zidado",
             .options = {.edition = CLIENT_TYPE::ZIDADO},
             .prepare = takeMinjisName,
             .play = signUpWithZidado},
            {.name = "EmailSignUp", .prepare = prepareSignUp, .play = signUpWithEmail, .meanwhile = confirmAtOnce},
            {.name = "SmsGuest",
             .options = {.edition = CLIENT_TYPE::ASIA},
             .prepare = reachLoginPanel,
             .play = verifyBySms}};
}

std::vector<Outing> webErrandOutings() {
    return {{.name = "PrivacyPolicy", .play = readPrivacyPolicy},
            {.name = "OwnProfile", .play = seeOwnProfile},
            {.name = "WebLog", .prepare = askForTheWebLog, .play = &Journey::reachLobby}};
}

// Uses EXPECT throughout, so that one run reports every balance that differs and not just the
// first.
void expectBackInTheGame(Journey& game, const std::string& account) {
    returnToLobby(game);
    // No record of a store purchase tells the gems that it brought (the finish tells chips, the second own information
    // tokens and ZelkPoint): the player sees them from the next login's own information on.
    if (const practice::Account& buyer = game.server().session().account();
        practice::creditedPurchases(game.server(), buyer.id) > 0 && user().Gem_ != buyer.gems) {
        // Logs in again only if a purchase was credited and the gems differ. Without a purchase a
        // difference is left to fail the comparison below.
        game.restart();
        game.reachLobby();
    }
    // Asked for anew, because the restart above may have brought another session.
    const practice::Account& kept = game.server().session().account();
    // No outing pays for more than one thing at a store: a second would have been paid for twice.
    EXPECT_LE(practice::creditedPurchases(game.server(), kept.id), 1);
    if (!account.empty()) EXPECT_EQ(kept.id, account);
    EXPECT_EQ(user().UserID_, kept.id);
    EXPECT_EQ(user().Chip_, kept.chips);
    EXPECT_EQ(user().Chip2_, kept.tokens);
    EXPECT_EQ(user().Gem_, kept.gems);
    EXPECT_EQ(user().ZelkPoint_, kept.zelkPoints);
    // The number on the bar may trail the balance: while it shows 900 of 1000 chips, this goes on
    // waiting.
    game.waitUntil([] { return user().REM_Chip_ == user().Chip_; }, "the top bar to show the balance");
}

// Must be called while a test runs, as current_test_info() is null otherwise. sample keeps the
// order of its source, so the numbers come out ascending, for instance 2, 5, 9 for three out of
// ten. If `brief` exceeds `count`, all are chosen.
std::vector<size_t> casesToTry(size_t count, int brief) {
    std::vector<size_t> all(count);
    std::iota(all.begin(), all.end(), 0);
    const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<size_t> chosen;
    // The test's name is mixed into the seed so that tests with equal counts need not pick the
    // same cases, while one test repeats its choice under the same seed.
    std::ranges::sample(all, std::back_inserter(chosen), Stress::amount(brief, static_cast<int>(count)),
                        engine::Random(Stress::seed() + std::hash<std::string_view>{}(test)));
    return chosen;
}

}  // namespace zelk::test
