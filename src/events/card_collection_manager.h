#pragma once

#include <cstdint>
#include <vector>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The event in which players collect a deck of cards.
class CardCollectionManager : public BaseSingleton<CardCollectionManager> {
public:
    bool isUse() const { return false; }
    // The cards of the player whose profile is open. The numbers are the server's, and not checked yet.
    void setShownUser(const std::vector<int32_t>& /*cards*/) { Unbuilt("card collection"); }
};

}  // namespace zelk
