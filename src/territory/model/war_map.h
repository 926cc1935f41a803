#pragma once

// The war map's rules that need no screen: which areas border which, as the server tells it, and what a tap on an
// area means in each state of the map.

#include <vector>

#include "family/protocol/city_war_records.h"

namespace zelk {

// What a tap on an area means.
enum class MAP_CONTROL_STATUS : uint8_t { NONE, SELECT_MOVE, SELECT_INPUT, SELECT_RETURNTOBASE };

// The area's neighbours, in the server's order. The list ends at the first 0; an index that names no area of the map
// is passed over, and the rest still count.
std::vector<uint8_t> mapNeighbours(const CITYWAR_AREA_DATA& area);
// Whether `candidate`, an area of the map, is among the neighbour entries of `source` in the kept war state.
bool IsNearArea(const SC_CW_CURRENT_INFO& war, uint8_t candidate, uint8_t source);
// The soldiers of the area already reserved to leave it: the reserved moves out, up to the first empty one.
int32_t reservedToLeave(const SC_CW_RST_AREA_INFO_SOLDIER& area);

enum class AreaTap : uint8_t {
    // Select the area, show its actions and ask for its soldiers.
    Select,
    // The move's target is its source: a notice, and the choice goes on.
    SameArea,
    // A neighbour of the source: open the move popup.
    MoveThere,
    // Nothing happens.
    Ignored,
};
AreaTap tapOnArea(const SC_CW_CURRENT_INFO& war, MAP_CONTROL_STATUS status, uint8_t selected, uint8_t tapped);

}  // namespace zelk
