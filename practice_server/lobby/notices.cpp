/*
 * Greets a player with one notice in their language and announces a one-minute reckoning at the
 * end of each game day. The greeting answers a request, while the reckoning runs on server timers
 * that set each other in turn. Both are installed only if the server's options allow
 * announcements.
 */
#include "lobby/notices/notice_records.h"
#include "lobby/protocol/lobby_records.h"
#include "practice_server/core/server.h"
#include "practice_server/lobby/game_day.h"

namespace zelk::practice {
namespace {

constexpr double kReckoningSeconds = 60;

SC_NOTICE_LIST_NEW noticesOfTheDay(const std::string& webAddress, bool korean) {
    // The count has to match the filled entries of Notices_: a second notice needs both.
    SC_NOTICE_LIST_NEW list{.NoticeCount_ = 1};
    NOTICE_INFO_NEW& welcome = list.Notices_[0];
    welcome.NotiSeq_ = 1;
    welcome.NoticeType_ = NOTICE_TYPE::TEXT;
    welcome.Message_ = korean ? "연습 서버에 오신 것을 환영합니다!\n"
                                "상대는 모두 로봇이고, 칩은 게임용입니다.\n"
                                "설정과 도움말은 메뉴에 있습니다."
                              : "Welcome to the practice server!\n"
                                "Your opponents are robots, and the chips are just for fun.\n"
                                "Settings and help are in the menu.";
    welcome.LinkURL_ = webAddress + (korean ? "/board/k" : "/board/e");
    welcome.Panel_Index_ = PANEL_INDEX::MENU;
    return list;
}

// Just two broadcasts, a minute apart; nothing here stops play. The next wait is worked out afresh
// from the clock after the end message, so the extra minute does not add up from day to day.
void reckonAtMidnight(Server& server) {
    server.timers().after(server, static_cast<double>(secondsLeftInGameDay(server.unixSeconds())), [&server] {
        server.broadcast(SC_START_MAINTENANCE{});
        server.timers().after(server, kReckoningSeconds, [&server] {
            server.broadcast(SC_END_MAINTENANCE{});
            reckonAtMidnight(server);
        });
    });
}

}  // namespace

void installNotices(Server& server) {
    if (!server.options().announces) return;
    server.on<CS_REQ_WELCOME_MESSAGE>([&server](Session& session, const CS_REQ_WELCOME_MESSAGE& request) {
        // Kept on the session for later use; a language other than Korean counts as English.
        session.readsKorean = request.LanType_ == LANGUAGE_TYPE::KOREAN;
        session.send(noticesOfTheDay(server.web().address(), request.LanType_ == LANGUAGE_TYPE::KOREAN));
    });
    reckonAtMidnight(server);
}

}  // namespace zelk::practice
