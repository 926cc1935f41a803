/*
 * Checks behaviours that are attached to a node and answer to touches: repeating while held,
 * fading on a tap, blocking, receiving a drop and pinching. The fixture loads one box in the
 * middle of the canvas, and each test adds its behaviour there and touches it. Time limits are
 * checked from both sides by running the world up to a moment and then past it.
 */
#include "ui/scroll_view.h"
#include "ui/ui_fixture.h"
#include "widgets/effects/touch_behaviours.h"
#include "widgets/effects/zoom_manager.h"

namespace zelk {
namespace {

class TouchBehaviours : public test::UiTest {
protected:
    // The box is looked up in the view, so the view has to be declared first.
    ui::Layout view = load(R"(<box name="Box" size="200 200"/>)");
    Node& box = view.node("Box");
};

TEST_F(TouchBehaviours, AHeldButtonRepeatsFasterUntilTheFingerMoves) {
    std::vector<double> calls;
    box.add<ClickOnPress>().NotyMethod.connect(owner, [&] { calls.push_back(gameClock().now()); });
    tap("Box");
    world.run(1);
    EXPECT_TRUE(calls.empty());

    const double pressedAt = gameClock().now();
    press({0, 0});
    world.run(1.03);
    ASSERT_EQ(calls.size(), 4u);
    // The gaps shrink from 0.53 to 0.27, 0.13 and 0.09 seconds. A plain tap beforehand must not
    // leave a repeat running.
    const double expected[] = {0.53, 0.80, 0.93, 1.02};
    for (size_t call = 0; call < calls.size(); ++call) EXPECT_NEAR(calls[call] - pressedAt, expected[call], 0.025);
    touch(engine::PointerPhase::Move, {40, 0});
    world.run(1);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TouchBehaviours, ATapFadesANodeAwayAndItReturnsWhole) {
    box.add<QvClickOff>().FadeOutSec_ = 0.3f;
    tap("Box");
    EXPECT_TRUE(box.activeSelf());
    world.run(0.35);
    EXPECT_FALSE(box.activeSelf());
    box.setActive(true);
    EXPECT_EQ(box.alpha(), 1);
}

TEST_F(TouchBehaviours, ABlockLiftsItselfAMinuteAfterItWasLastRaised) {
    box.add<ClickOff>();
    Node& block = view.root().createChild();
    block.add<Panel_TouchBlock>();
    world.run(30);
    // Lowering and raising the block at 30 seconds starts its minute again. At the first tap 89
    // seconds have passed since it first went up, yet just 59 since the last time, so the tap must
    // not reach the box.
    block.setActive(false);
    block.setActive(true);
    world.run(59);
    tap("Box");
    EXPECT_TRUE(box.activeSelf());
    world.run(1.1);
    tap("Box");
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(TouchBehaviours, ATargetHearsWhichSpriteWasDroppedOnIt) {
    std::string dropped;
    box.add<ReceiveSpriteDrop>().message.connect(owner, [&](const std::string& name) { dropped = name; });
    const auto source = load(R"(<sprite name="Gem" src="kit/icon_gem" pos="500 0" drag-drop="true"/>)");
    // The target hears of drops just from items connected here, and gets the sprite's full name,
    // not the node's.
    ReceiveSpriteDrop::connectSource(*source.find<ui::DragDropItem>("Gem"));
    drag({500, 0}, {-500, 0});
    EXPECT_EQ(dropped, "kit/icon_gem");
}

TEST_F(TouchBehaviours, APinchZoomsAndHoldsTheScrolling) {
    const auto map = load(R"(<scroll name="Map"/><progress name="Zoom" pos="0 400" value="0.5"/>)");
    auto& zoom = box.add<ZoomManager>();
    zoom.SB_Zoom = map.find<ui::ProgressBar>("Zoom");
    zoom.BOXList_DragScroll = {map.find<ui::ScrollView>("Map")};
    const auto secondFinger = [&](engine::PointerPhase phase, float x) {
        // The offset is added after the conversion, so x counts screen pixels from the first
        // finger, not canvas units.
        send(engine::PointerEvent{phase, screen().toScreen({0, 0}) + Vec2(x, 0), 1});
    };

    press({0, 0});
    secondFinger(engine::PointerPhase::Down, 100);
    // Spreading the fingers by 2 pixels in all lifts the value from 0.5 to 0.509. The scroll view
    // is switched off meanwhile, so it does not follow the first finger, and comes back as soon as
    // one finger lifts.
    for (const float x : {100.5f, 101.0f, 101.5f, 102.0f}) secondFinger(engine::PointerPhase::Move, x);
    EXPECT_NEAR(zoom.SB_Zoom->value(), 0.509, 1e-4);
    EXPECT_FALSE(zoom.BOXList_DragScroll[0]->enabled());
    secondFinger(engine::PointerPhase::Up, 102);
    EXPECT_TRUE(zoom.BOXList_DragScroll[0]->enabled());
}

}  // namespace
}  // namespace zelk
