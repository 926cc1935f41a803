#include <gtest/gtest.h>

#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/protocol/stamp_records.h"
#include "shop/view/panel_stamp_info.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

// 800,000 chips and 5,500 ZelkPoint for 5,500 won.
constexpr std::string_view kPack = "Page_Shop_0/2/BTN_Buy";

std::string slot(int index) {
    return fmt::format("Panel_StampInfo_/StampItem_Stamp_{}/Label_Value_", index);
}

std::string coupon(int index) {
    return fmt::format("Panel_StampInfo_/StampItem_Coupon_{}/Coupon_", index);
}

void openStampShop(Journey& game) {
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
    game.waitUntil([] { return sharedWindow<Panel_StampInfo>().offered(); }, "the stamp card");
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expectGone("Panel_Shop_Event_");
}

// The pack's last question, and from there the coupons.
void payThePackWithAStamp(Journey& game) {
    game.tap(kPack);
    game.tap("ShopItemBuy_/BTN_Buy");
    game.expect("Panel_Buy_/BTN_Buy_StampCoupon");
    game.tap("Panel_Buy_/BTN_Buy_StampCoupon");
    game.expect("Panel_StampInfo_/Parent_Stamp_Buy");
}

TEST_P(Shots, TheStampCardShowsItsStampsAndTheirTotal) {
    Journey game(inLanguage());
    openStampShop(game);
    game.tap("Page_Shop_0/BTN_Stamp");
    game.expect("Panel_StampInfo_/Parent_Stamp_Info");
    game.expect(coupon(0));
    EXPECT_EQ(game.text(slot(0)), "1,000");
    EXPECT_EQ(game.text(slot(1)), "2,000");
    EXPECT_EQ(game.text(slot(2)), "500");
    for (int i = 3; i < DEFINE_VAL::BUY_STAMP_MAX_COUNT; ++i) EXPECT_EQ(game.text(slot(i)), "") << i;
    EXPECT_EQ(game.text("Panel_StampInfo_/Label_Total_"), "3,500");
    EXPECT_EQ(game.text("Panel_StampInfo_/StampItem_Coupon_1/Label_Value_"), "5,500");
    game.shot("shop_stamps", 0.5);

    // The help closes first, then the window.
    game.tap("Panel_StampInfo_/BTN_Help_");
    game.expect("Panel_StampInfo_/Label_Help_");
    game.shot("shop_stamps_help");
    game.tap("Panel_StampInfo_/BTN_Close_");
    game.expectGone("Panel_StampInfo_/Help_Box_");
    game.tap("Panel_StampInfo_/BTN_Close_");
    game.expectGone("Panel_StampInfo_");
}

TEST_P(Shots, AStampCouponPaysForAPackWithoutTheStore) {
    // Wide, where the shop lies over the top bar and the points count up on its own figure of them. At 4:3 the top bar
    // stays in sight above the shop, and counts them itself.
    Journey game(inLanguage({.screen = {1280, 720}}));
    openStampShop(game);
    payThePackWithAStamp(game);
    // Without a coupon chosen, the use button only asks for one.
    game.tap("Panel_StampInfo_/BTN_Use");
    game.expect(tr("SELECT_STAMP_COUPON"));
    game.tap("BTN_OK");
    game.tap(coupon(1));
    game.expect("Panel_StampInfo_/Sprite_Cursor_");
    game.shot("shop_stamp_coupons", 0.5);
    // The list keeps a place for each coupon a player may hold, and each stands in the list's well.
    const Node& buy = game.expect("Panel_StampInfo_/Parent_Stamp_Buy");
    const Node& list = *buy.find("List_Buy_");
    ASSERT_EQ(list.childCount(), DEFINE_VAL::BUY_STAMP_HAVE_MAX_COUNT);
    const Ref<Node> well = buy.find("Well_Buy_");
    ASSERT_TRUE(well);
    const std::optional<ui::Rect> room = ui::widgetBounds(*well, buy);
    ASSERT_TRUE(room);
    for (int i = 0; i < list.childCount(); ++i) {
        const std::optional<ui::Rect> place = ui::widgetBounds(list.child(i), buy, ui::Inactive::Include);
        ASSERT_TRUE(place) << i;
        EXPECT_TRUE(place->min.x >= room->min.x && place->max.x <= room->max.x && place->min.y >= room->min.y &&
                    place->max.y <= room->max.y)
            << "coupon place " << i;
    }
    const int64_t points = UserInfoManager::Instance().ZelkPoint_;

    game.tap("Panel_StampInfo_/BTN_Use");
    game.expect(tr("FINISH_BUY_NORMAL"));
    const auto uses = game.sent<CS_REQ_BUY_STAMP_USE>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].StampSeq_, 2);
    EXPECT_EQ(uses[0].ItemIndex_, 2);
    EXPECT_EQ(uses[0].ItemBuyType_, 1);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_START>().empty());
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_START_WITH_COUPON>().empty());
    EXPECT_FALSE(game.sees("PracticeStore"));
    game.waitUntil([&] { return UserInfoManager::Instance().ZelkPoint_ == points + 5'500; }, "the pack's ZelkPoint");
    game.tap("BTN_OK");
    EXPECT_FALSE(sharedWindow<Panel_StampInfo>().IsBuyWithStamp);
    // The points count up on the shop's own figure of them, clear of the buttons in the shop's title band.
    game.waitUntil([&] { return game.sees("TR_RTime_Info_ZelkPoint/Plate"); }, "the count-up");
    const ScreenBox counter = widgetOnScreen("TR_RTime_Info_ZelkPoint/Plate");
    EXPECT_FALSE(counter.overlaps(widgetOnScreen("Page_Shop_0/BTN_Stamp"))) << describe(counter);
    EXPECT_TRUE(widgetOnScreen("Panel_Shop_Korean_/Owned_").holds(counter)) << describe(counter);
    game.shot("shop_stamp_count_up", 0.2);

    // The stamp button opens the card again, not the buy mode, and the coupon spent is gone.
    game.tap("Page_Shop_0/BTN_Stamp");
    game.expect("Panel_StampInfo_/Parent_Stamp_Info");
    game.waitUntil([&] { return !game.sees(coupon(2)); }, "the coupon list without the one spent");
    EXPECT_EQ(game.text("Panel_StampInfo_/StampItem_Coupon_1/Label_Value_"), "33,000");
    game.tap("Panel_StampInfo_/BTN_Close_");

    // A coupon worth less than the pack is refused by the server, and the window closes with the reason.
    payThePackWithAStamp(game);
    game.tap(coupon(0));
    game.tap("Panel_StampInfo_/BTN_Use");
    game.expect(tr("STAMP_COUPON_INSUFFICIENT"));
    game.expectGone("Panel_StampInfo_");
}

TEST(ShopStamps, TheListKeepsEmptyPlacesAndAFailureNamesItsCode) {
    Journey game;
    openStampShop(game);
    // The card that comes while the window is closed asks for nothing more.
    game.server().session().send(SC_RST_BUY_STAMP_INFO{.Rate_ = 1, .RunStamp_ = {100}});
    game.wait(0.2);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_STAMP_COUPONS>().empty());

    game.tap("Page_Shop_0/BTN_Stamp");
    game.expect(coupon(0));
    SC_RST_BUY_STAMP_LIST list;
    list.HaveStamp_[0] = {.StampSeq_ = 7, .Value_ = 1'000};
    list.HaveStamp_[2] = {.StampSeq_ = 9, .Value_ = 3'000};
    game.server().session().send(list);
    game.expectGone(coupon(1));
    EXPECT_TRUE(game.sees(coupon(2)));
    EXPECT_EQ(game.text("Panel_StampInfo_/StampItem_Coupon_2/Label_Value_"), "3,000");

    game.server().session().send(SC_RST_BUY_STAMP_USE{.Result_ = 4});
    game.expect(tr("ERROR_OCCURRED") + "code:4");
    game.expectGone("Panel_StampInfo_");
}

TEST(ShopStamps, WithoutARateNeitherStampButtonIsOffered) {
    Journey game;
    openStampShop(game);
    game.server().session().send(SC_RST_BUY_STAMP_INFO{.Rate_ = 0});
    game.waitUntil([] { return !sharedWindow<Panel_StampInfo>().offered(); }, "the card without a rate");
    game.tap("Button_TAP_1");
    game.tap("Button_TAP_0");
    game.expectGone("Page_Shop_0/BTN_Stamp");
    game.tap(kPack);
    game.tap("ShopItemBuy_/BTN_Buy");
    game.expect("Panel_Buy_/BTN_Buy");
    EXPECT_FALSE(game.sees("Panel_Buy_/BTN_Buy_StampCoupon"));
}

}  // namespace
}  // namespace zelk::test
