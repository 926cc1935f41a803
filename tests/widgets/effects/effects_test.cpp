/*
 * Runs the effect widgets on simulated time and checks where they stand at chosen moments. A test
 * adds a widget to the node of its fixture, or opens a shared window, starts the effect, runs the
 * world for part of it and reads alpha, scale, position or text. Many checks come in pairs just
 * before and just after a change is due, so the run times add up within a test and cannot be
 * altered singly. Much of the rest is about interruption: what a hide, a second start or a
 * destroyed node leaves behind.
 */
#include <gmock/gmock.h>

#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "support/expected_errors.h"
#include "ui/layout.h"
#include "widgets/effects/alpha_control.h"
#include "widgets/effects/animation_events.h"
#include "widgets/effects/camera_shake.h"
#include "widgets/effects/draw_order.h"
#include "widgets/effects/effect_time_gage.h"
#include "widgets/effects/fade_in_out.h"
#include "widgets/effects/icon_motions.h"
#include "widgets/effects/panel_black.h"
#include "widgets/effects/panel_new_mesage.h"
#include "widgets/effects/panel_reward_box_effect.h"
#include "widgets/effects/particle_ani.h"
#include "widgets/effects/pliv_overlay_position.h"
#include "widgets/effects/pliv_tween_scale.h"
#include "widgets/effects/qv_pliv_popup_scale.h"
#include "widgets/effects/screen_fit.h"
#include "widgets/effects/shadow_back_new.h"
#include "widgets/effects/sprite_animations.h"
#include "widgets/effects/table_tweens.h"

namespace zelk {
namespace {

using testing::ElementsAre;

class Effects : public test::WithFoundation {
protected:
    // Each picture that the sprite comes to show in that time.
    std::vector<std::string> framesOf(const ui::Sprite& sprite, double duration) {
        std::vector<std::string> seen;
        for (double time = 0; time < duration; time += engine::kFrameSeconds) {
            world.step();
            const std::string name = sprite.sprite().substr(sprite.sprite().rfind('/') + 1);
            // Repeats in a row are dropped, but a picture that comes back later is listed again,
            // so a rewind shows up as in 1, 2, 3, 1.
            if (seen.empty() || seen.back() != name) seen.push_back(name);
        }
        return seen;
    }

    Ref<PopupManager> popups = PopupManager::GetInst();
    Node& node = scenes().root().createChild("Effect");
};

TEST_F(Effects, NewsComesOneEveryTwoAndAHalfSecondsOfRealTime) {
    Panel_New_Mesage& news = sharedWindow<Panel_New_Mesage>();
    world.run(1.1);
    // With the game clock stopped, the messages can move on only if they are timed by real time.
    // The first is still in place after 1.9 seconds, has left by 2.4, and the second is up by 2.7.
    gameClock().setScale(0);
    for (const char* text : {"one", "two", "three"}) news.Add(text);
    world.run(1.9);
    EXPECT_EQ(ui::shownText(news.node()), "one");
    EXPECT_EQ(news.node().find("Root_")->position().y, 0);
    world.run(0.5);
    EXPECT_EQ(news.node().find("Root_")->position().y, 200);
    world.run(0.3);
    EXPECT_EQ(ui::shownText(news.node()), "two");
    // Init also drops what is waiting, so "three" does not appear in the three seconds that
    // follow.
    news.Init();
    world.run(3);
    EXPECT_EQ(ui::shownText(news.node()), "");
}

TEST_F(Effects, TheBoxReleasesTheChipsAndHidesItselfUnlessHiddenFirst) {
    Panel_RewardBoxEffect& box = sharedWindow<Panel_RewardBoxEffect>();
    box.Show();
    world.run(0.2);
    // Hidden before the chips were due, the box has to release them at once, since whatever waits
    // for the flag would otherwise wait on.
    box.Hide();
    EXPECT_TRUE(box.IsChipApearTime);
    world.run(1.5);
    EXPECT_FALSE(ui::findVisible("TR_Box"));

    // A new showing starts with the flag down again. Left alone, the box releases the chips
    // between 0.95 and 1.15 seconds and has closed by 2.75.
    box.Show();
    world.run(0.95);
    EXPECT_FALSE(box.IsChipApearTime);
    world.run(0.2);
    EXPECT_TRUE(box.IsChipApearTime);
    EXPECT_TRUE(ui::findVisible("OBJ_OpenEffect"));
    world.run(1.6);
    EXPECT_FALSE(isWindowOpen<Panel_RewardBoxEffect>());
}

TEST_F(Effects, ALevelUpIsGoneAfterThreeAndAHalfSeconds) {
    popups->ShowEffect_LevelUp(12);
    world.run(3.4);
    EXPECT_TRUE(ui::findText("12"));
    world.run(0.2);
    EXPECT_FALSE(popupLayer(PopupLayer::Effects).find("Effect_LevelUp"));
}

TEST_F(Effects, TheTimerRingShowsOnlyWhileATurnIsUnderWay) {
    auto& gage = node.add<Effect_TimeGage>();
    // A fraction of 0, a fraction of 1 and a first value of 0 each hide the ring. Every pass first
    // shows it at a quarter, so the check sees it go from shown to hidden.
    for (const Vec2 hidden : {Vec2(15, 0), Vec2(15, 1), Vec2(0, 0.5f)}) {
        gage.SetValue(15, 0.25f);
        const Ref<Node> spark = ui::findVisible("Particle_Sub");
        ASSERT_TRUE(spark);
        EXPECT_NEAR(spark->worldPosition().y, -108, 0.01);
        gage.SetValue(hidden.x, hidden.y);
        EXPECT_FALSE(spark->activeInHierarchy());
    }
}

TEST_F(Effects, ALaterFadeOrBounceDropsTheActionOfTheOneItInterrupts) {
    std::vector<std::string> done;
    auto& fade = node.add<FadeInOut>();
    fade.Show([&] { done.push_back("faded in"); });
    world.run(0.05);
    // The fade in is cut off after 0.05 seconds, and its action must not run later. The bounce
    // below is interrupted the other way round, with the same result.
    fade.Hide([&] { done.push_back("faded out"); });
    world.run(0.35);
    EXPECT_EQ(node.alpha(), 0);

    auto& bounce = node.add<QvPlivPopupScale>();
    bounce.Hide([&] { done.push_back("bounced out"); });
    world.run(0.2);
    bounce.Show([&] { done.push_back("bounced in"); });
    world.run(1);
    EXPECT_EQ(node.scale(), Vec3(1));
    EXPECT_THAT(done, ElementsAre("faded out", "bounced in"));

    auto& black = node.add<Panel_Black>();
    // All three calls fall within one frame. If the end of the hide survived the second Show, it
    // would switch the node off during the run.
    black.Show();
    black.Hide(false);
    black.Show();
    world.run(1);
    EXPECT_TRUE(node.activeSelf());
}

TEST_F(Effects, APoppedIconHidesByItsFirstShowing) {
    auto& icon = node.add<Pliv_TweenScale>();
    icon.Show(30, 1, 0.15f, 2);
    world.run(1);
    EXPECT_EQ(node.scale(), Vec3(1));
    // The second showing comes at 1 second and does not put off the hide due from the first. The
    // node is gone by 2.1 seconds, where a fresh two seconds would have lasted until 3.
    icon.Show(30, 1, 0.15f, 2);
    world.run(1.1);
    EXPECT_FALSE(node.activeSelf());
}

TEST_F(Effects, FramesByPrefixEndAsTheirLoopFlagSays) {
    auto& sprite = node.add<ui::Sprite>();
    sprite.setSprite("kit/suit_club");
    auto& frames = node.add<QvSpriteAnimation>();
    frames.setNamePrefix("suit_");
    frames.PlayOnce(false);
    // Frames sharing the prefix play in the order of their names. With the loop flag set, a single
    // play ends back on the first frame; with it cleared, it stays on the last.
    EXPECT_THAT(framesOf(sprite, 1), ElementsAre("suit_club", "suit_diamond", "suit_heart", "suit_spade", "suit_club"));
    frames.loop = false;
    frames.PlayOnce(false);
    EXPECT_EQ(framesOf(sprite, 1).back(), "suit_spade");
    frames.PlayOnce(true);
    EXPECT_THAT(framesOf(sprite, 1), ElementsAre("suit_spade", "suit_heart", "suit_diamond", "suit_club"));
}

TEST_F(Effects, NumberedFramesPlayInTurnAndRewindAsTheyHide) {
    const auto& sprite = node.add<ui::Sprite>();
    auto& frames = node.add<SpriteAnimation>();
    frames.Default_SpriteName = "digits/";
    frames.StartNum = 1;
    frames.EndNum = 3;
    frames.IsAutoDeactive = true;
    // The closing "1" is the rewind made as the node switches itself off, so that its next showing
    // does not open on the last frame.
    EXPECT_THAT(framesOf(sprite, 1), ElementsAre("1", "2", "3", "1"));
    EXPECT_FALSE(node.activeSelf());
}

TEST_F(Effects, AnIconHiddenInMidHopReturnsToTheGround) {
    node.add<QvShakingICon>();
    world.run(0.2);
    EXPECT_GT(node.position().y, 0);
    // There is no frame between hiding and the check, so the hop has to be undone as part of the
    // hiding.
    node.setActive(false);
    EXPECT_EQ(node.position().y, 0);
}

TEST_F(Effects, ALightWaitsSweepsAndWaitsAgain) {
    const Node& light = node.createChild("TR_LightSprite");
    node.add<UI_Light_Effect>();
    // The light still waits at -800 after 2.9 seconds, is near the middle at 3.67, and is back at
    // its start by 4.67.
    world.run(2.9);
    EXPECT_EQ(light.position().x, -800);
    world.run(0.77);
    EXPECT_NEAR(light.position().x, 0, 50);
    world.run(1);
    EXPECT_EQ(light.position().x, -800);
}

TEST_F(Effects, AClipsEventsStartParticlesAndSounds) {
    auto& animator = node.add<engine::Animator>("widgets/effects");
    auto& sparks = node.createChild().add<Particles>(engine::ParticleSettings{.rate = 10, .autoplay = false});
    node.add<Animation_Event_PlayParticle>().Particle = {sparks};
    node.add<Animation_Event_PlaySound>();
    std::vector<SOUND_NUMBER> heard;
    SoundManager::Instance().played.connect(node, [&](SOUND_NUMBER sound) { heard.push_back(sound); });

    // The word after the event's name is an index into Particle. The list holds one entry, so 1 is
    // out of range and starts nothing. The emitter does not start by itself, so playing() proves
    // that the event did it.
    animator.eventRaised.emit("PlayParticle 1");
    EXPECT_FALSE(sparks.playing());
    animator.eventRaised.emit("PlayParticle 0");
    EXPECT_TRUE(sparks.playing());
    animator.eventRaised.emit(fmt::format("PlaySound {}", static_cast<int>(SOUND_NUMBER::BOOM)));
    EXPECT_THAT(heard, ElementsAre(SOUND_NUMBER::BOOM));
}

TEST_F(Effects, AClipsEventCallsAnotherNodeByName) {
    auto& animator = node.add<engine::Animator>("widgets/effects");
    Node& receiver = node.createChild("Door");
    int calls = 0;
    receiver.add<NamedCalls>().calls["Open"] = [&] { ++calls; };
    node.add<Animation_Event_Callback>().RecvObj = receiver;

    animator.eventRaised.emit("Recv_AnimationEvent Open");
    // No call is registered as "Shut", so an error naming it is logged, and taking the log here
    // also empties it. Once the receiver is destroyed, the last event reaches nobody and the count
    // stays at 1.
    animator.eventRaised.emit("Recv_AnimationEvent Shut");
    EXPECT_THAT(test::takeLoggedErrors(), ElementsAre(testing::HasSubstr("Shut")));
    receiver.destroy();
    animator.eventRaised.emit("Recv_AnimationEvent Open");
    EXPECT_EQ(calls, 1);
}

TEST_F(Effects, TheFirstPanelFadesInAndOneOverItPops) {
    Node& second = scenes().root().createChild();
    // With no panel up, the first one fades at full scale. The next one, coming over it, stays
    // opaque and grows instead.
    popups->OnOffShadowBlock(true, node);
    popups->OnOffShadowBlock(true, second);
    world.run(0.03);
    EXPECT_LT(node.alpha(), 1);
    EXPECT_EQ(node.scale(), Vec3(1));
    EXPECT_EQ(second.alpha(), 1);
    EXPECT_LT(second.scale().x, 1);

    // Both are taken down in mid-animation. The first must not be left half transparent, and the
    // second must lose its unfinished growth, because its next entrance is a fade at scale 1.
    popups->OnOffShadowBlock(false, second);
    popups->OnOffShadowBlock(false, node);
    EXPECT_EQ(node.alpha(), 1) << "the last one out is left at rest";
    popups->OnOffShadowBlock(true, second);
    world.run(0.03);
    EXPECT_LT(second.alpha(), 1) << "it is the first now";
    EXPECT_EQ(second.scale(), Vec3(1));
}

TEST_F(Effects, APopupKeepsAShadeForEachShowing) {
    auto& shades = node.add<Shadow_Back_NEW>();
    Node& popup = node.createChild();
    Node& doomed = node.createChild();
    // The popup is shown twice and so carries two shades, the doomed node one. The call with no
    // node adds none, and one hide takes off a single shade, leaving 2 of the 3.
    for (Node* shaded : {&popup, &doomed, &popup}) shades.ShowHIdeShadow(true, *shaded);
    shades.ShowHIdeShadow(true, nullptr);
    world.run(0.1);
    EXPECT_NEAR(popup.alpha(), 0.5, 0.1);

    shades.ShowHIdeShadow(false, popup);
    EXPECT_EQ(shades.ShadowCount_(), 2);
    EXPECT_EQ(popup.childCount(), 1u);
    doomed.destroy();
    // Clearing has to cope with a shaded node that is already destroyed, and the hide after it
    // with a count of zero. The popup's fade was still under way, so its alpha must be put back to
    // 1.
    shades.ClearAll();
    shades.ShowHIdeShadow(false, popup);
    world.step();
    EXPECT_EQ(shades.ShadowCount_(), 0);
    EXPECT_EQ(popup.childCount(), 0u);
    EXPECT_EQ(popup.alpha(), 1);
}

TEST_F(Effects, AButtonsParticlesRunWhileItIsShown) {
    auto& sparks =
        node.createChild().add<Particles>(engine::ParticleSettings{.rate = 60, .loop = true, .autoplay = false});
    auto& particles = sparks.node().add<Particle_Ani>();
    Node& button = node.createChild();
    button.add<Button_Ani>(particles);
    world.run(0.5);
    EXPECT_GT(sparks.count(), 20);
    // Despite its name, this starts the particles afresh. About 30 are alive before it, and a
    // tenth of a second later there are just the 6 or so that a rate of 60 has produced since.
    particles.Stop_Play();
    world.run(0.1);
    EXPECT_THAT(sparks.count(), testing::AllOf(testing::Gt(0), testing::Lt(10)));
    button.setActive(false);
    EXPECT_FALSE(sparks.playing());

    auto& follower = sparks.node().add<Particle_RQ_Change>();
    follower.m_target = button;
    follower.Ani_Play();
    world.run(0.1);
    EXPECT_TRUE(sparks.playing());
    // A higher sibling index draws later, so the particles appear over the button.
    EXPECT_GT(sparks.node().siblingIndex(), button.siblingIndex());
    follower.Ani_Stop();
    EXPECT_FALSE(sparks.node().activeSelf());
}

TEST_F(Effects, ANodeIsRevealedOverSomethingOnTheTable) {
    const auto view = ui::Layout::parse(node, R"(<layout><camera layers="8" pos="0 0 -10" fov="90"/>
        <node name="Target" layer="8" pos="0 5 0"/><node pos="100 0"><node name="Mark"/></node></layout>)");
    Node& mark = view.node("Mark");
    mark.add<Pliv_OverlayPosition>().target = view.find("Target");
    mark.add<AlphaControl>();
    world.run(1);
    // At 90 degrees and a distance of 10, half the view is 10 units high, so y = 5 is halfway up:
    // 270 of 540. The parent stands at x = 100, so the mark needs a local -100 to reach the
    // centre.
    EXPECT_NEAR(mark.position().x, -100, 0.1);
    EXPECT_NEAR(mark.position().y, 270, 0.1);
    EXPECT_NEAR(mark.alpha(), 0.5, 0.03);
}

TEST_F(Effects, ABackgroundGrowsWithItsText) {
    const auto view = ui::Layout::parse(node, R"(<layout><label name="Text" text="one" width="400" wrap="true">
        <sprite name="Bg" src="kit/well" size="440 10"/></label></layout>)");
    view.node("Bg").add<Ui_PlexableBg>();
    const Ref<ui::Widget> background = view.find<ui::Widget>("Bg");
    const float oneLine = background->height();
    view.setText("Text", "one\ntwo\nthree");
    world.step();
    EXPECT_GT(background->height(), oneLine);
    // The 40 is the margin kept for both heights, whatever the number of lines.
    EXPECT_EQ(background->height(), view.find<ui::Label>("Text")->height() + 40);
}

TEST_F(Effects, TheTablesTweensRunBesideTheOrdinaryOnes) {
    // With no duration the value is set during the call, and nothing is left playing.
    EXPECT_FALSE(TweenAlpha_PK::Begin(node, 0, 0).playing());
    EXPECT_EQ(node.alpha(), 0);
    TweenAlpha_PK::Begin(node, 1, 1);
    // The ordinary tween ends at 0.1 seconds. An alpha of 0.5 at half time shows that it did not
    // replace the table's own tween.
    engine::tweenAlpha(node, 0, 0.1f);
    node.setEuler({0, 0, 90});
    TweenRotation_360::Begin360(node, 1, engine::fromEuler({0, 90, 0}));
    world.run(0.5);
    EXPECT_NEAR(node.alpha(), 0.5, 0.02);
    // Halfway along a straight line the angles would be (0, 45, 45), with a length of about 63.6.
    // Swinging from (0, 0, 90) to (0, 90, 0) keeps the length at 90.
    EXPECT_NEAR(glm::length(node.euler()), 90, 0.1) << "the angles swing; they do not cut across";
}

TEST_F(Effects, AShakeEndsWhereItBegan) {
    node.add<CameraShake>().Shake();
    world.run(0.05);
    EXPECT_NE(node.position(), Vec3(0));
    world.run(1);
    // The comparison is exact: the offset has to be taken away entirely, not merely fade to
    // something small.
    EXPECT_EQ(node.position(), Vec3(0));
}

TEST_F(Effects, AFollowerKeepsItsSideOfTheTarget) {
    auto& follower = node.createChild().add<RenderQueueModifier>();
    Node& target = node.createChild();
    // A third sibling, so that being next after the target differs from being last.
    node.createChild();
    follower.m_target = target;
    world.run(0.1);
    EXPECT_EQ(follower.node().siblingIndex(), target.siblingIndex() + 1);
    follower.m_type = RenderQueueModifier::RenderType::BACK;
    target.moveToFront();
    world.run(0.1);
    EXPECT_EQ(follower.node().siblingIndex(), target.siblingIndex() - 1);

    Node& lifted = scenes().root().createChild();
    lifted.add<SortingLayerSet>();
    lifted.add<CheckLayerSet>();
    // The new target hangs under another parent, where sibling order cannot place the follower. It
    // gets a draw group one below the target's depth, as it is still set to stay behind.
    follower.m_target = lifted.createChild();
    world.run(0.1);
    EXPECT_EQ(follower.node().get<engine::DrawGroup>()->depth(), SortingLayerSet::kDepth - 1);
}

TEST_F(Effects, OnlyANarrowScreenWidensTheViewAndDrawsNodesIn) {
    const auto& camera = node.add<Camera>();
    node.add<HorizontalFOV>();
    auto& resizer = node.add<QvUIResizer>();
    resizer.ObjectList_ = {node, nullptr};
    node.setX(300);
    // The wide screen comes first because it must leave x at 300, from which the narrow one then
    // starts. The 26.67 is 20 times 4/3, the ratio of 16:9 to 4:3. The null entry in the list is
    // passed over.
    for (const auto& [shape, degrees, x] :
         {std::tuple{engine::Screen{2340, 1080}, 20.0, 300.0}, std::tuple{engine::Screen{1024, 768}, 26.67, 60.0}}) {
        display.resize(shape);
        world.step();
        resizer.SetUIPosition();
        EXPECT_NEAR(camera.fieldOfView, degrees, 0.01);
        EXPECT_NEAR(node.position().x, x, 0.01);
    }
}

}  // namespace
}  // namespace zelk
