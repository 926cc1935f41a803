/*
 * A component whose three methods do nothing but pass the word "menu" to Unbuilt.
 */
#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The lobby menu.
class Panel_Menu : public Component {
public:
    void Show() { Unbuilt("menu"); }
    void Hide() { Unbuilt("menu"); }
    void Refresh() { Unbuilt("menu"); }
};

}  // namespace zelk
