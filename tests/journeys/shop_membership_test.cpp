#include <gtest/gtest.h>

#include "foundation/enums/membership_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "profile/protocol/own_info_records.h"
#include "shop/protocol/currency_purchase_records.h"
#include "shop/protocol/membership_records.h"
#include "shop/shop_info_manager.h"
#include "shop/view/shop_cells.h"
#include "slots/protocol/slot_records.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// By what the price lacks of a hundred million: the Economy class for 10,000 and the Business class for 30,000.
constexpr std::string_view kEconomy = "Page_Shop_3/99990000";
constexpr std::string_view kBusiness = "Page_Shop_3/99970000";

std::string part(std::string_view cell, std::string_view name) {
    return fmt::format("{}/{}", cell, name);
}

TEST_P(Shots, AMembershipIsBoughtAndASecondIsRefusedWithNothingSent) {
    Journey game(inLanguage());
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.server().session().account().zelkPoints = 50'000;
    UserInfoManager::Instance().ZelkPoint_ = 50'000;
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.tap("Button_TAP_3");
    // The cheapest stands first, each with its class, its daily chips and its days.
    game.expect(part(kEconomy, "BTN_Buy"));
    EXPECT_EQ(game.text(part(kEconomy, "Label_ItemName_")), tr("WORD_STORE_ITEM16"));
    EXPECT_EQ(game.text(part(kBusiness, "Label_ItemName_")), tr("WORD_STORE_ITEM17"));
    EXPECT_EQ(game.text(part(kEconomy, "Label_Cost_")), "10,000");
    EXPECT_EQ(game.text(part(kEconomy, "Label_Day_")), ui::format("({0} {1})", 30, tr("WORD_DAY")));
    const auto& cells = game.expect("Page_Shop_3/Table_List_").children();
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[0]->name(), "99990000");
    game.shot("shop_membership", 0.8);
    // The daily chips stand beside their caption at nearly their own size, in either language.
    for (const std::string_view cell : {kEconomy, kBusiness}) {
        const auto& daily = *game.expect(part(cell, "Label_Everyday_")).get<ui::Label>();
        EXPECT_GE(daily.layout().fontSize(), 20) << cell << ": " << daily.text();
    }

    // The line that offers the details opens them, as the price does.
    game.tap(part(kEconomy, "Label_ShowDetail_"));
    game.expect("ShopItemZelkPointBuy_");
    EXPECT_EQ(game.text("ShopItemZelkPointBuy_/Label_ItemName_"), tr("WORD_STORE_ITEM16"));
    // The class's card, taller than the others for its daily lines, stands between the title band and the line
    // under it.
    const Node& card = *game.expect("ShopItemZelkPointBuy_/Panel_Item_").children().front();
    const ScreenBox cardBox = onScreen(card, card.get<ui::Sprite>()->rect());
    const ScreenBox bandBox = titleBandOnScreen("ShopItemZelkPointBuy_");
    const ScreenBox explanation = textOnScreen("ShopItemZelkPointBuy_/Label_Explanation_");
    EXPECT_FALSE(cardBox.overlaps(bandBox)) << describe(cardBox) << " under " << describe(bandBox);
    EXPECT_FALSE(cardBox.overlaps(explanation)) << describe(cardBox) << " over " << describe(explanation);
    game.shot("shop_membership_details", 0.6);
    game.back();
    game.expectGone("ShopItemZelkPointBuy_");
    game.tap(part(kEconomy, "BTN_Buy"));
    game.tap("ShopItemZelkPointBuy_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect(tr("FINISH_BUY_NORMAL"));
    game.waitUntil([] { return UserInfoManager::Instance().MemberShip_ == MEMBERSHIP_TYPE::ECONOMIE; }, "the class");
    EXPECT_EQ(UserInfoManager::Instance().MemberShip_Left_Sec_, 30 * 24 * 60 * 60);
    game.tap("BTN_OK");

    // The class alone refuses, whatever the seconds left.
    UserInfoManager::Instance().MemberShip_Left_Sec_ = 0;
    game.tap(part(kBusiness, "BTN_Buy"));
    game.tap("ShopItemZelkPointBuy_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect(tr("MEMBERSHIP_ALREADY_HAVE"));
    game.shot("shop_membership_refused");
    EXPECT_EQ(game.sent<CS_REQ_BUY_SHOP>().size(), 1u);
    EXPECT_TRUE(game.sees("ShopItemZelkPointBuy_")) << "the dialog stays";

    // The login tells the class again, so it outlives the client.
    game.restart();
    game.reachLobby();
    game.waitUntil([] { return UserInfoManager::Instance().MemberShip_ == MEMBERSHIP_TYPE::ECONOMIE; }, "the class");
    EXPECT_GT(UserInfoManager::Instance().MemberShip_Left_Sec_, 29 * 24 * 60 * 60);
}

// Beside the memberships, the bank's passes of the second event-store list. A pass's number means another item in the
// ZelkPoint catalogue, so it is bought by that number as a second-list item, for its price after the discount, and
// never through the ZelkPoint dialog.
TEST_P(Shots, TheBankPassesStandBesideTheMembershipsAndAreNeverBoughtAsAnotherItem) {
    Journey game(inLanguage());
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.tap("Button_TAP_3");
    constexpr std::string_view kLong = "Page_Bank_Special_/2";
    game.expect(part(kLong, "BTN_Buy"));
    EXPECT_EQ(game.text("Page_Bank_Special_/1/Label_ItemName_"), tr("WORD_STORE_ITEM12"));
    EXPECT_EQ(game.text(part(kLong, "Label_ItemName_")), tr("WORD_STORE_ITEM13"));
    EXPECT_EQ(game.text(part(kLong, "Label_Cost_")), "10,000");
    EXPECT_EQ(game.text(part(kLong, "Label_Event_Info_")), "-20%");
    EXPECT_TRUE(game.sees(part(kLong, "Event_")));
    EXPECT_FALSE(game.sees("Page_Bank_Special_/1/Event_"));
    game.shot("shop_bank_passes");
    // Enough ZelkPoint for the pass, as the server tells them.
    practice::Account& account = game.server().session().account();
    account.zelkPoints = 20'000;
    game.server().session().send(SC_RST_MYINFO_2{.ZelkPoint_ = account.zelkPoints, .Chip2_ = account.tokens});
    game.waitUntil([] { return UserInfoManager::Instance().ZelkPoint_ == 20'000; }, "the ZelkPoint");
    const int64_t points = account.zelkPoints;
    game.tap(part(kLong, "BTN_Buy"));
    game.expect("Panel_Buy_");
    EXPECT_FALSE(game.sees("ShopItemZelkPointBuy_"));
    game.wait(0.5);
    if (!game.tapIfFree("Panel_Buy_/BTN_Buy2")) game.tap("Panel_Buy_/BTN_Buy");
    game.expect(tr(STRING_NUMBER::FINISH_BUY_NORMAL));
    const auto bought = game.sent<CS_REQ_BUY_ITEM>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].ItemSeq_, 13);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_SHOP>().empty());
    // Its 10,000 less the 20%.
    EXPECT_EQ(game.server().session().account().zelkPoints, points - 8'000);
    EXPECT_EQ(UserInfoManager::Instance().ZelkPoint_, points - 8'000);
}

TEST(ShopMembership, TheNoticeSetsTheClassAsItComesAndTheDailyRewardsReplyChangesNothing) {
    Journey game;
    game.reachLobby();
    game.server().session().send(SC_RST_MEMBERSHIP_TODAY_REWARD{.Result_ = 0, .RewardType_ = 13});
    game.server().session().send(SC_MEMBERSHIP_UPDATE{.MemberShip_ = 2, .MemberShip_Left_Sec_ = 2 * 86'400});
    game.waitUntil([] { return UserInfoManager::Instance().MemberShip_ == MEMBERSHIP_TYPE::BUSINESS; }, "the class");
    EXPECT_EQ(UserInfoManager::Instance().MemberShip_Left_Sec_, 2 * 86'400);
    SendFunctions::ETC_Send_MemberShipTodayReward();
    game.wait(0.2);
    EXPECT_EQ(game.sent<CS_REQ_MEMBERSHIP_TODAY_REWARD>().size(), 1u);
}

TEST(ShopMembership, TheDiscountIsWrittenWithTheDecimalsItHas) {
    EXPECT_EQ(KR_ShopItem_Month::discountText(1500), "15");
    EXPECT_EQ(KR_ShopItem_Month::discountText(1550), "15.5");
    EXPECT_EQ(KR_ShopItem_Month::discountText(1555), "15.55");
}

}  // namespace
}  // namespace zelk::test
