#pragma once

#include <map>
#include <string>

#include "foundation/enums/login_type.h"
#include "login/protocol/login_records.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

// What decides whether an account may log in, besides its password.
struct Registration {
    // The player's id with Facebook, Google, Apple or Zidado.
    std::string providerId;
    bool awaitsConfirmation = false;
    bool moved = false;
};
BOOST_DESCRIBE_STRUCT(Registration, (), (providerId, awaitsConfirmation, moved))

// Makes accounts and lets them in.
class Registry {
public:
    struct Outcome {
        CreationResult result = CreationResult::Created;
        std::string id;
        std::string password;
    };

    explicit Registry(Server& server);

    Outcome createGuest();
    // The address is the id. It has to be confirmed by a mailed link.
    Outcome createWithEmail(const std::string& address, const std::string& password, const std::string& nickname);
    // A player who comes back gets the same account, with a new password, whatever the nickname.
    Outcome createWithProvider(LOGIN_TYPE provider, const std::string& providerId, const std::string& nickname);

    // Closes the account, and returns a new one that has its name, money and profile, but no password yet.
    Account& moveAway(Account& old);

    LoginResult logIn(Session& session, const std::string& id, const std::string& password);

    Registration& registrationOf(const Account& account) { return registrations_[account.id]; }
    void mailConfirmation(const Account& account);
    // Sets a password of the server's own, and returns it.
    std::string issuePassword(Account& account);

private:
    Account& open(const std::string& id, const std::string& nickname, LOGIN_TYPE route);
    Account* findWithProvider(LOGIN_TYPE provider, const std::string& providerId);
    int freeNumber();

    Server& server_;
    std::map<std::string, Registration>& registrations_;
};

}  // namespace zelk::practice
