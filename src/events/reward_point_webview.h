#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/popup/popup_data.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The reward-point page.
class RewardPointWebview : public Component {
public:
    static constexpr WindowTraits kWindow{"RewardPointWebview_", WindowKind::FullScreen, WindowHome::Scene};

    void Show(const std::string& /*url*/, const PopupCallBack& /*closed*/) { Unbuilt("reward points"); }
};

}  // namespace zelk
