#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/app_settings.h"
#include "foundation/const_functions.h"
#include "foundation/enums/game_type.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/baccarat_game.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/lobby_event_receiver.h"
#include "platform/outside_services.h"
#include "platform/store.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/event_buy_info_manager.h"
#include "shop/panel_shop_korean.h"
#include "shop/panel_shop_world.h"
#include "shop/protocol/currency_purchase_records.h"
#include "shop/shop_info_manager.h"
#include "shop/store_info_manager.h"
#include "shop/view/shop_item_buy.h"
#include "shop/view/shop_look.h"
#include "ui/grid.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/toggle.h"
#include "ui/widget.h"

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
    EXPECT_FALSE(EventBuyInfoManager::Instance().pSC_EVENT_BUY_INFO_.EventPicUrl_.empty());
    // The event store's lists come unasked: the event item is among them.
    game.waitUntil([] { return StoreInfoManager::Instance().isNew_Second_Category(STORE_CATEGORY::SLOT); },
                   "the event store");
    EXPECT_TRUE(StoreInfoManager::Instance().New_GetItemData(
        STORE_CATEGORY::EVENT, EventBuyInfoManager::Instance().pSC_EVENT_BUY_INFO_.Category_Index_));

    // Item numbers stand once across the categories of each catalogue.
    std::set<int> seen;
    shop.InApp_Item_List().forEach([&](const STORE_ITEM_INAPP& item) {
        EXPECT_TRUE(seen.insert(item.ItemIndex_).second) << int{item.ItemIndex_};
        EXPECT_GE(item.ItemIndex_, 1);
        EXPECT_LE(item.ItemIndex_, 20);
    });
}

TEST(ShopCatalogue, AnOfferOrAnItemThatComesAfterTheStoresSetUpIsSoldThereToo) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
    SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL offer;
    offer.ItemList_[0] = {.ItemIndex_ = 3, .ItemKey_ = "zelk.offer.later", .ItemCost_ = 11'000, .Identifier_ = 101};
    game.server().session().send(offer);
    SC_STORE_ITEM_EVENT_STATUS_CHANGE_INAPP item;
    item.ItemList_[0] = {.ItemIndex_ = 14, .ItemKey_ = "zelk.store.later", .ItemCost_ = 1'100, .Category_ = 1};
    game.server().session().send(item);
    game.waitUntil([] { return platform::store().isAvailable("zelk.store.later"); }, "the item at the store");
    EXPECT_TRUE(platform::store().isAvailable("zelk.offer.later"));
}

TEST(Shop, OpensOverEveryTableAndClosesBackToIt) {
    for (const GAME_TYPE type :
         {GAME_TYPE::BACCARAT, GAME_TYPE::BLACKJACK, GAME_TYPE::BLACKJACK_SOLO, GAME_TYPE::POKER}) {
        SCOPED_TRACE(toInt(type));
        Journey game;
        game.reachLobby();
        game.enterTable(type);
        game.tap("BTN_Store");
        game.expect("Panel_Shop_Korean_");
        game.tap("Panel_Shop_Event_/BTN_Cancel");
        game.expect("Page_Shop_0/1/BTN_Buy");
        game.tap("Panel_Shop_Korean_/BTN_Close");
        game.expectGone("Panel_Shop_Korean_");
        game.expect("BTN_Store");
    }
}

// The shop opened from the lobby once its catalogue has come, with the event item's offer over it closed.
void openShop(Journey& game, std::string_view window = "Panel_Shop_Korean_") {
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.tap("BTN_Store");
    game.expect(window);
    game.tap("Panel_Shop_Event_/BTN_Cancel");
}

// The cell of that name on the page that is shown.
std::string cellOn(int page, std::string_view cell, std::string_view part = "BTN_Buy") {
    return fmt::format("Page_Shop_{}/{}/{}", page, cell, part);
}

// The header's bonus lines, in two columns beside the tag that adds them up and not under it: five lines here (two
// bonuses, one with its time, and the time sale with its time), the first bonus and the one with its time on the
// left, the sale on the right, each line clear of the next, at the size of a caption or more, within the header.
void expectBonusLinesRead() {
    const Ref<Node> window = ui::findVisible("Panel_Shop_Korean_");
    const Ref<Node> tag = ui::findVisible("BTN_BonusInfo_Detail");
    ASSERT_TRUE(window && tag);
    const std::optional<ui::Rect> tagBox = ui::widgetBounds(*tag, *window);
    ASSERT_TRUE(tagBox);
    std::optional<ui::Rect> previous;
    for (const auto& [name, count] : {std::pair{"Label_Bonus", 3}, std::pair{"Label_Bonus_Right_", 2}}) {
        SCOPED_TRACE(name);
        const Ref<Node> lines = ui::findVisible(name);
        ASSERT_TRUE(lines);
        const ui::Label& label = *lines->get<ui::Label>();
        const std::optional<ui::Rect> box = ui::widgetBounds(*lines, *window);
        ASSERT_TRUE(box);
        EXPECT_LT(box->max.x, tagBox->min.x) << "the lines run under the tag";
        if (previous) EXPECT_LT(previous->max.x, box->min.x) << "the columns run into each other";
        previous = box;
        const engine::TextLayout& drawn = label.layout();
        EXPECT_EQ(drawn.lineCount(), count) << label.text();
        EXPECT_GE(drawn.fontSize(), 24) << "the bonus lines are drawn small";
        EXPECT_LE(drawn.size().x, label.rect().size().x) << "a line is wider than its column";
        EXPECT_LE(drawn.size().y, label.rect().size().y) << "the lines are higher than the header";
        for (size_t line = 1; line < drawn.lines().size(); ++line)
            EXPECT_GE(std::abs(drawn.lines()[line].box.min.y - drawn.lines()[line - 1].box.min.y),
                      1.2f * drawn.fontSize())
                << "line " << line << " runs into the one above";
    }
}

// While the shop covers the top bar, a money counts up in the shop's well of what the player has, whichever money it
// is and whichever figure the well shows, clear of the buttons of the shop's title.
TEST(ShopJourney, MoneyWonWhileTheShopIsOpenCountsUpInItsWell) {
    Journey game;
    openShop(game);
    for (const auto& [money, tab] : {std::pair{"Gem", "Button_TAP_0"}, std::pair{"Chip", "Button_TAP_5"}}) {
        SCOPED_TRACE(money);
        game.tap(tab);
        UserInfoManager& user = UserInfoManager::Instance();
        (std::string_view(money) == "Gem" ? user.Gem_ : user.Chip_) += 500;
        LobbyEventReceiver::GetInst()->RefreshUserInfo();
        const std::string plate = fmt::format("TR_RTime_Info_{}/Plate", money);
        game.waitUntil([&] { return game.sees(plate); }, "the count-up");
        const ScreenBox counter = widgetOnScreen(plate);
        EXPECT_TRUE(widgetOnScreen("Panel_Shop_Korean_/Owned_").holds(counter)) << describe(counter);
        for (const char* button : {"Page_Shop_0/BTN_Stamp", "Page_Shop_0/BTN_InAppBonusCoupon", "BTN_Close"}) {
            if (game.sees(button)) EXPECT_FALSE(counter.overlaps(widgetOnScreen(button))) << button;
        }
        game.waitUntil([&] { return !game.sees(plate); }, "the count-up's end", 10);
    }
}

TEST_P(Shots, KoreanShopTabsAndAGemPurchase) {
    Journey game(inLanguage());
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.tap("BTN_Store");
    game.expect("Panel_Shop_Korean_");
    // The event item is offered over the shop, in a picture of the player's language.
    game.expect("Panel_Shop_Event_");
    EXPECT_TRUE(game.server().web().received("/Shop/Event/").size() == 1);
    game.shot("shop_event", 0.8);
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expectGone("Panel_Shop_Event_");
    game.shot("shop_zelkpoint", 0.8);
    expectBonusLinesRead();
    // The bonuses that run now add up on a tag, which lists them.
    game.tap("BTN_BonusInfo_Detail");
    game.expect("LB_BonusRates_1");
    EXPECT_FALSE(game.sees("LB_BonusRates_2"));
    game.shot("shop_bonus_detail");
    game.tap("BTN_BonusInfo_Detail");
    game.expectGone("LB_BonusRates_0");

    // A tab is counted once, however often its shown button is pressed again.
    const auto itemTabs = [] {
        return std::ranges::count(platform::analytics().recent(), "상점_아이템",
                                  &platform::AnalyticsService::Event::name);
    };
    game.tap("Button_TAP_1");
    game.tap("Button_TAP_1");
    EXPECT_EQ(itemTabs(), 1);
    game.shot("shop_items", 0.8);

    // The gem tab shows the gems held, every other tab the ZelkPoint.
    game.tap("Button_TAP_5");
    EXPECT_TRUE(game.sees("Obj_Parent_Gem"));
    EXPECT_FALSE(game.sees("Obj_Parent_Zelkpoint"));
    EXPECT_EQ(game.text("Label_Gem_"), ConstFunctions::GetStringWith3Dot(UserInfoManager::Instance().Gem_));
    game.shot("shop_gems", 0.8);
    // Each picture stands clear of the amount under it: the card backs are the tallest.
    for (int item = 1; item <= 6; ++item) {
        const std::string cell = std::to_string(300 + item);
        if (!game.sees(cellOn(5, cell))) continue;
        const ScreenBox picture = widgetOnScreen(cellOn(5, cell, "Sprite_Item_"));
        const ScreenBox amount = textOnScreen(cellOn(5, cell, "Label_RewardValue_"));
        EXPECT_FALSE(picture.overlaps(amount)) << cell << ": " << describe(picture) << " over " << describe(amount);
    }
    const int64_t gems = UserInfoManager::Instance().Gem_;
    game.tap(cellOn(5, "303"));
    game.expect("ShopItemGemBuy_");
    game.shot("shop_gem_details", 0.6);
    // The contents' heading stands level with the item's name, clear of the title band above it.
    const ScreenBox heading = textOnScreen("ShopItemGemBuy_/Rule_Contents_/Text");
    const ScreenBox name = widgetOnScreen("ShopItemGemBuy_/Sprite_label_");
    const ScreenBox titleBand = titleBandOnScreen("ShopItemGemBuy_");
    EXPECT_GE(titleBand.min.y - heading.max.y, 8) << describe(heading) << " under " << describe(titleBand);
    EXPECT_TRUE(heading.centre().y >= name.min.y && heading.centre().y <= name.max.y)
        << describe(heading) << " beside " << describe(name);
    // The clock button tells which country's time the shop keeps; the back key closes that first.
    game.tap("ShopItemGemBuy_/Button_TimeHelp_");
    game.expect("Panel_NationTime_");
    EXPECT_EQ(game.text("Panel_NationTime_/Label_Ok_"), tr("WORD_CONFIRM"));
    game.shot("shop_nation_time");
    game.back();
    game.expectGone("Panel_NationTime_");
    EXPECT_TRUE(game.sees("ShopItemGemBuy_"));
    game.tap("ShopItemGemBuy_/BTN_Buy");
    game.expect("Panel_Buy_");
    game.shot("shop_gem_confirm");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect(tr("FINISH_BUY_NORMAL"));
    EXPECT_EQ(UserInfoManager::Instance().Gem_, gems - 50);
    EXPECT_EQ(ShopInfoManager::Instance().GetItemData_GEMSTORE(3)->BoughtCount_, 1);
}

// Opened from a table, the header's bonus lines read as they do in the lobby.
TEST_P(Shots, TheShopsBonusLinesReadFromATable) {
    Journey game(inLanguage());
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.enterTable(GAME_TYPE::POKER);
    game.tap("BTN_Store");
    game.expect("Panel_Shop_Korean_");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expectGone("Panel_Shop_Event_");
    game.shot("shop_from_table", 0.8);
    expectBonusLinesRead();
}

TEST(Shop, AGemItemWithALimitOfThreeIsBoughtThriceAndTheFourthIsRefused) {
    Journey game;
    openShop(game);
    game.tap("Button_TAP_5");
    const int64_t gems = UserInfoManager::Instance().Gem_;
    for (int bought = 1; bought <= 3; ++bought) {
        game.tap(cellOn(5, "303"));
        game.tap("ShopItemGemBuy_/BTN_Buy");
        game.tap("Panel_Buy_/BTN_Buy");
        game.expect(tr("FINISH_BUY_NORMAL"));
        game.tap("BTN_OK");
        EXPECT_EQ(game.text(cellOn(5, "303", "Label_RemainBuyNum_")),
                  ui::format("{0} : {1}", tr("WORD_ATTEMPTS_LEFT"), 3 - bought));
    }
    EXPECT_EQ(UserInfoManager::Instance().Gem_, gems - 3 * 50);

    game.tap(cellOn(5, "303"));
    game.tap("ShopItemGemBuy_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect(tr("NO_NUMBER_AVAILABLE_FOR_PURCHASE"));
    EXPECT_EQ(game.sent<CS_REQ_GEMSTORE_BUY>().size(), 3u);
    EXPECT_TRUE(game.sees("ShopItemGemBuy_")) << "the dialog stays";
}

TEST_P(Shots, AnItemForChipsIsRefusedForWantOfChipsByName) {
    Journey game(inLanguage());
    openShop(game);
    game.tap("Button_TAP_1");
    // The Onyx back costs a million chips, one more than the player holds.
    UserInfoManager::Instance().Chip_ = 999'999;
    game.tap(cellOn(1, "404"));
    game.expect("ShopItemZelkPointBuy_");
    EXPECT_EQ(game.text("ShopItemZelkPointBuy_/Label_ZelkPoint_"), "999,999") << "the balance of the money that pays";
    game.shot("shop_item_details", 0.6);
    game.tap("ShopItemZelkPointBuy_/BTN_Buy");
    game.expect("Panel_Buy_/BTN_Buy");
    game.shot("shop_item_confirm");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect(ui::format("{0} \n({1} : 1,000,000 / {2} : 999,999 )",
                           formatWithParticles(tr("NOT_ENOUGH_SOMETHING"), tr("WORD_CHIP_2")), tr("WORD_NEED"),
                           tr("WORD_HAVE")));
    game.shot("shop_item_short");
    EXPECT_TRUE(game.sent<CS_REQ_BUY_SHOP>().empty());
    EXPECT_TRUE(game.sees("ShopItemZelkPointBuy_")) << "the dialog stays";
}

TEST(Shop, ACardBackBoughtWithExactlyItsPriceLeavesNothingAndDressesTheTablesCards) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    // The Ruby back costs 3,000 ZelkPoint.
    game.server().session().account().zelkPoints = UserInfoManager::Instance().ZelkPoint_ = 3'000;
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.tap("Button_TAP_1");
    game.tap(cellOn(1, "401"));
    game.tap("ShopItemZelkPointBuy_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect(tr("FINISH_BUY_NORMAL"));
    game.tap("BTN_OK");
    EXPECT_EQ(UserInfoManager::Instance().ZelkPoint_, 0);
    game.waitUntil([] { return UserInfoManager::Instance().UsingCardBackIndex_ == 1; }, "the back in use");

    game.back();
    game.expectGone("Panel_Shop_Korean_");
    game.tap("BTN_Menu");
    game.tap("Button_Bag_");
    EXPECT_EQ(game.text("Item_01/Label_Use_"), tr(STRING_NUMBER::WORD_USING));
    game.back();
    game.wait(0.3);
    game.back();
    EXPECT_TRUE(tableCardsWear(game, 1));
}

TEST(Shop, AMoneyReplySetsTheBalanceThatPaidInTheLobbyAndNoneAtATable) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    UserInfoManager& user = UserInfoManager::Instance();
    const auto reply = [&game](const auto& record, STRING_NUMBER told) {
        game.server().session().send(record);
        game.expect(tr(told));
        game.tap("BTN_OK");
    };
    // The balance is what the server says is left, not the price taken from what was held.
    reply(SC_RST_STORE_BUY_SHOP{.NeedValueType_ = 11, .UseValue_ = 100, .ResultValue_ = 777},
          STRING_NUMBER::FINISH_BUY_NORMAL);
    EXPECT_EQ(user.ZelkPoint_, 777);
    const int64_t chips = user.Chip_;
    const int64_t gems = user.Gem_;
    reply(SC_RST_STORE_BUY_SHOP{.NeedValueType_ = 3, .ResultValue_ = 5}, STRING_NUMBER::FINISH_BUY_NORMAL);
    EXPECT_EQ(user.Chip_, chips);
    EXPECT_EQ(user.Gem_, gems);
    EXPECT_EQ(user.ZelkPoint_, 777);
    reply(SC_RST_STORE_BUY_SHOP{.Result_ = 1, .NeedValueType_ = 11, .ResultValue_ = 1}, STRING_NUMBER::ERROR_OCCURRED);
    EXPECT_EQ(user.ZelkPoint_, 777);

    // No gem item's button was pressed: the balance is taken, and no item's counts.
    ShopInfoManager::Instance().SelectGemItem(nullptr);
    reply(SC_RST_GEMSTORE_BUY{.NeedValueType_ = 2, .ResultValue_ = 42, .CanBuyCount_ = 3, .BoughtCount_ = 3},
          STRING_NUMBER::FINISH_BUY_NORMAL);
    EXPECT_EQ(user.Gem_, 42);
    ShopInfoManager::Instance().GemShop_Item_List().forEach(
        [](const GEMSTORE_ITEM& item) { EXPECT_EQ(item.BoughtCount_, 0) << int{item.ItemIndex_}; });

    game.enterTable(GAME_TYPE::BACCARAT);
    reply(SC_RST_STORE_BUY_SHOP{.NeedValueType_ = 11, .ResultValue_ = 1}, STRING_NUMBER::FINISH_BUY_NORMAL);
    reply(SC_RST_GEMSTORE_BUY{.NeedValueType_ = 2, .ResultValue_ = 1}, STRING_NUMBER::FINISH_BUY_NORMAL);
    EXPECT_EQ(user.ZelkPoint_, 777);
    EXPECT_EQ(user.Gem_, 42);
}

TEST(Shop, ARandomBoxIsAskedForWithItsPriceAndBoughtOnlyOnYes) {
    Journey game;
    game.reachLobby();
    int bought = 0;
    sharedWindow<Panel_Shop_Korean>().Panel_RabdomBoxBuy_Show([&] { ++bought; }, "Gold box", tr("WORD_GEM"), 1'500);
    game.expect("Panel_RabdomBoxBuy_");
    EXPECT_EQ(game.text("Panel_RabdomBoxBuy_/Label_Explanation_"),
              tr("RANDOM_BOX_BUY_EXPLAIN", "1,500 " + tr("WORD_GEM")));
    game.tap("Panel_RabdomBoxBuy_/BTN_Cancel");
    game.expectGone("Panel_RabdomBoxBuy_");
    EXPECT_EQ(bought, 0);

    sharedWindow<Panel_Shop_Korean>().Panel_RabdomBoxBuy_Show([&] { ++bought; }, "Gold box", tr("WORD_GEM"), 1'500);
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.expectGone("Panel_RabdomBoxBuy_");
    EXPECT_EQ(bought, 1);
}

// The one edition and market that open the world window.
JourneyOptions worldShop(JourneyOptions options) {
    options.edition = CLIENT_TYPE::Selvar;
    options.configure = [](AppSettings& settings) {
        settings.platform = RuntimePlatform::IPhone;
        settings.market = OPEN_MARKET_TYPE::M_IOS;
    };
    return options;
}

TEST(Shop, OnlySelvarOnTheAppleStoreOpensTheWorldWindow) {
    JourneyOptions android = worldShop({});
    android.configure = {};
    Journey game(android);
    openShop(game);
    EXPECT_FALSE(isWindowOpen<Panel_Shop_World>());
    // Outside the Korean editions too, a pack's questions open over the window that is shown.
    game.tap(cellOn(0, "1"));
    game.tap("ShopItemBuy_/BTN_Buy");
    // On the ZelkPoint tab the question offers the stamp coupons too.
    game.expect("Panel_Buy_/BTN_Buy2");
}

TEST_P(Shots, WorldShopPackagesOnSaleAndTheirQuestions) {
    Journey game(worldShop(inLanguage()));
    openShop(game, "Panel_Shop_World_");
    game.shot("shop_world_packages", 0.8);

    // The fifth pack is on sale: ten million chips, five million more than fifty of the first, and 30% on top.
    EXPECT_EQ(game.text(cellOn(0, "205", "Label_RewardValue_")),
              GetParam() == LANGUAGE_TYPE::KOREAN ? "1천만300만" : "13M");
    EXPECT_EQ(game.text(cellOn(0, "205", "Label_Cost_")), "$ 54.99");
    game.tap(cellOn(0, "205"));
    game.expect("ShopItemBuy_");
    game.shot("shop_world_details", 0.6);
    // Its card asks the price that its cell asks, in dollars in either language.
    EXPECT_EQ(game.text("ShopItemBuy_/Panel_Item_/Label_Cost_"), "$ 54.99");
    EXPECT_FALSE(game.sees("ShopItemBuy_/Panel_Item_/Label_unit_"));
    EXPECT_EQ(sharedWindow<ShopItemBuy>().BonusValue_, 5'000'000);
    EXPECT_EQ(sharedWindow<ShopItemBuy>().BonusValue_2_, 3'000'000);
    // The chip bonuses are in the chip line only.
    std::vector<std::string> lines;
    for (const auto& line : game.expect("ShopItemBuy_/Grid_List_").children()) {
        lines.push_back(line->find("Label_Explanation_01_")->get<ui::Label>()->text());
    }
    const std::string word = tr("WORD_CHIP_2");
    using shop_look::amountText;
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    EXPECT_THAT(lines,
                testing::ElementsAre(
                    ui::format(korean ? "[ffa800]{0}( {1}+{2}+{3} {4} )" : "[ffa800]{0} ({1}+{2}+{3} {4})", word,
                               amountText(5'000'000), amountText(5'000'000), amountText(3'000'000), word),
                    ui::format(korean ? "[ffffff]{0}( {1} )" : "[ffffff]{0} ({1})", tr("WORD_ZELKPOINT"), "55,000"),
                    ui::format(korean ? "[fd44ff]{0}( {1} )" : "[fd44ff]{0} ({1})", tr("WORD_GEM"), amountText(50))));
    game.tap("ShopItemBuy_/BTN_Buy");
    game.expect("Panel_Buy_");
    game.shot("shop_world_confirm");

    // Yes hands the purchase to the store, whose own sheet takes the payment.
    const int64_t chips = UserInfoManager::Instance().Chip_;
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect("PracticeStore");
    game.tap("BTN_Card_0");
    game.waitUntil([&] { return UserInfoManager::Instance().Chip_ >= chips + 10'000'000; }, "the chips");
}

// The world shop's memberships are bought in the store, the dearest first, and priced in dollars.
TEST_P(Shots, WorldShopMembershipsStandDearestFirstAndGoToTheStore) {
    Journey game(worldShop(inLanguage()));
    openShop(game, "Panel_Shop_World_");
    EXPECT_FALSE(game.expect("Button_TAP_3").get<ui::Toggle>()->enabled()) << "the catalogue sells no accessories";
    EXPECT_TRUE(game.expect("Button_TAP_0").get<ui::Toggle>()->enabled());
    game.tap("Button_TAP_1");
    // 55,000 won for the First class, 33,000 for the Business class, 11,000 for the Economy class.
    constexpr std::string_view kEconomy = "Page_Shop_1/100011000";
    game.expect(fmt::format("{}/BTN_Buy", kEconomy));
    std::vector<std::string> names;
    for (const auto& cell : game.expect("Page_Shop_1/Table_List_").get<ui::Arrangement>()->items()) {
        names.push_back(cell->name());
    }
    EXPECT_THAT(names, testing::ElementsAre("100055000", "100033000", "100011000"));
    EXPECT_EQ(game.text(fmt::format("{}/Label_ItemName_", kEconomy)), tr("WORD_STORE_ITEM16"));
    EXPECT_EQ(game.text(fmt::format("{}/Label_Cost_", kEconomy)), "$ 10.99");
    EXPECT_EQ(game.text(fmt::format("{}/Label_Day_", kEconomy)), ui::format("({0} {1})", 30, tr("WORD_DAY")));
    game.shot("shop_world_membership", 0.8);
    game.tap("Button_TAP_2");
    game.expectGone("Page_Shop_1/Table_List_");
    game.shot("shop_world_free_chip", 0.8);
    game.tap("Button_TAP_1");
    game.tap(fmt::format("{}/BTN_Buy", kEconomy));
    game.expect("ShopItemBuy_/Panel_Item_/BTN_Buy");
    game.tap("ShopItemBuy_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect("PracticeStore");
}

TEST_P(Shots, AZelkPointPackAsksForTheYearlyCheckInTheKoreanEditions) {
    Journey game(inLanguage());
    openShop(game);
    // The fourth pack is on sale: its bonus of ZelkPoint is in its line.
    game.tap(cellOn(0, "4"));
    game.expect("ShopItemBuy_");
    game.shot("shop_zelkpoint_details", 0.6);
    EXPECT_EQ(sharedWindow<ShopItemBuy>().BonusValue_, 33'000 * 30 / 100);
    // Verified a year and a day ago.
    constexpr int64_t kYearAndADay = 366 * 24 * 60 * 60;
    UserInfoManager::Instance().AuthUnixTime_ = ConstFunctions::UnixTimeNow() - kYearAndADay;
    game.tap("ShopItemBuy_/BTN_Buy");
    // On the ZelkPoint tab the question offers the stamp coupons beside the purchase.
    game.expect("Panel_Buy_/BTN_Buy_StampCoupon");
    game.shot("shop_zelkpoint_confirm");
    game.tap("Panel_Buy_/BTN_Buy2");
    // A new account holds bonus coupons, which are offered before a ZelkPoint pack is paid.
    game.tap("BTN_BonusCoupon_Adjust");
    game.expect(tr("WORD_GAME_MANAGEMENT"));
    game.shot("shop_zelkpoint_check");
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_START>().empty());
    EXPECT_TRUE(game.sees("ShopItemBuy_")) << "the dialog stays for another try";
}

}  // namespace
}  // namespace zelk::test
