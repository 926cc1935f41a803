/*
 * Answers the client's web requests about accounts: password reset, repeated confirmation mail,
 * policy texts and the move to a sibling app. Accounts come from the server, while passwords,
 * confirmation and moves go through Registry, and password reset links through Outbox. The
 * offersMove switch in AccountPolicy ties the move pages together: one page flips it, one reports
 * it, and the move itself checks it again.
 */
#include "foundation/enums/enum_numbers.h"
#include "login/app_move/app_move_manager.h"
#include "platform/json_record.h"
#include "practice_server/login/account_policy.h"
#include "practice_server/login/outbox.h"
#include "practice_server/login/registry.h"
#include "practice_server/profile/profiles.h"

// The web side of an account: its mails, the terms and the privacy policy, and the move to a sibling app.
namespace zelk::practice {
namespace {

// For both mail requests 0 means done and 1 means refused.
WebReply result(int number) {
    return WebReply::json(Json::object({{"Result", number}}));
}

// The password changes only when the link is opened, so nobody can lock another player out.
WebReply mailPasswordReset(Server& server, const WebRequest& request) {
    Account* account = server.accounts().find(request.args["Email"].toText());
    if (!account) return result(1);
    // Nothing is issued yet: the callback makes the password when the link is opened and shows it
    // on that page. It holds a plain pointer, so the account has to stay at the same place until
    // then.
    server.domain<Outbox>().sendLink("open this link for a new password", [&server, account] {
        const std::string password = server.domain<Registry>().issuePassword(*account);
        return WebReply::page("Zelk Casino",
                              fmt::format("<p>새 비밀번호 · Your new password</p><h2>{}</h2>", password));
    });
    return result(0);
}

WebReply mailConfirmationAgain(Server& server, const WebRequest& request) {
    Registry& registry = server.domain<Registry>();
    const Account* account = server.accounts().find(request.field("Email"));
    // The null test has to come first, since registrationOf takes the account by reference. An
    // unknown address and one that is already confirmed get the same answer.
    if (!account || !registry.registrationOf(*account).awaitsConfirmation) return result(1);
    registry.mailConfirmation(*account);
    return result(0);
}

// Both texts go along with the request, Korean first, as in pages.cpp. They state what the server
// stores, so a change to that storage needs a change here.
WebReply privacyPolicy(const WebRequest& request) {
    return WebReply::page(request,
                          {"개인정보 처리방침",
                           "<p>연습 서버는 계정과 닉네임, 게임 기록을 이 컴퓨터에만 저장합니다. 비밀번호는 읽을 수 "
                           "없는 형태로 보관하며, 칩에는 현금 가치가 없습니다.</p>"},
                          {"Privacy Policy",
                           "<p>The practice server keeps your account, nickname and play on this computer alone. Your "
                           "password is stored in a form that cannot be read, and chips have no cash value.</p>"});
}

WebReply termsOfService(const WebRequest& request) {
    return WebReply::page(
        request,
        {"서비스 이용약관",
         "<h2>게임 머니</h2><p>칩, 토큰, 젬은 게임 안에서만 쓰이며 현금이나 재화로 바꿀 수 없습니다.</p>"
         "<h2>계정</h2><p>계정은 본인만 사용할 수 있으며, 사고팔거나 빌려줄 수 없습니다.</p>"
         "<h2>공정한 게임</h2><p>짜고 치기, 프로그램을 이용한 게임, 욕설은 이용 제한 사유가 됩니다.</p>"},
        {"Terms of Service",
         "<h2>Game money</h2><p>Chips, tokens and gems are used in the game alone. They cannot be "
         "exchanged for money or goods.</p>"
         "<h2>Your account</h2><p>An account is for its owner alone: it is not sold, bought or lent.</p>"
         "<h2>Fair play</h2><p>Collusion, playing by program and abuse in chat lead to limits on the "
         "account.</p>"});
}

// The offer is sent even while it is switched off; IsUse tells the client whether it stands.
WebReply moveOffer(Server& server) {
    const std::string& address = server.web().address();
    return WebReply::json(platform::toJson(CAppMove_Ing{.IsUse = server.domain<AccountPolicy>().offersMove,
                                                        .Url = address + "/store",
                                                        .PhotoUrl = address + "/app_move/offer.png",
                                                        .ToClientType = toInt(CLIENT_TYPE::Vorrik),
                                                        .Count = 0}));
}

// The sibling app is played on this server too: the new login is a copy of the account.
CAppMove_Req_Response moveAccount(Server& server, const WebRequest& request) {
    // Checked here as well as in moveOffer, because a client may still hold an offer that has
    // since been switched off. The refusals fill just the first member of the response, the
    // result.
    if (!server.domain<AccountPolicy>().offersMove) return {AppMoveResult::NotOffered};
    Account* old = server.accounts().find(request.field("UserID"));
    if (!old || !old->hasPassword(request.field("PW"))) return {AppMoveResult::NoSuchAccount};
    Registry& registry = server.domain<Registry>();
    // Comes after the password check, so only the account's owner learns that it has moved. It
    // also keeps a second request from making a second copy.
    if (registry.registrationOf(*old).moved) return {AppMoveResult::AlreadyOver};

    // Read before moveAway, so that nothing done to the old account there can change the route.
    const LOGIN_TYPE route = profileOf(server, *old).loginType;
    Account& moved = registry.moveAway(*old);
    // Result is not named here and keeps its default. The new login gets a password of its own,
    // which the client receives in plain text. Google stays the route for a Google player; the
    // other routes become e-mail.
    return {.BeforeUserID = old->id,
            .NewUserID = moved.id,
            .Password = registry.issuePassword(moved),
            .LoginType = route == LOGIN_TYPE::GOOGLE ? route : LOGIN_TYPE::EMAIL};
}

WebReply switchMoveOffer(Server& server) {
    // The reference matters: a copy would flip and leave the policy as it was. Each visit reverses
    // the last, so opening the page twice changes nothing.
    bool& offered = server.domain<AccountPolicy>().offersMove;
    offered = !offered;
    return WebReply::page("Zelk Casino",
                          offered ? "<p>The lobby now offers the move.</p>" : "<p>The move is no longer offered.</p>");
}

}  // namespace

void installAccountPages(Server& server) {
    WebServer& web = server.web();
    // The path has to match what the client asks for letter by letter, its odd spelling included.
    // std::bind_front stores copies of its arguments, so std::ref is needed to pass on the one
    // running server.
    web.on("/067_ResetPasswrod/ReqChangePassword_Enc.php", std::bind_front(mailPasswordReset, std::ref(server)));
    web.on("/068_Email_Auth_Request/Req_EmailAgain.php", std::bind_front(mailConfirmationAgain, std::ref(server)));
    web.on("/policy/personal_information.html", privacyPolicy);
    web.on("/policy/terms_of_service.html", termsOfService);
    web.on("/072_App_Move/proc_Move_Ing.php", [&server](const WebRequest&) { return moveOffer(server); });
    web.on("/072_App_Move/proc_Move_Request.php", [&server](const WebRequest& request) {
        return WebReply::json(platform::toJson(moveAccount(server, request)));
    });
    web.on("/practice/app-move", [&server](const WebRequest&) { return switchMoveOffer(server); });
}

}  // namespace zelk::practice
