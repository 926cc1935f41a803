/*
 * Checks the engine's scene tree, components, signals and routines in a world that the tests drive
 * by hand, a single frame with step or a span of seconds with run. Components, listeners and
 * routines write words into a trace, and comparing the whole of it shows both their order and that
 * nothing else ran. What is thrown inside an update or a routine is caught and logged, and the
 * test takes the log to compare it; misuse of the tree or of the scenes throws straight at the
 * caller.
 */
#include <gmock/gmock.h>

#include "engine/core/shown_changes.h"
#include "engine/core/visual.h"
#include "engine/core/world.h"
#include "support/expected_errors.h"

namespace zelk::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Writes down each call the world makes to it, in order. It holds the trace by reference, so the
// trace has to outlive it.
struct Tracer : Component {
    explicit Tracer(Trace& trace) : trace(trace) {}
    void awake() override { trace.push_back("awake"); }
    void onEnable() override { trace.push_back("enable"); }
    void start() override { trace.push_back("start"); }
    void update() override { trace.push_back("update"); }
    void lateUpdate() override { trace.push_back("late"); }
    void onDisable() override { trace.push_back("disable"); }
    void onDestroy() override { trace.push_back("destroy"); }
    Trace& trace;
};

struct Core : testing::Test {
    Node& make(std::string name = "node") { return world.scenes().root().createChild(std::move(name)); }

    // Declared before the world and so destroyed after it: components still alive when the world
    // ends may refer to the trace.
    Trace trace;
    World world;
};

// Compares number by number, so an angle of 359.999 is not near 0 although the two turns almost
// agree.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-2f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(Core, ComponentsFollowTheirAncestorsActivity) {
    Node& parent = make();
    parent.setActive(false);
    const Ref<Tracer> tracer = parent.createChild().add<Tracer>(trace);
    world.step();
    // Under an inactive parent a component awakes, but it is neither enabled nor started.
    EXPECT_THAT(trace, ElementsAre("awake"));

    parent.setActive(true);
    world.step();
    // Off and on again between two frames gives a disable and an enable, but no second start.
    parent.setActive(false);
    parent.setActive(true);
    world.step();
    parent.destroy();
    EXPECT_FALSE(tracer);
    EXPECT_EQ(world.scenes().root().childCount(), 0);
    world.step();
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "update", "late", "disable", "enable", "update", "late",
                                   "disable", "destroy"));
}

TEST_F(Core, FixedStepsFollowGameTime) {
    struct Counter : Component {
        void fixedUpdate() override { ++steps; }
        int steps = 0;
    };
    const Counter& counter = make().add<Counter>();
    world.run(1);
    world.clock().setScale(2);
    world.run(1);
    // 1 second at normal speed and 1 at double speed make 3 seconds of game time, at 50 steps
    // each.
    EXPECT_EQ(counter.steps, 150);
}

TEST_F(Core, AFailingUpdateCostsOthersNothing) {
    struct Broken : Component {
        void update() override { missing->setActive(true); }
        Ref<Node> missing;
    };
    make("broken").add<Broken>();
    make().add<Tracer>(trace);
    world.step();
    // The empty Ref throws when it is followed; the log puts the node's name before the message.
    EXPECT_THAT(test::takeLoggedErrors(), ElementsAre(HasSubstr("broken: empty Ref")));
    EXPECT_EQ(trace.back(), "late");
}

TEST_F(Core, ReparentingKeepsTheChosenPose) {
    Node& turned = make();
    turned.setPosition({10, 0, 0});
    turned.setEuler({0, 90, 0});
    turned.setScale(2);
    Node& node = make();
    node.setPosition({1, 0, 0});

    // To stay at x = 1 under a parent at x = 10 with scale 2, the node gets a local position 9 / 2
    // = 4.5 away from it. A turn of -90 degrees, read back as 270, and a scale of 1 / 2 cancel the
    // parent's own.
    node.setParent(turned, Keep::World);
    expectNear(node.worldPosition(), {1, 0, 0});
    expectNear(node.euler(), {0, 270, 0});
    expectNear(node.scale(), Vec3(0.5f));

    const Vec3 local = node.position();
    // Without Keep::World the local pose stays, so under the root the former local position
    // becomes the world position.
    node.setParent(world.scenes().root());
    expectNear(node.worldPosition(), local);
    // The node is now the root's child, so this would close a ring.
    EXPECT_THROW(world.scenes().root().setParent(node), std::logic_error);
}

// A pose's change is one change to what is shown, however deep the tree below it; the same pose set again is none.
TEST_F(Core, APoseChangeIsMarkedOnceForAllThatItMoves) {
    Node& top = make();
    Node* below = &top;
    for (int depth = 0; depth < 20; ++depth) below = &below->createChild();
    const auto marksOf = [&](const std::function<void()>& change) {
        // Reading the deepest pose first has the whole chain worked out before the change is
        // counted.
        below->worldPosition();
        const uint64_t before = ShownChanges::count();
        change();
        return ShownChanges::count() - before;
    };
    EXPECT_EQ(marksOf([&] { top.setPosition({1, 2, 0}); }), 1u);
    EXPECT_EQ(marksOf([&] { top.setEuler({0, 0, 30}); }), 1u);
    EXPECT_EQ(marksOf([&] { top.setScale(2); }), 1u);
    // Still the position set first, as turning and scaling left it alone.
    EXPECT_EQ(marksOf([&] { top.setPosition({1, 2, 0}); }), 0u);
    // The nodes below all sit at their parent's origin, so neither the turn nor the scale moves
    // them away from the top.
    expectNear(below->worldPosition(), {1, 2, 0});
}

TEST_F(Core, AChildMovedOutByItsDyingParentLivesOn) {
    struct Lender : Component {
        // Runs while the parent is being destroyed, when its child is already disabled but can
        // still be moved out.
        void onDestroy() override { node().child(0).setParent(scenes().root()); }
    };
    Node& parent = make();
    parent.add<Lender>();
    const Ref<Tracer> rescued = parent.createChild().add<Tracer>(trace);
    parent.destroy();
    // A destroyed node takes no new children.
    EXPECT_THROW(rescued->node().setParent(parent), std::logic_error);
    world.step();
    // The second enable comes from the move to the living root; start waits for the next frame and
    // runs once.
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "disable", "enable", "start", "update", "late"));
}

TEST(Euler, SurvivesTheRoundTrip) {
    // With x at 90 or 270 the turns about y and z fall together and cannot be told apart, so these
    // cases expect all of it in y and 0 in z. The other angles check that results come back from 0
    // to 360, such as 310 and not -50.
    for (const Vec3 angles : {Vec3(0), Vec3(20, 200, 310), Vec3(330, 10, 90), Vec3(90, 45, 0), Vec3(270, 45, 0)}) {
        expectNear(toEuler(fromEuler(angles)), angles);
    }
}

TEST_F(Core, ACloneRefersToItsOwnChildrenAndHasNoListeners) {
    struct Widget : Visual {
        // A copied Ref would still point at the original's child; the map leads it to that child's
        // copy.
        void onCloned(const CloneMap& copies) override { copies.redirect(part); }
        Ref<Node> part;
        Signal<> clicked;
    };
    Node& original = make();
    Widget& widget = original.add<Widget>();
    widget.part = original.createChild("part");
    widget.clicked.connect(widget, [] {});
    original.add<Tracer>(trace);

    const Node& copy = original.clone(world.scenes().root());
    EXPECT_EQ(copy.get<Widget>()->part, copy.find("part"));
    EXPECT_TRUE(copy.get<Widget>()->clicked.empty());
    // The Tracer, a plain Component and not a Visual, is not carried over.
    EXPECT_FALSE(copy.get<Tracer>());
}

TEST_F(Core, ALoadReplacesTheSceneAtTheEndOfTheFrame) {
    world.scenes().add("Next", [](Node& root) { root.createChild("new"); });
    const Ref<Node> old = make();
    const Ref<Node> kept = world.scenes().persistentRoot().createChild();
    world.scenes().load("Next");
    // The load is only noted here, so code later in the same frame can still use the old scene.
    EXPECT_TRUE(old);
    world.step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(world.scenes().root().find("new"));
    EXPECT_THROW(world.scenes().load("Nowhere"), std::invalid_argument);
}

TEST_F(Core, ASignalSkipsListenersThatLeftWhileItIsRaised) {
    // Held by pointer so that a listener can end the signal while it is being raised.
    auto signal = std::make_unique<Signal<int>>();
    Node& first = make();
    Node& second = make();
    // Destroys its own owner and the next listener's, then goes on to use its captures, so a
    // listener has to stay whole until it returns.
    signal->connect(first, [&](int) {
        first.destroy();
        second.destroy();
        signal->connect(world.root(), [&](int) { trace.push_back("late joiner"); });
    });
    signal->connect(second, [&](int) { trace.push_back("destroyed"); });
    signal->connect(world.root(), [&](int value) {
        // The signal ends here in the middle of emit, which must not touch it afterwards: the
        // listener still to come is not called.
        signal.reset();
        trace.push_back(std::to_string(value));
    });
    signal->connect(world.root(), [&](int) { trace.push_back("after the signal's end"); });
    signal->emit(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

Task<int> slowAnswer() {
    co_await seconds(0.5);
    co_return 42;
}

Routine ask(Trace* trace) {
    trace->push_back("asked");
    trace->push_back(std::to_string(co_await slowAnswer()));
}

TEST_F(Core, ARoutineRunsAtOnceAndNests) {
    const RoutineHandle handle = make().add<Component>().startRoutine(ask(&trace));
    // Stops one frame short of the answer. The next step ends the inner wait and resumes the
    // caller in the same frame.
    world.run(0.5 - kFrameSeconds);
    EXPECT_THAT(trace, ElementsAre("asked"));
    world.step();
    EXPECT_THAT(trace, ElementsAre("asked", "42"));
    EXPECT_FALSE(handle.running());
}

// Takes the action by value, so that it lives in the routine's own frame across the wait.
Routine inner(std::function<void()> action) {
    co_await nextFrame();
    action();
}

Routine outer(std::function<void()> action, Trace* trace) {
    // Long enough to lie on the heap, and used only after the wait, so it reaches the trace only
    // if the caller was resumed.
    const std::string local(100, 'x');
    co_await inner(std::move(action));
    trace->push_back(local);
}

TEST_F(Core, ARoutineEndedFromInsideGoesNoFurther) {
    const std::function<void(Component&)> endings[] = {[](Component& owner) { owner.stopAllRoutines(); },
                                                       [](Component& owner) { owner.destroy(); },
                                                       [](Component& owner) { owner.node().destroy(); },
                                                       [](Component& owner) {
                                                           // The owner is active again at once, so the routine
                                                           // has to be ended by the deactivation itself and not
                                                           // by a later look at the owner's state.
                                                           owner.node().setActive(false);
                                                           owner.node().setActive(true);
                                                       }};
    for (const auto& end : endings) {
        Component& owner = make().add<Component>();
        owner.startRoutine(outer([&] { end(owner); }, &trace));
        world.run(0.1);
        EXPECT_THAT(trace, IsEmpty());
        EXPECT_EQ(world.scheduler().size(), 0u);
    }
}

TEST_F(Core, ARoutineWhoseOwnerDiesWhileItWaitsIsFreed) {
    const auto held = std::make_shared<int>();
    auto service = std::make_unique<Object>();
    Component& component = make().add<Component>();
    startRoutine(*service, outer([held] {}, &trace));
    component.startRoutine(outer([held] {}, &trace));
    // One here and one in each waiting routine: the action is moved from outer to inner, not
    // copied.
    EXPECT_EQ(held.use_count(), 3);
    service.reset();
    component.node().destroy();
    world.run(0.1);
    EXPECT_THAT(trace, IsEmpty());
    // Back to 1 only if both routines' frames were destroyed along with what they held.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Core, AFailureInANestedRoutineEndsItsCallerAndIsLoggedOnce) {
    // The exception passes from inner through the co_await into outer, which ends before it writes
    // to the trace.
    make().add<Component>().startRoutine(outer([] { throw std::runtime_error("boom"); }, &trace));
    world.run(0.1);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(test::takeLoggedErrors(), ElementsAre("routine: boom"));
}

TEST_F(Core, ADelayedCallOutlastsDeactivationButNotItsOwner) {
    Component& hidden = make().add<Component>();
    Component& destroyed = make().add<Component>();
    // Unlike a routine, a delayed call is not ended by its owner's deactivation; stopping its
    // handle or destroying the component does end it.
    hidden.after(1, [&] { trace.push_back("hidden"); });
    hidden.after(1, [&] { trace.push_back("cancelled"); }).stop();
    destroyed.after(1, [&] { trace.push_back("destroyed"); });
    hidden.node().setActive(false);
    destroyed.destroy();
    world.run(1);
    EXPECT_THAT(trace, ElementsAre("hidden"));
}

}  // namespace
}  // namespace zelk::engine
