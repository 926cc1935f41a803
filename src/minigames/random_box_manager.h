#pragma once

#include "foundation/base_singleton.h"

namespace zelk {

// The random boxes.
class RandomBoxManager : public BaseSingleton<RandomBoxManager> {
public:
    bool IsUse() const { return false; }
};

}  // namespace zelk
