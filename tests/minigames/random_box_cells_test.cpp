// The random-box cells against the managers' records, without a server.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/scenes.h"
#include "events/coupon_manager_etc.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "minigames/key_manager.h"
#include "minigames/kr_shop_item_limit_random_box.h"
#include "minigames/kr_shop_item_random_box.h"
#include "minigames/kr_shop_item_random_box_ondra.h"
#include "minigames/ondra_random_box_manager.h"
#include "minigames/random_box_manager.h"
#include "ui/label.h"
#include "ui/text/markup.h"
#include "ui/text_list.h"

namespace zelk::test {
namespace {

class RandomBoxCellTest : public WithFoundation {
protected:
    // Builds a cell from the shop's layout: the named template is copied under a holder node, the
    // cell component is added to the copy's root, and the copy is then handed to the cell. The
    // root has to be used before the move. The node keeps the component, so the returned reference
    // holds only while that node lives.
    template <class Cell>
    Cell& make(const char* templateName) {
        Node& holder = scenes().root().createChild("Holder");
        const ui::Layout templates = ui::Layout::load(holder, "minigames/kr_shop_random_box");
        ui::Layout view = templates.instantiate(templateName, holder);
        Cell& cell = view.root().template add<Cell>();
        cell.bind(std::move(view));
        return cell;
    }

    // Looks the label up afresh below the cell's own node, so two cells made from one template do
    // not get mixed up.
    static std::string text(const Component& cell, std::string_view name) {
        return ui::Layout(cell.node()).find<ui::Label>(name)->text();
    }
    // Reads the node's own active flag.
    static bool shown(const Component& cell, std::string_view name) {
        return ui::Layout(cell.node()).node(name).activeSelf();
    }

    RandomBoxManager& boxes = RandomBoxManager::Instance();
    UserInfoManager& user = UserInfoManager::Instance();
};

TEST_F(RandomBoxCellTest, TheRewardViewListsEachPrizeKindAndEveryNamedWinner) {
    SC_RST_RANDOM_BOX_INFO info{.IsUse_ = 1};
    // The three prize kinds cover the three cases of the view: a kind with a range of 500 to
    // 3,000, a kind whose largest amount is 0, and an unused place of type 0.
    info.Random_Box_Info_[0] = {.IsUse_ = 1,
                                .NeedType_ = 1,
                                .NeedValue_ = 1000,
                                .RewardType_ = {1, 2, 0},
                                .RewardValue_Min_ = {500, 0, 0},
                                .RewardValue_Max_ = {3000, 0, 0}};
    // The winners of box 0 sit in slot 1 on purpose. The cell must find them by BoxIndex_, not by
    // the slot's position.
    info.High_Score_Info_[1].BoxIndex_ = 0;
    info.High_Score_Info_[1].Data_[0] = {.UserName_ = "Amy", .WinCount_ = 7};
    // A place without a name is skipped even though it has a win count.
    info.High_Score_Info_[1].Data_[1] = {.UserName_ = "", .WinCount_ = 9};
    // The name carries a colour tag of its own, which must appear as plain text and not recolour
    // the list.
    info.High_Score_Info_[1].Data_[2] = {.UserName_ = "[ff0000]Bob", .WinCount_ = 12};
    // Slot 0 belongs to box 2, so a cell that used its own index as the slot would list this
    // winner by mistake.
    info.High_Score_Info_[0].BoxIndex_ = 2;
    info.High_Score_Info_[0].Data_[0] = {.UserName_ = "Other", .WinCount_ = 1};
    info.High_Score_Info_[2].BoxIndex_ = 1;
    boxes.Receive_RandomBox_Info(info);

    auto& cell = make<KR_ShopItem_RandomBox>("KR_ShopItem_RandomBox");
    cell.SetData(0);
    // Lets a tenth of a second of game time pass, so that the cell has filled its view before it
    // is read.
    world.run(0.1);
    EXPECT_TRUE(shown(cell, "Label_RewardType_0"));
    EXPECT_TRUE(shown(cell, "Label_RewardType_MaxMin_0"));
    // A kind without a largest amount keeps its name and hides its range; a kind of type 0 hides both.
    EXPECT_TRUE(shown(cell, "Label_RewardType_1"));
    EXPECT_FALSE(shown(cell, "Label_RewardType_MaxMin_1"));
    EXPECT_FALSE(shown(cell, "Label_RewardType_2"));
    EXPECT_EQ(text(cell, "Label_Cost_"), "1,000");
    const auto list = ui::Layout(cell.node()).find<ui::TextList>("UITextList_");
    // Win counts are padded to three digits, so 7 becomes 007 and 12 becomes 012. The order is
    // that of the record, not of the counts.
    EXPECT_EQ(list->paragraphs(), (std::deque<std::string>{"[00ff18]007[adadad]-Amy",
                                                           "[00ff18]012[adadad]-" + ui::escapeMarkup("[ff0000]Bob")}));
}

// Each opening books the server's balances; a coupon prize sets the coupons, a kind without a balance changes none.
TEST_F(RandomBoxCellTest, AnOpeningBooksThePriceAndThePrizeByKind) {
    struct Case {
        REWARD_TYPE prize;
        // The balance after the prize as the server reports it, not the amount won.
        int64_t result;
    };
    SC_RST_RANDOM_BOX_INFO info{.IsUse_ = 1};
    info.Random_Box_Info_[0] = {.IsUse_ = 1, .NeedType_ = 2, .NeedValue_ = 10};
    boxes.Receive_RandomBox_Info(info);
    auto& cell = make<KR_ShopItem_RandomBox>("KR_ShopItem_RandomBox");
    cell.SetData(0);
    for (const Case& c : {Case{REWARD_TYPE::CHIP, 7'000'000}, Case{REWARD_TYPE::COUPON_1, 42},
                          Case{REWARD_TYPE::REAL, 99}, Case{REWARD_TYPE::ZELKPOINT, 1'234}}) {
        SCOPED_TRACE(toInt(c.prize));
        // The starting balances differ from every reported result, so a balance that changed by
        // mistake, or failed to change, shows up below.
        user.Chip_ = 1;
        user.ZelkPoint_ = 5;
        CouponManager_ETC::Instance().CouponCount(3);
        SC_RST_RANDOM_BOX_USE result{.UseType_ = 2, .UseResultValue_ = 490};
        // The amount won is 1 but the reported balance is far larger. Adding the amount to the old
        // chips would give 2, while setting the balance gives 7,000,000.
        result.BonusArray_[0] = {.RewardType_ = c.prize, .RewardValue_ = 1, .ResultValue_ = c.result};
        cell.PlayBet_ = 1;
        // The reply is handed straight to the cell, so no manager callback is involved here.
        cell.OnRandomBox_Use(result);
        // The machine starts in the same call, before any time has passed.
        EXPECT_EQ(ui::Layout(cell.node()).find<engine::Animator>("Animator_")->clipName(), "Animation_capsule_machine");
        // Nothing is booked while the machine plays.
        world.run(1.5);
        EXPECT_NE(user.Gem_, 490);
        // The booking falls between 1.5 and 2.2 seconds after the reply. Changing the length of
        // the animation moves it and breaks one of the two checks.
        world.run(0.7);
        EXPECT_EQ(user.Gem_, 490);
        EXPECT_EQ(user.Chip_, c.prize == REWARD_TYPE::CHIP ? c.result : 1);
        EXPECT_EQ(user.ZelkPoint_, c.prize == REWARD_TYPE::ZELKPOINT ? c.result : 5);
        EXPECT_EQ(CouponManager_ETC::Instance().CouponCount(), c.prize == REWARD_TYPE::COUPON_1 ? c.result : 3);
        // Without this reset the next round would start with 490 gems, and its check that nothing
        // is booked yet would fail.
        user.Gem_ = 0;
    }
}

TEST_F(RandomBoxCellTest, ALimitedCellFollowsItsOwnStockAndTheLastCellMadeListens) {
    SC_RST_LIMIT_RANDOM_BOX_INFO info{.IsUse_ = 1};
    info.Random_Box_Info_[0] = {.IsUse_ = 1, .NeedType_ = 2, .TotalCount_ = 100, .CurLeftCount_ = 40, .NeedValue_ = 20};
    info.Random_Box_Info_[1] = {.IsUse_ = 1, .NeedType_ = 1, .TotalCount_ = 50, .CurLeftCount_ = 9, .NeedValue_ = 5};
    boxes.Receive_LimitRandomBox_Info(info);
    auto& first = make<KR_ShopItem_LimitRandomBox>("KR_ShopItem_LimitRandomBox");
    first.SetData(0);
    EXPECT_EQ(text(first, "Label_LeftCount_"), "40");
    // This notice is for box 1, so the cell showing box 0 must ignore it; the next one, for box 0,
    // takes its label from 40 to 39.
    boxes.Receive_LimitRandomBox_Change({.BoxIndex_ = 1, .CurLeft_ = 8, .TotalCount_ = 50});
    boxes.Receive_LimitRandomBox_Change({.BoxIndex_ = 0, .CurLeft_ = 39, .TotalCount_ = 100});
    EXPECT_EQ(text(first, "Label_LeftCount_"), "39");

    // The manager has one callback for stock changes, and making a second cell takes it over from
    // the first.
    auto& second = make<KR_ShopItem_LimitRandomBox>("KR_ShopItem_LimitRandomBox");
    second.SetData(1);
    boxes.Receive_LimitRandomBox_Change({.BoxIndex_ = 0, .CurLeft_ = 38, .TotalCount_ = 100});
    // The notice for box 0 no longer reaches the first cell, so its label stays at 39 instead of
    // going to 38.
    EXPECT_EQ(text(first, "Label_LeftCount_"), "39");
    boxes.Receive_LimitRandomBox_Change({.BoxIndex_ = 1, .CurLeft_ = 7, .TotalCount_ = 50});
    EXPECT_EQ(text(second, "Label_LeftCount_"), "7");
}

// A prize sent to the mailbox leaves the balances alone; one paid into them books the reply's balance.
TEST_F(RandomBoxCellTest, ALimitedPrizeGoesToTheMailboxOrIntoTheBalances) {
    SC_RST_LIMIT_RANDOM_BOX_INFO info{.IsUse_ = 1};
    info.Random_Box_Info_[0] = {.IsUse_ = 1, .NeedType_ = 2, .TotalCount_ = 100, .CurLeftCount_ = 40, .NeedValue_ = 20};
    boxes.Receive_LimitRandomBox_Info(info);
    auto& cell = make<KR_ShopItem_LimitRandomBox>("KR_ShopItem_LimitRandomBox");
    cell.SetData(0);
    // A value of 1 sends the prize to the mailbox and 0 pays it into the balances. Both rounds use
    // the same cell, so it must also be able to open twice in a row.
    for (const uint8_t where : {1, 0}) {
        SCOPED_TRACE(where);
        user.Chip_ = 100;
        SC_RST_LIMIT_RANDOM_BOX_USE result{
            .UseType_ = 2, .UseResultValue_ = 80, .ResultChip_ = 9'000, .Reward_Where_ = where};
        result.Reward_Info_[0] = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 8'900};
        cell.PlayBet_ = 1;
        cell.OnRandomBox_Use(result);
        world.run(2.1);
        // The prize display is up 2.1 seconds after the reply and gone again by 3.3 seconds.
        EXPECT_TRUE(ui::Layout(cell.node()).node("Out_Animator_").activeSelf());
        world.run(1.2);
        EXPECT_FALSE(ui::Layout(cell.node()).node("Out_Animator_").activeSelf());
        // The price is booked wherever the prize goes.
        EXPECT_EQ(user.Gem_, 80);
        EXPECT_EQ(user.Chip_, where == 1 ? 100 : 9'000);
    }
}

// Every result plays the machine first; an error then says its code, and a key prize sets the count without an
// effect.
TEST_F(RandomBoxCellTest, TheMascotsCellPlaysEveryResultAndThenShowsOrBooksIt) {
    OndraRandomBoxManager& ondra = OndraRandomBoxManager::Instance();
    // The three payment choices are parallel arrays: place 0 asks for 3 of type 37, place 1 for 50
    // of type 2 and place 2 for 9 of type 1.
    ondra.Receive_OndraRandomBox_Info({.IsUse_ = 1, .NeedRewardType_ = {37, 2, 1}, .NeedRewardValue_ = {3, 50, 9}});
    auto& cell = make<KR_ShopItem_RandomBox_Ondra>("KR_ShopItem_RandomBox_Ondra");
    cell.SetData(1);
    const auto machine = ui::Layout(cell.node()).find<engine::Animator>("Animator_");

    // The result enters through the manager, so this also shows that the cell listens to it.
    ondra.Receive_OndraRandomBox_Result({.Result_ = 3});
    EXPECT_EQ(machine->clipName(), "Animation_capsule_machine_NEW");
    world.run(3.3);
    EXPECT_TRUE(sees(tr("ERROR_OCCURRED") + " 3"));
    // The error message must be closed before the next result is played.
    PopupManager::GetInst()->ClosePopup(CLOSE_TYPE::OK);

    KeyManager::Instance().SC_RST_KEY_INFO_.KeyCount_ = 5;
    // Type 37 is paid in keys and the prize is keys too, so both write the same count. The prize
    // sets it to 5 and the payment then sets it to 2; the other way round it would end at 5.
    ondra.Receive_OndraRandomBox_Result({.UseType_ = 37,
                                         .UseResultValue_ = 2,
                                         .RewardType_ = toInt(REWARD_TYPE::KEY),
                                         .RewardValue_ = 3,
                                         .ResultValue_ = 5});
    EXPECT_EQ(machine->clipName(), "Animation_capsule_machine_NEW");
    world.run(3.3);
    // The paid balance is booked after the prize: the key count ends as the server's after both.
    EXPECT_EQ(KeyManager::Instance().keyCount(), 2);
    EXPECT_FALSE(PopupManager::GetInst()->IsRewardShowing());
}

}  // namespace
}  // namespace zelk::test
