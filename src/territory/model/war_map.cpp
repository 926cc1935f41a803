/*
 * Answers the map's questions from the war records alone, with no state of its own. tapOnArea
 * relies on IsNearArea to tell a reachable target from the rest.
 */
#include "territory/model/war_map.h"

#include <algorithm>

#include "territory/model/soldier_counts.h"

namespace zelk {

std::vector<uint8_t> mapNeighbours(const CITYWAR_AREA_DATA& area) {
    std::vector<uint8_t> near;
    for (const uint8_t index : area.NearAreaIndex_) {
        if (index == 0) break;
        if (isMapArea(index)) near.push_back(index);
    }
    return near;
}

bool IsNearArea(const SC_CW_CURRENT_INFO& war, uint8_t candidate, uint8_t source) {
    // Checked first because source is used as an index into AreaData_ below.
    if (!isMapArea(source) || !isMapArea(candidate)) return false;
    return std::ranges::find(war.AreaData_[source].NearAreaIndex_, candidate) !=
           war.AreaData_[source].NearAreaIndex_.end();
}

int32_t reservedToLeave(const SC_CW_RST_AREA_INFO_SOLDIER& area) {
    int64_t sum = 0;
    for (const CITYWAR_MOVE_DATA& move : area.SoldierMoveData_) {
        // Moves of 30, 20, 0 and 40 soldiers give 50: the 0 ends the list.
        if (move.SoldierCount_ == 0) break;
        sum += move.SoldierCount_;
    }
    return static_cast<int32_t>(sum);
}

AreaTap tapOnArea(const SC_CW_CURRENT_INFO& war, MAP_CONTROL_STATUS status, uint8_t selected, uint8_t tapped) {
    if (!isMapArea(tapped)) return AreaTap::Ignored;
    switch (status) {
        case MAP_CONTROL_STATUS::NONE: return AreaTap::Select;
        case MAP_CONTROL_STATUS::SELECT_MOVE:
            // Asked before the neighbour test, so that tapping the source gives its notice and is
            // not ignored.
            if (tapped == selected) return AreaTap::SameArea;
            return IsNearArea(war, tapped, selected) ? AreaTap::MoveThere : AreaTap::Ignored;
        // The other two states take no taps on areas.
        default: return AreaTap::Ignored;
    }
}

}  // namespace zelk
