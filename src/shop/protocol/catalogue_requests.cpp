#include "foundation/services/analytics.h"
#include "net/send_functions.h"
#include "shop/protocol/catalogue_records.h"
#include "shop/protocol/currency_purchase_records.h"
#include "shop/shop_info_manager.h"

namespace zelk {

void SendFunctions::SHOP_Req_ItemInAppList() {
    SendPacket(CS_REQ_STORE_ITEM_INAPP_LIST{});
}

void SendFunctions::SHOP_Req_ItemShopList() {
    SendPacket(CS_REQ_STORE_ITEM_SHOP_LIST{});
}

void SendFunctions::SHOP_Req_ItemSpecialList() {
    SendPacket(CS_REQ_STORE_ITEM_SPECIAL_LIST{});
}

// Requests run on the main thread, the login list's included, so the catalogue is emptied before any of the lists
// that answer this one is applied.
void SendFunctions::SHOP_Req_GemItemShopList() {
    ShopInfoManager::Instance().ClearGemShop();
    SendPacket(CS_REQ_GEMSTORE_ITEM_LIST{});
}

void SendFunctions::SHOP_Req_BonusInfo() {
    SendPacket(CS_REQ_BONUS_INFO{});
}

void SendFunctions::SHOP_Req_BuyShop(uint8_t ItemIndex) {
    SendPacket(CS_REQ_BUY_SHOP{.ItemIndex_ = ItemIndex});
    Adbrix_Manager::Adbrix_Buy_Item(ItemIndex);
}

void SendFunctions::SHOP_Req_BuyGemShop(uint8_t ItemIndex) {
    SendPacket(CS_REQ_GEMSTORE_BUY{.ItemIndex_ = ItemIndex});
}

}  // namespace zelk
