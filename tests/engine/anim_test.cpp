/*
 * Tests curves, tweens, springs, clips and the pacing of ambient effects. Those on the Anim
 * fixture start an effect on a node, move the world's time on with run, in seconds, or with step,
 * a frame at a time, and then read the node's properties. Where steps are counted, 60 frames stand
 * for one second. The expected values follow from the durations and rates given in each test.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/spring.h"
#include "engine/anim/tween.h"
#include "engine/core/ambience.h"
#include "engine/core/world.h"

namespace zelk::engine {
namespace {

// The order of the members matters: node refers into world, which must be built first.
struct Anim : testing::Test {
    World world;
    Node& node = world.scenes().root().createChild();
};

TEST(Curve, EveryEaseRunsFromZeroToOne) {
    for (const char* name : {"linear", "in", "out", "in-out", "back", "bounce", "step", "0 0; 0.6 1.2; 1 1"}) {
        EXPECT_NEAR(Curve::parse(name)(0), 0, 1e-5) << name;
        EXPECT_NEAR(Curve::parse(name)(1), 1, 1e-5) << name;
    }
    // A curve given as points may pass 1 on its way; only its two ends are held to 0 and 1.
    EXPECT_FLOAT_EQ(Curve::parse("0 0; 0.6 1.2; 1 1")(0.6f), 1.2f);
    EXPECT_THROW(Curve::parse("wobble"), std::invalid_argument);
}

TEST_F(Anim, ATweenWaitsItsDelayAndItsEndMayStartTheNext) {
    // The delay ends at 0.5 s and the movement at 0.8 s, where the callback starts the second
    // tween, which is done at 1.8 s.
    tweenPosition(node, {30, 0, 0}, 0.3f).delayed(0.5f).then(node, [&] { tweenPosition(node, {30, 10, 0}, 1); });
    world.run(0.5);
    EXPECT_NEAR(node.position().x, 0, 1e-3);
    world.run(0.3);
    EXPECT_EQ(node.position(), Vec3(30, 0, 0));
    world.run(1);
    EXPECT_EQ(node.position(), Vec3(30, 10, 0));
    // Two tweens have run, but a single component is left on the node, so chained tweens do not
    // pile up.
    EXPECT_EQ(node.components().size(), 1u);
}

TEST_F(Anim, RepeatsAndReverse) {
    for (const auto& [repeat, alpha] :
         {std::pair{Repeat::Once, 0.0f}, {Repeat::Loop, 0.75f}, {Repeat::PingPong, 0.25f}}) {
        node.setAlpha(1);
        // After 1.25 s of a one-second fade from 1 to 0, Once stays at 0, Loop is a quarter into
        // its second fade at 0.75, and PingPong is a quarter of the way back at 0.25.
        tweenAlpha(node, 0, 1).repeated(repeat);
        world.run(1.25);
        EXPECT_NEAR(node.alpha(), alpha, 1e-3);
    }
    Tween& grow = tweenScale(node, Vec3(3), 1);
    world.run(0.5);
    // Reversed at half time, it needs the same 0.5 s to return to its first scale, and stops
    // there.
    grow.playReverse();
    world.run(0.5);
    EXPECT_EQ(node.scale(), Vec3(1));
    EXPECT_FALSE(grow.playing());
}

TEST_F(Anim, AmbientEffectsMoveSeldomerWhereTheClockPacesThemAndKeepTime) {
    Node& quicker = world.scenes().root().createChild();
    tweenAlpha(node, 0, 2).ambientRate = 10;
    tweenAlpha(quicker, 0, 2).ambientRate = 20;
    // The clock does not pace effects yet, so a single frame moves the node in spite of its rate
    // of 10.
    world.step();
    EXPECT_LT(node.alpha(), 1);

    world.clock().setPacesAmbience(true);
    int moves = 0;
    int quickerMoves = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = node.alpha();
        const float quickerBefore = quicker.alpha();
        world.step();
        quickerMoves += quicker.alpha() != quickerBefore;
        // The slower effect's frames must be among the quicker one's: the two then change the
        // picture on 20 frames of 60, where steps apart could take 30.
        if (node.alpha() == before) continue;
        ++moves;
        EXPECT_NE(quicker.alpha(), quickerBefore) << "on the same frames";
    }
    EXPECT_EQ(moves, 10);
    EXPECT_EQ(quickerMoves, 20);
    // Each step makes up for the frames before it.
    const float shouldBe = 1 - static_cast<float>(world.clock().now()) / 2;
    // The fade loses 0.5 a second. At a rate of 10 a value is up to 0.1 s old, which is 0.05 of
    // alpha; at 20 it is half of that.
    EXPECT_NEAR(node.alpha(), shouldBe, 0.05f + 1e-4f);
    EXPECT_NEAR(quicker.alpha(), shouldBe, 0.025f + 1e-4f);
}

// Beneath a ceiling the quicker effects step at its rate, on frames that the others step on too, but for those that
// stand where it lights or beneath a ceiling without a limit; slower ones keep theirs, and so does everything once it
// has gone.
TEST_F(Anim, ACeilingSlowsTheQuickerEffectsBeneathItButWhereItLights) {
    struct Case {
        const char* what;
        Vec3 at;
        float hertz;
        // In a second: with a box lit, with none, and once the ceiling has gone.
        std::array<int, 3> steps;
    };
    const Case cases[] = {
        {"beneath it", {200, 0, 0}, 10, {5, 5, 10}},   {"where it lights", {20, 10, 0}, 10, {10, 5, 10}},
        {"at its edge", {50, 0, 0}, 10, {10, 5, 10}},  {"slower than it", {200, 0, 0}, 2, {2, 2, 2}},
        {"at the middle", {0, 0, 0}, 20, {20, 5, 20}}, {"spared", {200, 0, 0}, 10, {10, 10, 10}}};
    Node& spared = node.createChild("spared");
    // Left at its defaults, this ceiling sets no limit. It is nearer to its effect than the one
    // added to node below, and it decides: 10 steps in all three columns.
    spared.add<AmbientCeiling>();
    std::vector<Ref<Node>> paced;
    for (const Case& one : cases) {
        Node& effect = (one.what == std::string_view("spared") ? spared : node).createChild(one.what);
        effect.setPosition(one.at);
        // Four seconds outlast the three that are counted; a fade that had ended would show no
        // steps.
        tweenAlpha(effect, 0, 4).ambientRate = one.hertz;
        paced.emplace_back(effect);
    }
    const auto expectSteps = [&](size_t column) {
        std::vector<int> steps(paced.size());
        for (int frame = 0; frame < 60; ++frame) {
            std::vector<float> before;
            for (const Ref<Node>& effect : paced) before.push_back(effect->alpha());
            world.step();
            std::vector<bool> stepped;
            for (size_t index = 0; index < paced.size(); ++index) {
                stepped.push_back(paced[index]->alpha() != before[index]);
                steps[index] += stepped.back();
            }
            // Index 0 is the slowed effect and index 5 the spared one, so this line relies on the
            // order of cases.
            EXPECT_TRUE(!stepped[0] || stepped[5]) << "a slowed step on a frame of its own, column " << column;
        }
        for (size_t index = 0; index < paced.size(); ++index)
            EXPECT_EQ(steps[index], cases[index].steps[column]) << cases[index].what << ", column " << column;
    };
    AmbientCeiling& ceiling = node.add<AmbientCeiling>();
    ceiling.mostHertz = 5;
    ceiling.litMin = {-50, -50};
    ceiling.litMax = {50, 50};
    world.step();
    world.clock().setPacesAmbience(true);
    expectSteps(0);
    // A box without extent lights nothing: the effect at the middle falls from 20 steps to 5.
    ceiling.litMax = ceiling.litMin;
    expectSteps(1);
    ceiling.destroy();
    world.step();
    expectSteps(2);
    world.clock().setPacesAmbience(false);
}

TEST_F(Anim, TheAmbientTimeIsThatOfTheLastStepWhereTheClockPacesEffects) {
    world.run(1.26);
    const double now = world.clock().realNow();
    EXPECT_EQ(world.clock().ambientNow(10), now);
    world.clock().setPacesAmbience(true);
    // At a rate of 10 steps are 0.1 s apart, and the last one before 1.26 s was at 1.2; at a rate
    // of 2 they are 0.5 s apart, and it was at 1.0. A rate of 0 is not paced and gives the present
    // time.
    EXPECT_NEAR(world.clock().ambientNow(10), 1.2, 1e-9);
    EXPECT_NEAR(world.clock().ambientNow(2), 1.0, 1e-9);
    EXPECT_EQ(world.clock().ambientNow(0), now);
    // It moves on the frames on which such a step is due, and on no other.
    for (int frame = 0; frame < 30; ++frame) {
        const double before = world.clock().ambientNow(10);
        world.step();
        EXPECT_EQ(world.clock().ambientNow(10) != before, world.clock().ambientStepDue(10)) << frame;
        EXPECT_LE(world.clock().ambientNow(10), world.clock().realNow());
        EXPECT_GT(world.clock().ambientNow(10), world.clock().realNow() - 0.1);
    }
}

TEST_F(Anim, ANodeMayDieInTheMiddleOfItsTweens) {
    bool called = false;
    tweenAlpha(node, 0, 0.1f).then(node, [&] { node.destroy(); });
    // The callback belongs to the root, which lives on, so only the death of the tweened node can
    // keep it from being called. Both tweens on the node end at 0.1 s, and the first one's
    // callback destroys it.
    tweenScale(node, Vec3(2), 0.1f).then(world.root(), [&] { called = true; });
    Node& halfway = world.scenes().root().createChild();
    tweenPosition(halfway, Vec3(9), 0.5f).then(world.root(), [&] { called = true; });
    after(halfway, 0.25, [&] { halfway.destroy(); });
    world.run(1);
    EXPECT_FALSE(called);
}

TEST_F(Anim, ACloneCarriesItsTweenOn) {
    tweenPosition(node, {10, 0, 0}, 1);
    const Node& copy = node.clone(world.scenes().root());
    // Stops only the original's tween; the copy has one of its own and still arrives.
    stopTweens(node);
    world.run(1);
    EXPECT_EQ(copy.position().x, 10);
    EXPECT_EQ(node.position().x, 0);
}

TEST_F(Anim, ASpringArrivesExactlyAndReportsOnce) {
    int arrivals = 0;
    Spring::begin(node, {500, 0, 0}, 10).then(node, [&] { ++arrivals; });
    // Two seconds leave time after the arrival for a second report to show itself. The position is
    // compared exactly, since the spring must end on its target and not merely near it.
    world.run(2);
    EXPECT_EQ(node.position().x, 500);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Anim, AClipCanBeHeldAtAnEventRewoundAndSkipped) {
    const ClipSet clips = parseClips(R"(<clips><clip name="Door">
        <x node="Leaf"><key t="0" v="0"/><key t="1" v="100"/></x>
        <active node="Leaf"><key t="0" v="true"/><key t="0.9" v="false"/></active>
        <event t="0.51" name="Closed"/></clip></clips>)",
                                     "door.xml");
    Node& leaf = node.createChild("Leaf");
    Animator& animator = node.add<Animator>(clips);
    int closings = 0;
    animator.onEvent("Closed", node, [&] {
        // Holds the clip at the first closing only, so that later passes run through.
        if (++closings == 1) animator.setSpeed(0);
    });

    animator.play("Door");
    world.run(2);
    // The leaf moves 100 units in a second, so the event at 0.51 s holds it at 51, even if the
    // frame that reached the event ended a little later.
    EXPECT_FLOAT_EQ(leaf.position().x, 51);
    animator.setSpeed(1);
    world.run(2);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(animator.finished());
    EXPECT_FALSE(leaf.activeSelf());

    // Running backwards passes the event again, which makes the second closing.
    animator.setSpeed(-1);
    world.run(2);
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(leaf.position().x, 0);

    animator.setSpeed(1);
    // Starting at 1 s puts the leaf at its end at once, before any step, and the event that was
    // skipped is not reported.
    animator.play("Door", 1);
    EXPECT_EQ(leaf.position().x, 100);
    world.step();
    EXPECT_EQ(closings, 2);
}

TEST(Clips, ABrokenFileNamesItsLine) {
    EXPECT_THAT([] { parseClips("<clips>\n<clip name='A'>\n<x><key t='0' v='left'/></x></clip></clips>", "a.xml"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("a.xml:3:")));
}

}  // namespace
}  // namespace zelk::engine
