/*
 * Serves the house rules, the community page and the notice board in Korean and English, and
 * answers the client's requests for their addresses. A reply carries the web server's address plus
 * a path registered in the same function, so path and reply have to change together. The welcome
 * notice in notices.cpp links to the board as well.
 */
#include "lobby/protocol/lobby_records.h"
#include "net/web/web_view_manager.h"
#include "practice_server/core/server.h"

namespace zelk::practice {
namespace {

// Title first, then the body as HTML. The Korean text is passed before the English one when the
// pages are registered.
constexpr std::pair<std::string_view, std::string_view> kTermsKorean{
    "운영 정책",
    "<ul><li>칩, 토큰, 젬은 게임용이며 현금으로 바꿀 수 없습니다.</li><li>게임 머니나 계정을 사고팔 수 없습니다.</li>"
    "<li>짜고 치기와 욕설은 금지됩니다.</li></ul>"};
constexpr std::pair<std::string_view, std::string_view> kTermsEnglish{
    "House rules",
    "<ul><li>Chips, tokens and gems are for play. They cannot be exchanged for money.</li>"
    "<li>Do not buy or sell game money or accounts.</li><li>Do not collude, and be kind in chat.</li></ul>"};

constexpr std::pair<std::string_view, std::string_view> kCommunityKorean{
    "커뮤니티", "<p>실제 서버에서는 이용자 커뮤니티가 열립니다. 연습 서버에서는 로봇이 함께합니다.</p>"};
constexpr std::pair<std::string_view, std::string_view> kCommunityEnglish{
    "Community", "<p>On a real server this is where players meet. Here, your company at the tables is robots.</p>"};

// The client adds its edition and language to the board's address: "k-e" is a Korean edition played in English.
WebReply noticeBoard(const WebRequest& request) {
    // The last letter is the language, so "/board/k" and "/board/e-k" give Korean, while
    // "/board/k-e" and a bare "/board/" give English.
    if (request.path.ends_with('k')) {
        // The one minute named in the Korean text is kReckoningSeconds in notices.cpp; change them
        // together.
        return WebReply::page(
            "공지사항",
            "<h2>연습 서버에 오신 것을 환영합니다</h2><p>모든 기록은 이 컴퓨터에만 저장됩니다.</p>"
            "<h2>일일 집계</h2><p>매일 자정(한국 시간)에 1분 동안 집계합니다. 게임은 계속할 수 있습니다.</p>");
    }
    return WebReply::page(
        "Notices",
        "<h2>Welcome to the practice server</h2><p>All you do here stays on this computer.</p>"
        "<h2>Daily results</h2><p>They are tallied at midnight, Korean time. You can keep playing.</p>");
}

}  // namespace

// The operator's pages, and the replies that name them.
void installPages(Server& server) {
    WebServer& web = server.web();
    web.on("/terms", [](const WebRequest& request) { return WebReply::page(request, kTermsKorean, kTermsEnglish); });
    web.on("/community",
           [](const WebRequest& request) { return WebReply::page(request, kCommunityKorean, kCommunityEnglish); });
    web.on("/board/", noticeBoard);

    // The address is read when the request comes, not at installation. The captured reference is
    // to the server's own WebServer, so it stays good after this function returns.
    server.on<CS_REQ_PERSONAL_POLICY_INFO>([&web](Session& session) {
        SC_RST_PERSONAL_POLICY_INFO reply;
        reply.Result_ = 1;
        reply.Url_ = web.address() + "/terms";
        session.send(reply);
    });
    server.on<CS_REQ_SOCIAL_INFO>([&web](Session& session) {
        SC_RST_SOCIAL_INFO reply;
        reply.Result_ = 1;
        reply.Url_ = web.address() + "/community";
        session.send(reply);
    });
    server.on<CS_REQ_WEB_VIEW>([&web](Session& session) {
        SC_RST_WEB_VIEW reply;
        reply.IsUse_ = 1;
        // The closing slash matters: the client appends its edition and language directly.
        reply.Url_ = web.address() + "/board/";
        session.send(reply);
    });
}

}  // namespace zelk::practice
