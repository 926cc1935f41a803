/*
 * Drives the table widgets with posted pointer events and simulated time, then checks what reached
 * a FakeTable and what the scene shows. The fixture makes its table before a test body runs, so
 * widgets made later find it in the scene. Tests steer the widgets through table.playing and read
 * the outcome from table.calls or the static count of leave requests.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/gfx/mesh.h"
#include "engine/input/collider.h"
#include "foundation/foundation_fixture.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "support/fake_table.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "widgets/table/chip_stack.h"
#include "widgets/table/chips_drag_drop_item.h"
#include "widgets/table/panel_in_game_menu.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableControls : public WithFoundation {
protected:
    template <class T>
    T& make() {
        return scenes().root().createChild().add<T>();
    }

    // Posts four events and steps the world after each, so a widget sees the press, the movement
    // and the release in separate frames. From {0, 0} to {0, 300} the pointer is at y 0, 150, 300
    // and 300.
    void drag(Vec2 from, Vec2 to) {
        using enum engine::PointerPhase;
        for (const auto& [phase, point] : {std::pair(Down, from), {Move, (from + to) / 2.0f}, {Move, to}, {Up, to}}) {
            display.input().post(engine::PointerEvent{phase, screen().toScreen(point)});
            world.step();
        }
    }

    FakeTable& table = make<FakeTable>();
};

TEST_F(TableControls, TheLeaveRequestGoesOutAfterHalfASecondEvenWithoutTheScene) {
    make<Panel_InGameMenu>().Show();
    tap("BTN_Lobby");
    EXPECT_THAT(table.calls, ElementsAre("leave"));
    // The table's node is a child of the root too, so table must not be used after this; the
    // static counter outlives it.
    scenes().root().destroyChildren();
    // The two runs bracket the half second: nothing at 0.4, one request by 0.6.
    world.run(0.4);
    EXPECT_EQ(FakeTable::leaveRequestsSent, 0);
    world.run(0.2);
    EXPECT_EQ(FakeTable::leaveRequestsSent, 1);
}

TEST_F(TableControls, ABetInPlayKeepsThePlayerSeated) {
    table.playing = true;
    auto& menu = make<Panel_InGameMenu>();
    menu.Show();
    tap("BTN_Lobby");
    // Well past the half second, so a request that was merely delayed would show up below.
    world.run(1);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_TRUE(sees(tr(STRING_NUMBER::CANT_LEAVE_TABLE_NOW)));
    EXPECT_THAT(table.calls, IsEmpty());
    EXPECT_EQ(FakeTable::leaveRequestsSent, 0);
}

TEST_F(TableControls, AChipBetsOnlyWhenDroppedOnAnAreaWhileBetsAreTaken) {
    struct Area : Component, ChipDropArea {
        void Betting(int64_t amount) override { bets.push_back(amount); }
        std::vector<int64_t> bets;
    };
    // The chip lies at the origin, where the drags start. The hotspot at 300 300 gets no
    // ChipDropArea and so stands for a wrong target.
    const auto view = ui::Layout::parse(scenes().root(), R"(<layout>
        <node name="Area" pos="0 300"><hotspot/></node> <hotspot pos="300 300"/> <sprite name="Chip" src="chips/Chip_5B"/></layout>)");
    const Area& area = view.node("Area").add<Area>();
    view.node("Chip").add<ChipsDragDropItem>();
    view.find<UIChip>("Chip")->Index_ = 3;
    // Too large for 32 bits, so a narrowed amount would fail the comparison.
    view.find<UIChip>("Chip")->Chips_ = 5'000'000'000;

    // The first drop misses the area, the second hits it while playing is false, and just the
    // third meets both conditions. The third also needs the chip back at the origin after two
    // refused drops.
    drag({0, 0}, {300, 300});
    drag({0, 0}, {0, 300});
    table.playing = true;
    drag({0, 0}, {0, 300});

    EXPECT_THAT(area.bets, ElementsAre(5'000'000'000));
    EXPECT_THAT(table.calls, ElementsAre("chip 3"));
}

TEST_F(TableControls, TheShuffleOfferLapsesAndIsNotRepeatedAfterAChoice) {
    auto& offer = make<Timer_Button_Shuffle>();
    offer.shuffleClicked.connect(&offer, &Timer_Button_Shuffle::ShowSecondButtons);
    offer.Show(10);
    tap("Button_Shuffle");
    // Half the fill is expected at 4.65 seconds, not 5, and the offer must be gone at 9.75, before
    // the 10 given to Show.
    world.run(4.65);
    EXPECT_NEAR(ui::findVisible("Slider_Button_Shuffle_All")->get<ui::Sprite>()->fillAmount(), 0.5, 0.01);
    world.run(5.1);
    EXPECT_FALSE(offer.node().activeSelf());

    offer.IsShuffleDone = true;
    offer.Show(10);
    EXPECT_FALSE(offer.node().activeSelf());
    offer.IsShuffleDone = false;
    offer.Show(10);
    EXPECT_TRUE(ui::findVisible("Button_Shuffle"));
}

TEST_F(TableControls, AStackIsBuiltFromTheLargestChipUp) {
    auto& stack = make<ChipStack>();
    // The largest amount must finish building, and the next call must replace its chips, not add
    // to them.
    stack.MakeChipStack(std::numeric_limits<int64_t>::max(), {});
    stack.MakeChipStack(50'001'205, {});

    std::vector<std::string> faces;
    for (const Ref<Node>& chip : stack.List_Model_) faces.push_back(chip->getInChildren<Mesh>()->front.name());
    // 50,001,205 less 50M leaves 1,205, less 1K leaves 205, less two 100s leaves 5, for which no
    // chip is expected.
    EXPECT_THAT(faces, ElementsAre("chips/Chip_50M_plaque", "chips/Chip_1K", "chips/Chip_100", "chips/Chip_100"));
    EXPECT_FLOAT_EQ(stack.List_Model_.back()->position().y, 0.33f);
    EXPECT_FLOAT_EQ(stack.node().get<BoxCollider>()->size.y, 0.36f);
}

// The chips under the top one lie at any turn; the top one's value never reads upside down from the own seat.
TEST_F(TableControls, TheTopChipOfAStackReadsUpright) {
    auto& stack = make<ChipStack>();
    bool othersTurnFar = false;
    for (int round = 0; round < 40; ++round) {
        stack.MakeChipStack(5'500 + round * 1'000, {});
        // Brings a negative turn into 0 to 360, so that the smaller of top and 360 - top is the
        // distance from upright: -20 becomes 340, which is 20 away.
        const float top = std::fmod(stack.List_Model_.back()->euler().y + 360, 360);
        EXPECT_LE(std::min(top, 360 - top), 35) << round;
        for (size_t chip = 0; chip + 1 < stack.List_Model_.size(); ++chip) {
            const float turn = stack.List_Model_[chip]->euler().y;
            // Gathered over all 40 rounds, since one stack need not hold a chip that is turned
            // this far.
            othersTurnFar |= turn > 90 && turn < 270;
        }
    }
    EXPECT_TRUE(othersTurnFar);
}

}  // namespace
}  // namespace zelk::test
