/*
 * Handles the server's list of items and the message for one added item. Both store through
 * HaveItemManager and set the card back in use; the list also sets off the client's own requests.
 */
#include "engine/core/clock.h"
#include "foundation/user_info_manager.h"
#include "net/command.h"
#include "net/login_request_list.h"
#include "profile/have_item_manager.h"
#include "profile/profile_routes.h"
#include "profile/protocol/item_records.h"
#include "widgets/pools/all_pools.h"

namespace zelk {
namespace {

bool store(const ITEM_CARD_DATA_INFO& item) {
    return HaveItemManager::Instance().AddItem(item, gameClock().realNow());
}

// The last of the server's first batch, and so the signal for the client's own requests.
void onItemList(const SC_HAVE_ITEM_LIST& list) {
    for (const auto& item : list.ItemList_) {
        // The first item that is not taken ends the loop, and those after it are not stored. The
        // card back and the requests still follow.
        if (!store(item)) break;
    }
    UserInfoManager::Instance().SetUsingCardBackIndex(list.UseCardIndex_);
    SendFunctions::Init_SendList();
    SendFunctions::SendList();
}

void onItemAdded(const SC_ADD_ITEM_LIST& added) {
    store(added.ItemList_);
    // A new item is put to use at once, by its own index.
    UserInfoManager::Instance().SetUsingCardBackIndex(added.ItemList_.ItemIndex_);
    changeAllCardBacks(added.ItemList_.ItemIndex_);
}

using Execute_SC_HAVE_ITEM_LIST = Command<SC_HAVE_ITEM_LIST, &onItemList>;
using Execute_SC_ADD_ITEM_LIST = Command<SC_ADD_ITEM_LIST, &onItemAdded>;

}  // namespace

RouteTable itemRoutes() {
    return routesOf<Execute_SC_HAVE_ITEM_LIST, Execute_SC_ADD_ITEM_LIST>();
}

}  // namespace zelk
