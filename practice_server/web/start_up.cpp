/*
 * Answers a client's first web requests: server addresses, version, country, table display,
 * loading tips, log lines and the store page. installStartUp registers a handler for each path;
 * the fixed replies are built once there, while the addresses and the tips are worked out at each
 * request. The address handler keeps a reference to the server, which must outlive it.
 */
#include <array>

#include "engine/core/log.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/node_e_show_table_type.h"
#include "practice_server/core/server.h"

// The endpoints that a client asks on its way to the game connection.
namespace zelk::practice {
namespace {

// Above every level at which a client posts its log lines.
constexpr int kWebLogOff = 4;

struct Tip {
    const char* korean;
    const char* english;
};

// Each tip carries both languages, and the array's size follows the entries, so adding one needs
// no other change.
constexpr std::array kTips{
    Tip{"바카라에서는 합이 9에 가까운 쪽이 이깁니다.", "In Baccarat, the hand closest to nine wins."},
    Tip{"블랙잭에서 에이스는 1 또는 11로 계산됩니다.", "In Blackjack, an ace counts as one or as eleven."},
    Tip{"바둑이는 무늬와 숫자가 모두 다른 낮은 패가 이깁니다.",
        "In Badugi, the lowest four cards of different suits win."},
    Tip{"칩이 부족하면 무료 충전을 받을 수 있습니다.", "Out of chips? A free refill is waiting for you."},
    Tip{"은행에 맡긴 칩은 테이블에서 잃지 않습니다.", "Chips in the bank are safe from the tables."},
    Tip{"매일 접속하고 출석 보상을 받으세요.", "Come back every day for your attendance reward."},
};

WebReply serverAddresses(Server& server) {
    // The result member carries the game port, not a status code.
    return WebReply::json(Json::object({{"result", server.gamePort()},
                                        {"gameserverip", "127.0.0.1"},
                                        {"webserverip", server.web().address()},
                                        {"nodeserverip", server.web().address()},
                                        {"logok", kWebLogOff}}));
}

// The caller passes a running count that starts at the seed, so the same seed gives the same order
// of tips.
WebReply tip(const WebRequest& request, size_t index) {
    // The remainder keeps any count in range: with six tips, index 8 gives 8 % 6 = 2, the Badugi
    // tip.
    const Tip& chosen = kTips[index % kTips.size()];
    // Any language number but Korean's gets the English text.
    const bool korean = request.number("LanType") == toInt(LANGUAGE_TYPE::KOREAN);
    return WebReply::json(Json::object({{"Message", korean ? chosen.korean : chosen.english}}));
}

void answerAlways(WebServer& web, std::string path, Json::Object members) {
    web.on(std::move(path),
           [reply = WebReply::json(Json::object(std::move(members)))](const WebRequest&) { return reply; });
}

}  // namespace

void installStartUp(Server& server) {
    WebServer& web = server.web();
    web.on("/CheckFunc/IsUpdateNow.php", [&server](const WebRequest&) { return serverAddresses(server); });
    answerAlways(web, "/sp_api/check_country", {{"Result_", 0}, {"NeedUse_", 0}, {"ClientType_", 0}});
    // The address is read now, not at the request, so it must be final by the time this runs.
    answerAlways(web, "/CheckFunc/Select_Version.php", {{"result", 0}, {"url", web.address() + "/store"}});
    answerAlways(web, "/sp_api/req_tableinfo",
                 {{"Result_", 0}, {"ShowType_", toInt(NODE_E_SHOW_TABLE_TYPE::ESTT_SHOW_CATEGORY_WITH_PLAYERCOUNT)}});
    answerAlways(web, "/070_AdminFunc/IsAAADmin.php", {{"Level", 0}});

    // In turn, so that a loading screen does not draw on the chance that deals the cards.
    web.on("/CheckFunc/Select_Tip.php", [next = std::make_shared<size_t>(server.options().seed)](
                                            const WebRequest& request) { return tip(request, (*next)++); });
    web.on("/003_Log/Make_Log.php", [](const WebRequest& request) {
        log::debug("Practice server: client log: {}", request.field("LOG"));
        return WebReply{};
    });
    web.on("/store", [](const WebRequest&) {
        return WebReply::page("Zelk Casino",
                              "<p>최신 버전을 사용하고 있습니다.</p><p>You have the latest version.</p>");
    });
}

}  // namespace zelk::practice
