/*
 * Checks a scrolling list that shows many items through a few reused rows. make builds a scroll
 * view with a template row, gives both to the list together with its callbacks and starts it. The
 * tests then scroll, refocus or change count, and read the result through shown, which asks the
 * list, and itemAt, which taps the screen. The list reads count through a callback, so a test
 * changes it first and calls Init or Refresh after.
 */
#include "widgets/lists/cui_list_view.h"

#include <gmock/gmock.h>

#include "ui/ui_fixture.h"

namespace zelk {
namespace {

using testing::ElementsAre;

class ListView : public test::UiTest {
protected:
    // Five lines of 100 fit the usual view.
    void make(int items, const std::string& scroll = R"(size="400 500")", const std::string& row = "400 90",
              Vec2 padding = {0, 10}) {
        count = items;
        view = load(R"(<scroll name="List" )" + scroll + R"(><box name="Row" control="touch" size=")" + row +
                    R"("/></scroll>)");
        list.m_ItemList = view.find<ui::ScrollView>("List");
        list.m_Item = view.find("Row");
        list.m_ItemPadding = padding;
        list.OnGetItemCount = [this] { return count; };
        list.OnUpdateItem = [this](int index, Node&) { filled.push_back(index); };
        list.onCreateItem = [this](Node& made) {
            made.get<ui::Touchable>()->clicked.connect(owner, [this, &made] { tapped = list.indexOf(made); });
        };
        list.Init(true);
        world.step();
    }

    std::vector<int> shown() const {
        std::vector<int> indexes;
        for (const CListViewItem& item : list.GetList()) {
            if (item.row->activeSelf()) indexes.push_back(item.m_Index);
        }
        return indexes;
    }

    int itemAt(Vec2 point) {
        // Cleared first, so that a tap which meets no row gives -1 and not the item of the tap
        // before.
        tapped = -1;
        tap(point);
        return tapped;
    }

    ui::Layout view;
    CUIListView list;
    int count = 0;
    int tapped = -1;
    std::vector<int> filled;
};

TEST_F(ListView, FillsOnlyTheRowsThatComeIntoViewAndMakesNoNewOnes) {
    make(100);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(itemAt({0, 200}), 0);

    filled.clear();
    drag({0, -200}, {0, 400});
    // Rows stand 100 apart, so the drag of 400 brings item 4 to the top. The rows of items 3 to 6
    // stay as they are, and those of 0 to 2 are filled again as 7 to 9.
    EXPECT_THAT(filled, ElementsAre(7, 8, 9));
    EXPECT_EQ(itemAt({0, 200}), 4);

    filled.clear();
    view.find<ui::ProgressBar>("ScrollBar")->setValue(1, ui::Notify::Yes);
    EXPECT_THAT(filled, ElementsAre(93, 94, 95, 96, 97, 98, 99));
    EXPECT_EQ(itemAt({0, -200}), 99);
    EXPECT_EQ(list.m_ItemList->content().childCount(), 8) << "seven rows and the template";

    list.SetDragAmount(0, 0);
    drag({0, 200}, {0, -400});
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_F(ListView, AHorizontalGridFillsDownwardsAndHidesTheRestOfItsLastColumn) {
    // With its padding a cell takes 200 by 100, so a column holds two and three columns fit. The
    // 21 items make 11 columns, the last with item 20 alone.
    make(21, R"(size="600 200" movement="horizontal")", "190 90", {10, 10});
    EXPECT_EQ(itemAt({-200, -50}), 1);
    EXPECT_EQ(itemAt({0, 50}), 2);

    list.SetFocus(20);
    world.run(0.2);
    EXPECT_EQ(itemAt({200, 50}), 20);
    EXPECT_THAT(shown(), ElementsAre(12, 13, 14, 15, 16, 17, 18, 19, 20));
}

TEST_F(ListView, RedrawsInPlaceOrFromTheTop) {
    make(50);
    list.SetFocus(50);
    world.run(0.2);
    EXPECT_EQ(itemAt({0, 200}), 0) << "there is no such item";
    list.SetFocus(20);
    world.run(0.2);
    EXPECT_EQ(itemAt({0, -45}), 20);

    count = 80;
    list.Init();
    world.run(1);
    EXPECT_EQ(itemAt({0, -45}), 20);
    list.Init(false, true);
    EXPECT_EQ(itemAt({0, 200}), 0);
}

TEST_F(ListView, ComesBackToWhatIsLeftWhenItemsGo) {
    make(100);
    list.SetDragAmount(0, 1);
    count = 20;
    list.Refresh();
    world.run(2);
    EXPECT_EQ(itemAt({0, -200}), 19);

    // Three items take 300 of the 500 in view, which leaves nothing to scroll.
    count = 3;
    list.Refresh();
    world.run(2);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
    EXPECT_EQ(itemAt({0, 200}), 0);
    EXPECT_FALSE(list.m_ItemList->draggable);
}

TEST_F(ListView, ARowWithoutSizeOrWithoutRoomMakesAnEmptyList) {
    for (const char* row : {"0 0", "400 0", "900 90"}) {
        // The padding has to be zero here: the usual 10 would still set rows without height 10
        // apart. The third row, 900 wide, does not fit even once across the 400.
        make(10, R"(size="400 500")", row, Vec2(0));
        list.SetFocus(3);
        list.Refresh();
        list.m_ItemList->setOffset({0, -300});
        EXPECT_TRUE(list.GetList().empty()) << row;
        EXPECT_EQ(list.GetContentsSize(), 0) << row;
    }
}

}  // namespace
}  // namespace zelk
