#pragma once

#include "engine/core/component.h"
#include "ui/layout.h"

namespace zelk {

// The territory map tab.
class Panel_Family_Map : public Component {
public:
    void Show() { node().setActive(true); }
    void Hide() { node().setActive(false); }
};

}  // namespace zelk
