#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The jackpot-world popup.
class Panel_JackpotLand : public Component {
public:
    void Show() { Unbuilt("jackpot world", Toast::Always); }
};

}  // namespace zelk
