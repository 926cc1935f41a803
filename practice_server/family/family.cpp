#include "practice_server/family/family.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/language_type.h"
#include "practice_server/core/web_message.h"
#include "practice_server/core/web_server.h"

namespace zelk::practice {
namespace {

// The help pages, a page a topic of the family window, in Korean and in English.
constexpr std::pair<std::string_view, std::string_view> kHelpPages[] = {
    {"<p>랭킹에서 패밀리에 가입하거나 나만의 패밀리를 만드세요.</p>",
     "<p>Join a family from the ranking or found one of your own.</p>"},
    {"<p>젤크는 가입 신청을 받고, 간부를 임명하고, 예산에서 급여를 줍니다.</p>",
     "<p>Leaders accept applicants, name officers and pay salaries from the budget.</p>"},
    {"<p>영토전 전에 영토 세 곳을 예약하세요. 가장 강한 패밀리가 차지합니다.</p>",
     "<p>Reserve three territories before the battle; the best families win them.</p>"},
};

// The client puts its language's number in the address; a reader that sends none is answered by his browser's.
bool readsKorean(const WebRequest& request) {
    const int64_t language = request.number("lang");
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
        const auto page = static_cast<size_t>(std::max<int64_t>(0, request.number("page")));
        const auto& [korean, english] = kHelpPages[page % std::size(kHelpPages)];
        return readsKorean(request) ? WebReply::page("패밀리", korean) : WebReply::page("Families", english);
    });
}

}  // namespace zelk::practice
