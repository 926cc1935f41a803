#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// What the top bar shows of the player.
class UserInfo : public Component {
public:
    void RefreshAll() { Unbuilt("top bar"); }
    void RefreshInfo() { Unbuilt("top bar"); }
    void RefreshPhoto() { Unbuilt("top bar"); }
    void Show_TopRightInfo() { Unbuilt("top bar"); }
    void Hide_TopRightInfo() { Unbuilt("top bar"); }
};

}  // namespace zelk
