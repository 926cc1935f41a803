/*
 * Plays the player's part at the login panel: it taps and types by widget name, then waits for a
 * widget, a message box or the state in user(). The constructor leaves the journey at the login
 * routes with the terms agreed to, and the other steps go on from there. Steps on the server's
 * side act on its data directly, without a request from the client.
 */
#include "journeys/login_fixture.h"

#include "foundation/app_signals.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "practice_server/login/outbox.h"
#include "practice_server/login/registry.h"

namespace zelk::test {
namespace {

Routine fetch(std::string url, std::string* page) {
    const auto response = co_await http::get(url);
    *page = response.body;
}

}  // namespace

LoginJourney::LoginJourney(JourneyOptions options) : Journey(std::move(options)) {
    tap("BTN_Skip");
    expect("BTN_Email_");
    user().Set_Terms_Service(1);
}

void LoginJourney::confirm(std::string_view message) {
    // The box must hold exactly these words before OK is tapped, so a box with another message is
    // left open and the wait goes on.
    waitUntil([&] { return sees("Panel_Popup_/BTN_OK") && text("Panel_Popup_/Label_Message_") == message; }, message);
    tap("Panel_Popup_/BTN_OK");
}

void LoginJourney::expectLobby() {
    waitUntil([] { return user().LoginSucceed_; }, "the login");
    reachLobby();
}

void LoginJourney::logOut() {
    appSignals().logOutRequested.emit();
    expect("BTN_Email_");
}

void LoginJourney::registerAnn() {
    auto& registry = server().domain<practice::Registry>();
    registry.createWithEmail(kEmail, kPassword, "Ann");
    // The account has to exist by now, as the result of find is dereferenced unchecked.
    registry.registrationOf(*server().accounts().find(kEmail)).awaitsConfirmation = false;
}

void LoginJourney::logInWithEmail(std::string_view password) {
    if (!sees("Input_Email_")) tap("BTN_Email_");
    // The spaces around the address must be dropped on the way, or the login would not match the
    // account.
    type("Input_Email_", fmt::format(" {} ", kEmail));
    type("Input_PW_", password);
    tap("BTN_Login_Email");
}

void LoginJourney::fillAccountForm(std::string_view email, std::string_view password, std::string_view again,
                                   std::string_view nickname) {
    type("Input_NewEmail", email);
    type("Input_NewPW", password);
    type("Input_NewPWAgain", again);
    type("Input_NewNick", nickname);
}

void LoginJourney::signInWith(std::string_view button) {
    tap(button);
    tap("BTN_Account_0");
    expect("Panel_Nickname_");
}

void LoginJourney::enterCode(std::string_view code) {
    // A code of "4711" taps BTN_Number_4, 7, 1 and 1, then BTN_Next.
    for (const char digit : code) tap(fmt::format("BTN_Number_{}", digit));
    tap("BTN_Next");
}

std::string LoginJourney::lastMessage() {
    const auto& sent = server().domain<practice::Outbox>().sent();
    return sent.empty() ? std::string() : sent.back().content;
}

std::string LoginJourney::visit(const std::string& url) {
    std::string page;
    const RoutineHandle request = engine::startRoutine(user(), fetch(url, &page));
    // The routine writes into the local page, so it must have ended before this method returns.
    waitUntil([&] { return !request.running(); }, "the page");
    return page;
}

void LoginJourney::expectNowhereReadable(const std::string& secret) {
    // An empty secret would fail here, since every text contains the empty string.
    const auto hidden = testing::Not(testing::HasSubstr(secret));
    // Both sides save first, so that what they still hold in memory is in the files searched.
    platform::preferences().save();
    server().store().save();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
        if (entry.is_regular_file()) EXPECT_THAT(platform::readFile(entry.path()).value(), hidden) << entry.path();
    }
    EXPECT_THAT(log_, hidden);
    EXPECT_THAT(platform::device().openedUrls(), testing::Each(hidden));
    // A field that is not in the body came in the address.
    for (const auto& request : server().web().received("/")) {
        const bool isMoveRequest = request.path.ends_with("proc_Move_Request.php");
        if (isMoveRequest && request.body.find(secret) != std::string::npos) continue;
        for (const auto& [name, value] : request.fields) EXPECT_THAT(value, hidden) << request.path << " " << name;
    }
}

}  // namespace zelk::test
