/*
 * Tests the shop's catalogue: how item lists, offers, bonus rates and the event store arrive, are
 * looked up, and decide which popup the lobby shows. Messages are arrays of fixed size that are
 * read up to the first empty slot, and later messages are merged into what is already held. Sales
 * and rates depend on the clock, which the fixture pins so that windows can be written as offsets.
 * Two managers are involved: ShopInfoManager for most lists and StoreInfoManager for the event
 * store.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "foundation/base_singleton.h"
#include "shop/shop_info_manager.h"
#include "shop/store_info_manager.h"
#include "support/test_platform.h"

namespace zelk {
namespace {

constexpr uint32_t kCatalogueNow = 1'700'000'000;

STORE_ITEM_INAPP inApp(uint8_t index, STORE_CATEGORY category = STORE_CATEGORY::PACKAGE, int32_t cost = 1100) {
    return {.ItemIndex_ = index, .ItemCost_ = cost, .Category_ = static_cast<uint8_t>(toInt(category))};
}

// Rate and window are set separately, because some questions look only at the rate and others only
// at the window.
STORE_ITEM_INAPP onSale(uint8_t index, uint16_t rate, uint32_t start, uint32_t end) {
    STORE_ITEM_INAPP item = inApp(index);
    item.TimeSale_BonusRate_ = rate;
    item.EventUnixTime_Start = start;
    item.EventUnixTime_End = end;
    return item;
}

// The default window of 0 to 0 suits first-purchase offers, which are found without one.
// Identifier 0 makes an empty slot.
STORE_ITEM_SPECIAL offer(int32_t identifier, uint32_t start = 0, uint32_t end = 0) {
    return {.ItemKey_ = "offer." + std::to_string(identifier),
            .EventUnixTime_Start = start,
            .EventUnixTime_End = end,
            .Identifier_ = identifier};
}

class Catalogue : public testing::Test {
protected:
    Catalogue() { gameClock().setUnixNow(kCatalogueNow); }
    ~Catalogue() override { destroySingletons(); }

    static ShopInfoManager& shop() { return ShopInfoManager::Instance(); }

    // The slots after the copied items keep their defaults and so end the message. The overload is
    // chosen by element type, so one receive() call cannot mix items and offers.
    static void receive(std::initializer_list<STORE_ITEM_INAPP> items) {
        SC_RST_STORE_ITEM_LIST_INAPP list;
        std::ranges::copy(items, list.ItemList_.begin());
        shop().AddStoreItem_InApp(list);
    }

    static void receive(std::initializer_list<STORE_ITEM_SPECIAL> offers) {
        SC_RST_STORE_ITEM_LIST_SPECIAL list;
        std::ranges::copy(offers, list.ItemList_.begin());
        shop().AddStoreItem_InApp_Special(list);
    }

    static void receiveGems(std::initializer_list<GEMSTORE_ITEM> items) {
        SC_RST_GEMSTORE_ITEM_LIST list;
        std::ranges::copy(items, list.ItemList_.begin());
        shop().AddStoreItem_GemShop(list);
    }

    test::TestPlatform platform_;
};

TEST_F(Catalogue, AMessageEndsAtItsFirstEmptySlot) {
    // Index 0 marks the empty slot, so item 5 behind it is never read.
    receive({inApp(3), inApp(0), inApp(5)});
    EXPECT_TRUE(shop().GetItemData_InApp(3));
    EXPECT_FALSE(shop().GetItemData_InApp(5));
}

TEST_F(Catalogue, AnItemIsKeyedByItsCategoryAndKeepsItsPlaceWhenSentAgain) {
    // Index 4 is used in two categories, and these are two separate items. A lookup by index alone
    // goes through the categories in order of arrival and finds the one costing 100.
    receive({inApp(4, STORE_CATEGORY::ACCESORY, 100), inApp(1), inApp(4, STORE_CATEGORY::PACKAGE, 200)});
    EXPECT_EQ(shop().GetItemData_InApp(4)->ItemCost_, 100) << "the category that arrived first answers";

    // Sending the item again overwrites it in its own category: there is still one entry, now at
    // 300, and the package category keeps its order.
    receive({inApp(4, STORE_CATEGORY::ACCESORY, 300)});
    const auto& categories = shop().InApp_Item_List().categories();
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].id, toInt(STORE_CATEGORY::ACCESORY));
    ASSERT_EQ(categories[0].items.size(), 1u);
    EXPECT_EQ(categories[0].items[0].ItemCost_, 300);
    EXPECT_EQ(categories[1].items[0].ItemIndex_, 1) << "the package item added first stays first";
    EXPECT_TRUE(shop().isCategory_InApp(STORE_CATEGORY::PACKAGE));
    EXPECT_FALSE(shop().isCategory_InApp(STORE_CATEGORY::MONTH));
}

TEST_F(Catalogue, TheFirstPurchaseBonusIsTheLargestEverSent) {
    STORE_ITEM_INAPP large = inApp(1);
    large.FirstSale_BonusRate_ = 100;
    STORE_ITEM_INAPP small = inApp(2);
    small.FirstSale_BonusRate_ = 50;
    receive({large, small});
    // This list carries no first-purchase rate, and the 100 from the earlier message must survive
    // it.
    receive({inApp(3)});
    EXPECT_EQ(shop().FirstSale_BonusRate_, 100);
}

TEST_F(Catalogue, TheGreatestTimeSaleRateGoesToTheFirstItemThatHasIt) {
    receive({inApp(1), inApp(2)});
    // Without any rate the answer is -1 and not an item index.
    EXPECT_EQ(shop().GetItemIndex_MaxTimeBonusRate_InApp(), -1);
    // The windows are empty, yet item 3 is found: this question does not ask whether the sale is
    // running. Items 3 and 4 tie at 30, and the earlier one wins.
    receive({onSale(3, 30, 0, 0), onSale(4, 30, 0, 0), onSale(5, 20, 0, 0)});
    EXPECT_EQ(shop().GetItemIndex_MaxTimeBonusRate_InApp(), 3);
}

TEST_F(Catalogue, ASaleRunsStrictlyInsideItsWindow) {
    struct Case {
        const char* what;
        uint32_t start;
        uint32_t end;
        bool runs;
    };
    // Both ends are exclusive, so a sale that starts or ends at this very second is not running.
    // The last end, 4,000,000,000, exceeds the signed 32-bit limit of 2,147,483,647; read as
    // signed it would turn negative and the sale would seem over.
    const Case cases[] = {
        {"running", kCatalogueNow - 10, kCatalogueNow + 10, true},
        {"begins now", kCatalogueNow, kCatalogueNow + 10, false},
        {"ends now", kCatalogueNow - 10, kCatalogueNow, false},
        {"not yet begun", kCatalogueNow + 60, kCatalogueNow + 3600, false},
        {"over", kCatalogueNow - 3600, kCatalogueNow - 60, false},
        {"no window", 0, 0, false},
        {"ends in 2096, unsigned", kCatalogueNow - 10, 4'000'000'000u, true},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh shop, so that no item from the case before can answer. The rate
        // is 0 throughout, which shows that the window alone decides.
        destroySingletons();
        receive({onSale(1, 0, c.start, c.end)});
        EXPECT_EQ(shop().isInApp_TimeSale(), c.runs) << c.what;
    }
}

TEST_F(Catalogue, TheTimeSaleShownIsTheOneThatEndsLast) {
    receive(
        {onSale(1, 10, kCatalogueNow - 5, kCatalogueNow + 100), onSale(2, 10, kCatalogueNow - 5, kCatalogueNow + 200),
         onSale(3, 10, kCatalogueNow - 5, kCatalogueNow + 200), onSale(4, 10, kCatalogueNow + 5, kCatalogueNow + 900)});
    // Item 4 ends later than the others but has not begun, so it does not count. Items 2 and 3 end
    // together at +200, and the first of them is chosen.
    EXPECT_EQ(shop().GetItemData_InApp_TimeSale()->ItemIndex_, 2);
}

TEST_F(Catalogue, OffersAreFirstPurchaseBelowAHundredAndTimedFromAHundred) {
    receive({offer(7), offer(3), offer(150, kCatalogueNow - 5, kCatalogueNow + 5),
             offer(120, kCatalogueNow + 5, kCatalogueNow + 50), offer(0), offer(9)});
    // Offer 3 answers although 7 arrived before it.
    EXPECT_EQ(shop().GetItemData_InApp_First_Purchase()->Identifier_, 3);
    // 120 also belongs to the timed offers, but its window opens only in five seconds, so 150 is
    // the running one.
    EXPECT_EQ(shop().GetItemData_InApp_Special()->Identifier_, 150);
    EXPECT_FALSE(shop().GetItemData_InApp_Special("offer.9")) << "the empty slot ended the message";
    // A lookup by key ignores the window and finds 120 before it starts.
    EXPECT_EQ(shop().GetItemData_InApp_Special("offer.120")->Identifier_, 120);
}

TEST_F(Catalogue, TheSpecialListFinishDeletesTheOfferBoughtLast) {
    receive({offer(3), offer(5)});
    // Identifier 0 means that nothing was bought: both offers stay, but the list still counts as
    // complete.
    shop().Receive_InApp_Special_Finish({.LastBuy_Identifier_ = 0});
    EXPECT_EQ(shop().InApp_Special_Item_List().size(), 2u);
    EXPECT_TRUE(shop().bInAppSpecialFinish_Init_);

    // Offer 3 has been bought and disappears, which leaves 5 as the first-purchase offer.
    shop().Receive_InApp_Special_Finish({.LastBuy_Identifier_ = 3});
    EXPECT_EQ(shop().GetItemData_InApp_First_Purchase()->Identifier_, 5);
}

TEST_F(Catalogue, AChangeNoticeReplacesOneItemAndIgnoresAnEmptyOffer) {
    receive({inApp(1, STORE_CATEGORY::PACKAGE, 100), inApp(2)});
    shop().Receive_Change_InApp({.ItemList_ = {inApp(1, STORE_CATEGORY::PACKAGE, 900)}});
    EXPECT_EQ(shop().InApp_Item_List().categories()[0].items[0].ItemCost_, 900);

    // Identifiers of 0 and below are no offers; storing one would leave an entry in the list that
    // should stay empty.
    shop().Receive_Change_InApp_Special({.ItemList_ = {offer(0)}});
    shop().Receive_Change_InApp_Special({.ItemList_ = {offer(-4)}});
    EXPECT_TRUE(shop().InApp_Special_Item_List().empty());
    shop().Receive_Change_InApp_Special({.ItemList_ = {offer(4)}});
    EXPECT_TRUE(shop().isInApp_First_Purchase_Time());
}

TEST_F(Catalogue, BonusRatesCountOnlyWhileTheyRun) {
    SC_RST_STORE_BONUS_RATE rates;
    rates.Rates_ = {20, 0, 15, 30, -5, 0, 0, 0, 0, 0};
    // Seconds of 0 mean not running, -1 means no time limit, and a positive number sets an end
    // that far from now. Rate 20 is therefore dropped for lack of time, and rate -5 is dropped in
    // spite of having no limit.
    rates.LeftSec_ = {0, -1, -1, 60, -1, 0, 0, 0, 0, 0};
    shop().RecieveBonusInfo(rates);
    const auto& list = shop().List_StoreBonusRate();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0].Rate, 0) << "no seconds left";
    EXPECT_EQ(list[1].Rate, 0);
    EXPECT_EQ(list[2].Rate, 15);
    EXPECT_FALSE(list[2].IsTimeLimit);
    EXPECT_TRUE(list[3].IsTimeLimit);
    EXPECT_EQ(list[4].Rate, 0);
    // Only 15 without a limit and 30 with 60 seconds left are running: 15 + 30 = 45.
    EXPECT_EQ(shop().GetRunningBonusRate(), 45);

    // Moves to the exact second at which the limited rate ends; the end is exclusive, so only the
    // 15 remains.
    gameClock().setUnixNow(kCatalogueNow + 60);
    EXPECT_EQ(shop().RunningBonusRate(STORE_BONUS_TYPE::SBT_BUY_5), 0) << "its end has come";
    EXPECT_EQ(shop().GetRunningBonusRate(), 15);
    EXPECT_EQ(shop().List_StoreBonusRate()[3].EndDate, 0) << "an expired rate is cleared";
}

TEST_F(Catalogue, TheLobbyOffersEachPopupOnceAfterATableHasBeenPlayed) {
    // Offer 2 is a first-purchase offer and offer 100 the lowest timed one, so with the sale below
    // all three popups have something to show.
    receive({offer(2), offer(100, kCatalogueNow - 5, kCatalogueNow + 5)});
    receive({onSale(1, 10, kCatalogueNow - 5, kCatalogueNow + 5)});
    shop().Receive_StoreItemInAppFinish({.TimeSaleImageUrl_ = "http://127.0.0.1/Shop/time_sale.png"});
    EXPECT_EQ(shop().GetShopEventPopUpType(), 0) << "no table yet";

    // The answers are 1 for the first purchase, 2 for the time sale, 3 for the special offer and 0
    // for none, in that priority. Each Set call marks one popup as done, which lets the next one
    // through.
    shop().Set_GamePlay();
    EXPECT_EQ(shop().GetShopEventPopUpType(), 1);
    shop().Set_FirstPurchase();
    EXPECT_EQ(shop().GetShopEventPopUpType(), 2);
    shop().Set_TimeSale();
    EXPECT_EQ(shop().GetShopEventPopUpType(), 3);
    shop().Set_InApp_Special();
    EXPECT_EQ(shop().GetShopEventPopUpType(), 0);
}

TEST_F(Catalogue, APlayerWhoHasBoughtOrASaleWithoutPictureIsOfferedNeither) {
    receive({offer(2)});
    receive({onSale(1, 10, kCatalogueNow - 5, kCatalogueNow + 5)});
    // One reply blocks both popups: a buy count above zero rules out the first-purchase offer, and
    // the missing picture address rules out the running sale.
    shop().Receive_StoreItemInAppFinish({.TotalBuyCount_ = 2});
    shop().Set_GamePlay();
    EXPECT_EQ(shop().GetShopEventPopUpType(), 0);
}

TEST_F(Catalogue, AskingForTheGemStoreAgainEmptiesItAndTheMaintenanceEndResetsTheCounts) {
    receiveGems({{.ItemIndex_ = 1, .Category_ = 1, .CanBuyCount_ = 3, .BoughtCount_ = 2}});
    shop().InitItemLimitNumber_GEMSTORE();
    EXPECT_EQ(shop().GetItemData_GEMSTORE(1)->BoughtCount_, 0);

    // The list is emptied by the request itself, before any reply, so callers must not hold on to
    // items across it.
    SendFunctions::SHOP_Req_GemItemShopList();
    EXPECT_TRUE(shop().GemShop_Item_List().empty());
}

TEST_F(Catalogue, TheEventStoreListsEndAtTheFirstEmptySlotWhateverTheirCount) {
    const auto item = [](uint8_t seq, STORE_CATEGORY category, uint8_t inCategory, int64_t price) {
        return STORE_ITEM_DATA_NEW{.Seq_ = seq,
                                   .ItemKey_ = "key." + std::to_string(seq),
                                   .PayValue_ = price,
                                   .Category_ = static_cast<uint8_t>(toInt(category)),
                                   .Category_Index_ = inCategory};
    };
    // The count says 2, but five items precede the slot with number 0 and all of them are taken;
    // item 7 behind it is not.
    SC_RST_STORE_LIST_NEW list{.Count_ = 2};
    list.StoreItemList_ = {item(1, STORE_CATEGORY::EVENT, 1, 100), item(2, STORE_CATEGORY::EVENT, 2, 200),
                           item(3, STORE_CATEGORY::ETC, 1, 300),   item(2, STORE_CATEGORY::ETC, 5, 400),
                           item(5, STORE_CATEGORY::EVENT, 3, 500), item(0, STORE_CATEGORY::EVENT, 4, 600),
                           item(7, STORE_CATEGORY::EVENT, 5, 700)};
    StoreInfoManager& store = StoreInfoManager::Instance();
    store.New_AddStoreItem(list);
    EXPECT_TRUE(store.New_GetItemData(5)) << "past the count, before the empty slot";
    EXPECT_FALSE(store.New_GetItemData(7));
    // Number 2 exists under EVENT for 200 and under ETC for 400; EVENT arrived first.
    EXPECT_EQ(store.New_GetItemData(2)->PayValue_, 200) << "the category that came first answers";
    // Here 3 is the place within the category, which belongs to item 5, and not the item's own
    // number.
    EXPECT_EQ(store.New_GetItemData(STORE_CATEGORY::EVENT, 3)->Seq_, 5);
    EXPECT_EQ(store.New_GetItemData("key.3")->Category_, toInt(STORE_CATEGORY::ETC));

    SC_RST_STORE_LIST_NEW again;
    // A shorter second list updates item 1 and removes nothing: items 2 and 5 stay, so EVENT still
    // holds three.
    again.StoreItemList_[0] = item(1, STORE_CATEGORY::EVENT, 1, 999);
    store.New_AddStoreItem(again);
    const auto& events = store.New_Item_List().categories()[0].items;
    EXPECT_EQ(events[0].PayValue_, 999) << "replaced in its place";
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Catalogue, ASecondListItemCostsItsPriceLessItsDiscount) {
    struct Case {
        int64_t price;
        STORE_EVENT_STATUS status;
        int64_t pays;
    };
    // For 10 and 40 percent, a whole tenth is taken first: 15 / 10 = 1, so the prices are 15 - 1 =
    // 14 and 15 - 4 = 11, and a price of 9 gets nothing off. Multiplying first would take 6 off at
    // 40 percent and give 9. Half price is a plain halving rounded down, 15 to 7 and 9 to 4.
    // PLUS_10 leaves the price alone.
    const Case cases[] = {
        {15, STORE_EVENT_STATUS::DISCOUNT_10, 14}, {15, STORE_EVENT_STATUS::DISCOUNT_40, 11},
        {15, STORE_EVENT_STATUS::DISCOUNT_50, 7},  {9, STORE_EVENT_STATUS::DISCOUNT_10, 9},
        {9, STORE_EVENT_STATUS::DISCOUNT_40, 9},   {9, STORE_EVENT_STATUS::DISCOUNT_50, 4},
        {15, STORE_EVENT_STATUS::PLUS_10, 15},
    };
    for (const Case& c : cases) {
        const STORE_ITEM_DATA_NEW_SECOND item{.PayValue_ = c.price, .EventStatus_ = static_cast<uint8_t>(c.status)};
        EXPECT_EQ(StoreInfoManager::amountToPay(item), c.pays) << c.price << " " << int{toInt(c.status)};
    }
}

}  // namespace
}  // namespace zelk
