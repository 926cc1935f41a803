/*
 * Builds small layouts from XML and reads back the positions, texts, sizes and errors that come of
 * them. Many tests then change something, such as the language, the screen, a text or a child, and
 * read again. Labels, plates, grids and tables settle as the world steps, so a step or a short run
 * stands between such a change and its check. Expected positions have their origin in the middle
 * of the screen, with y upwards.
 */
#include "engine/anim/tween.h"
#include "support/expected_errors.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/ui_fixture.h"

namespace zelk::test {
namespace {

class LayoutTest : public UiTest {
protected:
    static Vec2 at(const ui::Layout& view, std::string_view name) { return view.node(name).worldPosition(); }
};

// Art with words on it is drawn once for each language, and a sprite shows that of the language shown.
TEST_F(LayoutTest, ASpriteShowsTheArtOfTheLanguageShown) {
    std::string language = "ko";
    canvas.hooks.language = [&] { return language; };
    const ui::Layout view =
        load(R"(<sprite name="Felt" src="blackjack/felt_solo"/><sprite name="Plain" src="kit/row"/>)");
    // Reads the texture in use, not the name asked for. In ko the felt has art of its own, marked
    // @ko, while the row has none and keeps its plain name; in en both names are plain.
    const auto shown = [&](std::string_view name) { return view.find<ui::Sprite>(name)->texture().name(); };
    EXPECT_EQ(shown("Felt"), "blackjack/felt_solo@ko");
    EXPECT_EQ(shown("Plain"), "kit/row");

    language = "en";
    // Changing the string alone tells nobody; sprites choose their art again on this call.
    canvas.languageChanged();
    EXPECT_EQ(shown("Felt"), "blackjack/felt_solo");
    EXPECT_EQ(view.find<ui::Sprite>("Felt")->sprite(), "blackjack/felt_solo");
}

TEST_F(LayoutTest, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<lable/>)", "no such tag"},
        {R"(<label colour="gold"/>)", "colour: there is no such attribute"},
        {R"(<label color="glod"/>)", "is no colour"},
        {R"(<label style="huge"/>)", "no style huge"},
        {R"(<box size="1 x"/>)", "is no number"},
        {R"(<box anchor="up"/>)", "must be one of"},
        {R"(<box pos="$nobody 0"/>)", "$nobody is unknown"},
        {R"(<box pos="${1/0}"/>)", "division by zero"},
        {R"(<button font-size="big"/>)", "through styles/kit.xml"},
        {R"(<include src="kit/nothing"/>)", "no such file"},
        {R"(<box><tween property="scale" ease="wobbly"/></box>)", "<tween>"},
        {R"(<mesh sprite="kit/nothing"/>)", "no such sprite"},
        {R"(<particles lfie="2"/>)", "lfie: there is no such attribute"},
        {R"(<template name="a"><a/></template><a/>)", "uses itself"},
        {R"(<box></bx>)", "mismatch"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { load(std::string("\n<node/>\n") + xml); },
                    testing::ThrowsMessage<ui::LayoutError>(
                        testing::AllOf(testing::StartsWith("text:3"), testing::HasSubstr(message))))
            << xml;
    }
    const auto view = load(R"(<box name="Box"/>)");
    // Lookups in a finished view throw as well: for an unknown node, for a node without the
    // component asked for, and for an unknown template.
    EXPECT_THROW(view.node("Bx"), ui::LayoutError);
    EXPECT_THROW(view.find<ui::Sprite>("Box"), ui::LayoutError);
    EXPECT_THROW(view.instantiate("Row", view.root()), ui::LayoutError);
}

TEST_F(LayoutTest, TemplatesRepeatsAndStylesCombine) {
    const auto view = load(R"(
        <style name="small" style="caption" font-size="10"/>
        <template name="seat" who="nobody" crown="">
          <box size="10 10"><node name="Inside"><slot/></node>
            <label name="Who" text="$who pays $5" style="small" color="gold:0.5"/><node name="Crown" if="$crown"/></box>
        </template>
        <repeat count="4" from="1" columns="2" step="100 -50" centred="true">
          <seat name="Seat_$i" pos="1 0" who="P${i*2:D2}" crown="${i==3}"><node name="Own_$i"/></seat>
        </repeat>)");
    ASSERT_EQ(view.findAll<ui::Widget>("Seat_").size(), 4u);
    // Two columns with a step of 100 -50 span 100 by 50, so centring puts the first seat at -50 25
    // and the fourth at 50 -25. The pos of the seat itself then adds 1 to x.
    EXPECT_EQ(at(view, "Seat_1"), Vec2(-49, 25));
    EXPECT_EQ(at(view, "Seat_4"), Vec2(51, -25));
    // The crown parameter is true for i = 3 alone, and if drops the node elsewhere. The child
    // written inside a seat lands where the template has its slot, under Inside.
    EXPECT_TRUE(view.has("Seat_3/Crown") && !view.has("Seat_2/Crown") && view.has("Seat_2/Inside/Own_2"));
    const auto who = view.at("Seat_3").find<ui::Label>("Who");
    // i*2 is 6 for the third seat, and D2 pads it to 06. $5 names no parameter and stays as
    // written.
    EXPECT_EQ(who->text(), "P06 pays $5");
    EXPECT_EQ(who->style().text.size, 10);
    EXPECT_EQ(who->color(), ui::color("#F0C560").withAlpha(0.5f));
    // Made from code without parameters, the template falls back to its defaults.
    EXPECT_EQ(ui::shownText(view.instantiate("seat", view.root()).root()), "nobody pays $5");
}

TEST_F(LayoutTest, AnIncludeBringsItsNodesAndTemplates) {
    const auto view = load(R"(<include name="Kit" src="kit/gallery" pos="5 0"/>)");
    // The pos of the include moves all that it brings, so the window stands 5 further right than
    // in the gallery alone. The template used below is not declared in this layout but comes with
    // the include.
    EXPECT_EQ(at(view, "Kit/Window"), Vec2(-447, 170));
    EXPECT_TRUE(view.instantiate("table-row", view.node("Rows")).has("Start"));
}

TEST_F(LayoutTest, AnchorsFollowTheScreenAndKeepWhatCodeMoved) {
    const auto view = load(R"(
        <box name="Bar" anchor="top" pos="0 -50" height="100" stretch="x" margin="10 0 30 0">
          <node><node name="End" anchor="right" pos="-20 0"/></node></box>)");
    // The screen is 1920 by 1080, so its right edge is at 960: less the margin of 30 and the 20 of
    // End, that gives 910. The top is at 540, less 50 gives 490.
    EXPECT_EQ(at(view, "End"), Vec2(910, 490));
    view.node("Bar").setY(400);
    display.resize({2400, 1080});
    EXPECT_EQ(at(view, "End"), Vec2(1150, 400));
    // Code left the bar at 400, which is 140 below the top edge of 540. The distance to the edge
    // is what is kept: the new top is 720, and 720 - 140 = 580.
    display.resize({1920, 1440});
    EXPECT_EQ(at(view, "End"), Vec2(910, 580));
}

TEST_F(LayoutTest, TweensStartFromTheNodeAndRepeatingOnesPlayByThemselves) {
    const auto view = load(R"(
        <node name="A" pos="10 0"><tween name="Go" property="position" to="110 0" duration="0.5"/></node>
        <node name="B"><tween property="alpha" to="0" duration="2" repeat="loop"/></node>)");
    world.run(1);
    // The tween on A has no repeat and waits for restart. The one on B loops, so it is already
    // halfway through its 2 seconds, give or take a frame.
    EXPECT_EQ(at(view, "A").x, 10);
    EXPECT_NEAR(view.node("B").alpha(), 0.5f, 0.05f);
    engine::TweenPosition::on(view.node("A"), "Go")->restart();
    world.run(1);
    EXPECT_EQ(at(view, "A").x, 110);
}

TEST_F(LayoutTest, KeyedTextsFollowTheLanguageUntilCodeReplacesThem) {
    std::string hello = "Hello {0:N0}";
    canvas.hooks.translate = [&](std::string_view key) { return key == "HELLO" ? std::optional(hello) : std::nullopt; };
    const auto view =
        load(R"(<button name="A" key="HELLO" glyph="mail" active="false"/><label name="B" key="HELLO"/>)");
    view.find<ui::Label>("A")->setKey("HELLO", 1500);
    // A text set by code takes the place of the key, so the change of language below must leave
    // Mina alone.
    view.setText("B", "Mina");
    hello = "안녕 {0:N0}";
    canvas.languageChanged();
    // A was inactive when the language changed, yet must show the new text, with its argument of
    // 1500, once it is shown.
    view.show("A");
    EXPECT_EQ(ui::shownText(view.root()), "안녕 1,500 Mina");
    // The hook knows no such key. The one error this logs is taken here, as it is expected.
    view.find<ui::Label>("B")->setKey("UNKNOWN");
    EXPECT_EQ(takeLoggedErrors().size(), 1u);
}

TEST_F(LayoutTest, LabelsStayInTheirBoxesAndPlatesGrowRoundThem) {
    // Each label meets a text too long for it in its own way: Line shrinks to its width, Box wraps
    // and shrinks to its height, Grows has no height given and becomes taller at its full font
    // size, Cut ends early on one line.
    const auto view = load(R"(
        <label name="Line" size="200"/><label name="Box" size="300 80" wrap="true"/><label name="Grows" size="300" wrap="true"/>
        <label name="Cut" size="200" overflow="ellipsis"/><tag name="Tag"/>)");
    for (const char* name : {"Line", "Box", "Grows", "Cut", "Tag"})
        view.setText(name, "[FF0000]The dealer stands on every seventeen");
    world.step();
    EXPECT_NEAR(view.find<ui::Label>("Line")->textSize().x, 200, 2);
    EXPECT_LE(view.find<ui::Label>("Box")->textSize().y, 90);
    EXPECT_GT(view.find<ui::Label>("Grows")->height(), 70);
    EXPECT_EQ(view.find<ui::Label>("Grows")->layout().fontSize(), 28);
    EXPECT_LE(view.find<ui::Label>("Cut")->textSize().x, 201);
    EXPECT_EQ(view.find<ui::Label>("Cut")->layout().lineCount(), 1);
    EXPECT_GT(view.find<ui::Sprite>("Tag")->width(), view.find<ui::Label>("Tag")->textSize().x);
    EXPECT_TRUE(ui::findText("[FF0000]The"));
}

// At rest a plate keeps its label, and follows the next change: a longer text, or another label in its place.
TEST_F(LayoutTest, APlateAtRestFollowsItsLabel) {
    const auto view = load(R"(<tag name="Tag" text="ab"/>)");
    const auto& plate = *view.find<ui::Sprite>("Tag");
    // Lets the plate come to rest first, so that the single step after each change shows that it
    // wakes again.
    world.run(0.5);
    const float narrow = plate.width();
    view.setText("Tag", "abcdefghij");
    world.step();
    const float wide = plate.width();
    EXPECT_GT(wide, narrow);
    // A size that other code gives it is taken back on the next frame.
    view.find<ui::Sprite>("Tag")->setSize({10, 10});
    world.step();
    EXPECT_EQ(plate.width(), wide);

    view.find<ui::Label>("Tag")->node().destroy();
    // A frame passes without any label under the plate before another takes its place; the plate
    // must bear the gap and then find the new one.
    world.step();
    auto& other = view.node("Tag").createChild("Other").add<ui::Label>();
    other.setText("a");
    world.step();
    EXPECT_LT(plate.width(), wide);
}

TEST_F(LayoutTest, GridsAndTablesCloseTheirGaps) {
    const auto view = load(R"(
        <grid cell="100 50" columns="2" pivot="top-left" sort="name"><node name="c"/><node name="a"/><node name="b"/></grid>
        <row gap="10"><box name="x" size="100 20"/><box name="y" size="20 20" scale="2" pivot="left"/></row>)");
    // Sorted by name, c is third and opens the second row: half a cell across is 50, one and a
    // half down is -75. The row is 100 + 10 + 40 wide, as the scale doubles y, so it starts at
    // -75: x has its middle at -25 and y its left edge at 35.
    EXPECT_EQ(at(view, "c"), Vec2(50, -75));
    EXPECT_EQ(at(view, "x"), Vec2(-25, 0));
    EXPECT_EQ(at(view, "y"), Vec2(35, 0));
    view.node("a").destroy();
    view.hide("y");
    world.step();
    // Without a, c is second and moves up beside b. Without y, x is alone and its row has no gap,
    // so it stands in the middle.
    EXPECT_EQ(at(view, "c"), Vec2(150, -25));
    EXPECT_EQ(at(view, "x"), Vec2(0, 0));

    // What code has moved stays until the children change.
    view.node("c").setX(7);
    world.step();
    EXPECT_EQ(at(view, "c").x, 7);
}

// A table at rest places nothing anew, and follows whatever then changes: a text, a size, a setting, an order.
TEST_F(LayoutTest, ATableAtRestFollowsTheNextChange) {
    const auto view = load(R"(
        <row name="Row" gap="10"><label name="a" text="ab" font-size="20"/><box name="b" size="20 20"/></row>)");
    auto& row = *view.find<ui::Table>("Row");
    // Both places are compared, since a change may move only one. Widening b by 40 shifts the left
    // end of the centred row by -20 and so moves a, while the middle of b stays where it was.
    const auto places = [&] { return std::pair(at(view, "a").x, at(view, "b").x); };
    world.run(0.5);
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The changes add up, each starting from the places the one before it left.
    const Case cases[] = {
        {"a longer text", [&] { view.find<ui::Label>("a")->setText("abcdef"); }},
        {"a wider box", [&] { view.find<ui::Widget>("b")->setWidth(60); }},
        {"a wider gap", [&] { row.gap = {30, 0}; }},
        {"another order", [&] { row.order = [](const Node& x, const Node& y) { return x.name() > y.name(); }; }},
    };
    auto before = places();
    for (const Case& change : cases) {
        world.run(0.5);
        EXPECT_EQ(places(), before) << "at rest before " << change.change;
        change.make();
        world.step();
        EXPECT_NE(places(), before) << change.change;
        before = places();
    }
    // The last change sorts names downwards, so b now stands left of a.
    EXPECT_LT(before.second, before.first);
}

}  // namespace
}  // namespace zelk::test
