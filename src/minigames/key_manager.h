#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// The keys that the player earns by betting.
class KeyManager : public BaseSingleton<KeyManager> {
public:
    bool isUse() const { return false; }
    // The way to the next key, from 0 to 1.
    float GetGageValue() const { return 0; }
    int32_t keyCount() const { return 0; }
};

}  // namespace zelk
