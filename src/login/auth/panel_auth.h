#pragma once

#include "engine/core/component.h"
#include "foundation/popup/popup_data.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Has the player prove identity and age with a mobile phone.
class Panel_Auth : public Component {
public:
    void Show(bool /*NeedInit*/, PopupCallBack /*callback*/ = {}) { Unbuilt("identity verification"); }
};

}  // namespace zelk
