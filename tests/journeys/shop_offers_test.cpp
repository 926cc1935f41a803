#include <gtest/gtest.h>

#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "harness/sent_requests.h"
#include "journeys/baccarat_game.h"
#include "journeys/shots.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/panel_time_event_poup.h"
#include "shop/shop_info_manager.h"
#include "support/ticking_countdown.h"

namespace zelk::test {
namespace {

// Back in the lobby, before anything closes what it shows.
void leave(BaccaratGame& game) {
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.waitUntil([] { return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby");
}

// Waits for the return's popup with its picture, and takes a picture of it.
void seeOffer(BaccaratGame& game, std::string_view popup, std::string_view shot,
              const std::function<void()>& check = {}) {
    game.expect(fmt::format("{}/Root_BG_", popup), 10);
    game.shot(shot, 0.4);
    if (check) check();
    game.tap(fmt::format("{}/BTN_Close", popup));
    game.expectGone(popup);
}

TEST_P(Shots, AfterATableThreeReturnsShowTheFirstPurchaseTheTimeSaleAndTheSpecialOfferOnceEach) {
    BaccaratGame game({}, inLanguage());
    leave(game);
    seeOffer(game, "Panel_First_Purchase_PoUp_", "shop_offer_first_purchase");
    EXPECT_TRUE(ShopInfoManager::Instance().bFirstPurchase_);
    // The badge of the time sale and the special offer's button count down in the lobby.
    game.expect("Shop_TimeSale_");
    game.expect("BTN_Special_Bonus_");
    EXPECT_EQ(game.text("Label_Special_Bonus_Time_"), "1 DAY");
    game.shot("shop_offer_badges");

    game.openGame(GAME_TYPE::BACCARAT);
    game.sitDown({});
    leave(game);
    seeOffer(game, "Panel_TimeSale_PoUp_", "shop_offer_time_sale", [&] {
        // The sale's two hours and a quarter, less the minute or so of play.
        EXPECT_TRUE(game.text("Panel_TimeSale_PoUp_/Label_Time_").starts_with("02:1"));
    });

    game.openGame(GAME_TYPE::BACCARAT);
    game.sitDown({});
    leave(game);
    game.expect("Panel_Special_Event_InApp_PoUp_/Root_BG_", 10);
    game.shot("shop_offer_special", 0.4);
    // Bought from the popup, the offer goes to the store as a special.
    game.tap("Panel_Special_Event_InApp_PoUp_/BTN_Main_");
    game.expectGone("Panel_Special_Event_InApp_PoUp_");
    const auto starts = game.sent<CS_REQ_BUY_INAPP_START>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].ItemIndex_, 2);
    EXPECT_EQ(starts[0].ItemBuyType_, STORE_ITEM_BUY_TYPE::SIBT_SPECIAL);
    game.expect("PracticeStore");
    game.back();

    // Each was shown once: a fourth return shows none.
    game.openGame(GAME_TYPE::BACCARAT);
    game.sitDown({});
    leave(game);
    game.wait(3);
    EXPECT_FALSE(game.sees("Panel_First_Purchase_PoUp_"));
    EXPECT_FALSE(game.sees("Panel_TimeSale_PoUp_"));
    EXPECT_FALSE(game.sees("Panel_Special_Event_InApp_PoUp_"));
}

// The badge of the time sale counts from the sale's end: each second shows as it comes, none is skipped, and in a
// window, where the lobby is drawn only as often as its ambient effects step, it turns on their frames and at most a
// tenth of a second late.
TEST(ShopOffers, TheTimeSaleBadgeShowsEverySecondFromTheSalesEnd) {
    Journey game;
    game.reachLobby();
    game.expect("Shop_TimeSale_", 10);
    const STORE_ITEM_INAPP* sale = ShopInfoManager::Instance().GetItemData_InApp_TimeSale();
    ASSERT_NE(sale, nullptr);
    expectEverySecondShown(
        sale->EventUnixTime_End, [&] { game.step(); }, [&] { return game.text("Label_Shop_TimeSale_Time_"); });
}

TEST(ShopOffers, TheFirstPurchaseOfferIsBoughtOnceAndTheCountOutlivesTheRun) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
    game.tap("BTN_FirstPurchase_");
    game.expect("Panel_First_Purchase_PoUp_/Root_BG_", 10);
    game.tap("Panel_First_Purchase_PoUp_/BTN_Main_");
    game.tap("BTN_Card_0");
    game.expect("You bought 1,000,000 chips.");
    game.tap("BTN_OK");
    game.expect("Purchase complete.");
    game.tap("BTN_OK");
    game.expectGone("BTN_FirstPurchase_");
    // The list asked for again no longer holds the offer.
    game.waitUntil([] { return !ShopInfoManager::Instance().isInApp_First_Purchase_Time(); }, "the offer gone");

    game.restart();
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    EXPECT_EQ(ShopInfoManager::Instance().TotalBuyCount_, 1);
    EXPECT_FALSE(ShopInfoManager::Instance().isInApp_First_Purchase_Time());
    EXPECT_FALSE(game.sees("BTN_FirstPurchase_"));
    // Asked for all the same, it is refused.
    SendFunctions::SHOP_Req_BuyInAppStart(1, STORE_ITEM_BUY_TYPE::SIBT_SPECIAL);
    game.expect(tr(STRING_NUMBER::CANT_BUY));
}

TEST(ShopOffers, NoTableNoPopupAndAPictureAddressTakesTheLanguage) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.wait(3);
    EXPECT_FALSE(game.sees("Panel_First_Purchase_PoUp_")) << "no table played yet";
    EXPECT_EQ(OfferPopup::pictureOf("https://x/Shop/Offer/offer.png", 1), "https://x/Shop/Offer/offer_1.png");
    EXPECT_EQ(OfferPopup::pictureOf("https://x/a.png/offer", 2), "https://x/a/offer_2.png");
    EXPECT_EQ(OfferPopup::pictureOf("ftp://x/offer.png", 1), "");
    EXPECT_EQ(OfferPopup::pictureOf("file:///etc/offer.png", 1), "");
}

// The server changes the offers while the special offer's popup is open: more offers come, which move the catalogue's
// records, and then the one pictured is changed to another item. Buy sells the offer pictured, or nothing.
TEST(ShopOffers, AnOfferChangedWhileItsPopupIsOpenSellsTheOfferShownOrNone) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
    const STORE_ITEM_SPECIAL* shown = ShopInfoManager::Instance().GetItemData_InApp_Special();
    ASSERT_NE(shown, nullptr);
    STORE_ITEM_SPECIAL offer = *shown;
    const auto openPopup = [&] {
        game.tap("BTN_Special_Bonus_");
        game.expect("Panel_Special_Event_InApp_PoUp_/Root_BG_", 10);
    };
    openPopup();
    SC_RST_STORE_ITEM_LIST_SPECIAL more;
    for (int32_t i = 0; i < 10; ++i) {
        more.ItemList_[i] = offer;
        more.ItemList_[i].Identifier_ = 200 + i;
        more.ItemList_[i].ItemIndex_ = static_cast<uint8_t>(40 + i);
    }
    game.server().session().send(more);
    game.wait(2);
    game.tap("Panel_Special_Event_InApp_PoUp_/BTN_Main_");
    game.expect("PracticeStore");
    auto starts = game.sent<CS_REQ_BUY_INAPP_START>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].ItemIndex_, offer.ItemIndex_);
    game.back();
    game.expectGone("PracticeStore");

    openPopup();
    SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL changed;
    changed.ItemList_[0] = offer;
    changed.ItemList_[0].ItemIndex_ = 45;
    game.server().session().send(changed);
    game.wait(1);
    if (game.sees("Panel_Special_Event_InApp_PoUp_/BTN_Main_")) {
        game.tap("Panel_Special_Event_InApp_PoUp_/BTN_Main_");
        game.expect(tr(STRING_NUMBER::CANT_BUY));
    }
    game.wait(1);
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_START>().size(), 1u) << "nothing sold in the pictured offer's place";
    EXPECT_FALSE(game.sees("PracticeStore"));
}

// Closed and opened again before the first showing's five seconds are up, the popup waits for its own picture.
TEST(ShopOffers, APopupOpenedAgainIsNotClosedByTheFirstShowingsTimeLimit) {
    Journey game;
    game.reachLobby();
    game.expect("BTN_Special_Bonus_", 10);
    // The first picture never comes; the second comes after three seconds.
    game.server().web().setDelay(30);
    game.tap("BTN_Special_Bonus_");
    game.wait(0.3);
    game.back();
    game.expectGone("Panel_Special_Event_InApp_PoUp_");
    // Nor does its wait stand in the way, which would have taken the lobby for a lost connection.
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    // The picture given up on is answered at once, lest its late answer pass for the next one's.
    game.server().web().releaseDelayedReplies();
    game.server().web().setDelay(3);
    game.wait(2.5);
    game.tap("BTN_Special_Bonus_");
    // Past the first showing's limit, before the second picture comes.
    game.wait(2.5);
    EXPECT_TRUE(sharedWindow<Panel_Special_Event_InApp_PoUp>().isOpen());
    game.expect("Panel_Special_Event_InApp_PoUp_/Root_BG_", 5);
    game.server().web().setDelay(0);
}

}  // namespace
}  // namespace zelk::test
