// The event pages of the lobby, their pictures, the operator's event page that opens after login, the reward-point
// page and the smaller campaigns. docs/events.md gives the pages.

#include "practice_server/events/event_pages.h"

#include <fmt/format.h>

#include <string>

#include "events/protocol/bonus_notice_records.h"
#include "events/protocol/campaign_records.h"
#include "lobby/etc/etc_records.h"
#include "net/web/web_view_manager.h"
#include "platform/url.h"
#include "practice_server/web/painter.h"

namespace zelk::practice {
namespace {

// Serves the lobby's event content in two halves: message handlers tell a client which pages,
// addresses and points there are, and web handlers paint the pictures and write the HTML behind
// those addresses. The path constants are used by both halves, so changing one moves the address
// sent and the handler that answers it together. The switches, the campaign entries and the login
// counts live in the EventPages domain object, which handlers look up again on each request, so a
// switch flipped later still takes effect. The switches govern what the messages announce; the web
// handlers answer either way.
constexpr std::string_view kFolder = "img/event/pages";
constexpr std::string_view kWebViewPath = "/event/web/";
constexpr std::string_view kRewardPointPath = "/event/reward_point";
// One fixed figure for all players. The reply to the client and the web page both read it, so the
// two cannot disagree.
constexpr int64_t kRewardPoints = 1'200;
constexpr std::string_view kCampaignPath = "/event/apply";
constexpr std::string_view kCampaignIcon = "/img/event/apply/icon.png";
// Sent to the client and compared again when the campaign page is opened, so after a change here,
// links that carry the earlier number are told that the event cannot be entered.
constexpr int32_t kCampaignSeq = 21;
// The numbers of the web server's language files: 1 Korean, any other English.
constexpr std::string_view kKoreanSuffix = "_1";
// Has to agree with kKoreanSuffix: the operator's page builds "11_1.png" from this number, and
// eventPicture recognises Korean by the "_1" before the extension.
constexpr int kKoreanLanguage = 1;
constexpr int kEnglishLanguage = 2;

// The link value goes to the client as it is, and 3 is the one that also makes eventPages add a
// web address. The Korean and English texts are for the pictures; the list itself carries the
// English title alone. The views point at string literals, so the table owns no text.
struct Page {
    int32_t number;
    uint8_t link;
    uint8_t window;
    std::string_view korean, english;
    std::string_view koreanLine, englishLine;
};

// The quest week leads to its picture and from there to the quests; the festival straight to the quest tab; the
// lucky draw to its web page.
constexpr Page kPages[] = {
    {11, 1, 3, "퀘스트 위크", "Quest Week", "퀘스트를 깨고 보상 두 배!", "Double rewards for every quest!"},
    {12, 2, 3, "주말 바카라 축제", "Weekend Baccarat Festival", "지금 퀘스트에 도전하세요", "Take on the quests now"},
    {13, 3, 0, "행운의 추첨", "Lucky Draw", "매주 금요일 당첨자 발표", "Winners every Friday"},
};

// Gives null for a number that is not in the table. That includes 0, which is what atoi returns
// for a name without leading digits.
const Page* pageNumbered(int number) {
    for (const Page& page : kPages) {
        if (page.number == number) return &page;
    }
    return nullptr;
}

SC_RST_EVENT_PAGE eventPages(const std::string& webAddress) {
    SC_RST_EVENT_PAGE list;
    list.FolderName_ = std::string(kFolder);
    for (const Page& page : kPages) {
        // Count_ is the index of the next free entry and, after the loop, the number of entries
        // sent. Data_ needs room for every row of kPages.
        EVENT_PAGE_DATA& entry = list.Data_[list.Count_++];
        entry.NoticeSeq_ = page.number;
        entry.Title_ = std::string(page.english);
        entry.LinkType_ = page.link;
        entry.PanelIndex_ = page.window;
        // Page 13 gets the web address followed by "/event/page/13"; the other two keep an empty
        // Link_Url_.
        if (page.link == 3) entry.Link_Url_ = fmt::format("{}/event/page/{}", webAddress, page.number);
    }
    return list;
}

// "<number>_<language>.png", "<number>_L_<language>.png" or "<number>_sub_<language>.png".
WebReply eventPicture(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    // atoi stops at the first character that is not a digit, so "12_sub_1.png" gives 12 whatever
    // follows the number.
    const Page* page = pageNumbered(std::atoi(name.c_str()));
    if (!page || !name.ends_with(".png")) return WebReply::failure(404);
    // The four characters of ".png" are cut off first, so "11_L_1.png" is tested as "11_L_1" and
    // is Korean. A name without a language number falls to English. The check for ".png" above
    // keeps the subtraction from running below zero.
    const bool korean = name.substr(0, name.size() - 4).ends_with(kKoreanSuffix);
    EventPicture picture{.title = std::string(korean ? page->korean : page->english),
                         .lines = {std::string(korean ? page->koreanLine : page->englishLine)}};
    // The marker in the name picks the canvas and how much text goes on it. A known number with
    // neither marker, such as "11_2.png", gets the wide banner.
    if (name.find("_L_") != std::string::npos) {
        picture.width = 380;
        picture.height = 540;
    } else if (name.find("_sub_") != std::string::npos) {
        picture.width = 1192;
        picture.height = 1700;
        picture.lines.push_back(korean ? "기간: 이번 주 일요일까지" : "Until this Sunday");
        picture.lines.push_back(korean ? "아래 바로 가기로 참여하세요" : "Join with the shortcut below");
    } else {
        picture.width = 1148;
        picture.height = 268;
    }
    return WebReply::png(paintEventPicture(path, picture));
}

constexpr std::string_view kLuckyDrawKorean =
    "<h2>행운의 추첨</h2><p>일주일 동안 게임을 하면 추첨권이 쌓입니다. 매주 금요일에 당첨자를 발표합니다.</p>";
constexpr std::string_view kLuckyDrawEnglish =
    "<h2>Lucky Draw</h2><p>Every game of the week earns a ticket. The winners are drawn every Friday.</p>";

// The operator's event page. Its script writes it in the reader's language and puts the quest week's banner under it;
// its button sends the reader to the quests, and works as a plain link where scripts do not run.
std::string eventWebPage(bool korean) {
    // This is a fmt template, so each brace of the CSS and the script is doubled and single braces
    // mark the arguments. Argument 3 becomes a bare true or false in the script, and 4 and 5 form
    // the banner's path, for example "/img/event/pages/11_2.png", which eventPicture answers.
    return fmt::format(R"(<style>
  html {{ min-height: 100%; background: linear-gradient(#0e7a55, #063d2b); }}
  body {{ margin: 0; color: #f6e7b4; font: 22px sans-serif; text-align: center; }}
  h1 {{ color: #f0c560; font-size: 30px; margin: 12px 0 2px; }}
  p {{ margin: 4px 0; }}
  #go {{ position: fixed; left: 25%; right: 25%; top: 44%; height: 18%; border-radius: 18px; display: flex;
         align-items: center; justify-content: center; background: #f0c560; color: #3a2400;
         font: bold 28px sans-serif; text-decoration: none; }}
  #banner {{ position: fixed; left: 20%; width: 60%; bottom: 5%; border-radius: 12px; }}
</style>
<h1 id="heading">{0}</h1><p id="line">{1}</p>
<a id="go" href="app://move?panel=3&amp;sub=1">{2}</a>
<script>
  const korean = {3};
  document.getElementById('heading').textContent = korean ? '퀘스트 위크가 시작됐어요!' : 'Quest Week has begun!';
  document.getElementById('line').textContent =
      korean ? '이번 주 퀘스트 보상이 두 배입니다.' : 'Every quest pays double this week.';
  const banner = document.createElement('img');
  banner.id = 'banner';
  banner.src = '/{4}/11_{5}.png';
  document.body.append(banner);
  const go = document.getElementById('go');
  go.onclick = (event) => {{
    event.preventDefault();
    go.textContent = '✓';
    window.webkit.messageHandlers.zelk.postMessage('app://move?panel=3&sub=1');
  }};
</script>)",
                       korean ? "퀘스트 위크" : "Quest Week", korean ? "보상 두 배" : "Double rewards",
                       korean ? "퀘스트 하러 가기" : "Go to the quests", korean ? "true" : "false", kFolder,
                       korean ? kKoreanLanguage : kEnglishLanguage);
}

std::string rewardPointPage(const WebRequest& request) {
    const bool korean = request.korean;
    return fmt::format(
        "<h2>{0}</h2><p>{1}</p><p><a href=\"message:close\">{2}</a></p>", korean ? "리워드 포인트" : "Reward points",
        korean ? fmt::format("모은 포인트: {0}점", kRewardPoints) : fmt::format("Points collected: {0}", kRewardPoints),
        korean ? "확인하고 닫기" : "Done");
}

// The campaign's page, as the lobby icon opens it: who enters, and whether he already has. Entering is a plain link,
// so that it works where scripts do not run; the last link sends the page's "close".
std::string campaignPage(const WebRequest& request, EventPages& pages, bool entering) {
    const bool korean = request.korean;
    const std::string id = request.field("UserID");
    // Without a user or with another campaign's number nothing is recorded, and the page says that
    // the event cannot be entered.
    const bool known = !id.empty() && request.number("EventSeq") == kCampaignSeq;
    // Recording comes before the lookup below, so the request that enters already shows the
    // confirmation. Entering again only writes the same key, so reloading the page adds no second
    // entry.
    if (known && entering) pages.campaignEntries[id] = true;
    const bool entered = known && pages.campaignEntries.contains(id);
    std::string body = fmt::format("<h2>{}</h2><p>{}</p>", korean ? "주말 이벤트 응모" : "Weekend event",
                                   korean ? "한 분에 한 번 응모할 수 있습니다." : "Every player may enter once.");
    if (!known) {
        body += fmt::format("<p>{}</p>", korean ? "응모할 수 없는 이벤트입니다." : "This event cannot be entered.");
    } else if (entered) {
        // The name comes from the request's own fields, so it is escaped before it becomes part of
        // the HTML.
        body += fmt::format("<p>{}</p>",
                            korean ? fmt::format("{}님, 응모가 완료되었습니다.", escapeHtml(request.field("UserName")))
                                   : fmt::format("{}, you are entered.", escapeHtml(request.field("UserName"))));
    } else {
        // The link carries the same three fields on to the "/enter" page, which checks them anew.
        // Percent-encoding keeps an "&" or a space in a name from splitting the query.
        body +=
            fmt::format("<p><a href=\"{}/enter?UserID={}&amp;UserName={}&amp;EventSeq={}\">{}</a></p>", kCampaignPath,
                        platform::percentEncode(id), platform::percentEncode(request.field("UserName")), kCampaignSeq,
                        korean ? "응모하기" : "Enter now");
    }
    body += fmt::format("<p><a href=\"message:close\">{}</a></p>", korean ? "닫기" : "Close");
    return body;
}

}  // namespace

// What comes by itself is shown only where the server announces.
EventPages::EventPages(Server& server)
    : showsPages(server.options().announces),
      webViewFromLogin(server.options().announces ? 2 : 0),
      offersRewardPoint(server.options().announces),
      runsCampaign(server.options().announces) {}

// The handlers capture the server by reference, so it has to outlive them.
void installEventPages(Server& server) {
    WebServer& web = server.web();
    web.on(fmt::format("/{}/", kFolder), [](const WebRequest& request) { return eventPicture(request.path); });
    // The number at the end of the path is not read: each address under this path shows the lucky
    // draw, the one page of link kind 3. A further page of that kind needs a choice here.
    web.on("/event/page/", [](const WebRequest& request) {
        return WebReply::page(request, {"행운의 추첨", kLuckyDrawKorean}, {"Lucky Draw", kLuckyDrawEnglish});
    });
    // Korean for "...k", any other language English.
    web.on(std::string(kWebViewPath), [](const WebRequest& request) {
        // The language comes from the last letter of the path, not from request.korean as on the
        // other pages. The bare "/event/web/" ends in a slash and so gives English.
        const bool korean = request.path.ends_with('k');
        return WebReply::page(korean ? "이벤트" : "Events", eventWebPage(korean));
    });
    web.on(std::string(kRewardPointPath), [](const WebRequest& request) {
        return WebReply::page(request.korean ? "리워드 포인트" : "Reward points", rewardPointPage(request));
    });

    server.on<CS_REQ_EVENT_PAGE_INFO>([&server](Session& session) {
        // When switched off, the client still gets a reply, with an empty list.
        const bool shown = server.domain<EventPages>().showsPages;
        session.send(shown ? eventPages(server.web().address()) : SC_RST_EVENT_PAGE{});
    });
    server.on<CS_REQ_WEB_VIEW_EVENT>([&server](Session& session) {
        EventPages& pages = server.domain<EventPages>();
        SC_RST_WEB_VIEW_EVENT reply;
        // The count goes up with each request, even while the page is switched off. With
        // webViewFromLogin at 2, the first request gives 1 and shows nothing; the second gives 2
        // and shows the page, as does each one after it. A threshold of 0 turns the page off.
        const int login = ++pages.logins[session.account().id];
        if (pages.webViewFromLogin > 0 && login >= pages.webViewFromLogin) {
            reply.IsUse_ = 1;
            reply.Url_ = server.web().address() + std::string(kWebViewPath);
        }
        session.send(reply);
    });
    server.on<CS_REQ_REWARD_POINT>([&server](Session& session) {
        SC_RST_REWARD_POINT reply;
        if (server.domain<EventPages>().offersRewardPoint) {
            reply.IsUse_ = 1;
            reply.Point_ = kRewardPoints;
            // This address goes out as a path alone, while the other replies put the web server's
            // address in front.
            reply.EventPageUrl_ = std::string(kRewardPointPath);
        }
        session.send(reply);
    });
    web.on(std::string(kCampaignIcon), [](const WebRequest& request) {
        return WebReply::png(paintEventPicture(request.path, {.width = 160, .height = 160, .title = "EVENT"}));
    });
    // Both addresses share one page function and differ in the flag alone: the plain path shows
    // the campaign, "/enter" also records the entry. The flag is captured by value because the
    // loop variable is gone when a request arrives.
    for (const bool entering : {false, true}) {
        web.on(std::string(kCampaignPath) + (entering ? "/enter" : ""), [&server, entering](const WebRequest& request) {
            return WebReply::page(request.korean ? "이벤트 응모" : "Event entry",
                                  campaignPage(request, server.domain<EventPages>(), entering));
        });
    }
    server.on<CS_REQ_EVENT_APPLY_INFO>([&server](Session& session) {
        SC_RST_EVENT_APPLY_INFO reply;
        if (server.domain<EventPages>().runsCampaign) {
            reply.EventSeq_ = kCampaignSeq;
            reply.Status_ = 1;
            reply.Icon_Url_ = server.web().address() + std::string(kCampaignIcon);
            reply.Open_Url_ = server.web().address() + std::string(kCampaignPath);
        }
        session.send(reply);
    });
    // The shop has no discount.
    server.on<CS_REQ_COMMISSION_DISCOUNT_INFO>(
        [](Session& session) { session.send(SC_RST_COMMISSION_DISCOUNT_INFO{}); });
}

}  // namespace zelk::practice
