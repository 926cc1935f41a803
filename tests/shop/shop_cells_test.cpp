/*
 * Feeds server records into the shop's singletons, builds cells, item lines, pages and bonus boxes
 * from them, and compares the labels, colours and node states that result. The views take their
 * data from ShopInfoManager and its neighbours, so a test first sets the clock and the records,
 * then fills or activates the view, then lets frames run where rows or countdowns need them. The
 * ShopCells fixture fixes the time and language and clears the singletons at its end; the page and
 * bonus box fixtures build on it. Sale windows, rates and totals are checked at their edges, where
 * rounding, expiry and overflow matter.
 */
#include "shop/view/shop_cells.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/clock.h"
#include "events/protocol/campaign_records.h"
#include "foundation/base_singleton.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "minigames/lottery_ticket_manager.h"
#include "platform/platform.h"
#include "shop/chance_item_manager_etc.h"
#include "shop/panel_shop_event.h"
#include "shop/shop_info_manager.h"
#include "shop/view/bonus_info_zelkpoint.h"
#include "shop/view/shop_item_buy.h"
#include "shop/view/shop_look.h"
#include "shop/view/shop_pages.h"
#include "support/temporary_folder.h"
#include "support/ticking_countdown.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/ui_fixture.h"

namespace zelk::test {
namespace {

// Sale windows and clock changes are written as offsets from this one instant in Unix seconds, so
// an expected countdown can be read off the arguments: an end at kNow + 3'700 leaves 01:01:40.
constexpr uint32_t kNow = 1'700'000'000;

// What subInfo means depends on the type: the tests pass a step into the discount rates with
// COMMISSION_DISCOUNT and the membership's number with MEMBERSHIP.
STORE_REWARD_INFO reward(REWARD_TYPE type, int64_t value, uint8_t subInfo = 0) {
    return {.RewardType_ = static_cast<uint8_t>(toInt(type)), .SubInfo_ = subInfo, .RewardValue_ = value, .IsShow_ = 1};
}

// The index is the number that SetData looks up, while inCategory is the position that picks names
// and order, so the two are given apart. With the default rate and times the pack has no sale. The
// group is PACKAGE; inCategory() below moves a pack to another one.
STORE_ITEM_INAPP pack(uint8_t index, uint8_t inCategory, int32_t won, std::initializer_list<STORE_REWARD_INFO> rewards,
                      uint16_t saleRate = 0, uint32_t start = 0, uint32_t end = 0) {
    STORE_ITEM_INAPP item{.ItemIndex_ = index,
                          .ItemCost_ = won,
                          .TimeSale_BonusRate_ = saleRate,
                          .EventUnixTime_Start = start,
                          .EventUnixTime_End = end,
                          .Category_ = static_cast<uint8_t>(toInt(STORE_CATEGORY::PACKAGE)),
                          .Category_Index_ = inCategory};
    // The rewards fill the first slots in the order given and the rest keep their defaults. The
    // copy does not check the room, so a test must not pass more rewards than the array holds.
    std::ranges::copy(rewards, item.Reward_Info_.begin());
    return item;
}

// Puts the packs in the first slots of an otherwise default list and hands it over as one server
// message. It has to run before a cell's SetData, which looks its pack up by index.
void receive(std::initializer_list<STORE_ITEM_INAPP> items) {
    SC_RST_STORE_ITEM_LIST_INAPP list;
    std::ranges::copy(items, list.ItemList_.begin());
    ShopInfoManager::Instance().AddStoreItem_InApp(list);
}

// Bonus rates by slot, each with its seconds left (-1 for no end).
struct Rate {
    // Indexes Rates_ and LeftSec_ alike. The slot also decides what the bonus is called: 0 reads
    // as the platinum chance, 2 as the gold chance, and 5, 6 and 7 as the family, VIP and special
    // bonus.
    size_t slot;
    int32_t percent;
    int32_t secondsLeft;
};
// These items go to a list apart from the packs of pack(), and are what the KR_ShopItem_ETC and
// KR_ShopItem_Month rows show. The price is the same for all of them, since no test that uses this
// helper looks at it.
STORE_ITEM_SHOP shopItem(uint8_t index, STORE_CATEGORY category, uint8_t inCategory,
                         std::initializer_list<STORE_REWARD_INFO> rewards) {
    STORE_ITEM_SHOP item{.ItemIndex_ = index,
                         .ItemCost_Value_ = 5'000,
                         .Category_ = static_cast<uint8_t>(toInt(category)),
                         .Category_Index_ = inCategory};
    std::ranges::copy(rewards, item.Reward_Info_.begin());
    return item;
}

void receiveShop(std::initializer_list<STORE_ITEM_SHOP> items) {
    SC_RST_STORE_ITEM_LIST_SHOP list;
    std::ranges::copy(items, list.ItemList_.begin());
    ShopInfoManager::Instance().AddStoreItem_Shop(list);
}

// Each call describes the whole set: slots that are not named go out with their defaults, so a
// bonus of an earlier call ends unless it is named again. The seconds left count from the game
// clock at the moment of receipt, so set the clock forward only afterwards to let a rate run out.
void receiveRates(std::initializer_list<Rate> entries) {
    SC_RST_STORE_BONUS_RATE rates;
    for (const Rate& rate : entries) {
        rates.Rates_[rate.slot] = rate.percent;
        rates.LeftSec_[rate.slot] = rate.secondsLeft;
    }
    ShopInfoManager::Instance().RecieveBonusInfo(rates);
}

class ShopCells : public UiTest {
protected:
    // The members are built before this body runs, so platform_ already exists when the singletons
    // are first used here. The language is fixed because many expectations are English text; a
    // test that needs another sets it itself.
    ShopCells() {
        gameClock().setUnixNow(kNow);
        SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH);
    }
    // The shop data lives in singletons and would otherwise reach the next test. They are
    // destroyed in the body, while platform_ and its folder are still alive.
    ~ShopCells() override { destroySingletons(); }

    // Each call makes a new cell under a node of its own, so one test can hold several and none
    // starts with the look that an earlier SetData left.
    template <class Cell>
    Cell& cell() {
        return ShopCell::make<Cell>(scenes().root().createChild("Cells"));
    }
    // Reads what the label displays, whereas the tests of item lines and of the bonus box read
    // text(), which still holds colour codes such as [ffa800]. The label must exist in the cell,
    // as the result of find is used at once.
    static std::string text(const Component& cell, std::string_view label) {
        return cell.node().find(label)->get<ui::Label>()->shownText();
    }
    // Asks for activity in the hierarchy, so a part that is active itself but lies under a hidden
    // parent counts as not shown.
    static bool shows(const Component& cell, std::string_view part) {
        return cell.node().find(part)->activeInHierarchy();
    }

    // Must stay above platform_: members are built in the order of declaration and destroyed in
    // reverse, so the folder is there when platform_ takes its path and until platform_ is gone.
    TemporaryFolder folder_;
    platform::Platform platform_{{.dataFolder = folder_.path()}};
};

TEST_F(ShopCells, EveryRewardPictureTheCellsNameExists) {
    // The pictures are named by strings, which the compiler cannot check, so a name without a
    // sprite behind it would first be noticed on screen. A name added to the cells should be added
    // here too.
    for (const std::string_view name : {"Icon_Money", "Icon_Dia", "Untitled-4", "Icon_GoStop", "card_Back01"}) {
        EXPECT_TRUE(ui::Sprite::exists(shop_look::sprite(name))) << name;
    }
}

TEST_F(ShopCells, ASaleShowsItsBonusOnlyInsideItsWindowAndWithARate) {
    struct Case {
        const char* what;
        uint16_t rate;
        uint32_t start;
        uint32_t end;
        bool badge;
        const char* amount;
    };
    // The start is exclusive: a sale whose start equals the current second does not run yet. In
    // the running case 10% of 150 is 15, which gives 165; in the others the plain 150 stays and
    // the badge is hidden.
    const Case cases[] = {
        {"running", 10, kNow - 5, kNow + 90'000, true, "165"},
        {"without a rate", 0, kNow - 5, kNow + 90'000, false, "150"},
        {"not yet begun", 10, kNow + 5, kNow + 90'000, false, "150"},
        {"begins now", 10, kNow, kNow + 90'000, false, "150"},
    };
    for (const Case& c : cases) {
        // Index 1 is used again in each round, so the pack of the round before has to go first,
        // together with its sale window.
        destroySingletons();
        // The gem reward stands in front of the chips on purpose: a cell that took the first
        // reward of any kind would show 7 and not 150.
        receive(
            {pack(1, 1, 1100, {reward(REWARD_TYPE::GEM, 7), reward(REWARD_TYPE::CHIP, 150)}, c.rate, c.start, c.end)});
        auto& chip = cell<ShopItem_Chip>();
        chip.SetData(1);
        EXPECT_EQ(shows(chip, "Event_"), c.badge) << c.what;
        EXPECT_EQ(shows(chip, "Label_EevntRewardValue_"), c.badge) << c.what << ": the amount before the sale";
        EXPECT_EQ(text(chip, "Label_RewardValue_"), c.amount) << c.what << ": the first chip reward counts";
        if (c.badge) {
            EXPECT_EQ(text(chip, "Label_Event_Info_"), "+ 10%");
            // 90'000 seconds are more than the 86'400 of a day, so the time reads in days and not
            // as a clock.
            EXPECT_EQ(text(chip, "Label_Time_"), "1 DAY");
        }
    }
}

TEST_F(ShopCells, ThePackageTableEndsAtItsLastRowAndAPositionOfNoneKeepsTheLook) {
    // Positions 9 and 12 get the same name key, so a position past the end of the name table falls
    // back to its last row instead of reading beyond it. Position 0 has no row at all.
    receive({pack(1, 9, 1000, {reward(REWARD_TYPE::CHIP, 15)}), pack(2, 12, 5000, {reward(REWARD_TYPE::CHIP, 15)}),
             pack(3, 0, 100'000, {reward(REWARD_TYPE::CHIP, 15)})});
    for (const int index : {1, 2}) {
        auto& chip = cell<ShopItem_Chip>();
        chip.SetData(index);
        EXPECT_EQ(chip.node().find("Label_ItemName_")->get<ui::Label>()->key(), "WORD_STORE_ITEM22") << index;
    }
    auto& none = cell<ShopItem_Chip>();
    // Taken before SetData, because the expected name is whatever the cell's own layout holds. The
    // rest of the cell is still filled in: the price is written and the cell counts as finished.
    const std::string before = text(none, "Label_ItemName_");
    none.SetData(3);
    EXPECT_EQ(text(none, "Label_ItemName_"), before);
    EXPECT_TRUE(none.IsFinishInit_);
    EXPECT_EQ(text(none, "Label_Cost_"), "$ 99.99");
}

TEST_F(ShopCells, ACellOutsideTheNumbersOrTheCatalogueStaysBlankAndItsButtonRefuses) {
    receive({pack(21, 1, 1000, {reward(REWARD_TYPE::CHIP, 15)})});
    // Each index fails for its own reason. 0 and 21 lie outside the numbers a cell accepts, and 21
    // is refused although a pack with that index was received; 5 is a usable number, but no such
    // pack is in the catalogue.
    for (const int index : {0, 21, 5}) {
        auto& chip = cell<ShopItem_Chip>();
        chip.SetData(index);
        EXPECT_FALSE(chip.IsFinishInit_) << index;
    }
}

TEST_F(ShopCells, CountdownsAndPricesReadAsTheShopWritesThem) {
    // A full day is the first value to read in days; one second less is still a clock. 3'725
    // seconds are 3'600 + 2 * 60 + 5, hence 01:02:05.
    EXPECT_EQ(shop_look::countdown(86'400), "1 DAY");
    EXPECT_EQ(shop_look::countdown(86'399), "23:59:59");
    EXPECT_EQ(shop_look::countdown(3'725), "01:02:05");
    EXPECT_EQ(shop_look::countdown(0), "00:00:00");
    // The dollar price is the won price divided by 1'000, less one cent: 33'000 gives 33.00 - 0.01
    // = 32.99, and 1'100 gives 1.10 - 0.01 = 1.09.
    EXPECT_EQ(shop_look::dollars(1'000), "$ 0.99");
    EXPECT_EQ(shop_look::dollars(1'100), "$ 1.09");
    EXPECT_EQ(shop_look::dollars(33'000), "$ 32.99");
    // A forged price at the bottom of its range is written, not taken past it.
    EXPECT_EQ(shop_look::dollars(std::numeric_limits<int32_t>::min() + 1).substr(0, 3), "$ -");

    struct Band {
        int32_t won;
        Color top;
    };
    // Both sides of each limit are tried: the second colour starts at exactly 30'000 won and the
    // third at exactly 100'000.
    for (const Band band : {Band{29'999, ConstFunctions::GetColorFromRGB(88, 88, 88)},
                            Band{30'000, ConstFunctions::GetColorFromRGB(0, 255, 23)},
                            Band{99'999, ConstFunctions::GetColorFromRGB(0, 255, 23)},
                            Band{100'000, ConstFunctions::GetColorFromRGB(255, 58, 0)}}) {
        ui::Label& label = scenes().root().createChild("Price").add<ui::Label>();
        shop_look::paintPrice(label, band.won);
        EXPECT_EQ(label.effects().gradientTop, band.top) << band.won;
    }
}

TEST_F(ShopCells, TheCountdownHidesTheBadgeOnceTheEndHasPassed) {
    // The sale ends at kNow + 2, and the end second still belongs to it. That is why the badge
    // must outlive the reading 00:00:00 and go only when the clock has passed on to the next
    // second.
    receive({pack(1, 1, 1000, {reward(REWARD_TYPE::CHIP, 100)}, 10, kNow - 5, kNow + 2)});
    auto& chip = cell<ShopItem_Chip>();
    chip.SetData(1);
    EXPECT_EQ(text(chip, "Label_Time_"), "00:00:02");
    // The clock runs on with the frames: a second later it is the end second itself.
    gameClock().setUnixNow(kNow + 1);
    // A little more than a second, so that the frames surely cross the turn: the clock goes from
    // kNow + 1 to about kNow + 2.02, which still reads as the end second. The second run takes it
    // to about kNow + 3.04, past the end.
    world.run(1.02);
    EXPECT_EQ(text(chip, "Label_Time_"), "00:00:00");
    world.run(1.02);
    EXPECT_FALSE(shows(chip, "Event_"));
}

// A cell's countdown shows the second from the sale's end on every frame: none is skipped, none lags. Where the
// ambient effects are paced, as in a window, the second turns on their frames, at most a tenth of a second late.
TEST_F(ShopCells, ASalesCountdownShowsEverySecondAsItComes) {
    // The two kinds of cell get the same end, so their countdowns can be compared frame by frame.
    // An hour ahead keeps the reading in clock form and far from the end.
    receive({pack(1, 1, 1000, {reward(REWARD_TYPE::CHIP, 100)}, 10, kNow - 5, kNow + 3'600),
             pack(2, 3, 1000, {reward(REWARD_TYPE::ZELKPOINT, 10'000)}, 20, kNow - 5, kNow + 3'600)});
    // Half a second into a second, where a timer armed on the first frame turns half a second late.
    gameClock().setUnixNow(kNow + 0.5);
    auto& chip = cell<ShopItem_Chip>();
    chip.SetData(1);
    auto& points = cell<KR_ShopItem_ZelkPoint_NEW>();
    points.SetData(2);
    EXPECT_EQ(text(chip, "Label_Time_"), "01:00:00");
    // Both rows read as one countdown while they agree.
    expectEverySecondShown(
        kNow + 3'600, [&] { world.step(); },
        [&] {
            // If the two differ, both texts come back joined. That matches no countdown, so the
            // check fails and its message shows which row was ahead.
            const std::string shown = text(chip, "Label_Time_");
            return shown == text(points, "Label_Time_") ? shown : shown + " and " + text(points, "Label_Time_");
        });
}

TEST_F(ShopCells, AZelkPointPackAddsTheSaleAndEveryRunningBonus) {
    // The chip reward in front has to be passed over, as this cell's amounts come from the
    // ZELKPOINT reward. The second pack has no sale, so its bonus can come from the running rates
    // alone.
    receive({pack(1, 3, 1000, {reward(REWARD_TYPE::CHIP, 1), reward(REWARD_TYPE::ZELKPOINT, 10'000)}, 20, kNow - 5,
                  kNow + 60),
             pack(2, 4, 1000, {reward(REWARD_TYPE::ZELKPOINT, 999)})});
    receiveRates({{5, 10, -1}});

    auto& sale = cell<KR_ShopItem_ZelkPoint_NEW>();
    sale.SetData(1);
    // The percentages are added before they are applied: 20 from the sale and 10 from slot 5 make
    // 30, and 10'000 plus 30% is 13'000. Applying them one after the other would give 13'200.
    EXPECT_EQ(sale.Bonus_Total, 30);
    EXPECT_EQ(text(sale, "Label_Event_Info_"), "+ 30%");
    EXPECT_EQ(text(sale, "Label_EevntRewardValue_"), "10,000");
    EXPECT_TRUE(shows(sale, "Label_EevntRewardValue_"));
    EXPECT_EQ(text(sale, "Label_RewardValue_"), "13,000");
    EXPECT_TRUE(shows(sale, "Parent_Time_"));

    receiveRates({{5, 15, -1}});
    auto& plain = cell<KR_ShopItem_ZelkPoint_NEW>();
    plain.SetData(2);
    // 15% of 999 is 149.85. The fraction is dropped and not rounded, so 999 + 149 = 1'148.
    EXPECT_EQ(text(plain, "Label_RewardValue_"), "1,148") << "149.85 is cut to 149";
    // The time belongs to the sale. This pack has none, so the part stays hidden although a bonus
    // rate runs.
    EXPECT_FALSE(shows(plain, "Parent_Time_"));
}

// A card back past the nine positions takes the last name and the colour of the ninth; a position of none, or a tool
// the item rows do not know, keeps the cell's own look.
TEST_F(ShopCells, AnItemRowNamesItsCardBackByPositionAndKeepsTheLookOfWhatItDoesNotKnow) {
    receiveShop({shopItem(1, STORE_CATEGORY::PACKAGE, 12, {reward(REWARD_TYPE::CARD, 30)}),
                 shopItem(2, STORE_CATEGORY::PACKAGE, 0, {reward(REWARD_TYPE::CARD, 30)}),
                 shopItem(3, STORE_CATEGORY::ETC, 3, {reward(REWARD_TYPE::CARD, 1)})});
    // Compares the translation key and not the text, so the test does not depend on the wording in
    // any language.
    const auto keyOf = [](const Component& row) {
        return std::string(row.node().find("Label_ItemName_")->get<ui::Label>()->key());
    };
    const auto colourOf = [](const Component& row) {
        return row.node().find("Sprite_label_")->get<ui::Sprite>()->color();
    };
    auto& last = cell<KR_ShopItem_ETC>();
    last.SetData(1, toInt(STORE_CATEGORY::PACKAGE));
    EXPECT_EQ(keyOf(last), "WORD_ITEM_CD_10");
    // stripColor counts from 0, so 8 is the colour of the ninth position, which position 12 falls
    // back to.
    EXPECT_EQ(colourOf(last), shop_look::stripColor(8));
    EXPECT_EQ(text(last, "Label_RewardValue_"), "+30");

    for (const auto& [index, category] : {std::pair{2, STORE_CATEGORY::PACKAGE}, {3, STORE_CATEGORY::ETC}}) {
        auto& own = cell<KR_ShopItem_ETC>();
        // Name and colour are read before SetData, since the layout's own values are what should
        // remain.
        const std::string name = keyOf(own);
        const Color colour = colourOf(own);
        own.SetData(index, toInt(category));
        EXPECT_EQ(keyOf(own), name) << index;
        // The colour goes by position even where the name is unknown: ETC position 3 gets
        // stripColor(2), the third one, while its name stays as it was. Position 0 has no colour
        // to take, so both stay.
        EXPECT_EQ(colourOf(own), index == 3 ? shop_look::stripColor(2) : colour) << index;
        EXPECT_TRUE(own.IsFinishInit_) << index;
    }
}

// A membership lists what it gives at once, each day and in the bank, its days, and the commission discount of a step
// that the discount's figures have.
TEST_F(ShopCells, AMembershipRowShowsItsRewardsItsDaysAndADiscountOnlyOfAStepThatIsThere) {
    auto discount = std::make_shared<SC_RST_COMMISSION_DISCOUNT_INFO>();
    discount->IsUse_ = 1;
    // Rates are in hundredths of a percent and the step counts from 0: step 1 picks 1550, shown as
    // 15.5%. Five rates make 4 the last step, so step 5 of the second membership lies just past
    // the end.
    discount->Discount_Rate_ = {1500, 1550, 0, 0, 0};
    // The row finds the rates through this manager, so they must be stored before SetData is
    // called.
    UserInfoManager::Instance().SC_RST_COMMISSION_DISCOUNT_INFO_ = discount;
    // The two memberships differ only in their step, so a difference between the rows can come
    // from nothing else.
    const auto month = [](uint8_t index, uint8_t step) {
        return shopItem(index, STORE_CATEGORY::MONTH, 1,
                        {reward(REWARD_TYPE::CHIP, 3'000'000), reward(REWARD_TYPE::CHIP_DAILY, 100'000, 30),
                         reward(REWARD_TYPE::VAULT_PERIOD, 30), reward(REWARD_TYPE::COMMISSION_DISCOUNT, 1, step)});
    };
    receiveShop({month(1, 1), month(2, 5)});

    auto& row = ShopCell::make<KR_ShopItem_Month>(scenes().root().createChild("Cells"), KR_ShopItem_Month::kTemplate);
    row.SetData(1, true);
    const auto keyOf = [&](std::string_view label) {
        return std::string(row.node().find(label)->get<ui::Label>()->key());
    };
    EXPECT_EQ(keyOf("Label_Chip_"), "SHOPITEM_MONTH_CHIP_EXPLAIN");
    EXPECT_EQ(keyOf("Label_Everyday_"), "SHOPITEM_MONTH_CHIP_DAY_EXPLAIN");
    EXPECT_EQ(keyOf("Label_SafeBox_"), "SHOPITEM_MONTH_BANK_USE_COUPON");
    EXPECT_EQ(text(row, "Label_Everyday_Text_"), tr("WORD_EVERYDAY") + "-");
    EXPECT_EQ(text(row, "Label_Day_"), "(30 days)");
    EXPECT_TRUE(shows(row, "Label_CommDISC_Text_"));
    EXPECT_EQ(text(row, "Label_CommDISC_"), "15.5%");

    auto& beyond =
        ShopCell::make<KR_ShopItem_Month>(scenes().root().createChild("Cells"), KR_ShopItem_Month::kTemplate);
    // Only the discount's part is left out for the step that does not exist; the row still counts
    // as finished.
    beyond.SetData(2, true);
    EXPECT_FALSE(shows(beyond, "Label_CommDISC_Text_")) << "a step past the five rates";
    EXPECT_TRUE(beyond.IsFinishInit_);
}

TEST_F(ShopCells, TheChipLineShowsWhatIsContainedAndWhatComesOnTop) {
    struct Case {
        int64_t contained;
        int64_t onTop;
        const char* line;
    };
    // The contained bonus is taken out of the 600K and written beside it, so the parts add up to
    // the amount sold: 500K + 100K. What comes on top is not in that amount and is appended
    // without lowering it. A part of 0 is left out together with its plus sign.
    const Case cases[] = {
        {0, 0, "[ffa800]Chips (600K Chips)"},
        {0, 30'000, "[ffa800]Chips (600K+30K Chips)"},
        {100'000, 0, "[ffa800]Chips (500K+100K Chips)"},
        {100'000, 30'000, "[ffa800]Chips (500K+100K+30K Chips)"},
    };
    for (const Case& c : cases) {
        ShopItem_Info& line = ShopItem_Info::make(scenes().root().createChild("Lines"));
        line.SetData(reward(REWARD_TYPE::CHIP, 600'000), c.contained, c.onTop);
        EXPECT_EQ(line.node().find("Label_Explanation_01_")->get<ui::Label>()->text(), c.line);
    }
}

// The lines are written for Korean, which sets no space round a bracket nor between a number and its unit; English
// does.
TEST_F(ShopCells, ALineIsSpacedAsItsLanguageIsWritten) {
    struct Case {
        LANGUAGE_TYPE language;
        STORE_REWARD_INFO reward;
        const char* line;
    };
    const Case cases[] = {
        {LANGUAGE_TYPE::KOREAN, reward(REWARD_TYPE::CHIP, 600'000), "[ffa800]칩( 60만칩 )"},
        {LANGUAGE_TYPE::KOREAN, reward(REWARD_TYPE::CARD, 7), "[b9b9b9]카드 뒷면( 7일 ) 이용권"},
        {LANGUAGE_TYPE::ENGLISH, reward(REWARD_TYPE::CARD, 7), "[b9b9b9]Card back (7 days) pass"},
        {LANGUAGE_TYPE::ENGLISH, reward(REWARD_TYPE::GEM, 50), "[fd44ff]Gems (50)"},
        {LANGUAGE_TYPE::ENGLISH, reward(REWARD_TYPE::GOLDHAMMER, 2), "[fac800]Golden Hammer[f8d9ff] (2)"},
    };
    for (const Case& c : cases) {
        // Set before the line is made and filled, because the words and their spacing are put
        // together for the language in force at that time.
        SettingInfoManager::Instance().SetLanguage(c.language);
        ShopItem_Info& line = ShopItem_Info::make(scenes().root().createChild("Lines"));
        line.SetData(c.reward, 0, 0);
        EXPECT_EQ(line.node().find("Label_Explanation_01_")->get<ui::Label>()->text(), c.line);
    }
}

TEST_F(ShopCells, ALineOfAKindWithoutTextOrOfADiscountThatIsNotThereIsHidden) {
    // This loop has to come before the rates are stored below: COMMISSION_DISCOUNT is hidden here
    // because no discount is there yet, whereas the other two kinds have no text.
    for (const REWARD_TYPE type :
         {REWARD_TYPE::SLOT_FREE_SPIN, REWARD_TYPE::CHANGE_GOOD, REWARD_TYPE::COMMISSION_DISCOUNT}) {
        ShopItem_Info& line = ShopItem_Info::make(scenes().root().createChild("Lines"));
        line.SetData(reward(type, 1), 0, 0);
        EXPECT_FALSE(line.node().activeSelf()) << toInt(type);
    }

    auto discount = std::make_shared<SC_RST_COMMISSION_DISCOUNT_INFO>();
    discount->IsUse_ = 1;
    discount->Discount_Rate_ = {125, 150, 200, 0, 0};
    UserInfoManager::Instance().SC_RST_COMMISSION_DISCOUNT_INFO_ = discount;
    // The hundredths are written without needless zeros: 125 gives 1.25, 150 gives 1.5 and 200
    // gives 2.
    const std::pair<uint8_t, const char*> rates[] = {{0, "1.25"}, {1, "1.5"}, {2, "2"}};
    for (const auto& [step, shown] : rates) {
        ShopItem_Info& line = ShopItem_Info::make(scenes().root().createChild("Lines"));
        line.SetData(reward(REWARD_TYPE::COMMISSION_DISCOUNT, 1, step), 0, 0);
        EXPECT_EQ(line.node().find("Label_Explanation_01_")->get<ui::Label>()->text(),
                  fmt::format("[70D7FF]{} ({}%)", tr("COMMISION_DISCOUNT"), shown));
    }
    ShopItem_Info& beyond = ShopItem_Info::make(scenes().root().createChild("Lines"));
    // Valid steps are 0 to 4, so 5 is the first one past the array. The line must hide itself and
    // not read beyond the rates.
    beyond.SetData(reward(REWARD_TYPE::COMMISSION_DISCOUNT, 1, 5), 0, 0);
    EXPECT_FALSE(beyond.node().activeSelf()) << "a step the rates do not have";
}

TEST_F(ShopCells, TheBonusOfAPackIsMeasuredByTheFirstItem) {
    const auto first = pack(1, 1, 1'000, {reward(REWARD_TYPE::CHIP, 100'000)});
    const auto five = pack(2, 2, 5'000, {reward(REWARD_TYPE::CHIP, 600'000)});
    // The first item gives 100'000 chips for 1'000 won, so 5'000 won would buy 500'000 at that
    // price. The pack gives 600'000, and the 100'000 above that are its contained bonus.
    EXPECT_EQ(ShopItemBuy::bonusesOf(five, &first, false).contained, 100'000);

    // The price of the first item is the divisor, so a price of 0 must end in no bonus before any
    // division takes place.
    const auto free = pack(1, 1, 0, {reward(REWARD_TYPE::CHIP, 100'000)});
    EXPECT_EQ(ShopItemBuy::bonusesOf(five, &free, false).contained, 0) << "a first item of no price";
    EXPECT_EQ(ShopItemBuy::bonusesOf(five, nullptr, false).contained, 0) << "no first item";

    const auto points = pack(3, 3, 1'000, {reward(REWARD_TYPE::ZELKPOINT, 1'000)}, 20, kNow - 5, kNow + 5);
    // With the last argument true the bonus is the sale's own and not a comparison with the first
    // item: 20% of 1'000 is 200. It is reported as contained, which leaves nothing on top.
    const auto korean = ShopItemBuy::bonusesOf(points, &first, true);
    EXPECT_EQ(korean.contained, 200);
    EXPECT_EQ(korean.onTop, 0);
}

// Forged figures at the ends of their fields: each total stops at the limit and each figure reads as it was sent.
TEST_F(ShopCells, RatesAndAmountsNearTheLimitStopAtIt) {
    constexpr int64_t kMost = INT64_MAX;
    receive({pack(1, 1, 1000, {reward(REWARD_TYPE::ZELKPOINT, kMost), reward(REWARD_TYPE::CHIP, kMost)}, 65'535,
                  kNow - 5, kNow + 60),
             pack(2, 2, 1000, {reward(REWARD_TYPE::CHIP, kMost)})});
    // The two rates add up to one more than an int32_t can hold, so the running rate has to stop
    // at INT32_MAX.
    receiveRates({{3, 1, -1}, {5, INT32_MAX, -1}});
    EXPECT_EQ(ShopInfoManager::Instance().GetRunningBonusRate(), INT32_MAX);

    auto& points = cell<KR_ShopItem_ZelkPoint_NEW>();
    points.SetData(1);
    // The running rate is already at the limit when the sale's 65'535 is added, so this sum has to
    // stop there as well.
    EXPECT_EQ(points.Bonus_Total, INT32_MAX);
    EXPECT_EQ(text(points, "Label_Event_Info_"), "+ 2,147,483,647%");
    EXPECT_EQ(text(points, "Label_EevntRewardValue_"), "9,223,372,036,854,775,807");
    EXPECT_EQ(text(points, "Label_RewardValue_"), "9,223,372,036,854,775,807");

    auto& chip = cell<ShopItem_Chip>();
    chip.SetData(1);
    EXPECT_EQ(text(chip, "Label_Event_Info_"), "+ 65,535%");
    // The amount is at the limit before the sale, so the bonus cannot raise it and both labels
    // read the same.
    EXPECT_EQ(text(chip, "Label_RewardValue_"), text(chip, "Label_EevntRewardValue_"));

    // Pack 2 serves as the first item here. Both cost 1'000 and hold the same chips, so nothing is
    // contained, while the sale's share of such an amount is far past the limit and stops at it.
    const auto sale = ShopItemBuy::bonusesOf(*ShopInfoManager::Instance().GetItemData_InApp(1),
                                             ShopInfoManager::Instance().GetItemData_InApp(2), false);
    EXPECT_EQ(sale.onTop, kMost);
    EXPECT_EQ(sale.contained, 0) << "the most less the most, not less a product that overflowed";
    EXPECT_EQ(ShopItemBuy::bonusesOf(*ShopInfoManager::Instance().GetItemData_InApp(1), nullptr, true).contained,
              kMost);

    // The second case starts at the smallest int64_t, where taking away a contained 1 would
    // already overflow. The exact wording does not matter here, only that a line is written.
    for (const auto& [value, contained, onTop] : {std::tuple{kMost, int64_t{0}, kMost}, {INT64_MIN, 1, kMost}}) {
        ShopItem_Info& line = ShopItem_Info::make(scenes().root().createChild("Lines"));
        line.SetData(reward(REWARD_TYPE::CHIP, value), contained, onTop);
        EXPECT_NE(line.node().find("Label_Explanation_01_")->get<ui::Label>()->text(), "");
    }
}

// A page with the rows of one list, named and ordered as the Korean ZelkPoint page does.
class ShopPages : public ShopCells {
protected:
    // The page is bound to its layout but not yet opened. A test activates it, after any
    // setCategory, and lets the world run 0.3 seconds before it reads the rows.
    template <class Page>
    Page& page() {
        ui::Layout view = load(R"(<shop-page name="Page"/>)");
        Page& made = view.node("Page").add<Page>();
        made.bind(view.at("Page"));
        return made;
    }
    // Reads the arrangement's items and not the node's children, so the result is the order in
    // which the rows stand and not the order in which they were made.
    static std::vector<std::string> order(const ShopPage& page) {
        std::vector<std::string> names;
        for (const auto& item : page.node().find("Table_List_")->get<ui::Arrangement>()->items()) {
            names.push_back(item->name());
        }
        return names;
    }
};

TEST_F(ShopPages, RowsStandByNameAsTextAndTwoRefreshesBuildOnce) {
    receive({pack(1, 1, 1000, {}), pack(2, 2, 1000, {}), pack(3, 9, 1000, {}), pack(4, 10, 1000, {})});
    auto& zelkPoint = page<KR_Shop_ZelkPoint>();
    zelkPoint.node().setActive(true);
    zelkPoint.Refresh();
    world.run(0.3);
    // The names are the positions, sorted downwards as text: 9, 2, 10, 1. Sorted as numbers, 10
    // would stand first.
    EXPECT_EQ(order(zelkPoint), (std::vector<std::string>{"9", "2", "10", "1"}));

    zelkPoint.Refresh();
    world.run(0.3);
    // Counts the children, which would show rows made twice even if the arrangement listed them
    // once.
    EXPECT_EQ(zelkPoint.node().find("Table_List_")->children().size(), 4u);
}

TEST_F(ShopPages, TheGemStoreNamesEachGroupAndLeavesOutWhatIsNotOnSale) {
    SC_RST_GEMSTORE_ITEM_LIST list;
    const auto gem = [](uint8_t index, STORE_CATEGORY category, uint8_t inCategory) {
        return GEMSTORE_ITEM{.ItemIndex_ = index,
                             .Category_ = static_cast<uint8_t>(toInt(category)),
                             .Category_Index_ = inCategory,
                             .CanBuyCount_ = 3};
    };
    // A row is named by a digit for its group and its position in two digits: PACKAGE 2 becomes
    // 402, ETC 3 becomes 303 and MONTH 7 becomes 007. Items 4, 5 and 6 get no row. EVENT has no
    // such digit, so its name ends in the item's index, 12; as '?' sorts after the digits, it
    // stands first in the downward order.
    list.ItemList_ = {gem(1, STORE_CATEGORY::PACKAGE, 0), gem(2, STORE_CATEGORY::PACKAGE, 2),
                      gem(3, STORE_CATEGORY::ETC, 3),     gem(4, STORE_CATEGORY::ETC, 0),
                      gem(5, STORE_CATEGORY::ETC, 1),     gem(6, STORE_CATEGORY::CHANCE_ITEM, 1),
                      gem(12, STORE_CATEGORY::EVENT, 1),  gem(8, STORE_CATEGORY::MONTH, 7)};
    ShopInfoManager::Instance().AddStoreItem_GemShop(list);
    auto& gems = page<Shop_Gem>();
    gems.node().setActive(true);
    world.run(0.3);
    EXPECT_EQ(order(gems), (std::vector<std::string>{"?:5_12", "402", "400", "303", "007"}));
    EXPECT_EQ(gems.node().find("ScrollBar")->get<ui::Sprite>()->color(), ConstFunctions::GetColorFromRGBA(0, 0, 0, 83))
        << "the bar's track, once built";
}

// Works on a copy, as pack() makes packages only. The position within the group is kept.
STORE_ITEM_INAPP inCategory(STORE_ITEM_INAPP item, STORE_CATEGORY category) {
    item.Category_ = static_cast<uint8_t>(toInt(category));
    return item;
}

TEST_F(ShopPages, TheWorldPackagesTakeTheFirstTenAndTheToolsWhoseEventRuns) {
    LotteryTicketManager::Instance().SC_RST_LOTTERY_INFO_.IsUse_ = 1;
    // Position 10 is the last package taken, so 11 gets no row. The group digits differ from those
    // of the gem store: packages begin with 2 here and the tools with 1.
    receive({pack(1, 3, 1000, {}), pack(2, 10, 1000, {}), pack(3, 11, 1000, {}),
             inCategory(pack(4, 1, 1000, {}), STORE_CATEGORY::ETC),
             inCategory(pack(5, 2, 1000, {}), STORE_CATEGORY::ETC)});
    auto& packages = page<Shop_Category>();
    packages.node().setActive(true);
    world.run(0.3);
    // The golden hammer waits for the piggy-bank event; the lottery ticket runs.
    EXPECT_EQ(order(packages), (std::vector<std::string>{"210", "203", "102"}));
}

TEST_F(ShopPages, TheWorldMembershipsStandDearestFirstUpToTheFourthClass) {
    const auto month = [](uint8_t index, uint8_t membership, int32_t cost) {
        return inCategory(pack(index, membership, cost, {reward(REWARD_TYPE::MEMBERSHIP, 30, membership)}),
                          STORE_CATEGORY::MONTH);
    };
    // Rows are named 100'000'000 plus the price, so 55'000 becomes 100055000 and the downward
    // order puts the dearest first. The fifth class is left out although it costs the most, which
    // shows that the class decides and not the price.
    receive({month(1, 1, 11'000), month(2, 3, 55'000), month(3, 2, 33'000), month(4, 5, 99'000)});
    auto& memberships = page<Shop_Category>();
    memberships.setCategory(STORE_CATEGORY::MONTH);
    memberships.node().setActive(true);
    world.run(0.3);
    EXPECT_EQ(order(memberships), (std::vector<std::string>{"100055000", "100033000", "100011000"}));

    auto& accessories = page<Shop_Category>();
    accessories.setCategory(STORE_CATEGORY::ACCESORY);
    accessories.node().setActive(true);
    // Checked without running a frame: the page finds nothing to sell while it is being activated
    // and switches itself off at once.
    EXPECT_FALSE(accessories.node().activeSelf()) << "nothing is sold there: the page closes itself";
}

TEST_F(ShopPages, TheFirstPurchaseBadgeShowsInTheLanguageUntilTheFirstPurchase) {
    ui::Layout view = load(R"(<shop-page name="Page"><node name="Panel_First_" active="false">
        <sprite name="Sprite_First_"/></node></shop-page>)");
    auto& packages = view.node("Page").add<Shop_Category>();
    packages.bind(view.at("Page"));
    packages.node().setActive(true);
    const auto badge = [&] { return view.node("Panel_First_").activeSelf(); };
    const auto picture = [&] { return view.find<ui::Sprite>("Sprite_First_")->sprite(); };

    // The badge needs both an offered rate and a purchase count of 0. Refresh_First reads these
    // and the language anew at each call, so it is called after each change.
    ShopInfoManager& shop = ShopInfoManager::Instance();
    packages.Refresh_First();
    EXPECT_FALSE(badge()) << "no first-purchase bonus offered";
    shop.FirstSale_BonusRate_ = 100;
    packages.Refresh_First();
    EXPECT_TRUE(badge());
    EXPECT_EQ(picture(), "shop/FONT_100ADD_EN");
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::KOREAN);
    packages.Refresh_First();
    EXPECT_EQ(picture(), "shop/FONT_100ADD_KR");
    shop.TotalBuyCount_ = 1;
    packages.Refresh_First();
    EXPECT_FALSE(badge());
}

TEST_F(ShopPages, TheKoreanItemsAndMembershipsStandByTheirGroupsAndTheCheapestMembershipFirst) {
    const auto item = [](uint8_t index, STORE_CATEGORY category, uint8_t inCategory, int32_t price = 1'000) {
        return STORE_ITEM_SHOP{.ItemIndex_ = index,
                               .ItemCost_RewardType_ = static_cast<uint8_t>(toInt(REWARD_TYPE::ZELKPOINT)),
                               .ItemCost_Value_ = price,
                               .Reward_Info_ = {reward(REWARD_TYPE::CARD, 30, 1)},
                               .Category_ = static_cast<uint8_t>(toInt(category)),
                               .Category_Index_ = inCategory};
    };
    SC_RST_STORE_ITEM_LIST_SHOP list;
    // With chance items off and no tool event running, items 3, 4 and 5 drop out. The packages
    // become 402 and 401, and the remaining 101 is the CHANGE_NICK item. The memberships go to the
    // other page.
    list.ItemList_ = {item(1, STORE_CATEGORY::PACKAGE, 2),       item(2, STORE_CATEGORY::PACKAGE, 1),
                      item(3, STORE_CATEGORY::ETC, 1),           item(4, STORE_CATEGORY::ETC, 3),
                      item(5, STORE_CATEGORY::CHANCE_ITEM, 1),   item(6, STORE_CATEGORY::CHANGE_NICK, 1),
                      item(7, STORE_CATEGORY::MONTH, 2, 30'000), item(8, STORE_CATEGORY::MONTH, 1, 5'000)};
    ShopInfoManager::Instance().AddStoreItem_Shop(list);
    // Chance items are off and neither tool's event runs when the page is built.
    auto& items = page<KR_Shop_CardSkin>();
    items.node().setActive(true);
    world.run(0.3);
    EXPECT_EQ(order(items), (std::vector<std::string>{"402", "401", "101"}));
    ChanceItemManager_ETC::Instance().Receive_Chance_Item_Info({.IsUse_ = 1});
    items.Refresh();
    world.run(0.3);
    EXPECT_EQ(order(items).size(), 3u) << "rows are made once";

    auto& memberships = page<KR_Shop_Month>();
    memberships.node().setActive(true);
    world.run(0.3);
    // Here the price is taken from 100'000'000: 5'000 gives 99995000 and 30'000 gives 99970000.
    // The same downward order therefore puts the cheapest first, the reverse of the world page.
    EXPECT_EQ(order(memberships), (std::vector<std::string>{"99995000", "99970000"}));
}

// The ZelkPoint page with its bonus tag and the list that the tag opens.
TEST_F(ShopPages, TheBonusListDropsARateWithinAFrameOfItsEnd) {
    // bindBonuses looks for these parts by name, so the names must match. The repeat makes ten
    // pairs of lines, numbered from 0.
    ui::Layout view = load(R"(<shop-page name="Page">
        <node name="BonusInfo_ZelkPoint_" active="false"><sprite name="Sprite_Bonus"/><label name="Label_Bonus"/>
          <node name="Parent_Time"/></node>
        <node name="Panel_BonusInfo" active="false"><sprite name="BTN_BonusInfo_Detail" control="button">
          <label name="LB_TotalBonusRate" markup="true"/></sprite></node>
        <node name="Panel_BonusInfo_Detail" active="false"><sprite name="Bg_BonusInfo_Detail" size="520 150"/>
          <repeat count="10"><label name="LB_BonusRates_$i"/><label name="LB_RemainTimes_$i"/></repeat>
          <label name="LB_About_ZelkPoint"/></node>
        <sprite name="BTN_Req_BuyInAppFinish_DEZEDI" control="button"><label name="Label_Req_BuyInAppFinish_DEZEDI"/></sprite>
      </shop-page>)");
    auto& zelkPoint = view.node("Page").add<KR_Shop_ZelkPoint>();
    zelkPoint.bind(view.at("Page"));
    // Comes after bind and before activation, so that the bonus parts are known when the page
    // first refreshes.
    zelkPoint.bindBonuses();
    zelkPoint.node().setActive(true);
    world.run(0.3);
    EXPECT_FALSE(view.node("Panel_BonusInfo").activeSelf()) << "no bonus runs";

    receiveRates({{5, 10, -1}, {7, 20, 90}});
    zelkPoint.Refresh();
    EXPECT_EQ(view.find<ui::Label>("LB_TotalBonusRate")->text(),
              ui::format("[FDD76D]30% {0}", tr("WORD_BONUS_ZELKPOINT")));
    zelkPoint.OnBTN_BonusInfo_Detail_OnOff();
    const auto text = [&](std::string_view label) { return view.find<ui::Label>(label)->text(); };
    const auto shown = [&](std::string_view label) { return view.node(label).activeSelf(); };
    EXPECT_EQ(text("LB_BonusRates_0"), ui::format("{0} : 10%", tr("WORD_FAMILY_BONUS")));
    EXPECT_EQ(text("LB_RemainTimes_0"), "") << "a rate without an end";
    EXPECT_EQ(text("LB_BonusRates_1"), ui::format("{0} : 20%", tr("WORD_SPECIAL_BONUS")));
    EXPECT_EQ(text("LB_RemainTimes_1"), "(1m 30s)");
    EXPECT_FALSE(shown("LB_BonusRates_2"));
    EXPECT_FALSE(shown("LB_RemainTimes_2"));
    // The background grows by 60 for each line shown, on top of a fixed 90: 210 for two bonuses
    // and 150 once one has gone.
    EXPECT_EQ(view.find<ui::Sprite>("Bg_BonusInfo_Detail")->height(), 60 * 2 + 90);

    // The 90 seconds are exactly over. Unlike a sale, which still counts in its end second, a rate
    // is dropped as soon as nothing is left.
    gameClock().setUnixNow(kNow + 90);
    world.run(0.05);
    EXPECT_FALSE(shown("LB_BonusRates_1"));
    EXPECT_EQ(view.find<ui::Sprite>("Bg_BonusInfo_Detail")->height(), 60 + 90);
    EXPECT_EQ(text("LB_TotalBonusRate"), ui::format("[FDD76D]10% {0}", tr("WORD_BONUS_ZELKPOINT")));
    // The expired rate is cleared in the shared list and not just hidden here, so other views that
    // read the list stop counting it too.
    EXPECT_EQ(ShopInfoManager::Instance().List_StoreBonusRate()[7].Rate, 0);

    // The lines are kept between their seconds, but not past new rates from the server.
    receiveRates({{5, 15, -1}});
    world.step();
    EXPECT_EQ(text("LB_BonusRates_0"), ui::format("{0} : 15%", tr("WORD_FAMILY_BONUS")));
}

// The bonus box, as the ZelkPoint page holds it.
class BonusBox : public ShopCells {
protected:
    // Each call makes a new box and refreshes it once, so the rates, packs and clock must be in
    // place before it is called.
    BonusInfo_ZelkPoint& box() {
        ui::Layout view = load(R"(<node name="Box"><sprite name="Sprite_Bonus" active="false"/>
            <label name="Label_Bonus" size="400"/><node name="Parent_Time"/></node>)");
        BonusInfo_ZelkPoint& made = view.node("Box").add<BonusInfo_ZelkPoint>();
        made.bind(view.at("Box"));
        made.Refresh();
        return made;
    }
    static std::string label(const BonusInfo_ZelkPoint& box) {
        return box.node().find("Label_Bonus")->get<ui::Label>()->text();
    }
};

TEST_F(BonusBox, ListsTheRunningRatesWithTheirTimeAndTheBadgeOfTheLastTier) {
    EXPECT_EQ(box().node().find("Label_Bonus")->get<ui::Label>()->key(), "BONUS_NO_CHANCE");

    receiveRates({{0, 10, -1}, {2, 5, 90}});
    receive({pack(1, 1, 1000, {}, 30, kNow - 5, kNow + 3'700)});
    auto& shown = box();
    // The rates come in slot order and the sale last. An endless rate has no time line; 90 seconds
    // read 00:01:30 and the sale's 3'700 read 01:01:40. The time of the sale has a space before
    // its bracket, the time of a rate has none.
    EXPECT_EQ(label(shown),
              ui::format("[FFD26E]{0} : 10%\n[FFD26E]{1} : 5%\n(00:01:30)\n[FFD26E]{2} : {3} 30%\n (01:01:40)",
                         tr("BONUS_PLATINUM_CHANCE"), tr("BONUS_GOLD_CHANCE"), tr("TIME_BONUS"), tr("WORD_MAX")));
    // Slots 0 and 2 both run, and the later one, the gold chance, decides the picture.
    EXPECT_EQ(shown.node().find("Sprite_Bonus")->get<ui::Sprite>()->sprite(), "shop/store_gold");
    EXPECT_TRUE(shown.node().find("Sprite_Bonus")->activeSelf());
}

// With a second column the bonuses part where the taller column is the shortest, each with its time, the first
// column taking the more.
TEST_F(BonusBox, PartsTheBonusesBetweenTwoColumnsEachWithItsTime) {
    ui::Layout view = load(R"(<node name="Box"><sprite name="Sprite_Bonus" active="false"/>
        <label name="Label_Bonus" size="400"/><label name="Label_Bonus_Right_" size="400"/><node name="Parent_Time"/>
        </node>)");
    BonusInfo_ZelkPoint& box = view.node("Box").add<BonusInfo_ZelkPoint>();
    box.bind(view.at("Box"));
    // Refreshes before it reads, so each expectation below sees the rates received just above it.
    const auto columns = [&] {
        box.Refresh();
        return std::pair{view.find<ui::Label>("Label_Bonus")->text(),
                         view.find<ui::Label>("Label_Bonus_Right_")->text()};
    };
    const std::string family = ui::format("[FFD26E]{0} : 10%", tr("WORD_FAMILY_BONUS"));
    const std::string vip = ui::format("[FFD26E]{0} : 5%\n(00:01:30)", tr("WORD_VIP_BONUS"));
    const std::string special = ui::format("[FFD26E]{0} : 20%\n(00:01:30)", tr("WORD_SPECIAL_BONUS"));
    receiveRates({{5, 10, -1}});
    EXPECT_EQ(columns(), std::pair(family, std::string())) << "one bonus keeps to the first column";
    receiveRates({{5, 10, -1}, {6, 5, 90}, {7, 20, 90}});
    // The family bonus takes one line and the other two take two each. Parting after the second
    // gives columns of 3 and 2 lines; parting after the first would give 1 and 4, which is taller.
    EXPECT_EQ(columns(), std::pair(family + "\n" + vip, special));
    receiveRates({{6, 5, 90}, {7, 20, 90}});
    EXPECT_EQ(columns(), std::pair(vip, special));
    receive({pack(1, 1, 1000, {}, 30, kNow - 5, kNow + 3'700)});
    receiveRates({{5, 10, -1}, {6, 5, 90}, {7, 20, 90}});
    // The sale adds two lines. Parting after the VIP bonus gives 3 and 4 lines, while one bonus
    // further on would give 5 and 2, so the split stays where it was.
    EXPECT_EQ(columns(), std::pair(family + "\n" + vip, special + ui::format("\n[FFD26E]{0} : {1} 30%\n (01:01:40)",
                                                                             tr("TIME_BONUS"), tr("WORD_MAX"))));
}

TEST_F(BonusBox, HidesItselfWhenNothingRunsAnyLonger) {
    receiveRates({{4, 10, 1}});
    // The rate had one second left and is now a second past its end before the box is first
    // refreshed. The box then hides itself, whereas with no rate received it shows the
    // BONUS_NO_CHANCE text.
    gameClock().setUnixNow(kNow + 2);
    auto& shown = box();
    EXPECT_FALSE(shown.node().activeSelf());
    EXPECT_EQ(ShopInfoManager::Instance().List_StoreBonusRate()[4].Rate, 0) << "cleared for every reader";
}

TEST_F(BonusBox, ASaleAnnouncedForLaterIsNoBonusYet) {
    // Alone, it leaves the box saying that nothing runs.
    receive({pack(1, 1, 1000, {}, 50, kNow + 60, kNow + 3'600)});
    EXPECT_EQ(box().node().find("Label_Bonus")->get<ui::Label>()->key(), "BONUS_NO_CHANCE");

    // Beside a smaller sale that has begun, that one is shown; at its last second it still is.
    receive({pack(2, 2, 1000, {}, 20, kNow - 60, kNow)});
    auto& shown = box();
    EXPECT_TRUE(shown.node().activeSelf());
    // The figure is the highest among the sales that run, so it is 20% and not the 50% of the one
    // still to come. The running sale ends in this very second, which leaves 00:00:00.
    EXPECT_EQ(label(shown), ui::format("[FFD26E]{0} : {1} 20%\n (00:00:00)", tr("TIME_BONUS"), tr("WORD_MAX")));
}

// The sale's time in the box turns with the shop's countdowns: every second, on a frame of the ambient effects where
// they are paced, as in a window, and not on a frame of its own.
TEST_F(BonusBox, TheSalesTimeShowsEverySecondWithTheShopsCountdowns) {
    receive({pack(1, 1, 1000, {}, 30, kNow - 5, kNow + 3'600)});
    // Half a second into a second, where a clock of its own turns half a second off the ambient frames.
    gameClock().setUnixNow(kNow + 0.5);
    auto& shown = box();
    // The box stands here without a page round it, so the test itself calls keepCurrent after each
    // frame to bring the text up to date.
    expectEverySecondShown(
        kNow + 3'600,
        [&] {
            world.step();
            shown.keepCurrent();
        },
        [&] {
            const std::string written = label(shown);
            // The sale's time is the last thing in the text, as in " (01:00:00)". The part after
            // the last opening bracket is taken, and the 2 in the length stands for the two
            // brackets, which leaves 01:00:00.
            const size_t open = written.rfind('(');
            return written.substr(open + 1, written.size() - open - 2);
        });
}

TEST(ShopEvent, ThePictureLiesInAFolderOfTheLanguageAndOnlyOnTheWeb) {
    // The folder is the language's number, put in just before the file name: 2 for English and 1
    // for Korean. An address that does not begin with http or https, an empty one included, gives
    // no picture.
    const std::tuple<const char*, LANGUAGE_TYPE, const char*> cases[] = {
        {"http://pics.example/event/sale.png", LANGUAGE_TYPE::ENGLISH, "http://pics.example/event/2/sale.png"},
        {"https://pics.example/sale.png", LANGUAGE_TYPE::KOREAN, "https://pics.example/1/sale.png"},
        {"file:///etc/passwd", LANGUAGE_TYPE::KOREAN, ""},
        {"javascript:alert(1)/x.png", LANGUAGE_TYPE::KOREAN, ""},
        {"", LANGUAGE_TYPE::KOREAN, ""},
    };
    for (const auto& [address, language, picture] : cases) {
        EXPECT_EQ(Panel_Shop_Event::pictureOf(address, language), picture) << address;
    }
}

}  // namespace
}  // namespace zelk::test
