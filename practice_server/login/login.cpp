/*
 * Answers the requests that make an account, log it in, rename it, change its password and finish
 * its identity check. installLogin() registers a handler on the server for each. The creation
 * requests share one path: onCreation() asks the Registry for an Outcome, copies it into the
 * reply, saves the store and then sends. They differ only in their record types and in the
 * Registry method they call. Logging in goes to the Registry too, while the remaining requests
 * work on the account of the session that sent them.
 */
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/language_type.h"
#include "login/protocol/account_records.h"
#include "net/send_functions_login.h"
#include "practice_server/login/registry.h"
#include "practice_server/profile/profiles.h"

// The requests that make an account, log it in and change it.
namespace zelk::practice {
namespace {

// The handler runs after this call has returned, so it keeps its own copy of create, and a
// reference to the server, which must outlive it. A refusal takes the same path: its result goes
// out with the id and password that the Outcome left empty.
template <class Request, class Reply, class Create>
void onCreation(Server& server, Create create) {
    server.on<Request>([&server, create](Session& session, const Request& request) {
        const Registry::Outcome outcome = create(server.domain<Registry>(), request);
        Reply reply;
        reply.Result_ = outcome.result;
        reply.UserID_ = outcome.id;
        reply.UserPW_ = outcome.password;
        // The client stores the login at once, so the account must outlast even a crash.
        server.store().save();
        session.send(reply);
    });
}

// IdField is a parameter of its own because the member may belong to a base of Request: Google and
// Apple pass ProviderCreation::ProviderID_, whose pointer type names the base.
template <class Request, class Reply, class IdField>
void onProviderCreation(Server& server, LOGIN_TYPE provider, IdField idField) {
    onCreation<Request, Reply>(server, [provider, idField](Registry& registry, const Request& request) {
        return registry.createWithProvider(provider, request.*idField, request.UserName_);
    });
}

void installCreation(Server& server) {
    onCreation<CS_REQ_CREATE_GUEST_NEW_249, SC_RST_CREATE_GUEST>(
        server, [](Registry& registry, const auto&) { return registry.createGuest(); });
    onCreation<CS_REQ_CREATE_EMAIL_NEW_249, SC_RST_CREATE_EMAIL>(server, [](Registry& registry, const auto& request) {
        return registry.createWithEmail(request.Email_, request.UserPW_, request.UserName_);
    });
    onProviderCreation<CS_REQ_CREATE_FACEBOOK_NEW_249, SC_RST_CREATE_FACEBOOK>(
        server, LOGIN_TYPE::FACEBOOK, &CS_REQ_CREATE_FACEBOOK_NEW_249::FacebookID_);
    onProviderCreation<CS_REQ_CREATE_GOOGLE_249, SC_RST_CREATE_GOOGLE>(server, LOGIN_TYPE::GOOGLE,
                                                                       &ProviderCreation::ProviderID_);
    onProviderCreation<CS_REQ_CREATE_APPLE_249, SC_RST_CREATE_APPLE>(server, LOGIN_TYPE::APPLE,
                                                                     &ProviderCreation::ProviderID_);
    onProviderCreation<CS_REQ_CREATE_ZIDADO, SC_RST_CREATE_ZIDADO>(server, LOGIN_TYPE::ZIDADO,
                                                                   &CS_REQ_CREATE_ZIDADO::ZidadoID_);
}

// The nickname changes only when both checks pass. The handler echoes the requested name either
// way, so Result_ alone tells the client whether it took effect.
RenameResult rename(Server& server, Account& account, const std::string& nickname) {
    if (nickname.empty()) return RenameResult::Refused;
    if (server.accounts().findByNickname(nickname)) return RenameResult::NicknameTaken;
    account.nickname = nickname;
    return RenameResult::Renamed;
}

// The old password has to match before the new one is set, and the store is saved before the reply
// is returned. A refusal leaves AfterPassword_ at its default, and a success leaves Result_ at its
// default.
SC_RST_CHANGE_PASSWORD changePassword(Server& server, Account& account, const CS_REQ_CHANGE_PASSWORD& request) {
    if (request.AfterPassword_.empty() || !account.hasPassword(request.BeforePassword_)) {
        return {.Result_ = PasswordChangeResult::Refused};
    }
    account.setPassword(request.AfterPassword_);
    server.store().save();
    return {.AfterPassword_ = request.AfterPassword_};
}

}  // namespace

void installLogin(Server& server) {
    installCreation(server);
    server.on<CS_REQ_LOGIN>([&server](Session& session, const CS_REQ_LOGIN& request) {
        // Set before the login is tried, so it is updated even when the login is refused.
        session.readsKorean = server.web().languageOf(request.UDID_) == toInt(LANGUAGE_TYPE::KOREAN);
        session.send(
            SC_RST_LOGIN{.Result_ = server.domain<Registry>().logIn(session, request.UserID_, request.Password_)});
    });
    server.on<CS_REQ_CHANGE_NAME>([&server](Session& session, const CS_REQ_CHANGE_NAME& request) {
        session.send(
            SC_RST_CHANGE_NAME{.Result_ = rename(server, session.account(), request.Name_), .Name_ = request.Name_});
    });
    server.on<CS_REQ_CHANGE_PASSWORD>([&server](Session& session, const CS_REQ_CHANGE_PASSWORD& request) {
        session.send(changePassword(server, session.account(), request));
    });
    server.on<CS_REQ_FINISH_AUTH>([&server](Session& session) {
        profileOf(server, session.account()).verifiedUnix = server.unixSeconds();
        session.send(SC_RST_FINISH_AUTH{.AuthUnixTime_ = server.unixSeconds()});
    });
}

}  // namespace zelk::practice
