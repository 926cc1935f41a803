#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct SC_RST_USER_RECORD;

// The player whom a search has found.
class Panel_Search_Userinfo : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Search_Userinfo_", WindowKind::FullScreen, WindowHome::Scene};

    void Show(const SC_RST_USER_RECORD&) { Unbuilt("player search"); }
};

}  // namespace zelk
