/*
 * Scrolls a list by drag, wheel, bar and code, and checks where it comes to rest. offset().y is 0
 * at the start and falls to minus the content length less the 400 of the view, so twenty rows end
 * at -1600. drag takes a start and a distance, not an end point. Most checks follow a run of the
 * world, which gives coasting and springing back time to finish.
 */
#include "ui/scroll_view.h"

#include <fmt/format.h>

#include "ui/text_list.h"
#include "ui/ui_fixture.h"

namespace zelk::test {
namespace {

// Twenty rows of 100 in a view of 400.
class UiScroll : public UiTest {
protected:
    ui::Layout view = load(R"(
        <scroll name="List" size="600 400"><grid name="Rows" anchor="top" columns="1" cell="500 100">
          <repeat count="20"><button name="Row_$i" size="500 100"/></repeat></grid></scroll>
        <template name="Row"><button size="500 100"/></template>)");
    // Found in view, which must therefore be declared before it.
    Ref<ui::ScrollView> list = view.find<ui::ScrollView>("List");
};

TEST_F(UiScroll, ADragOnARowScrollsAndDoesNotClick) {
    drag({0, -50}, {0, 150});
    world.run(1);
    EXPECT_NEAR(list->offset().y, -150, 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(view.find<ui::Button>("Row_2")->isPressed());

    drag({0, -50}, {0, 150}, 0);
    world.run(3);
    // The drag itself reaches only -300, that is -150 twice; the rest of the way is coasting.
    EXPECT_LT(list->offset().y, -450);
    EXPECT_FALSE(list->isMoving());
}

TEST_F(UiScroll, ComesBackFromBeyondItsEndsAndFromRemovedRows) {
    drag({0, 100}, {0, -200});
    EXPECT_GT(list->offset().y, 50);
    world.run(2);
    EXPECT_EQ(list->offset().y, 0);

    view.instantiate("Row", view.node("Rows"));
    list->scrollToEnd();
    // One row more makes 2100, less 400 is 1700. With two rows left the content is shorter than
    // the view, so the list returns to 0 and its bar fades out.
    EXPECT_EQ(list->offset().y, -1700);

    while (view.node("Rows").childCount() > 2) view.node("Rows").child(0).destroy();
    world.run(2);
    EXPECT_EQ(list->offset().y, 0);
    EXPECT_EQ(view.node("ScrollBar").alpha(), 0);
}

// A list at rest keeps its range only while nothing in it changes: a row that grows or rows hidden after frames at
// rest move its end.
TEST_F(UiScroll, ARangeAtRestFollowsARowThatGrowsAndRowsHidden) {
    world.run(1);
    view.find<ui::Widget>("Row_19")->setHeight(600);
    world.run(0.5);
    list->scrollToEnd();
    // The grid still gives the row a cell of 100, so a height of 600 reaches 250 beyond the last
    // cell: 2250 - 400 = 1850.
    EXPECT_EQ(list->offset().y, -1850);

    world.run(1);
    // The four rows left fill the view exactly, and no range remains.
    for (int row = 4; row < 20; ++row) view.node(fmt::format("Row_{}", row)).setActive(false);
    world.run(2);
    EXPECT_EQ(list->offset().y, 0);
}

TEST_F(UiScroll, WheelAndBarMoveItAlsoInACopy) {
    Node& copy = list->node().clone(view.root());
    const auto copied = copy.get<ui::ScrollView>();
    send(engine::WheelEvent{screen().toScreen({0, 0}), {0, -2}});
    world.run(1);
    EXPECT_EQ(copied->offset().y, -240);
    // 240 of the 1600 that can be scrolled is 0.15.
    EXPECT_FLOAT_EQ(copy.getInChildren<ui::ScrollBar>()->value(), 0.15f);
    drag(pointOf("Thumb"), {0, -600});
    EXPECT_EQ(copied->offset().y, -1600);
    EXPECT_EQ(list->offset().y, 0);
}

TEST_F(UiScroll, ARecyclingListGivesItsOwnLength) {
    list->setContentBounds(ui::Rect{{-300, -9800}, {300, 200}});
    int moves = 0;
    list->moved.connect(owner, [&] { ++moves; });
    list->setAmount({0, 0.5f});
    // The given bounds are 10000 high, less 400 leaves 9600, and half of that is 4800.
    EXPECT_EQ(list->offset().y, -4800);
    EXPECT_EQ(moves, 1);
}

TEST_F(UiScroll, AStripCentresTheNearestCardAndLeavesCrossDragsToTheListRoundIt) {
    view.node("Rows").destroy();
    const auto inner = ui::Layout::parse(list->content(), R"(<layout><box size="10 2000"/>
        <scroll name="Strip" movement="horizontal" bounded="false" bar="false" size="500 200">
          <grid name="Cards" cell="200 200" center-on-child="8"><repeat count="5"><button name="Card_$i" width="180"/></repeat></grid>
        </scroll></layout>)");
    const auto centring = inner.find<ui::CenterOnChild>("Cards");
    int finished = 0;
    centring->finished.connect(owner, [&] { ++finished; });
    world.step();
    // Card_2 starts in the middle. After 130 to the left it is 130 away and Card_3 only 70, so
    // Card_3 is centred.
    drag({0, 0}, {-130, 20});
    world.run(2);
    EXPECT_EQ(centring->centered()->name(), "Card_3");
    EXPECT_EQ(inner.node("Card_3").worldPosition(), Vec3(0));
    EXPECT_EQ(finished, 1);
    // Mostly vertical, so the horizontal strip leaves this drag to the list.
    drag({0, 0}, {20, 100});
    EXPECT_NEAR(list->offset().y, -100, 1);
}

TEST_F(UiScroll, AChatStaysAtItsEndUnlessThePlayerIsReading) {
    const auto chat = load(R"(<text-list name="Chat" follow="true" capacity="30" size="500 200"/>)");
    const auto lines = chat.find<ui::TextList>("Chat");
    const auto scroll = chat.find<ui::ScrollView>("Chat");
    // The brackets keep a search for 9 from matching 19 or 29. Of 40 lines the last 30 stay, from
    // 10 on.
    for (int line = 0; line < 40; ++line) lines->add(fmt::format("<{}>", line));
    world.step();
    EXPECT_EQ(scroll->amount().y, 1);
    EXPECT_TRUE(ui::findText("<10>") && !ui::findText("<9>"));
    scroll->resetPosition();
    lines->add("more");
    world.step();
    EXPECT_EQ(scroll->amount().y, 0);
}

}  // namespace
}  // namespace zelk::test
