#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "practice_server/core/server.h"

namespace zelk::test {

// A new player at the login panel, who has agreed to the terms.
class LoginJourney : public Journey {
public:
    static constexpr const char* kEmail = "ann@zelk.test";
    static constexpr const char* kPassword = "Tulip4711";

    explicit LoginJourney(JourneyOptions options = {});

    static UserInfoManager& user() { return UserInfoManager::Instance(); }

    // Waits for the message box, and answers it with OK.
    void confirm(std::string_view message);
    void confirm(STRING_NUMBER message) { confirm(tr(message)); }
    void expectLobby();
    void logOut();

    // Makes a confirmed account on the server.
    void registerAnn();
    void logInWithEmail(std::string_view password = kPassword);
    void fillAccountForm(std::string_view email, std::string_view password, std::string_view again,
                         std::string_view nickname);
    void signInWith(std::string_view button);
    void enterCode(std::string_view code);

    // The link or code that the server sent last.
    std::string lastMessage();
    // As a browser outside the game would; returns the page.
    std::string visit(const std::string& url);

    // Looks through the data folder, the server's too, the addresses opened, the log and the web log.
    void expectNowhereReadable(const std::string& secret);

private:
    std::string log_;
    log::Listener listener_{[this](log::Level, std::string_view line) { log_ += line; }};
};

}  // namespace zelk::test
