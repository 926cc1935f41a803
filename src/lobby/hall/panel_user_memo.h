#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// A message to the administrators.
class Panel_UserMemo : public Component {
public:
    void Show() { Unbuilt("operator contact"); }
};

}  // namespace zelk
