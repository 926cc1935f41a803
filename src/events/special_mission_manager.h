#pragma once

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The special missions.
class SpecialMissionManager : public BaseSingleton<SpecialMissionManager> {
public:
    void Clear() { Unbuilt("special missions", Toast::Never); }
};

}  // namespace zelk
