#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"
#include "net/send_functions.h"

namespace zelk {

using CS_SHOP_REQ_STAMP_INFO = Request<Domain::Shop, 14>;

namespace SendFunctions {
inline void SHOP_Req_StampInfo() {
    SendPacket(CS_SHOP_REQ_STAMP_INFO{});
}
}  // namespace SendFunctions

// The shop's catalogue.
class ShopInfoManager : public BaseSingleton<ShopInfoManager> {
public:
    void InitItemLimitNumber_GEMSTORE() { Unbuilt("shop"); }
    void Set_GamePlay() { Unbuilt("shop"); }
    bool isInApp_First_Purchase_Time() const { return false; }

    int32_t TotalBuyCount_ = 0;
};

}  // namespace zelk
