#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The chip and token bank.
class Panel_Bank : public Component {
public:
    void Show() { Unbuilt("bank"); }
};

}  // namespace zelk
