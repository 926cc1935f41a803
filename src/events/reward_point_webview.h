#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/popup/popup_data.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The reward-point page.
class RewardPointWebview : public Component {
public:
    void Show(const std::string& /*url*/, const PopupCallBack& /*closed*/) { Unbuilt("reward points"); }
};

}  // namespace zelk
