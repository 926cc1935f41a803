/*
 * Lays out plain child nodes with each grid and compares their positions along one axis with
 * worked numbers. The holder node carries the grid, and its children are made first, then read
 * back in child order, which is not the order in space once a grid sorts or snaps. Where a grid
 * glides, the test runs the world until the springs have settled; otherwise the positions hold as
 * soon as Reposition returns. Springs put straight on the holder are checked for where they come
 * to rest.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/gfx/mesh.h"
#include "foundation/foundation_fixture.h"
#include "ui/layout.h"
#include "widgets/grids/axis_grids.h"
#include "widgets/grids/fan_grids.h"
#include "widgets/grids/number_grid_pk.h"
#include "widgets/grids/number_min_max.h"
#include "widgets/grids/springs.h"

namespace zelk::test {
namespace {

enum Axis { kX, kY, kZ };

auto near(std::vector<float> values) {
    // Besides the tolerance, this requires as many positions as expected values, so a lost or
    // extra child fails too.
    return testing::Pointwise(testing::FloatNear(0.001f), std::move(values));
}

class Grids : public WithFoundation {
protected:
    template <class Grid>
    Grid& gridOf(int children) {
        for (int index = 0; index < children; ++index) holder.createChild();
        return holder.add<Grid>();
    }

    std::vector<float> along(Axis axis) const {
        std::vector<float> values;
        for (const auto& child : holder.children()) values.push_back(child->position()[axis]);
        return values;
    }

    Node& holder = scenes().root().createChild();
};

TEST_F(Grids, FiveCardsGlideIntoAFan) {
    auto& hand = gridOf<UIGrid_PK>(5);
    hand.animateSmoothly = hand.bAangle = true;
    hand.bAuto_cellWidth = false;
    hand.cellWidth = 0.8f;
    hand.radius_ = 4.5f;
    hand.Reposition();
    EXPECT_TRUE(hand.isReposition());
    world.run(0.8);

    EXPECT_FALSE(hand.isReposition());
    // An end card lies two cells out, 1.6, and turns by atan(1.6 / 4.5) = 19.57 degrees. On a
    // radius of 4.5 that gives x = 4.5 sin = 1.508 and z = 4.5 (1 - cos) = 0.260. Each card also
    // lies 0.05 lower than the one before.
    EXPECT_THAT(along(kX), near({-1.508, -0.788, 0, 0.788, 1.508}));
    EXPECT_THAT(along(kY), near({0.07, 0.02, -0.03, -0.08, -0.13}));
    EXPECT_THAT(along(kZ), near({0.260, 0.069, 0, 0.069, 0.260}));
    EXPECT_NEAR(holder.child(0).euler().y, 19.57, 0.01);

    hand.strength = 0.1f;
    // Removing a card starts a glide by itself. With the strength lowered it is still under way
    // after 0.9 seconds and has ended by 1.1.
    hand.RemoveChild(0);
    world.run(0.9);
    EXPECT_TRUE(hand.isReposition());
    world.run(0.2);
    EXPECT_FALSE(hand.isReposition());
}

TEST_F(Grids, HoleCardsLieAlmostOnOneAnother) {
    auto& hand = gridOf<UIGrid_HD>(2);
    hand.animateSmoothly = true;
    hand.Reposition();
    EXPECT_TRUE(hand.isReposition());
    world.run(2);
    EXPECT_FALSE(hand.isReposition());
    EXPECT_THAT(along(kX), near({-0.02, 0.02}));

    SpringAngle_PK::Begin(holder, {1, 0, 0}, 30, 10);
    world.step();
    EXPECT_NEAR(holder.euler().y, 30, 0.01);
}

TEST_F(Grids, ACardPlacedAtOnceForgetsItsGlide) {
    auto& row = gridOf<UIGrid_XYZ>(2);
    world.step();
    row.animateSmoothly = true;
    row.cell_Z = 5;
    row.Reposition();
    row.cell_Z = 1;
    // No frame has run since the layout with 5, so its glide is still pending and must not carry
    // the card on past 1.
    row.Reposition();
    world.run(1);
    EXPECT_THAT(along(kZ), near({0, 1}));
}

TEST_F(Grids, ARowIsKeptWithinItsPanel) {
    const auto view = ui::Layout::parse(holder, R"(<layout><panel size="400 400"><node name="Row" pos="150 0">
        <box size="100 100"/><box size="100 100"/></node></panel></layout>)");
    auto& row = view.node("Row").add<UIGrid_XZ>();
    row.keepWithinPanel = true;
    row.Reposition();
    // The boxes are centred at 0 and 200 in the row, so with the row at 150 the right edge is at
    // 400. The panel ends at 200, and the row moves back by 200 to -50.
    EXPECT_NEAR(row.node().position().x, -50, 0.01);
}

TEST_F(Grids, AHandNarrowsAndKeepsAHeldCardLast) {
    auto& hand = gridOf<UIGrid_PK>(4);
    hand.cellWidth_Max = 0.7f;
    hand.sorting = NodeGrid::Sorting::Horizontal;
    holder.child(0).add<FanCard>().bSorting_ = false;
    holder.child(1).setX(1);
    hand.Reposition();
    // Sorted by x, the order is 2, 3, 1, 0: the two cards at 0 keep their order, card 1 stands at
    // 1, and the one that opts out of sorting goes last. Laid 0.54 apart, that puts card 0 at
    // 0.81.
    EXPECT_THAT(along(kX), near({0.81, 0.27, -0.81, -0.27}));

    for (int index = 0; index < 9; ++index) holder.createChild();
    hand.repositionNow();
    world.step();
    // Thirteen cards narrow the cell to 0.25.
    EXPECT_EQ(hand.cellWidth, 0.25f);
    EXPECT_FALSE(hand.GetChild(-1));
}

TEST_F(Grids, ATiltSwingsAgainstTheMoveAndSettlesWhenItStops) {
    const auto& tilt = SpringTilt_PK::Begin(holder, 0, 30, 10);
    SpringPosition_PK::Begin(holder, {1, 0, 0}, 10, false, {}, 0);
    world.run(2);
    EXPECT_FALSE(tilt.enabled());
    EXPECT_EQ(holder.position().x, 1);
    EXPECT_EQ(holder.euler().y, 0);

    SpringTilt_PK::Begin(holder, 0, 30, 10);
    holder.setX(2);
    world.step();
    // The holder jumps to the right, and 335 is 25 degrees the other way from 0.
    EXPECT_NEAR(holder.euler().y, 335, 1);
}

TEST_F(Grids, ARowSharesItsWidthAndGlidesOnlyAfterItsFirstLayout) {
    auto& row = gridOf<UIGrid_XYZ>(4);
    row.arrangement = UIGrid_XYZ::Arrangement::WIDTH_Z;
    row.animateSmoothly = true;
    row.width = 3;
    row.cell_X = 0.5f;
    row.cell_Z = 0.01f;
    world.step();
    EXPECT_THAT(along(kX), near({0, 0.5, 1, 1.5}));
    EXPECT_THAT(along(kZ), near({0, 0.01, 0.02, 0.03}));

    for (int index = 0; index < 6; ++index) row.AddChild(scenes().root().createChild());
    // The step is the smaller of cell_X and width / count. Four cards could have 0.75 and so keep
    // 0.5, while ten get 3 / 10 = 0.3. Card 3 is still at 1.5 here and glides to 0.9.
    EXPECT_FLOAT_EQ(row.GetPosition().x, 0.3f);
    EXPECT_EQ(along(kX)[3], 1.5f);
    world.run(2);
    EXPECT_FLOAT_EQ(along(kX)[3], 0.9f);
}

TEST_F(Grids, CellsFoldIntoLinesAndSnapToTheEvenMultiple) {
    auto& floor = gridOf<UIGrid_XZ>(5);
    floor.maxPerLine = 3;
    floor.Reposition();
    EXPECT_THAT(along(kX), near({0, 200, 400, 0, 200}));
    EXPECT_THAT(along(kZ), near({0, 0, 0, -200, -200}));

    floor.arrangement = UIGrid_XZ::Arrangement::CellSnap;
    holder.child(0).setX(300);
    holder.child(1).setX(100);
    holder.child(2).setX(260);
    floor.Reposition();
    // Halves go to the even multiple of 200: 300 is 1.5 cells and becomes 2, 100 is 0.5 and
    // becomes 0. The 260 is 1.3 cells and becomes 1.
    EXPECT_THAT(along(kX), near({400, 0, 200, 0, 200}));
}

TEST_F(Grids, DigitsCloseUpRoundAComma) {
    auto& digits = gridOf<NumberGrid_PK>(4);
    digits.cellWidth_2 = 0.25f;
    digits.Reposition();
    EXPECT_THAT(along(kX), near({-0.25, 0.25, 0.75, 1.25}));
    holder.child(1).add<NumberType_PK>().Type_ = NumberType_PK::Type::Comma;
    digits.Reposition();
    // The comma narrows the gap on both its sides from 0.5 to 0.25, and the digits after it
    // follow.
    EXPECT_THAT(along(kX), near({-0.25, 0, 0.25, 0.75}));
}

TEST_F(Grids, ALimitReadsInShortFormFromThePlayersSeat) {
    auto& limit = holder.add<Number_MinMax>();
    // The order matters, as one object takes all the amounts in turn: zero leaves it blank at
    // first but reads "0" after a number. Fractions are cut off, so 1500 is 1K, and the largest
    // amount stops at 999999B.
    const std::pair<int64_t, const char*> cases[] = {
        {0, ""},
        {500'000, "500K"},
        {1500, "1K"},
        {0, "0"},
        {-5, ""},
        {1'234'000'000'000, "1234B"},
        {std::numeric_limits<int64_t>::max(), "999999B"},
    };
    for (const auto& [amount, expected] : cases) {
        limit.setNumber(amount);
        // The number faces a player for whom a greater x lies further left, so the keys run
        // downwards. Tiles that are not live are skipped, and the last character of a picture's
        // name is its glyph.
        std::map<float, char, std::greater<>> leftToRight;
        for (const Ref<Mesh>& tile : holder.allInChildren<Mesh>()) {
            if (tile->live()) leftToRight[tile->node().worldPosition().x] = tile->front.name().back();
        }
        std::string read;
        for (const auto& [x, glyph] : leftToRight) read += glyph;
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
}  // namespace zelk::test
