#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The shop of the editions outside Korea.
class Panel_Shop_World : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Shop_World_", WindowKind::FullScreen};

    void OnBTN_Shop_FreeChip() { Unbuilt("shop"); }
};

}  // namespace zelk
