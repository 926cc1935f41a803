#pragma once

// What the war map tells of its family's union when a new state of the war comes in, beside the one seen before.

#include <array>
#include <cstdint>
#include <optional>

#include "family/protocol/city_war_records.h"

namespace zelk {

enum class UnionNotice : uint8_t {
    None,
    // A union has been made.
    Became,
    // The partner family goes by another name.
    Renamed,
    // A union with a family is asked for the turn's end.
    RequestReserved,
    // Leaving the union is asked for the turn's end; told at every new state while it stands.
    PartingReserved,
    // The asked parting has been withdrawn.
    PartingWithdrawn,
    // The union has ended.
    Parted,
};

// Nothing is told before a state has been seen, nor in a war's first turn.
UnionNotice unionNoticeFor(const std::array<CITYWAR_UNION_DATA, 2>& now,
                           const std::array<std::optional<CITYWAR_UNION_DATA>, 2>& before, uint16_t turn);

}  // namespace zelk
