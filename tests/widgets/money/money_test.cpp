/*
 * Checks how a change of money is announced and how the other windows hold it back. Each amount
 * exists twice: the plain field is what the player has, and its REM_ twin is what has been shown
 * so far. A test sets the plain field, runs StartAnim as a routine on bar and steps the world
 * until IsAnimDone, watching the REM_ value catch up as icons land. Later tests cover the smaller
 * money widgets, which need none of this.
 */
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "ui/inspect.h"
#include "ui/layout.h"
#include "ui/widget.h"
#include "widgets/effects/panel_reward_box_effect.h"
#include "widgets/money/money_anim_in_game.h"
#include "widgets/money/panel_dia_effect.h"
#include "widgets/money/panel_money_anim.h"
#include "widgets/money/panel_money_table.h"

namespace zelk {
namespace {

class Money : public test::WithFoundation {
protected:
    // With nothing shown yet, whatever a test puts in a plain field counts as a gain from zero.
    Money() { user.REM_Chip_ = user.REM_Chip2_ = user.REM_Gem_ = user.REM_ZelkPoint_ = 0; }

    void start() { bar->startRoutine(money.StartAnim()); }
    void runToEnd() {
        // The limit on frames turns an announcement that never ends into a failure instead of a
        // hang. The assertion leaves just this helper, so the calling test still runs on.
        for (int frame = 0; frame < 900 && !money.IsAnimDone; ++frame) world.step();
        ASSERT_TRUE(money.IsAnimDone);
    }

    UserInfoManager& user = UserInfoManager::Instance();
    Ref<PopupManager> popups = PopupManager::GetInst();
    Panel_MoneyAnim& money = sharedWindow<Panel_MoneyAnim>();
    Ref<Component> bar = scenes().root().createChild("Bar").add<Component>();
};

TEST_F(Money, AGainArrivesAsTenEqualIconsAndARemainder) {
    // A gain is divided by ten in whole numbers and the rest comes as an eleventh icon: 1234 gives
    // ten of 123 and one of 4. 1000 leaves no rest and so no eleventh, while 7 gives ten icons
    // worth nothing and one worth 7.
    const std::vector<std::pair<int64_t, std::vector<int64_t>>> cases{
        {1234, {123, 123, 123, 123, 123, 123, 123, 123, 123, 123, 4}},
        {1000, std::vector<int64_t>(10, 100)},
        {7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
    };
    for (const auto& [gain, pieces] : cases) {
        std::vector<int64_t> arrived;
        int64_t last = user.REM_Chip2_;
        // Declared after the values its handler captures, so it is destroyed before them at the
        // end of each round.
        const engine::Object listener;
        SoundManager::Instance().played.connect(listener, [&](SOUND_NUMBER sound) {
            if (sound != SOUND_NUMBER::BANK_CHIPS) return;
            // The sound marks a landing, so the growth since the previous one is what this icon
            // carried.
            arrived.push_back(user.REM_Chip2_ - last);
            last = user.REM_Chip2_;
        });
        user.Chip2_ += gain;
        start();
        runToEnd();
        EXPECT_EQ(arrived, pieces);
        EXPECT_EQ(user.REM_Chip2_, user.Chip2_);
    }
}

TEST_F(Money, CurrenciesTakeTurnsAndALossIsSettledAtOnce) {
    user.REM_ZelkPoint_ = 500;
    user.ZelkPoint_ = 20;
    user.Chip_ = 5000;
    user.Gem_ = 30;
    start();
    world.run(0.1);
    EXPECT_EQ(user.REM_ZelkPoint_, 20);
    // Long enough for the chips to be counted in full, yet the gems have not begun to land: one
    // currency finishes before the next.
    world.run(2.7);
    EXPECT_EQ(user.REM_Chip_, 5000);
    EXPECT_EQ(user.REM_Gem_, 0);
    runToEnd();
    EXPECT_EQ(user.REM_Gem_, 30) << "nothing is in the air once it is done";
    world.run(1);
    EXPECT_EQ(ui::shownText(money.node()), "");
}

TEST_F(Money, WaitsForTheBoxToOpenOrTheMiniSlotToPay) {
    user.Chip_ = 100;
    sharedWindow<Panel_RewardBoxEffect>().Show();
    start();
    // The opening box holds the chips back for about a second: they are absent at 0.95 and there
    // at 1.2.
    world.run(0.95);
    EXPECT_FALSE(ui::findVisible("Obj_Chip"));
    world.run(0.25);
    EXPECT_TRUE(ui::findVisible("Obj_Chip"));
    runToEnd();
    EXPECT_FALSE(isWindowOpen<Panel_RewardBoxEffect>());

    for (const bool pays : {true, false}) {
        bool slotOpen = true;
        money.IsPanel_MiniSlot_NewShowing = [&] { return slotOpen; };
        user.Chip_ += 100;
        start();
        world.run(5);
        EXPECT_EQ(user.REM_Chip_, user.Chip_ - 100);
        // Either event lets the chips go. In the first round the win is announced while the slot
        // stays open, and in the second the slot closes without one.
        if (pays) popups->ShowSlotWin(REWARD_TYPE::CHIP, 100, {}, 100);
        slotOpen = pays;
        runToEnd();
        EXPECT_EQ(user.REM_Chip_, user.Chip_);
    }
}

TEST_F(Money, ARewardAndTheAnnouncementTakeTurnsWhicheverBeganFirst) {
    // A mail's reply shows its reward and then refreshes the top bar: the chips fly once the reward has gone.
    popups->ShowReward("", REWARD_TYPE::CHIP, 100);
    user.Chip_ = 100;
    start();
    world.run(1.5);
    EXPECT_TRUE(ui::findVisible("RewardEffect"));
    EXPECT_FALSE(ui::findVisible("Obj_Chip"));
    for (int frame = 0; frame < 600 && ui::findVisible("RewardEffect"); ++frame) world.step();
    ASSERT_FALSE(ui::findVisible("RewardEffect"));
    world.run(0.3);
    EXPECT_TRUE(ui::findVisible("Obj_Chip"));
    runToEnd();

    // A reward that comes while the money is announced waits for the last icon to land, on either queue.
    user.Chip_ += 100;
    start();
    world.run(0.5);
    ASSERT_TRUE(ui::findVisible("Obj_Chip"));
    popups->ShowReward("", REWARD_TYPE::GEM, 5);
    popups->ShowReward_Mail("", REWARD_TYPE::GEM, 7);
    // Stepped by hand and not through runToEnd, because the reward must be absent in every frame
    // until the announcement is done.
    for (int frame = 0; frame < 900 && !money.IsAnimDone; ++frame) {
        ASSERT_FALSE(ui::findVisible("RewardEffect"));
        world.step();
    }
    ASSERT_TRUE(money.IsAnimDone);
    world.step();
    EXPECT_TRUE(ui::findVisible("RewardEffect"));
    EXPECT_EQ(user.REM_Chip_, user.Chip_);
}

TEST_F(Money, TheChipsWaitForTheMessageBoxThatTellsOfThem) {
    popups->AddPopupVOID(BUTTON_TYPE::NORMAL, "You bought 100 chips.");
    user.Chip_ = 100;
    start();
    world.run(2);
    ASSERT_TRUE(popups->IsShowPopup());
    EXPECT_FALSE(ui::findVisible("Obj_Chip"));
    popups->ClosePopup(CLOSE_TYPE::OK);
    world.run(0.5);
    EXPECT_TRUE(ui::findVisible("Obj_Chip"));
    runToEnd();
}

TEST_F(Money, AChangeOfSceneInMidFlightSettlesTheAmountOnce) {
    user.Chip_ = 1000;
    start();
    // By now icons are on their way, with part of the 1000 possibly counted. The change of scene
    // must add just what is missing.
    world.run(2);
    ASSERT_TRUE(ui::findVisible("SP_Chip"));
    scenes().add("Table", [](Node&) {});
    scenes().load("Table");
    world.run(2);
    EXPECT_TRUE(money.IsAnimDone);
    EXPECT_EQ(user.REM_Chip_, 1000);
    EXPECT_EQ(ui::shownText(money.node()), "");
}

// Of two panels shaded one over the other, each with a place for the count-up, the counter stands in the one in front,
// whichever registered its place first.
TEST_F(Money, TheCounterStandsInThePlaceOfThePanelInFront) {
    const auto panel = [](const char* name, float x) {
        const ui::Layout view =
            ui::Layout::parse(scenes().root().createChild(name),
                              fmt::format(R"(<layout><box name="Place" pos="{} 200" size="300 72"/></layout>)", x));
        return view.find<ui::Widget>("Place");
    };
    const Ref<ui::Widget> behind = panel("Behind", -400);
    const Ref<ui::Widget> front = panel("Front", 400);
    popups->OnOffShadowBlock(true, behind->node().parent());
    popups->OnOffShadowBlock(true, front->node().parent());
    money.registerStandIn(behind);
    money.registerStandIn(front);
    user.Chip_ = 1000;
    start();
    const Node& counter = *money.node().find("TR_RTime_Info_Chip");
    // The counter exists from the start but is inactive until it is needed, and its position is
    // read after that.
    for (int frame = 0; frame < 300 && !counter.activeInHierarchy(); ++frame) world.step();
    ASSERT_TRUE(counter.activeInHierarchy());
    // The left edge is taken through the world matrix, so that it can be compared with the
    // counter's world position.
    const float left = front->rect().transformed(front->node().worldMatrix()).min.x;
    EXPECT_NEAR(counter.worldPosition().x, left + 32, 1) << "the counter's icon stands 32 in from the place's left end";
    runToEnd();
}

TEST_F(Money, ACountUpAlwaysEndsOnItsAmount) {
    Node& node = scenes().root().createChild();
    const auto& label = node.add<ui::Label>();
    auto& pot = node.add<MoneyAnim_InGame>();
    pot.SetMoney(true, 2400);
    world.step();
    // One step shows a twelfth of the 2400.
    EXPECT_EQ(label.text(), "200");
    pot.SetMoney(true, 150);
    // A lower amount is shown at once, and the count towards 2400 must not carry on over it during
    // the next second.
    EXPECT_EQ(label.text(), "150");
    world.run(1);
    EXPECT_EQ(label.text(), "150");
    // A rise of 10 is less than one for each of twelve steps, yet the count has to reach 160.
    pot.SetMoney(true, 160);
    world.run(0.3);
    EXPECT_EQ(label.text(), "160");
    pot.SetMoney(true, 9000);
    // Switched off in the middle of the count, the label gets its final amount at once, since no
    // later frame would finish it.
    node.setActive(false);
    EXPECT_EQ(label.text(), "9,000");
}

TEST_F(Money, TheGemLabelStaysThreeSecondsAfterItsLastShowing) {
    popups->DiaEffect(true, 5);
    world.run(2);
    popups->DiaEffect(true, 2000);
    // This is 4.9 seconds after the first showing and 2.9 after the second, so the second has
    // started the time anew.
    world.run(2.9);
    EXPECT_TRUE(ui::findText("2K"));
    world.run(0.2);
    EXPECT_FALSE(isWindowOpen<Panel_Dia_Effect>());
}

TEST_F(Money, TheTableOfChipsClosesAfterItsBounce) {
    auto& table = scenes().root().createChild().add<Panel_MoneyTable>();
    table.Show();
    EXPECT_TRUE(sees("10,000,000,000"));
    tap("BTN_Exit");
    // The tap starts the closing bounce, and the table counts as open until that has played.
    EXPECT_TRUE(table.isOpen());
    world.run(0.5);
    EXPECT_FALSE(table.isOpen());
}

}  // namespace
}  // namespace zelk
