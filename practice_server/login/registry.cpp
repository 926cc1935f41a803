/*
 * Creates accounts for guests, e-mail addresses and outside providers, and decides who may log in.
 * Every new account goes through open(), which also gives it a profile and a fresh Registration;
 * the creating method then sets the password. Registrations sit in the server's store under the
 * account id, and logIn() consults them once the password has matched. No method here saves the
 * store, so a caller that needs a change to last must do it.
 */
#include "practice_server/login/registry.h"

#include "foundation/portraits.h"
#include "platform/crypto.h"
#include "practice_server/login/account_policy.h"
#include "practice_server/login/outbox.h"
#include "practice_server/profile/profiles.h"

namespace zelk::practice {
namespace {

constexpr int kFirstNumber = 1001;
// Twelve hex digits, the longest that the login form takes.
constexpr size_t kPasswordBytes = 6;
constexpr int32_t kKorea = 119;

std::string idFor(int number) {
    return fmt::format("player{}", number);
}

std::string guestNameFor(int number) {
    return fmt::format("Guest{}", number);
}

}  // namespace

Registry::Registry(Server& server)
    : server_(server), registrations_(server.store().section<std::map<std::string, Registration>>("registrations")) {}

Registry::Outcome Registry::createGuest() {
    const int number = freeNumber();
    Account& account = open(idFor(number), guestNameFor(number), LOGIN_TYPE::GUEST);
    return {.id = account.id, .password = issuePassword(account)};
}

Registry::Outcome Registry::createWithEmail(const std::string& address, const std::string& password,
                                            const std::string& nickname) {
    if (address.empty() || password.empty() || nickname.empty()) return {CreationResult::OtherError};
    if (server_.accounts().find(address)) return {CreationResult::AlreadySignedUp};
    if (server_.accounts().findByNickname(nickname)) return {CreationResult::NicknameTaken};

    Account& account = open(address, nickname, LOGIN_TYPE::EMAIL);
    account.setPassword(password);
    // The account exists either way, but while the flag is set logIn() answers EmailUnconfirmed,
    // even to the right password.
    if (server_.domain<AccountPolicy>().confirmsAddresses) {
        registrationOf(account).awaitsConfirmation = true;
        mailConfirmation(account);
    }
    return {.id = address, .password = password};
}

Registry::Outcome Registry::createWithProvider(LOGIN_TYPE provider, const std::string& providerId,
                                               const std::string& nickname) {
    // An empty provider id must not reach the search, because registrations made by other routes
    // hold an empty one too.
    if (providerId.empty() || nickname.empty()) return {CreationResult::OtherError};
    Account* account = findWithProvider(provider, providerId);
    if (!account) {
        if (server_.accounts().findByNickname(nickname)) return {CreationResult::NicknameTaken};
        account = &open(idFor(freeNumber()), nickname, provider);
        registrationOf(*account).providerId = providerId;
    }
    return {.id = account->id, .password = issuePassword(*account)};
}

// The provider id is moved rather than copied, so that findWithProvider() leads to the new account
// from then on. The copied profile matters for this as well: it replaces the EMAIL login type set
// by open() with the old one, which that search compares.
Account& Registry::moveAway(Account& old) {
    const std::string id = fmt::format("moved{}@zelk.test", registrations_.size());
    Account& moved = open(id, old.nickname, LOGIN_TYPE::EMAIL);
    moved = old;
    // The assignment above copied the old id as well. It must be put back before registrationOf(),
    // which looks records up by id and would otherwise change the old account's.
    moved.id = id;
    profileOf(server_, moved) = profileOf(server_, old);
    registrationOf(moved).providerId = std::exchange(registrationOf(old).providerId, {});
    registrationOf(old).moved = true;
    return moved;
}

// The password is checked before the registration, so that only someone who knows it learns that
// the account has moved or awaits confirmation.
LoginResult Registry::logIn(Session& session, const std::string& id, const std::string& password) {
    Account* account = server_.accounts().find(id);
    if (!account) return LoginResult::NoSuchId;
    if (!account->hasPassword(password)) return LoginResult::WrongPassword;
    if (registrationOf(*account).moved) return LoginResult::AccountMoved;
    if (registrationOf(*account).awaitsConfirmation) return LoginResult::EmailUnconfirmed;

    // An account plays on one device at a time.
    const Ref<Session> earlier = server_.sessionOf(*account);
    // Logging in again on the same session must not close that session.
    if (earlier && earlier.get() != &session) earlier->close();
    session.logIn(*account);
    return LoginResult::Success;
}

void Registry::mailConfirmation(const Account& account) {
    // The callback holds the account by reference, so the account has to stay in place for as long
    // as the link can be opened.
    server_.domain<Outbox>().sendLink("open this link to confirm your e-mail address", [this, &account] {
        registrationOf(account).awaitsConfirmation = false;
        return WebReply::page("Zelk Casino", "<p>이메일 인증이 끝났습니다.</p><p>Your address is confirmed.</p>");
    });
}

std::string Registry::issuePassword(Account& account) {
    std::string password = platform::hexEncode(platform::randomBytes(kPasswordBytes));
    account.setPassword(password);
    return password;
}

Account& Registry::open(const std::string& id, const std::string& nickname, LOGIN_TYPE route) {
    Account& account = server_.accounts().create(id, nickname);
    // Whoever gets this far has passed the identity check, or was let off it.
    profileOf(server_, account) = {
        .loginType = route,
        .nation = kKorea,
        .photo = static_cast<uint8_t>(portraits::kFirstAvatar + registrations_.size() % portraits::kAvatarCount),
        .verifiedUnix = server_.unixSeconds()};
    // Replaces whatever an earlier record under this id held. It comes after the photo is chosen,
    // so the first account counts zero registrations and gets kFirstAvatar.
    registrationOf(account) = {};
    return account;
}

// Registrations are keyed by account id, so this searches them all. Two providers may use the same
// id for different players, which is why the login type must match too.
Account* Registry::findWithProvider(LOGIN_TYPE provider, const std::string& providerId) {
    for (const auto& [id, registration] : registrations_) {
        if (registration.providerId != providerId) continue;
        Account* account = server_.accounts().find(id);
        if (account && profileOf(server_, *account).loginType == provider) return account;
    }
    return nullptr;
}

// A number is free only if both names made from it are. With the id player1001 and the nickname
// Guest1002 in use, the result is 1003.
int Registry::freeNumber() {
    Accounts& accounts = server_.accounts();
    int number = kFirstNumber;
    while (accounts.find(idFor(number)) || accounts.findByNickname(guestNameFor(number))) ++number;
    return number;
}

}  // namespace zelk::practice
