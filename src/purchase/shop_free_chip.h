#pragma once

#include "foundation/unbuilt.h"

namespace zelk {

// The shop's free-chip tab.
class Shop_FreeChip {
public:
    // Whether a rewarded video can be played now.
    static bool IsPossibaleDirectPlay() { return false; }
    static void OnBTN_DirectVideo() { Unbuilt("free chips"); }
};

}  // namespace zelk
