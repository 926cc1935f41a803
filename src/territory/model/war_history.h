#pragma once

// An area's history as one coloured text: a title line, then what happened there, the rewards last.

#include <string>
#include <string_view>

#include "family/protocol/city_war_records.h"

namespace zelk {

// Whose eyes read the history: a name is the family's, or the union's, only when it is not empty.
struct WarNames {
    std::string family;
    std::string unionName;

    bool isFamily(std::string_view name) const { return !name.empty() && name == family; }
    bool isUnion(std::string_view name) const { return !name.empty() && name == unionName; }
};

std::string warHistoryText(const SC_CW_RST_HISTORY& history, const WarNames& names);

}  // namespace zelk
