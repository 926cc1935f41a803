#include "shop/chance_item_manager_etc.h"

#include "net/send_functions.h"

namespace zelk {

void SendFunctions::ETC_Send_Chance_Item_Use(uint8_t UseOrCancel) {
    SendPacket(CS_REQ_CHANCE_ITEM_USE{.UseOrCancel_ = UseOrCancel});
}

}  // namespace zelk
