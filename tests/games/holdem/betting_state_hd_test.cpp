#include "games/holdem/view/betting_state_hd.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/particle_pk.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// A Hold'em seat's bubble with both rings and the ring wave.
class HoldemBubble : public WithFoundation {
protected:
    HoldemBubble() {
        SoundManager::Instance().played.connect(&root, [this](SOUND_NUMBER id) { heard.push_back(id); });
        bubble = root.createChild("Bubble");
        word = bubble->createChild("Word").add<ui::Label>();
        ring = root.createChild("Ring").add<ui::Sprite>();
        second = root.createChild("Ring2").add<ui::Sprite>();
        wave = root.createChild("Wave").add<Particle_PK>();
        state = root.add<BettingState_HD>();
        state->bind({.bubble = bubble,
                     .Sprite_Timer_ = ring,
                     .Sprite_Timer2_ = second,
                     .Label_State_ = word,
                     .Root_Avata_ = root.createChild("Picture"),
                     .Effect_RingWave_ = wave});
    }

    static int id(STRING_NUMBER word) { return static_cast<int>(word); }
    int beeps() const { return static_cast<int>(std::ranges::count(heard, SOUND_NUMBER::TIME_ALERT_HARDER)); }

    Node& root = scenes().root().createChild("Seat");
    Ref<Node> bubble;
    Ref<ui::Label> word;
    Ref<ui::Sprite> ring;
    Ref<ui::Sprite> second;
    Ref<Particle_PK> wave;
    Ref<BettingState_HD> state;
    std::vector<SOUND_NUMBER> heard;
};

// Each action word in its colour; one that is not an action keeps the word before.
TEST_F(HoldemBubble, TheWordsWearTheirColours) {
    struct Case {
        STRING_NUMBER word;
        Color colour;
    };
    for (const Case& c : {Case{STRING_NUMBER::WORD_CALL, Color::bytes(255, 206, 0)},
                          Case{STRING_NUMBER::WORD_CHECK, Color::bytes(0, 244, 255)},
                          Case{STRING_NUMBER::WORD_ALLIN, Color::bytes(9, 255, 0)},
                          Case{STRING_NUMBER::WORD_MISSED_BLIND, Color::bytes(204, 255, 62)},
                          Case{STRING_NUMBER::WORD_RAISE, Color::bytes(252, 62, 255)},
                          Case{STRING_NUMBER::DONT_SHOW, Color::bytes(255, 206, 0)},
                          Case{STRING_NUMBER::WORD_FOLD, Color::bytes(255, 0, 0)}}) {
        state->Show(id(c.word), 0.5f);
        EXPECT_EQ(word->text(), tr(c.word));
        EXPECT_EQ(word->color(), c.colour) << tr(c.word);
    }
    state->Show(id(STRING_NUMBER::WORD_POT), 0.5f);
    EXPECT_EQ(word->text(), tr(STRING_NUMBER::WORD_FOLD));
}

// A word goes 2.4 s after it came, fading with its pill, so that no empty pill stands before it goes; a fold
// stays, in full.
TEST_F(HoldemBubble, AWordGoesAfterTwoSecondsButAFoldStays) {
    state->Show(id(STRING_NUMBER::WORD_CALL), 0.5f);
    world.run(2.2);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_LT(word->color().a, 1);
    EXPECT_NEAR(bubble->alpha(), word->color().a, 0.05f);
    world.run(0.3);
    EXPECT_FALSE(bubble->activeSelf());
    state->Show(id(STRING_NUMBER::WORD_FOLD), 0.5f);
    EXPECT_EQ(bubble->alpha(), 1);
    world.run(5);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(word->color(), Color::bytes(255, 0, 0));
}

// The own turn: the ring fills, the second ring empties, the wave plays, beeps from 55 %, and the call comes once.
TEST_F(HoldemBubble, TheOwnTurnRunsDownAndCallsBack) {
    int stopped = 0;
    state->OnTimer(10, true, [&stopped](Node&) { ++stopped; });
    state->Show(-1, 0.5f);
    EXPECT_TRUE(wave->node().activeSelf());
    world.run(5.4);
    EXPECT_EQ(beeps(), 0);
    EXPECT_NEAR(second->fillAmount(), 1 - ring->fillAmount(), 0.01f);
    world.run(4.7);
    EXPECT_EQ(stopped, 1);
    EXPECT_GE(beeps(), 7);
    world.run(1);
    EXPECT_EQ(stopped, 1);
}

// Both rings start calm, the second (of the time left) as full as the turn, and redden together at 55 %; a bubble
// without a word silences the alert but lets the turn run on to its call.
TEST_F(HoldemBubble, TheRingsReddenTogetherAndABareBubbleSilencesTheAlert) {
    int stopped = 0;
    state->OnTimer(10, true, [&stopped](Node&) { ++stopped; });
    EXPECT_EQ(second->color(), Color::bytes(0, 255, 139, 226));
    EXPECT_EQ(ring->color(), Color::bytes(0, 255, 139, 143));
    world.run(5.4);
    EXPECT_EQ(second->color(), Color::bytes(0, 255, 139, 226));
    world.run(0.7);
    EXPECT_EQ(second->color(), Color::bytes(255, 0, 0, 226));
    EXPECT_EQ(ring->color(), Color::bytes(255, 0, 0, 143));
    const int before = beeps();
    EXPECT_GE(before, 1);
    state->Show(-1, 0.5f);
    world.run(4.5);
    EXPECT_EQ(beeps(), before);
    EXPECT_EQ(stopped, 1);
}

// A word during the turn ends it: the rings go, nothing is called.
TEST_F(HoldemBubble, AWordEndsTheTurn) {
    int stopped = 0;
    state->OnTimer(10, true, [&stopped](Node&) { ++stopped; });
    world.run(2);
    state->Show(id(STRING_NUMBER::WORD_CALL), 0.5f);
    EXPECT_FALSE(state->isTiming());
    EXPECT_FALSE(ring->enabled());
    world.run(10);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(beeps(), 0);
}

}  // namespace
}  // namespace zelk::test
