#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The chip and token bank.
class Panel_Bank : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Bank_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("bank"); }
    void RefreshInfo() { Unbuilt("bank", Toast::Never); }
};

}  // namespace zelk
