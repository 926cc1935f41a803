#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct SC_RST_USER_RECORD;

// The player whom a search has found.
class Panel_Search_Userinfo : public Component {
public:
    void Show(const SC_RST_USER_RECORD&) { Unbuilt("player search"); }
};

}  // namespace zelk
