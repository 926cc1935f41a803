/*
 * Sends pointer, key and mouse events into the engine's input, lets the world run and checks which
 * gestures were reported, in what order and for which box. The fixture's handlers append to one
 * list, emptied as each batch is returned, so an expectation sees only what was heard since the
 * last. The frame pacer tests need no world and count the frames due for given picture lengths.
 */
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/input/collider.h"
#include "engine/input/gestures.h"
#include "engine/shell/display.h"
#include "engine/shell/frame_pacer.h"
#include "engine/shell/sdl_events.h"

namespace zelk::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerPhase;

constexpr Vec2 kMiddle{960, 540};
constexpr Vec2 kAside{1800, 540};

class Touching : public testing::Test {
protected:
    Touching() {
        scenes().root().createChild().add<Camera>().layers = {8};
        listen(gestures().touchStart, "start");
        listen(gestures().touchUp, "up");
        listen(gestures().dragStart, "dragStart");
        listen(gestures().drag, "drag");
        listen(gestures().dragEnd, "dragEnd");
        listen(gestures().longTap, "long");
    }

    void listen(Signal<const Gesture&>& signal, std::string name) {
        signal.connect(display_, [this, name](const Gesture& gesture) {
            heard_.push_back(gesture.picked ? name + " " + gesture.picked->name() : name);
        });
    }

    BoxCollider& box(std::string name, float distance, int layer = 8) {
        Node& node = scenes().root().createChild(std::move(name));
        node.setLayer(layer);
        node.setPosition({0, 0, distance});
        return node.add<BoxCollider>();
    }

    std::vector<std::string> play(std::initializer_list<PointerEvent> events, double seconds = 0.1) {
        for (const PointerEvent& event : events) input().post(event);
        world_.run(seconds);
        return std::exchange(heard_, {});
    }

    World world_;
    Display display_;
    std::vector<std::string> heard_;
};

TEST_F(Touching, PicksTheNearestLiveBoxOfTheTopCamera) {
    BoxCollider& far = box("far", 20);
    BoxCollider& near = box("near", 10);
    // At a distance of 5, this box and the collapsed one are both nearer than the live box at 10,
    // so wrongly counting either would change the pick.
    box("behind", -5);
    box("collapsed", 5).node().setScale(0);
    BoxCollider& overlay = box("overlay", 30, 14);
    EXPECT_EQ(pickCollider(kMiddle).get(), &near);
    near.setEnabled(false);
    EXPECT_EQ(pickCollider(kMiddle).get(), &far);
    EXPECT_FALSE(pickCollider(kAside));

    // The overlay is the farthest box, at 30, yet it wins: the camera of higher depth comes before
    // any distance.
    Camera& top = scenes().root().createChild().add<Camera>();
    top.layers = {14};
    top.depth = 5;
    EXPECT_EQ(pickCollider(kMiddle).get(), &overlay);
}

TEST_F(Touching, TellsTapsDragsAndLongTapsApart) {
    box("card", 10);
    EXPECT_THAT(play({{Down, kMiddle}, {Move, kMiddle + 2.0f}, {Up, kMiddle + 2.0f}}),
                ElementsAre("start card", "up card"));
    EXPECT_THAT(play({{Down, kMiddle}, {Move, kAside}, {Down, kMiddle, 1}, {Up, kMiddle, 1}}, 1),
                ElementsAre("start card", "dragStart card", "drag card"));
    // The end of a drag names the card it began on, the release what lies under the pointer, here
    // nothing.
    EXPECT_THAT(play({{Up, kAside}}), ElementsAre("dragEnd card", "up"));
    EXPECT_THAT(play({{Down, kMiddle}}, 0.5), ElementsAre("start card"));
    EXPECT_THAT(play({}, 0.3), testing::Contains("long card").Times(testing::Gt(5)));
    EXPECT_THAT(play({{Cancel, kMiddle}}), IsEmpty());
}

TEST_F(Touching, OutlivesThePickedNode) {
    Node& card = box("card", 10).node();
    // The fixture's listener was connected earlier and logs the start with the card's name; the
    // gestures after it find the node gone.
    gestures().dragStart.connect(card, [&card](const Gesture&) { card.destroy(); });
    EXPECT_THAT(play({{Down, kMiddle}, {Move, kAside}, {Up, kAside}}),
                ElementsAre("start card", "dragStart card", "drag", "dragEnd", "up"));
}

TEST_F(Touching, TheInterfaceTakesItsTouchesAndKeysFirst) {
    struct Interface : InputHandler {
        bool onPointer(const PointerEvent& event) override { return event.position == kAside; }
        bool onKey(const KeyEvent& event) override { return event.shift; }
    } interface;
    input().setInterface(interface);
    input().back.connect(display_, [this] { heard_.push_back("back"); });

    input().post(KeyEvent{Key::Back, true});
    // The interface refuses points at the middle, yet the move and release there stay unheard:
    // whoever takes the press keeps the pointer until it is up.
    EXPECT_THAT(play({{Down, kAside}, {Move, kMiddle}, {Up, kMiddle}}), IsEmpty());
    input().post(KeyEvent{Key::Back});
    EXPECT_THAT(play({{Down, kMiddle}, {Up, kMiddle}}), ElementsAre("back", "start", "up"));
}

TEST_F(Touching, TheMouseIsAFingerInPixelsUntilTheFocusGoes) {
    SdlEventTranslator translator(input());
    translator.setGeometry({1920, 1080}, {960, 540});
    translator.translate(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 40}});
    EXPECT_THAT(play({}), ElementsAre("start"));
    // Two pixels to a point: x is 10 * 2 = 20, and y, counted from the bottom, is 1080 - 40 * 2 =
    // 1000.
    EXPECT_EQ(input().touches().at(0).position, Vec2(20, 1000));
    translator.cancelTouches();
    EXPECT_THAT(play({}), IsEmpty());
    EXPECT_THAT(input().touches(), IsEmpty());
}

TEST(FramePacer, RunsSixtyFramesASecondAtAnyRefreshRate) {
    for (const int hertz : {24, 30, 59, 60, 75, 144, 240}) {
        FramePacer pacer;
        int frames = 0;
        // At 24 Hz a picture is worth 2.5 frames, at 240 Hz a quarter of one, so remainders must
        // carry over for ten seconds to give 600.
        for (int picture = 0; picture < 10 * hertz; ++picture) frames += pacer.advance(1.0 / hertz).frames;
        EXPECT_NEAR(frames, 600, 1) << hertz;
    }
}

TEST(FramePacer, IgnoresJitterAndGivesUpOnALongStall) {
    for (const double phase : {0.0, 0.25, 0.5, 0.75}) {
        FramePacer pacer;
        pacer.advance(phase * kFrameSeconds);
        int uneven = 0;
        for (int picture = 0; picture < 100; ++picture) {
            // Pictures are 2 ms short and 2 ms long in turn, so each pair lasts two whole frames
            // and the error never builds up.
            uneven += pacer.advance(kFrameSeconds + (picture % 2 ? 0.002 : -0.002)).frames != 1;
        }
        EXPECT_LE(uneven, 1) << phase;
    }
    const FramePacer::Due due = FramePacer().advance(10);
    EXPECT_EQ(due.frames, FramePacer::kMaxFramesAtOnce);
    // Frames run and seconds skipped together account for the ten seconds, to within one frame.
    EXPECT_NEAR(due.frames * kFrameSeconds + due.skippedSeconds, 10, kFrameSeconds);
}

}  // namespace
}  // namespace zelk::engine
