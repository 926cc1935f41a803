#pragma once

#include <string_view>

#include "widgets/pools/pool_recipes.h"

namespace zelk {

// How the pools treat one kind.
struct PoolRules {
    // What a pop does to a free object.
    enum class Reuse { AsParked, Reset, ResetAtOrigin };

    Pooled kind;
    // Completes "Pop", "Push" and "Push_All_" in the log.
    std::string_view name;
    int stock = 0;
    Reuse reuse = Reuse::AsParked;
    bool resetWhenMade = false;
    // It belongs to another player each time, or must not keep the back of one.
    bool dressedAtEachPop = false;
    // Its collider is off until the table wants it touched.
    bool untouchable = false;
    // Pushing a free object again does nothing, where other kinds are reset again.
    bool pushedOnce = false;
    // Part of the interface, not of the 3D table.
    bool flat = false;
    bool parkedFar = false;
};

const PoolRules& poolRulesOf(Pooled kind);

}  // namespace zelk
