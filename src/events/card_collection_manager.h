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
    // The share of the 52 kinds collected, from 0 to 100: the player's, and the shown player's.
    float GetGageValue() const { return 0; }
    float GetGageValue_User() const { return 0; }
    // All the cards of the player's record, or of the shown player's.
    int64_t GetCardCount(bool /*own*/) const { return 0; }
    void InitNewCardCheck() { Unbuilt("card collection"); }
    int32_t NewCardNum_ = 0;
    // The cards of the player whose profile is open. The numbers are the server's, and not checked yet.
    void setShownUser(const std::vector<int32_t>& /*cards*/) { Unbuilt("card collection"); }
};

}  // namespace zelk
