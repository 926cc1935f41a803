/*
 * A component whose three methods do nothing but pass the word "carousel" to Unbuilt.
 */
#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The game carousel.
class Panel_GameSelect_NEW : public Component {
public:
    void Init() { Unbuilt("carousel"); }
    void ReLoadText() { Unbuilt("carousel"); }
    void Move_Right(bool) { Unbuilt("carousel"); }
};

}  // namespace zelk
