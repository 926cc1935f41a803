/*
 * Drives the answer buttons, mission slots, all-in effect and answers-ahead row of a poker table,
 * and reads the outcome back from the nodes of the loaded layout. A fresh fixture loads the layout
 * for each test and binds the controls to it; the test then calls a method of the controls and
 * looks at which nodes are active, where they stand and what their labels and sprites hold.
 * Whatever moves or times out needs the test world to run before it can be checked. The client
 * type is a global that outlives the fixture, so the test that changes it has to put it back.
 */
#include "games/poker/view/in_game_controls_pk.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

using five_seat::Action;

// Marks an answer that is not on offer. Zero is different: it is a real price, so a check at 0 is
// shown while a check at -1 is not.
constexpr int64_t kNo = -1;

// Prices by action: ante, check, bbing, call, ddadang, half, die.
five_seat::ActionPrices pricesOf(int64_t check, int64_t bbing, int64_t call, int64_t ddadang, int64_t half,
                                 int64_t die = 0) {
    // The ante is fixed at kNo, so no case here sets it. The rest go in the order of the
    // parameters, and die defaults to 0, which keeps the fold on offer unless a test passes kNo.
    return {kNo, check, bbing, call, ddadang, half, die};
}

class SevenCardButtons : public WithFoundation {
protected:
    SevenCardButtons() {
        // The callback for a chosen answer is empty because these tests look only at what is
        // shown, not at what is sent.
        controls.bind(view, reserve, [](Action) {});
    }

    // The shown buttons by name, in the order of the row: top row left to right, then the next.
    std::vector<std::string> row() const {
        // Positions are kept beside the names because the nodes' order in the tree need not be
        // their order on screen.
        std::vector<std::pair<Vec3, std::string>> shown;
        for (const char* name : {"Half", "DDadang", "Call", "BBing", "Check", "Die"}) {
            for (const Ref<Node>& child : view.node("Action_").childRefs().front()->childRefs()) {
                // The node names carry a prefix, as in 5_Button_DDadang, so only the ending is
                // compared. None of the six names is the ending of another, so a button cannot be
                // listed twice.
                if (child->name().ends_with(name) && child->activeSelf()) shown.emplace_back(child->position(), name);
            }
        }
        // A greater y is higher on the screen, so it sorts first; x decides only between buttons
        // whose y is exactly equal.
        std::ranges::sort(shown, [](const auto& a, const auto& b) {
            return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
        });
        std::vector<std::string> names;
        for (const auto& [at, name] : shown) names.push_back(name);
        return names;
    }
    std::string caption(std::string_view button) const {
        // Wrapping the button's own node limits the search for Text to that button, since others
        // have a child of the same name.
        return ui::Layout(view.node(button)).find<ui::Label>("Text")->text();
    }

    // Members are initialised in this order, and controls is added to the root of view, so view
    // has to stay above it.
    ui::Layout view = ui::Layout::load(scenes().root().createChild(), "poker/game_table");
    BetReserve reserve;
    InGameControls_PK& controls = view.root().add<InGameControls_PK>();
};

// The limits count when they are just met. A call of 500 with 500 chips drops bbing at 100 and
// ddadang at 200 although both are affordable, and a half of 100 against a bbing of 100 is left
// out.
TEST_F(SevenCardButtons, OfferWhatTheChipsReachInTheOrderOfTheirNames) {
    struct Case {
        const char* what;
        five_seat::ActionPrices prices;
        int64_t chips;
        std::vector<std::string> row;
    };
    const std::vector<Case> cases{
        {"a free call comes before bbing",
         pricesOf(kNo, 100, 0, 200, 300),
         10'000,
         {"Half", "DDadang", "Call", "BBing", "Die"}},
        {"a priced call after it",
         pricesOf(kNo, 100, 50, 200, 300),
         10'000,
         {"Half", "DDadang", "BBing", "Call", "Die"}},
        {"a call of all the chips leaves no raise", pricesOf(0, 100, 500, 200, 300), 500, {"Call", "Check", "Die"}},
        {"a ddadang of all the chips hides half",
         pricesOf(kNo, 100, 50, 600, 900),
         600,
         {"DDadang", "BBing", "Call", "Die"}},
        {"half no dearer than bbing is not offered",
         pricesOf(0, 100, kNo, 50, 100),
         10'000,
         {"DDadang", "BBing", "Check", "Die"}},
        {"ddadang no cheaper than half is not offered",
         pricesOf(0, 100, kNo, 400, 300),
         10'000,
         {"Half", "BBing", "Check", "Die"}},
    };
    for (const Case& each : cases) {
        // The same controls serve all the cases, so each call must also hide what the case before
        // it showed. The row is read with no time run, before the fold steps aside.
        controls.Buttons_Action(each.prices, false, each.chips);
        EXPECT_EQ(row(), each.row) << each.what;
    }
}

// Once the row has settled and the fold has stepped aside, no button covers another, whichever answers are offered, and
// the fold stands under the others.
TEST_F(SevenCardButtons, TheFoldStepsAsideOntoFreeFelt) {
    struct Case {
        const char* what;
        five_seat::ActionPrices prices;
        int64_t chips;
    };
    const std::vector<Case> cases{
        {"half and a priced call", pricesOf(kNo, kNo, 50, kNo, 300), 10'000},
        {"a check alone", pricesOf(0, kNo, kNo, kNo, kNo), 10'000},
        {"an all-in call", pricesOf(kNo, 100, 500, 200, 300), 500},
        {"half, ping and check", pricesOf(0, 100, kNo, kNo, 300), 10'000},
        {"every raise and a free call", pricesOf(kNo, 100, 0, 200, 300), 10'000},
        {"every raise, a priced call and a check", pricesOf(0, 100, 50, 200, 300), 10'000},
    };
    // The widget's rectangle is relative to its button, so adding the button's position puts all
    // the boxes into the space of their common parent, where they can be compared.
    const auto box = [](const Node& button) {
        const engine::Rect local = button.getInChildren<ui::Widget>()->rect();
        const Vec2 at(button.position());
        return engine::Rect{at + local.min, at + local.max};
    };
    for (const Case& each : cases) {
        controls.Buttons_Action(each.prices, false, each.chips);
        world.run(1.5);
        std::vector<Ref<Node>> shown;
        for (const Ref<Node>& child : view.node("Action_").childRefs().front()->childRefs()) {
            if (child->name().find("_Button_") != std::string::npos && child->activeSelf()) shown.push_back(child);
        }
        const Node& die = view.node("1_Button_Die");
        for (size_t a = 0; a < shown.size(); ++a) {
            const engine::Rect one = box(*shown[a]);
            // With y growing upwards, this asks that the bottom edge of each other button lies
            // above the top edge of the fold.
            if (shown[a].get() != &die) EXPECT_GT(one.min.y, box(die).max.y) << each.what << ": " << shown[a]->name();
            for (size_t b = a + 1; b < shown.size(); ++b) {
                const engine::Rect other = box(*shown[b]);
                // Two boxes overlap only if they do so on both axes; the strict comparisons let
                // buttons touch edge to edge.
                const bool overlap = one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
                                     other.min.y < one.max.y;
                EXPECT_FALSE(overlap) << each.what << ": " << shown[a]->name() << " over " << shown[b]->name();
            }
        }
    }
}

TEST_F(SevenCardButtons, NameAllInsAndKeepTheFoldAfterASync) {
    // The fold's price is kNo here, so without a sync it is not shown, and the call of 500 takes
    // all 500 chips.
    controls.Buttons_Action(pricesOf(kNo, 100, 500, 200, 300, kNo), false, 500);
    EXPECT_EQ(row(), std::vector<std::string>{"Call"});
    EXPECT_EQ(caption("3_Button_Call"), tr(STRING_NUMBER::WORD_ALLIN));

    // The sync flag brings the fold back at the same price of kNo. The all-in caption moves to the
    // ddadang of 600, and the call must get its ordinary caption again.
    controls.Buttons_Action(pricesOf(kNo, 100, 50, 600, 900, kNo), true, 600);
    EXPECT_EQ(caption("5_Button_DDadang"), tr(STRING_NUMBER::WORD_ALLIN));
    EXPECT_EQ(caption("3_Button_Call"), tr(STRING_NUMBER::WORD_CALL));
    EXPECT_EQ(row().back(), "Die");
}

// Each great hand has its slot; a hand the table does not know is passed over, and a prize of no kind keeps the badge.
TEST_F(SevenCardButtons, ShowTheMissionsInTheSlotsOfTheirHands) {
    using Mission = five_seat::Mission<HandClass>;
    // The slot depends on the hand, not on the place in this list: the royal flush comes first but
    // fills slot 2, four of a kind fills slot 0, and the flush is the hand without a slot, so slot
    // 1 stays hidden.
    const std::array<Mission, 3> missions{{
        {.Hand_ = HandClass::ROYAL_STRAIGHT_FLUSH, .RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 300},
        {.Hand_ = HandClass::FLUSH, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 9'000},
        {.Hand_ = HandClass::FOUR_OF_A_KIND, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 1'500'000},
    }};
    controls.MissionData(missions);
    const auto text = [&](std::string_view name) { return view.find<ui::Label>(name)->text(); };
    EXPECT_TRUE(view.node("Mission_0").activeSelf());
    EXPECT_EQ(text("Label_Card_Reward_Type_0"), tr(STRING_NUMBER::WORD_FOUR_OF_A_KIND));
    EXPECT_EQ(text("Label_Card_Reward_Value_0"), "1,500,000");
    EXPECT_EQ(view.find<ui::Sprite>("Sprite_Reward_Type_0")->sprite(), "rewards/Icon_Money");
    EXPECT_FALSE(view.node("Mission_1").activeSelf());
    EXPECT_EQ(text("Label_Card_Reward_Type_2"), tr(STRING_NUMBER::WORD_ROYAL_STRAIGHT_FLUSH));
    EXPECT_EQ(text("Label_Card_Reward_Value_2"), "300");
    EXPECT_EQ(view.find<ui::Sprite>("Sprite_Reward_Type_2")->sprite(), "rewards/Icon_Dia");

    // RewardType_ is left unset. The value changes to 500, while the gem badge expected below is
    // the one set by the call before, so this step depends on that one.
    const std::array<Mission, 1> unknownPrize{{{.Hand_ = HandClass::ROYAL_STRAIGHT_FLUSH, .RewardValue_ = 500}}};
    controls.MissionData(unknownPrize);
    EXPECT_EQ(text("Label_Card_Reward_Value_2"), "500");
    EXPECT_EQ(view.find<ui::Sprite>("Sprite_Reward_Type_2")->sprite(), "rewards/Icon_Dia");
}

// The help opens with its title and warning, and a second press or the back key closes it.
TEST_F(SevenCardButtons, OpenAndCloseTheMissionHelp) {
    Node& help = view.node("Root_MissionHelp_");
    EXPECT_FALSE(help.activeSelf());
    controls.OnBTN_MissionHelpOnOff();
    ASSERT_TRUE(help.activeSelf());
    EXPECT_EQ(view.find<ui::Label>("Label_MissionHelp_Title_")->text(), tr(STRING_NUMBER::POKER_MISSION_EXPLAIN_OVER));
    EXPECT_EQ(view.find<ui::Label>("Label_MissionHelp_")->text(), tr(STRING_NUMBER::WORD_MISSION_WARNING));
    controls.OnBTN_MissionHelpOnOff();
    EXPECT_FALSE(help.activeSelf());
    // Opened a third time so that the back key has a panel to close; afterwards the manager must
    // not count it as open either.
    controls.OnBTN_MissionHelpOnOff();
    HideGameObjectManager::Instance().Proc_Android_BackButton();
    EXPECT_FALSE(help.activeSelf());
    EXPECT_FALSE(HideGameObjectManager::Instance().IsShowSubPanel_Android_BackButton());
}

// The all-in effect stays 1.7 s from the last all-in.
TEST_F(SevenCardButtons, KeepTheAllInEffectForItsTimeFromTheLastAllIn) {
    Node& effect = view.node("All_In_Effect_");
    controls.AllInEffect_Show();
    world.run(1);
    controls.AllInEffect_Show();
    // Two seconds after the first all-in but one after the second, so a timer still running from
    // the first would have hidden the effect at 1.7 s. The next 0.8 s make 1.8 s from the second.
    world.run(1);
    EXPECT_TRUE(effect.activeSelf());
    world.run(0.8);
    EXPECT_FALSE(effect.activeSelf());
}

// The row of answers ahead offers fold and call, and a call at any price outside the Korean editions.
TEST_F(SevenCardButtons, OfferACallAtAnyPriceOnlyWhereTheEditionAllows) {
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    for (const auto [client, callAny] : {std::pair{CLIENT_TYPE::Selvar, true},
                                         {CLIENT_TYPE::KOREAN, false},
                                         {CLIENT_TYPE::Pastrel, false},
                                         {CLIENT_TYPE::Vorrik, false}}) {
        // offersAnyCall takes no argument and goes by this global, so it has to be set before the
        // call below.
        ConstValues::CLIENT_TYPE_ = client;
        controls.ShowHide_Reserve(false, 0);
        controls.Buttons_Reserve(false, 1'000, InGameControls_PK::offersAnyCall());
        EXPECT_TRUE(view.node("Reserve_Fold").activeSelf());
        EXPECT_TRUE(view.node("Reserve_Call").activeSelf());
        EXPECT_EQ(view.node("Reserve_AnyCall").activeSelf(), callAny) << static_cast<int>(client);
    }
    ConstValues::CLIENT_TYPE_ = edition;
}

}  // namespace
}  // namespace zelk::test
