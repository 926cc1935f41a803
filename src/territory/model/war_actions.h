#pragma once

// Which actions the bar under the map offers for an area, by its holder, its status and the unions.

#include <cstdint>
#include <string_view>

#include "family/protocol/city_war_records.h"

namespace zelk {

struct WarActions {
    bool input = false;
    bool move = false;
    bool returnToBase = false;
    bool whisper = false;
    bool unionRequest = false;
    bool unionCancel = false;
    // The key of the area's kind, after its name in the bar's title.
    std::string_view title;
};

// `familyAreas` is how many areas the player's family holds.
WarActions warActionsFor(const CITYWAR_AREA_DATA& area, int32_t familyId, int32_t familyAreas,
                         const std::array<CITYWAR_UNION_DATA, 2>& unions);

}  // namespace zelk
