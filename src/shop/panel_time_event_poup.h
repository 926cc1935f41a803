#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The shop's offers that pop up in the lobby: first purchase, time sale and special offer.
class Panel_Time_Event_PoUp : public Component {
public:
    void Show_ShopEventPopUp() { Unbuilt("shop offers"); }
    void showFirstPurchase() { Unbuilt("shop offers"); }
    bool isOfferShowing() const { return false; }
};

}  // namespace zelk
