/*
 * Show() only passes "tutorial" to Unbuilt, while IsTutorialDone() answers true without any
 * condition.
 */
#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The step tutorial.
class Panel_Tutorial_NEW : public Component {
public:
    void Show() { Unbuilt("tutorial"); }
    bool IsTutorialDone() const { return true; }
};

}  // namespace zelk
