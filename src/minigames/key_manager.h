#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The keys that the player earns by betting.
class KeyManager : public BaseSingleton<KeyManager> {
public:
    bool isUse() const { return false; }
    // The way to the next key, from 0 to 1.
    float GetGageValue() const { return 0; }
    int32_t keyCount() const { return 0; }
    // The same of the player whose profile is open.
    float GetGageValue_User() const { return 0; }
    int32_t keyCount_User() const { return 0; }
    // The keys of the player whose profile is open.
    void setShownUser(int32_t /*count*/, int32_t /*gauge*/) { Unbuilt("keys"); }
};

}  // namespace zelk
