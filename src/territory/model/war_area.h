#pragma once

// What an area of the war map shows: its colour by status and holder, and its label of name, holder and soldiers.

#include <optional>
#include <string>
#include <string_view>

#include "family/protocol/city_war_records.h"
#include "foundation/const_functions.h"

namespace zelk {

// What the areas' labels show beside the names.
enum class SHOW_INFO_TYPE : uint8_t { NONE, OWNERNAME };

// Whose eyes the map is seen with.
struct WarViewer {
    int32_t familyId = 0;
    int32_t unionId = 0;
    int32_t soldierMoveMin = 0;
};

// The colour of the area's shape; none for a status that keeps the colour it had.
std::optional<Color> warAreaColour(const CITYWAR_AREA_DATA& area, const WarViewer& viewer);
// A battle area shows crossed swords.
inline bool showsSwords(const CITYWAR_AREA_DATA& area) {
    return area.AreaStatus_ == CITYWAR_AREA_STATUS::CWAS_WAR;
}
// The label's text, with the area's name when names are shown; none when the label is hidden (the castle, without
// holders' names).
std::optional<std::string> warAreaLabel(const CITYWAR_AREA_DATA& area, SHOW_INFO_TYPE show, bool withName,
                                        std::string_view name, const WarViewer& viewer);

}  // namespace zelk
