#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The shop's offers that pop up in the lobby: first purchase, time sale and special offer.
class Panel_Time_Event_PoUp : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Time_Event_PoUp_", WindowKind::FullScreen, WindowHome::Scene};

    void Show_ShopEventPopUp() { Unbuilt("shop offers"); }
    void showFirstPurchase() { Unbuilt("shop offers"); }
    void Set_STORE_ITEM_INAPP() { Unbuilt("shop offers", Toast::Never); }
    void Set_STORE_ITEM_SPECIAL() { Unbuilt("shop offers", Toast::Never); }
};

}  // namespace zelk
