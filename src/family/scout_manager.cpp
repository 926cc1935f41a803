#include "family/scout_manager.h"

#include <array>

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"

namespace zelk {

std::string ScoutManager::GetScoutErrorMessage(int pErrorCode) const {
    static constexpr std::array kResults{"SCOUT_REQUEST_SUCCESS",
                                         "ALREADY_SENT_SCOUT",
                                         "REQUEST_FAIL_NOT_AUTHORIZED",
                                         "REQUEST_FAIL_MEMBERS_FULL",
                                         "REQUEST_FAIL",
                                         "SCOUT_ACCEPT_SUCCESS",
                                         "SCOUT_ACCEPT_FAIL_ALREADY_JOINED_ANOTHER_FAMILY",
                                         "SCOUT_ACCEPT_FAIL_FAMILY_FULL",
                                         "SCOUT_ACCEPT_FAIL",
                                         "SCOUT_REFUSE_SUCCESS",
                                         "SCOUT_REFUSE_FAIL"};
    if (pErrorCode >= 0 && pErrorCode < std::ssize(kResults)) return tr(kResults[pErrorCode]);
    return tr(STRING_NUMBER::ERROR_OCCURRED) + std::to_string(pErrorCode);
}

}  // namespace zelk
