#include "practice_server/family/family.h"

#include <fmt/format.h>

#include <algorithm>

#include "practice_server/core/web_message.h"
#include "practice_server/core/web_server.h"

namespace zelk::practice {
namespace {

// The help pages, a page a topic of the family window.
constexpr std::string_view kHelpPages[] = {
    "<p>Join a family from the ranking or found one of your own.</p>",
    "<p>Leaders accept applicants, name officers and pay salaries from the budget.</p>",
    "<p>Reserve three territories before the battle; the best families win them.</p>",
};

}  // namespace

void installFamily(Server& server) {
    installFamilies(server);
    installFamilyOfficers(server);
    installFamilyChat(server);
    installTerritories(server);
    installScouting(server);
    server.web().on("/Family/Help.php", [](const WebRequest& request) {
        const auto page = static_cast<size_t>(std::max<int64_t>(0, request.number("page")));
        return WebReply::page("Families", std::string(kHelpPages[page % std::size(kHelpPages)]));
    });
}

}  // namespace zelk::practice
