/*
 * Drives the shop's bonus coupons from end to end: the player picks them for a pack, pays or backs
 * out, and the tests compare the window's labels, the requests sent and the coupon list that is
 * left. Ticks live in the shared InAppBonusCouponManager, which the window, the purchase and the
 * tests read. A purchase with coupons names them in its start request, and a separate use request
 * spends them after the payment. Tests about limits, expiry and equal numbers send a hand-made
 * list from the server instead of using the account's own three coupons.
 */
#include <gtest/gtest.h>

#include "foundation/const_functions.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "shop/protocol/bonus_coupon_records.h"
#include "shop/shop_info_manager.h"
#include "shop/view/panel_in_app_bonus_coupon.h"

namespace zelk::test {
namespace {

// 800,000 chips and 5,500 ZelkPoint, without a sale.
constexpr std::string_view kPack = "Page_Shop_0/2/BTN_Buy";

// A read-only view of the one shared manager. It shows the live list, so an index may mean another
// coupon after a reply or a purchase; tests that set a tick themselves go through Instance().
const InAppBonusCouponManager& coupons() {
    return InAppBonusCouponManager::Instance();
}

// The store's set-up has to finish before the shop is opened, and the event panel has to be gone
// before the pack behind it is tapped.
void openZelkPointTab(Journey& game) {
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expectGone("Panel_Shop_Event_");
}

// The pack's question, once the coupons it asked for have come.
void askForThePack(Journey& game) {
    game.tap(kPack);
    game.tap("ShopItemBuy_/BTN_Buy");
    game.expect("Panel_Buy_");
    // This asks only for a list that is not empty, so tests that rely on three coupons check the
    // size themselves.
    game.waitUntil([] { return !coupons().List_InAppBonusCoupon.empty(); }, "the coupons");
}

// Index counts from 0 and matches the position in List_InAppBonusCoupon: row(1, "Row_") gives
// "Panel_InAppBonusCoupon_/Item_InAppBonusCoupon_1/Row_".
std::string row(int index, std::string_view part) {
    return fmt::format("Panel_InAppBonusCoupon_/Item_InAppBonusCoupon_{}/{}", index, part);
}

TEST_P(Shots, TwoCouponsGoWithAPackAndVanishOnceTheStoreHasTakenThePayment) {
    Journey game(inLanguage());
    openZelkPointTab(game);
    EXPECT_TRUE(game.sees("BTN_FirstPurchase_"));
    askForThePack(game);
    ASSERT_EQ(coupons().List_InAppBonusCoupon.size(), 3u);
    // The numbers are copied now because used coupons leave the list, after which position 0 holds
    // a different coupon.
    const int64_t first = coupons().List_InAppBonusCoupon[0].INAPP_BONUS_COUPON_DATA_.CouponIndex_;
    const int64_t second = coupons().List_InAppBonusCoupon[1].INAPP_BONUS_COUPON_DATA_.CouponIndex_;
    // Kept to check the gain at the end: 5,500 plus 30% twice, 1,650 each time, makes 8,800.
    const int64_t points = UserInfoManager::Instance().ZelkPoint_;

    game.tap("Panel_Buy_/BTN_Buy2");
    game.expect("Panel_InAppBonusCoupon_");
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Title_"), tr("SELECT_INAPP_BONUS_COUPON"));
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Total_"), tr("CURRENT_INAPP_BONUS", 0, 0));
    EXPECT_FALSE(game.sees("Panel_InAppBonusCoupon_/BTN_Close")) << "picking, it closes by cancel";
    // With a day or more left the label shows days and hours, below that a running clock. The
    // clock is compared only up to the tens of seconds, so 05:03:09 down to 05:03:00 all pass.
    EXPECT_EQ(game.text(row(0, "Label_Time_")), "2D 5H");
    // Five hours, three minutes and nine seconds from the login.
    EXPECT_TRUE(game.text(row(2, "Label_Time_")).starts_with("05:03:0")) << game.text(row(2, "Label_Time_"));
    game.tap(row(0, "Row_"));
    game.tap(row(1, "Row_"));
    EXPECT_TRUE(game.sees(row(1, "Sprite_Check_")));
    EXPECT_FALSE(game.sees(row(2, "Sprite_Check_")));
    // Two ticked coupons of 10% and 20% add up to 30.
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Total_"), tr("CURRENT_INAPP_BONUS", 2, 30));
    game.shot("shop_coupon_choice");
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_START_WITH_COUPON>().empty()) << "nothing goes before apply";

    game.tap("Panel_InAppBonusCoupon_/BTN_BonusCoupon_Adjust");
    game.expect("PracticeStore");
    const auto starts = game.sent<CS_REQ_BUY_INAPP_START_WITH_COUPON>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].UseCouponList_[0], first);
    EXPECT_EQ(starts[0].UseCouponList_[1], second);
    // Slots of the request that no coupon fills stay 0.
    EXPECT_EQ(starts[0].UseCouponList_[2], 0);
    // Nothing is spent before the payment: a list reply that lands meanwhile clears the ticks, not the purchase's
    // coupons.
    EXPECT_TRUE(game.sent<CS_REQ_INAPP_COUPON_USE>().empty());
    SendFunctions::SHOP_Req_BonusCouponList();
    // The list held three coupons before the request too, so the size alone would not show that
    // the reply has landed; the cleared ticks do.
    game.waitUntil([] { return coupons().List_InAppBonusCoupon.size() == 3 && coupons().GetCheckCnt() == 0; },
                   "the list again");
    game.tap("BTN_Card_0");
    // The coupons' 30% come on top of the pack's chips.
    game.expect(tr(STRING_NUMBER::SUCCEED_BUY_CHIP_AND_BONUS, ConstFunctions::GetStringWith3Dot(800'000),
                   ConstFunctions::GetStringWith3Dot(240'000)));
    game.waitUntil([] { return coupons().List_InAppBonusCoupon.size() == 1; }, "the used coupons gone");
    const auto uses = game.sent<CS_REQ_INAPP_COUPON_USE>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].UseCouponList_[0], first);
    EXPECT_EQ(uses[0].UseCouponList_[1], second);
    // The pack's 5,500 ZelkPoint with the running bonuses' 30% and the coupons' 30%.
    EXPECT_EQ(UserInfoManager::Instance().ZelkPoint_, points + 8'800);
    EXPECT_EQ(coupons().GetCheckCnt(), 0);
    // The first purchase has been made.
    game.expectGone("BTN_FirstPurchase_");
}

TEST(ShopCoupons, CancelOrTheBackKeyBuysNothingAndTheNextPurchaseNamesNoCoupon) {
    Journey game;
    openZelkPointTab(game);
    // Both ways out run in one session, so the second pass also shows that the first left no tick
    // behind: one tap must again give a count of 1.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back);
        askForThePack(game);
        game.tap("Panel_Buy_/BTN_Buy2");
        game.tap(row(0, "Row_"));
        EXPECT_EQ(coupons().GetCheckCnt(), 1);
        if (back) {
            game.back();
        } else {
            game.tap("Panel_InAppBonusCoupon_/BTN_Cancel");
        }
        game.expectGone("Panel_InAppBonusCoupon_");
        EXPECT_EQ(coupons().GetCheckCnt(), 0);
        // A purchase starts with one of two requests, with or without coupons, so both have to be
        // absent.
        EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_START_WITH_COUPON>().empty());
        EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_START>().empty());
        // Closes the pack's own question, so that the next pass can tap the pack again.
        game.tap("ShopItemBuy_/BTN_Cancel");
    }
    // Off the ZelkPoint tab the coupons are not offered, and none goes with the purchase.
    SendFunctions::SHOP_Req_BuyInAppStart(2, STORE_ITEM_BUY_TYPE::SIBT_INAPP);
    game.expect("PracticeStore");
    // Exactly one, which also relies on neither pass of the loop having sent a start.
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_START>().size(), 1u);
    EXPECT_TRUE(game.sent<CS_REQ_INAPP_COUPON_USE>().empty());
    game.back();

    // A coupon that the player does not hold is refused at the start.
    const std::array<int64_t, 1> unknown{999};
    // The number is handed straight to the request, since the window lists only coupons that are
    // held.
    SendFunctions::SHOP_Req_BuyInAppStart(2, STORE_ITEM_BUY_TYPE::SIBT_INAPP, unknown);
    game.expect(tr(STRING_NUMBER::CANT_BUY));
}

// A payment given up spends no coupon; the next purchase pays the bonus of the coupon ticked for it, and spends only
// that one.
TEST(ShopCoupons, ACancelledPaymentKeepsItsCouponAndTheNextPurchaseUsesTheOneTicked) {
    Journey game;
    openZelkPointTab(game);
    askForThePack(game);
    ASSERT_EQ(coupons().List_InAppBonusCoupon.size(), 3u);
    // Reads the list afresh at every call, so the same index can be checked before and after a
    // coupon is spent.
    const auto rateOf = [](size_t i) { return coupons().List_InAppBonusCoupon[i].INAPP_BONUS_COUPON_DATA_.BonusRate_; };
    ASSERT_EQ(rateOf(1), 20);
    ASSERT_EQ(rateOf(2), 5);
    game.tap("Panel_Buy_/BTN_Buy2");
    game.tap(row(1, "Row_"));
    game.tap("Panel_InAppBonusCoupon_/BTN_BonusCoupon_Adjust");
    game.expect("PracticeStore");
    game.tap("BTN_CancelPurchase");
    game.expectGone("PracticeStore");
    // Something that must not happen cannot be waited for, so a late use request gets two seconds
    // to show up.
    game.wait(2);
    EXPECT_TRUE(game.sent<CS_REQ_INAPP_COUPON_USE>().empty());
    EXPECT_EQ(coupons().List_InAppBonusCoupon.size(), 3u);

    // Taken from the server's account after the cancelled payment, so the final check covers the
    // second purchase alone: 800,000 plus 5%, 40,000.
    const int64_t chips = game.server().session().account().chips;
    askForThePack(game);
    ASSERT_EQ(coupons().List_InAppBonusCoupon.size(), 3u) << "the server kept the 20% coupon";
    game.tap("Panel_Buy_/BTN_Buy2");
    game.tap(row(2, "Row_"));
    // Had the tick from the cancelled purchase survived, this would read 2 coupons and 25%.
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Total_"), tr("CURRENT_INAPP_BONUS", 1, 5));
    game.tap("Panel_InAppBonusCoupon_/BTN_BonusCoupon_Adjust");
    game.tap("BTN_Card_0");
    game.expect(tr(STRING_NUMBER::SUCCEED_BUY_CHIP_AND_BONUS, ConstFunctions::GetStringWith3Dot(800'000),
                   ConstFunctions::GetStringWith3Dot(40'000)));
    game.waitUntil([] { return coupons().List_InAppBonusCoupon.size() == 2; }, "the 5% coupon spent");
    // 10 and 20 remain, so the 5% coupon went and the 20% one, picked for the cancelled payment,
    // stayed.
    EXPECT_EQ(rateOf(0), 10);
    EXPECT_EQ(rateOf(1), 20);
    EXPECT_EQ(game.server().session().account().chips, chips + 840'000);
}

TEST(ShopCoupons, TenAreTheMostAnExpiredOneCannotBeTickedAndOneThatRunsOutIsUnticked) {
    Journey game;
    game.reachLobby();
    // Expiry times are built from the server's clock, and the steps up to the refused eleventh
    // tick have to fit into the second coupon's three seconds.
    const int64_t now = game.server().unixSeconds();
    SC_RST_INAPP_BONUS_COUPON_LIST list{.IsUse_ = 1};
    for (int i = 0; i < 12; ++i) {
        // The first has run out, the second runs out in three seconds.
        const int64_t expires = i == 0 ? now - 60 : i == 1 ? now + 3 : now + 86'400;
        list.CouponList_[i] = {.CouponIndex_ = 100 + i, .BonusRate_ = 5, .Expire_Unix_Time_ = expires};
    }
    game.server().session().send(list);
    game.waitUntil([] { return coupons().List_InAppBonusCoupon.size() == 12; }, "the coupons");
    Panel_InAppBonusCoupon& window = sharedWindow<Panel_InAppBonusCoupon>();
    window.Show(true);
    game.expect(row(0, "Sprite_Block_"));
    EXPECT_EQ(game.text(row(0, "Label_Time_")), tr("WORD_EXPIRED"));
    game.tap(row(0, "Row_"));
    game.expect(tr("USAGE_PERIOD_EXPIRED"));
    EXPECT_EQ(coupons().GetCheckCnt(), 0);

    // Ticked while it still has time left. With positions 3 to 11 that makes ten, and position 2
    // stays free to be the eleventh.
    game.tap(row(1, "Row_"));
    // Nine more, further down the list.
    for (size_t i = 3; i < 12; ++i) InAppBonusCouponManager::Instance().List_InAppBonusCoupon[i].IsChekced = true;
    // Ticks written straight into the manager pass no tap, so the total has to be refreshed by
    // hand: 10 coupons at 5% give 50.
    window.Refresh_Total_Rate();
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Total_"), tr("CURRENT_INAPP_BONUS", 10, 50));
    game.tap(row(2, "Row_"));
    game.expect(tr("YOU_CAN_USE_UP_TO", 10));
    EXPECT_EQ(coupons().GetCheckCnt(), 10);
    EXPECT_FALSE(coupons().List_InAppBonusCoupon[2].IsChekced);

    // No tap happens here; the tick goes when the time runs out, leaving 9 coupons and 45%.
    game.waitUntil([] { return coupons().GetCheckCnt() == 9; }, "the second coupon's end", 10);
    EXPECT_FALSE(coupons().List_InAppBonusCoupon[1].IsChekced);
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Total_"), tr("CURRENT_INAPP_BONUS", 9, 45));
    EXPECT_FALSE(game.sees(row(1, "Sprite_Check_")));
    EXPECT_TRUE(game.sees(row(1, "Sprite_Block_")));
}

// The coupon number does not identify a row here, its position does. The expired coupon sits
// between two valid ones, so a state looked up by number would show on the wrong row.
TEST(ShopCoupons, TwoCouponsOfOneNumberAreTwoRowsEachWithItsOwnRateAndTick) {
    Journey game;
    game.reachLobby();
    const int64_t now = game.server().unixSeconds();
    SC_RST_INAPP_BONUS_COUPON_LIST list{.IsUse_ = 1};
    list.CouponList_[0] = {.CouponIndex_ = 7, .BonusRate_ = 10, .Expire_Unix_Time_ = now + 86'400};
    list.CouponList_[1] = {.CouponIndex_ = 7, .BonusRate_ = 25, .Expire_Unix_Time_ = now - 60};
    list.CouponList_[2] = {.CouponIndex_ = 7, .BonusRate_ = 40, .Expire_Unix_Time_ = now + 3'600};
    game.server().session().send(list);
    game.waitUntil(
        [] {
            // The account's own list also has three coupons, but its second rate is 20, so the 25
            // tells that the list sent here has arrived.
            const auto& held = coupons().List_InAppBonusCoupon;
            return held.size() == 3 && held[1].INAPP_BONUS_COUPON_DATA_.BonusRate_ == 25;
        },
        "the coupons");
    sharedWindow<Panel_InAppBonusCoupon>().Show(true);
    game.expect(row(2, "Row_"));
    EXPECT_EQ(game.text(row(0, "Label_Rate_")), "10");
    EXPECT_EQ(game.text(row(1, "Label_Rate_")), "25");
    EXPECT_EQ(game.text(row(2, "Label_Rate_")), "40");
    EXPECT_EQ(game.text(row(1, "Label_Time_")), tr("WORD_EXPIRED"));
    EXPECT_FALSE(game.sees(row(0, "Sprite_Block_")));

    game.tap(row(2, "Row_"));
    EXPECT_FALSE(coupons().List_InAppBonusCoupon[0].IsChekced);
    EXPECT_TRUE(coupons().List_InAppBonusCoupon[2].IsChekced);
    EXPECT_FALSE(game.sees(row(0, "Sprite_Check_")));
    EXPECT_TRUE(game.sees(row(2, "Sprite_Check_")));
    // One coupon at 40%; a tick shared by number would count more than one or take the first row's
    // 10%.
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Total_"), tr("CURRENT_INAPP_BONUS", 1, 40));
}

TEST(ShopCoupons, AnOfferBoughtFromTheLobbySpendsNoCouponThatWasLeftTicked) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
    SendFunctions::SHOP_Req_BonusCouponList();
    game.waitUntil([] { return !coupons().List_InAppBonusCoupon.empty(); }, "the coupons");
    // As a purchase on the ZelkPoint tab leaves them when it goes no further than its question.
    InAppBonusCouponManager::Instance().List_InAppBonusCoupon[0].IsChekced = true;

    game.tap("BTN_FirstPurchase_");
    game.expect("Panel_First_Purchase_PoUp_/Root_BG_", 10);
    game.tap("Panel_First_Purchase_PoUp_/BTN_Main_");
    game.expect("PracticeStore");
    // The plain start request goes out although a coupon is ticked, because this purchase does not
    // pass through the coupon window.
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_START>().size(), 1u);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_START_WITH_COUPON>().empty());
    EXPECT_TRUE(game.sent<CS_REQ_INAPP_COUPON_USE>().empty());
    EXPECT_EQ(coupons().List_InAppBonusCoupon.size(), 3u);
}

// The window that picks coupons for a purchase opens here for viewing only: another title, a close
// button, and neither apply button nor tick boxes.
TEST_P(Shots, TheShopsCouponButtonShowsTheCouponsWithoutBoxesToTick) {
    Journey game(inLanguage());
    openZelkPointTab(game);
    // The login asked for the coupons, and the server said they are in use.
    game.waitUntil([] { return coupons().IsUse; }, "the coupons of the login");
    game.tap("BTN_InAppBonusCoupon");
    game.expect("Panel_InAppBonusCoupon_");
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Title_"), tr("WORD_INAPP_BONUS_COUPON"));
    EXPECT_EQ(game.text("Panel_InAppBonusCoupon_/Label_Explain_"), tr("INAPP_BONUS_COUPON_EXPLAIN", 10));
    EXPECT_FALSE(game.sees("Panel_InAppBonusCoupon_/BTN_BonusCoupon_Adjust"));
    EXPECT_FALSE(game.sees(row(0, "Parent_Check_")));
    // The row can still be tapped, but in this mode the tap must leave the shared ticks alone, or
    // a later purchase could find one.
    game.tap(row(0, "Row_"));
    EXPECT_EQ(coupons().GetCheckCnt(), 0);
    game.shot("shop_coupons");
    game.tap("Panel_InAppBonusCoupon_/BTN_Close");
    game.expectGone("Panel_InAppBonusCoupon_");
    EXPECT_TRUE(game.sees("Panel_Shop_Korean_"));
}

}  // namespace
}  // namespace zelk::test
