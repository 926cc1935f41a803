#include <gtest/gtest.h>

#include "journeys/shots.h"
#include "shop/event_buy_info_manager.h"
#include "shop/shop_info_manager.h"

namespace zelk::test {
namespace {

TEST(ShopCatalogue, ArrivesWholeAfterLoginInItsChain) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the offers' finish");

    const ShopInfoManager& shop = ShopInfoManager::Instance();
    EXPECT_TRUE(shop.isCategory_InApp(STORE_CATEGORY::PACKAGE));
    ASSERT_TRUE(shop.GetItemData_InApp(1));
    EXPECT_GT(shop.GetItemData_InApp(1)->ItemCost_, 0);
    EXPECT_TRUE(shop.GetItemData_SHOP(1));
    EXPECT_TRUE(shop.GetItemData_GEMSTORE(1));
    EXPECT_TRUE(shop.isInApp_TimeSale());
    EXPECT_TRUE(shop.isInApp_First_Purchase_Time());
    EXPECT_TRUE(shop.isInApp_Special_Time());
    EXPECT_FALSE(shop.FirstPurchaseImageUrl_.empty());
    EXPECT_FALSE(EventBuyInfoManager::Instance().SC_EVENT_BUY_INFO_.EventPicUrl_.empty());

    // Item numbers stand once across the categories of each catalogue.
    std::set<int> seen;
    shop.InApp_Item_List().forEach([&](const STORE_ITEM_INAPP& item) {
        EXPECT_TRUE(seen.insert(item.ItemIndex_).second) << int{item.ItemIndex_};
        EXPECT_GE(item.ItemIndex_, 1);
        EXPECT_LE(item.ItemIndex_, 20);
    });
}

}  // namespace
}  // namespace zelk::test
