/*
 * Checks a fixed set of six rows that is carried round to show a longer list. The helper reports
 * each row it draws with its index, and the fixture writes that index into the row's name, so
 * rowAt can tell by a hit test which item stands at a height. One test removes the helper and
 * drives the wrapping component directly.
 */
#include <gmock/gmock.h>

#include "support/expected_errors.h"
#include "ui/ui_fixture.h"
#include "widgets/lists/custom_ui_wrap_content_helper.h"

namespace zelk {
namespace {

using testing::ElementsAre;

// Six rows of 100 in a view of 400.
class WrapContent : public test::UiTest {
protected:
    WrapContent() {
        helper->OnRenderEvent = [this](Node& row, int index) {
            row.setName(std::to_string(index));
            drawn.push_back(index);
        };
        world.step();
    }

    std::string rowAt(float y) const {
        // Rows take touches, so a visible one is hit before the scroll view behind it. Where no
        // row is shown the answer is "List".
        const Ref<Node> row = ui::nodeAt(screen().toScreen({0, y}));
        return row ? row->name() : "";
    }

    ui::Layout view = load(R"(<scroll name="List" size="400 400"><node name="Rows" pos="0 150">
        <repeat count="6" step="0 -100"><box size="380 100" control="touch"/></repeat></node></scroll>)");
    Ref<ui::ScrollView> scroll = view.find<ui::ScrollView>("List");
    Ref<CustomUIWrapContent> wrap = view.node("Rows").add<CustomUIWrapContent>();
    std::unique_ptr<CustomUIWrapContentHelper> helper = CustomUIWrapContentHelper::Create(wrap);
    std::vector<int> drawn;
};

TEST_F(WrapContent, CarriesRowsRoundAsFarAsTheLastItem) {
    EXPECT_TRUE(drawn.empty());
    helper->Refresh_First(40);
    drag({0, -100}, {0, 200});
    // The first refresh draws 0 to 5. Moved up by 200, the top row stands at 350 and comes round
    // as item 6, while the next, at 250, is left alone.
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4, 5, 6));

    scroll->scrollToEnd();
    drag({0, -100}, {0, 300});
    world.run(2);
    EXPECT_EQ(rowAt(-150), "39");
    EXPECT_EQ(rowAt(150), "36");

    helper->Refresh_First(40);
    EXPECT_EQ(rowAt(150), "0");
}

TEST_F(WrapContent, RowsPastTheCountStayHiddenWhenTheViewMoves) {
    helper->Refresh_First(40);
    for (const int count : {2, 1, 0}) {
        scroll->scrollToEnd();
        helper->Refresh(count);
        world.run(2);
        // A small move makes the rows be placed again, which must not bring back those past the
        // count.
        scroll->setOffset({0, -5});
        EXPECT_EQ(rowAt(150), count > 0 ? "0" : "List");
        EXPECT_EQ(rowAt(-50), "List");
        EXPECT_FALSE(scroll->draggable);
    }
}

TEST_F(WrapContent, WithoutARangeItHasNoEnd) {
    helper.reset();
    wrap->onInitializeItem = [](Node& row, int, int real) { row.setName(std::to_string(real)); };
    // Rows are 100 high, so 2000 puts item 20 at the top, far past the six rows.
    scroll->setOffset({0, 2000});
    world.run(1);
    EXPECT_EQ(rowAt(150), "20");
}

TEST_F(WrapContent, AHelperWithoutContentSaysSoAndDoesNothing) {
    CustomUIWrapContentHelper::Create({})->Refresh_First(3);
    EXPECT_THAT(test::takeLoggedErrors(), ElementsAre(testing::HasSubstr("CustomUIWrapContentHelper NULL")));
}

}  // namespace
}  // namespace zelk
