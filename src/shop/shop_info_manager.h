#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"
#include "net/send_functions.h"
#include "shop/protocol/stamp_records.h"

namespace zelk {

namespace SendFunctions {
inline void SHOP_Req_StampInfo() {
    SendPacket(CS_REQ_BUY_STAMP_INFO{});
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
