/*
 * Drives the controls with a simulated finger and checks what they report: events, values, or the
 * node found at a point. Each test builds its layout from text, finds controls by name, connects
 * handlers that append to a local log, and then sends touches at canvas points. Touches go to
 * whatever lies on top at a point, so the positions written in the layouts and those in the
 * gestures have to be changed together. Time moves only as events are sent or the world is run,
 * which lets a test look at a control halfway through a movement.
 */
#include "ui/drag_drop_item.h"
#include "ui/drop_down.h"
#include "ui/picker.h"
#include "ui/slider.h"
#include "ui/ui_fixture.h"

namespace zelk::test {
namespace {

using engine::PointerPhase;
using testing::ElementsAre;

class UiTouch : public UiTest {
protected:
    static std::string nameAt(Vec2 point) {
        const Ref<Node> node = ui::nodeAt(screen().toScreen(point));
        return node ? node->name() : "scene";
    }
};

TEST_F(UiTouch, GoesToWhatThePlayerSees) {
    load(R"(
        <button name="Lifted" pos="-600 0" depth="1"/><button name="Covered" pos="-600 200"/>
        <frame name="Window" size="1600 800">
          <hotspot name="Left" size="40 40"/><hotspot name="Right" size="40 40" pos="44 0"/>
          <button name="Off" pos="600 0" enabled="false"/><button name="Faded" pos="600 200" alpha="0"/>
          <button name="Shrunk" pos="600 -200" scale="0"/>
          <panel size="100 100" pos="0 -300"><button name="Clipped"/></panel>
        </frame>)");
    // Left reaches from -20 to 20, yet it takes (-40, 40): a small hotspot accepts touches
    // somewhat beyond its edges, though not as far as -50. A disabled button still takes the
    // touch, while one with zero alpha or zero scale lets it through to the window. The panel ends
    // at x = 50, so Clipped is hit at 40 and not at 80. The window ends at 800, so 900 is the
    // scene.
    const std::pair<Vec2, const char*> cases[] = {
        {{-600, 0}, "Lifted"},   {{-600, 200}, "Window"}, {{15, 0}, "Left"},      {{-40, 40}, "Left"},
        {{30, 40}, "Right"},     {{-50, 0}, "Window"},    {{600, 0}, "Off"},      {{600, 200}, "Window"},
        {{600, -200}, "Window"}, {{40, -300}, "Clipped"}, {{80, -300}, "Window"}, {{900, 0}, "scene"},
    };
    for (const auto& [point, name] : cases) EXPECT_EQ(nameAt(point), name) << point.x << " " << point.y;
}

TEST_F(UiTouch, OnlyAFingerThatLiftsOnALiveButtonClicks) {
    const auto view = load(R"(<button name="Go"/><button name="Other" pos="0 300"/>)");
    const auto button = view.find<ui::Button>("Go");
    std::string events;
    view.onPress("Go", &owner, [&](bool down) { events += down ? "v" : "^"; });
    view.onClick("Go", &owner, [&] { events += "!"; });
    view.onClick("Other", &owner, [&] { events += "other"; });
    // Returns the log and empties it, so each check sees just the events since the last one.
    const auto take = [&] { return std::exchange(events, {}); };

    tap("Go");
    EXPECT_EQ(take(), "v^!");
    EXPECT_THAT(sounds, ElementsAre("CLICK"));
    drag({0, 0}, {400, 0});
    EXPECT_EQ(take(), "v^");

    // A second finger, with id 1, presses and lifts on Other while the first still holds Go, and
    // nothing is logged for it. Cancel then ends the first press with its "^" but without a click.
    press({0, 0});
    for (const auto phase : {PointerPhase::Down, PointerPhase::Up})
        send(engine::PointerEvent{phase, screen().toScreen({0, 300}), 1});
    touch(PointerPhase::Cancel, {0, 0});
    EXPECT_EQ(take(), "v^");

    // Disabling a held button has to end the press once. The later release adds no second "^" and
    // no click, and a tap on the disabled button logs nothing.
    press({0, 0});
    button->setEnabled(false);
    release({0, 0});
    tap("Go");
    EXPECT_EQ(take(), "v^");

    button->setEnabled(true);
    button->longPressed.connect(owner, [&] { events += "long"; });
    press({0, 0});
    // Two seconds is long enough for the long press to fire, and the release after it no longer
    // counts as a click.
    world.run(2);
    release({0, 0});
    EXPECT_EQ(take(), "vlong^");
}

TEST_F(UiTouch, AButtonSinksOverAMomentAndNeverStaysDown) {
    // Makes look() public, so that a plain child of the button can show the shift and brightness
    // that reach it from above.
    struct Probe : ui::Widget {
        using Widget::look;
    };
    const auto view = load(R"(<sprite name="Go" src="kit/row" size="200 88" control="button"/>)");
    const auto button = view.find<ui::Button>("Go");
    const Probe& probe = view.node("Go").createChild().add<Probe>();

    press({0, 0});
    // One frame after the press the movement has begun but is not yet halfway to its full -4.
    EXPECT_THAT(probe.look().shift.y, testing::AllOf(testing::Lt(0), testing::Gt(-2)));
    world.run(0.08);
    EXPECT_EQ(probe.look().shift.y, -4);
    release({0, 0});
    EXPECT_LT(probe.look().shift.y, 0);
    // Hiding drops the rest of the way back at once. No frame runs between this call and the
    // check.
    view.hide("Go");
    EXPECT_EQ(probe.look().shift.y, 0);

    view.show("Go");
    view.onClick("Go", &owner, [&] { button->setEnabled(false); });
    tap("Go");
    world.run(0.2);
    EXPECT_LT(probe.look().brightness, 0.7f);
    button->setEnabled(true);
    EXPECT_EQ(probe.look().brightness, 1);
}

TEST_F(UiTouch, ASwitchsKnobSlidesAcross) {
    // The layout handle is a temporary, but the scene holds the nodes, so the reference stays
    // good. The knob's position as loaded is where the slide has to end.
    const Node& knob = load(R"(<switch name="It"/>)").node("On").child(1);
    const float end = knob.position().x;
    tap("It");
    EXPECT_LT(knob.position().x, 0);
    world.run(0.15);
    EXPECT_EQ(knob.position().x, end);
}

TEST_F(UiTouch, AHandlerMayDestroyItsOwnWindow) {
    for (const char* control : {"button", "switch", "input", "slider", "drop-down"}) {
        for (int event = 0; event < 5; ++event) {
            const auto view = load(fmt::format(R"(<{} name="It"/>)", control));
            const auto it = view.find<ui::Touchable>("It");
            const Ref<Node> root = view.root();
            // The handler holds its own Ref to the root, which reads as empty once the node is
            // destroyed. The window therefore goes in the middle of the control's own dispatch,
            // and the rest of the gesture must carry on without it.
            const auto destroy = [root](auto...) { root->destroy(); };
            if (event == 0) it->pressed.connect(*root, destroy);
            if (event == 1) it->clicked.connect(*root, destroy);
            if (event == 2) it->dragStarted.connect(*root, destroy);
            if (event == 3) it->dragged.connect(*root, destroy);
            if (event == 4) it->dragEnded.connect(*root, destroy);
            event < 2 ? tap(Vec2(0)) : drag({0, 0}, {40, 0}, 0);
            EXPECT_FALSE(root) << control << " " << event;
        }
    }
}

TEST_F(UiTouch, TogglesOfAGroupExcludeEachOtherWithinTheirOwnLayout) {
    const std::string tabs =
        R"(<tab name="A" on="true"/><node name="Rows"/><template name="Row"><tab name="B" pos="300 0"/></template>)";
    const auto behind = load(tabs);
    const auto view = load(tabs + R"(<checkbox name="Box" text="I agree to all" pos="0 300"/>)");
    const auto added = view.instantiate("Row", view.node("Rows")).find<ui::Toggle>("B");
    std::string events;
    for (const std::string name : {"A", "B"})
        view.onToggle(name, &owner, [&events, name](bool on) { events += name + (on ? "+" : "-"); });

    // The first tap logs A going off before B comes on. The second finds B already on and changes
    // nothing, since a tab in a group cannot be tapped off. The A of the other layout belongs to
    // another group and stays on.
    tap("B");
    tap("B");
    EXPECT_EQ(events, "A-B+");
    EXPECT_TRUE(behind.find<ui::Toggle>("A")->isOn());
    EXPECT_FALSE(view.node("A/On").activeSelf());

    // The clone starts off, so that switching it on is a real change. That turns off the row it
    // was copied from, and as the change came from code, the handler on that row is not called.
    added->node().clone(view.node("Rows")).get<ui::Toggle>()->setOn(false);
    view.node("Rows").child(1).get<ui::Toggle>()->setOn(true);
    EXPECT_FALSE(added->isOn());
    EXPECT_EQ(events, "A-B+");

    // This point is 150 units right of the checkbox's centre, on its caption, which takes taps
    // too.
    tap(Vec2(150, 300));
    EXPECT_TRUE(view.find<ui::Toggle>("Box")->isOn());
    tap("Box");
    EXPECT_FALSE(view.find<ui::Toggle>("Box")->isOn());
}

TEST_F(UiTouch, SlidersFollowTrackAndThumb) {
    const auto view =
        load(R"(<slider name="S" width="400" scale="2"/><vertical-slider name="V" steps="5" pos="700 0"/>)");
    const auto slider = view.find<ui::Slider>("S");
    // Scaled by 2, the track runs from -400 to 400, so a tap at 200 gives 600 / 800 = 0.75 and
    // leaves the thumb there. The drag then grabs the thumb 20 units off its middle and keeps that
    // offset: 200 units back ends at 0, which is 0.5, and the 300 upwards is ignored.
    tap(Vec2(200, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    drag({220, 0}, {-200, 300});
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
    drag({0, 0}, {900, 0});
    EXPECT_EQ(slider->value(), 1);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so the value lands exactly on one of them.
    tap(Vec2(700, 80));
    EXPECT_EQ(view.find<ui::Slider>("V")->value(), 0.75f);
}

TEST_F(UiTouch, ADropDownOpensOverAllAndClosesOnAnyTap) {
    const auto view = load(
        R"(<scroll size="500 100" pos="0 -480"><drop-down name="List" text="Nation"/></scroll><frame size="800 600"/>)");
    const auto list = view.find<ui::DropDown>("List");
    std::vector<int> chosen;
    list->changed.connect(owner, [&](int index) { chosen.push_back(index); });
    list->setOptions({"Korea", "Japan", "Chile"});
    const Vec2 button(0, -480);
    tap(button);
    // A tap on empty scene closes the list without choosing, which is why the log later holds a
    // single 0. The option has to be reachable although its button sits in a scroll view just 100
    // units high with a frame declared after it.
    tap(Vec2(800, 400));
    EXPECT_FALSE(list->isOpen());
    tap(button);
    tap("Option_0");
    EXPECT_THAT(chosen, ElementsAre(0));
    EXPECT_EQ(ui::shownText(list->node()), "Korea");
}

TEST_F(UiTouch, APickerTurnsWithinItsRange) {
    const auto picker =
        load(R"(<picker name="Day" min="1" max="31" value="28" pattern="{0:D2}"/>)").find<ui::Picker>("Day");
    tap(Vec2(0, -64));
    world.run(1);
    EXPECT_EQ(picker->value(), 29);
    drag({0, 0}, {0, 500});
    EXPECT_EQ(picker->value(), 31);
    // The new range cuts 31 down to 8. The drag down and the wheel step then take it back by three
    // in all, to 5.
    picker->setRange(1, 8, "{0:D2}");
    drag({0, 0}, {0, -130});
    send(engine::WheelEvent{screen().toScreen({0, 0}), {0, 1}});
    EXPECT_EQ(picker->text(), "05");
}

TEST_F(UiTouch, ADraggedItemReportsWhatItWasDroppedOn) {
    const auto view = load(R"(
        <camera layers="8" pos="0 0 -10" ortho="5.4"/><collider name="Felt" layer="8" pos="5 0 0" size="2 2 1"/>
        <hotspot name="Tray" pos="0 300"/><image-button name="Chip" src="kit/icon_chip" drag-drop="true"/>)");
    std::vector<std::string> events;
    view.find<ui::DragDropItem>("Chip")->dropped.connect(
        owner, [&](Ref<Node> on) { events.push_back(on ? on->name() : "nothing"); });
    view.onClick("Chip", &owner, [&] { events.emplace_back("click"); });
    // The camera shows 5.4 world units for half the canvas height of 540, so 500 units to the
    // right is x = 5, the middle of Felt. To the left there is neither a node nor a collider. None
    // of the three drags may also count as a click.
    for (const Vec2 way : {Vec2(0, 300), Vec2(500, 0), Vec2(-500, 0)}) drag({0, 0}, way);
    tap("Chip");
    EXPECT_THAT(events, ElementsAre("Tray", "Felt", "nothing", "click"));
    EXPECT_FALSE(ui::findVisible("Carried"));
}

}  // namespace
}  // namespace zelk::test
