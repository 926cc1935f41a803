/*
 * Hands the table's seats the chance item's state for the player's current game type, and sends
 * the server the request to use it.
 */
#include "foundation/user_info_manager.h"
#include "shop/chance_item_manager_etc.h"
#include "widgets/table/seat_services.h"

namespace zelk::seat_services {

ChanceItems chanceItems() {
    const ChanceItemManager_ETC& items = ChanceItemManager_ETC::Instance();
    return {items.IsUse(), items.IsUse_InGame(UserInfoManager::Instance().GAME_TYPE_()), items.CurValue()};
}

void useChanceItem() {
    constexpr uint8_t kUse = 1;
    SendFunctions::ETC_Send_Chance_Item_Use(kUse);
}

}  // namespace zelk::seat_services
