/*
 * Sets up the whole family feature on a server and serves its help pages. The one public function
 * hands the server to the installers of the feature's parts in turn, then registers a web address
 * of its own. That handler keeps no state: it turns the page number into an entry of a constant
 * table, picks the Korean or the English half for the reader, and replies with that half's title
 * and body.
 */
#include "practice_server/family/family.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/language_type.h"
#include "practice_server/core/web_message.h"
#include "practice_server/core/web_server.h"

namespace zelk::practice {
namespace {

// The help pages, a page a topic of the family window, each in Korean and in English. The address ends with the
// reader's language number, 1 for Korean.
struct HelpPage {
    // The title comes first, then the body as HTML.
    std::pair<std::string_view, std::string_view> korean;
    std::pair<std::string_view, std::string_view> english;
};
// An entry's place is its page number: 0 for families in general, 1 for running one, 2 for
// territories. A page put in before the end shifts the numbers of those after it, so addresses
// that name them would open another topic.
constexpr HelpPage kHelpPages[] = {
    {{"패밀리",
      "<h2>가입하기</h2><p>랭킹에서 패밀리를 고르거나 이름으로 찾아 가입 신청을 하세요. 젤크가 받아 주면 "
      "멤버가 됩니다. 심사 중인 신청은 취소할 수 있습니다.</p>"
      "<h2>만들기</h2><p>칩, 젤크포인트 또는 토큰으로 나만의 패밀리를 만들고 젤크가 되세요. 한 번 정한 이름은 "
      "바꿀 수 없습니다.</p>"
      "<h2>매일</h2><p>하루 한 번 패밀리 보너스를 받고, 채팅으로 멤버와 이야기하며 함께 랭킹을 올리세요.</p>"},
     {"Families",
      "<h2>Joining</h2><p>Pick a family in the ranking or find one by its name, and apply. Once its Zelk accepts, "
      "you are a member. An application that waits can be withdrawn.</p>"
      "<h2>Founding</h2><p>Found a family of your own for chips, Zelk Points or tokens and be its Zelk. Its name "
      "cannot be changed later.</p>"
      "<h2>Every day</h2><p>Collect the family bonus once a day, talk with your family in its chat and climb the "
      "ranking together.</p>"}},
    {{"패밀리 운영",
      "<h2>직책</h2><p>젤크는 부젤크와 넘버 2를 정하고, 간부는 자기보다 낮은 직책을 바꾸거나 멤버를 추방할 수 "
      "있습니다.</p>"
      "<h2>가입 신청자</h2><p>관리 탭에서 신청한 플레이어를 수락하거나 거절하세요.</p>"
      "<h2>급여</h2><p>패밀리 예산에서 고른 멤버에게 메시지와 함께 급여를 보냅니다.</p>"},
     {"Running a family",
      "<h2>Positions</h2><p>The Zelk names a Vice Zelk and a No. 2; officers change the positions below their "
      "own and may expel members.</p>"
      "<h2>Applicants</h2><p>Accept or decline the players who apply, in the Manage tab.</p>"
      "<h2>Salaries</h2><p>Pay the members you choose from the family budget, with a message.</p>"}},
    {{"영토",
      "<h2>영토 신청</h2><p>신청 기간에 젤크나 부젤크가 원하는 영토 세 곳을 순서대로 고릅니다. 쟁탈전이 끝나면 "
      "각 영토는 신청한 패밀리 중 순위가 가장 높은 패밀리에게 돌아갑니다.</p>"
      "<h2>도시 전쟁</h2><p>간부는 시티 골드로 병사를 고용해 지역 사이로 옮깁니다. 턴이 끝날 때마다 전투가 "
      "벌어지고 지역의 보상이 지급됩니다.</p>"},
     {"Territories",
      "<h2>Entries</h2><p>While entries are open, the Zelk or Vice Zelk chooses three territories in order. When "
      "the battle ends, each territory goes to the best-ranked family that entered it.</p>"
      "<h2>City war</h2><p>Officers hire soldiers with city gold and move them between areas. Each turn's end "
      "settles the battles and pays the areas' rewards.</p>"}},
};

// The client puts its language's number in the address; a reader that sends none is answered by his browser's.
bool readsKorean(const WebRequest& request) {
    const int64_t language = request.number("lang");
    // Any number other than 0 and Korean's reads English, even from a Korean browser.
    return language == 0 ? request.korean : language == toInt(LANGUAGE_TYPE::KOREAN);
}

}  // namespace

void installFamily(Server& server) {
    installFamilies(server);
    installFamilyOfficers(server);
    installFamilyChat(server);
    installTerritories(server);
    installScouting(server);
    server.web().on("/Family/Help.php", [](const WebRequest& request) {
        // A negative number becomes 0 before the cast, which would otherwise turn -1 into a huge
        // index.
        const auto page = static_cast<size_t>(std::max<int64_t>(0, request.number("page")));
        // A number past the last page wraps round: with three pages, 3 opens page 0 and 4 opens
        // page 1.
        const HelpPage& help = kHelpPages[page % std::size(kHelpPages)];
        const auto& [title, content] = readsKorean(request) ? help.korean : help.english;
        return WebReply::page(title, content);
    });
}

}  // namespace zelk::practice
