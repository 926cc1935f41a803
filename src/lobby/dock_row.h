#pragma once

#include "engine/core/component.h"

namespace zelk {

// Spreads the buttons of a <grid> evenly from where it stands to the screen's edge, however many of them show.
class DockRow : public Component {
public:
    void spread();

private:
    void lateUpdate() override { spread(); }
};

}  // namespace zelk
