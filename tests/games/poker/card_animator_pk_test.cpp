#include "games/poker/view/card_animator_pk.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/card_base_pk.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SevenCardViews : public WithFoundation {
protected:
    SevenCardViews() {
        SoundManager::Instance().played.connect(&scenes().root(), [this](SOUND_NUMBER id) { heard.push_back(id); });
    }

    CardAnimator_PK& card() { return scenes().root().createChild("Card").add<CardAnimator_PK>(); }

    // The callback, counting the calls and when the last came.
    Delegate_PK::CallBack counting() {
        return [this](Node&) {
            ++called;
            calledAt = world.clock().now();
        };
    }

    static bool faceDown(const CardAnimator_PK& card) {
        return std::abs(engine::toEuler(card.card().worldRotation()).z) > 90;
    }

    std::vector<SOUND_NUMBER> heard;
    int called = 0;
    double calledAt = -1;
};

// The first four own cards are dealt by their own states and never call back; the others wait for the deal.
TEST_F(SevenCardViews, OwnDealStatesAndTheirCallbacks) {
    for (int index = 0; index < 4; ++index) {
        CardAnimator_PK& first = card();
        first.PlayAni(Vec3(0), CardAnimator_PK::kOwnScreenSeat, index, counting(), 1, false, false);
        EXPECT_EQ(first.currentState(), fmt::format("PK_Player_Deal_{}", index + 1));
    }
    CardAnimator_PK& fifth = card();
    fifth.PlayAni(Vec3(0), CardAnimator_PK::kOwnScreenSeat, 4, counting(), 1, false, false);
    EXPECT_EQ(fifth.currentState(), "PK_Player_Deal");
    world.run(2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(fifth.isAnimatorEnabled());
}

// The hidden last card: the open sound comes before the deal's, and the callback 0.1 + 1.02 s after the start.
TEST_F(SevenCardViews, TheLastOwnCardCallsBackAfterItsFixedWait) {
    CardAnimator_PK& last = card();
    const double start = world.clock().now();
    last.PlayAni(Vec3(0), CardAnimator_PK::kOwnScreenSeat, CardAnimator_PK::kLastCard, counting(), 1, false, false);
    EXPECT_EQ(last.currentState(), "PK_Player_Deal_Back");
    EXPECT_THAT(heard, ElementsAre(SOUND_NUMBER::HOLDEM_CARD_OPEN, SOUND_NUMBER::PK_CARD_ONEMORE));
    world.run(1.0);
    EXPECT_EQ(called, 0);
    world.run(0.3);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(calledAt - start, 1.12, 0.02);
    // It lies face up with its second back over the face, to be peeled.
    EXPECT_TRUE(last.card().get<CardBase_PK>()->isBack2Shown());
}

// An opponent's cards 4 to 6 are dealt face up whatever isOpen says, the last one face down.
TEST_F(SevenCardViews, OpponentCardsFaceByDealIndex) {
    struct Case {
        int index;
        bool isOpen;
        std::string_view state;
    };
    for (const Case& dealt :
         {Case{0, false, "PK_Another_Deal_Back"}, Case{2, true, "PK_Another_Deal"}, Case{4, false, "PK_Another_Deal"},
          Case{6, false, "PK_Another_Deal"}, Case{7, false, "PK_Another_Deal_Back"}}) {
        CardAnimator_PK& opponent = card();
        opponent.PlayAni(GetCardAniPos_PK(0, dealt.index, dealt.index + 1), 0, dealt.index, {}, 1, false, dealt.isOpen);
        EXPECT_EQ(opponent.currentState(), dealt.state) << dealt.index;
        EXPECT_FALSE(opponent.card().get<CardBase_PK>()->isNumberShown());
        world.run(1);
        EXPECT_EQ(faceDown(opponent), dealt.state == "PK_Another_Deal_Back") << dealt.index;
    }
}

TEST_F(SevenCardViews, PlacingAFaceDownCardIgnoresTheSpeed) {
    CardAnimator_PK& placed = card();
    placed.PlayAniPutCard(Vec3(0), 1, 0, {}, 3, true, false);
    EXPECT_EQ(placed.currentState(), "PK_Another_Deal_Back");
    EXPECT_EQ(placed.animator().speed(), 1);
    EXPECT_EQ(placed.animator().normalizedTime(), 1);
    EXPECT_THAT(heard, IsEmpty());
}

// Jumping to the end of a state played backwards lands on its start.
TEST_F(SevenCardViews, AJumpToTheEndOfABackwardsStateLandsOnItsStart) {
    CardAnimator_PK& turned = card();
    turned.startWaiting("PK_Another_Rotation", counting(), -1, 1, true);
    EXPECT_EQ(turned.animator().normalizedTime(), 0);
    turned.startWaiting("PK_Another_Rotation", counting(), 1, 0, true);
    EXPECT_EQ(turned.animator().normalizedTime(), 1);
    // Each waiting routine runs to its own end.
    world.run(0.2);
    EXPECT_EQ(called, 2);
}

// The rise of an own card into the fan waits for the whole of its state, which holds its last frame.
TEST_F(SevenCardViews, TheRiseCallsBackAtTheEndOfItsState) {
    CardAnimator_PK& own = card();
    const double start = world.clock().now();
    own.PlayAni_Deal_Up(2, counting(), 1.3f, 0, false);
    EXPECT_EQ(own.currentState(), "PK_Player_Up_3");
    const double length = own.animator().length() / 1.3;
    world.run(length + 0.3);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(calledAt - start, length + 0.1, 0.03);
    EXPECT_EQ(own.animator().normalizedTime(), 1);
    own.PlayAni_Deal_Up(4, counting(), 1, 0, false);
    world.run(1);
    EXPECT_EQ(called, 1);
}

TEST_F(SevenCardViews, StateSounds) {
    CardAnimator_PK& played = card();
    played.PlaySound("PK_Another_Rotation");
    played.PlaySound("PK_Player_Deal");
    played.PlaySound("PK_Player_Up_1");
    played.PlaySound("PK_Another_Delete");
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], SOUND_NUMBER::CARD_TURN);
    EXPECT_EQ(heard[1], SOUND_NUMBER::PK_CARD_ONEMORE);
    EXPECT_GE(static_cast<int>(heard[2]), static_cast<int>(SOUND_NUMBER::CARD_SLIDE1));
    EXPECT_LE(static_cast<int>(heard[2]), static_cast<int>(SOUND_NUMBER::CARD_SLIDE4));
}

TEST_F(SevenCardViews, FoldAndOpenPiecesPlayTheirStates) {
    CardAnimatorFold_PK& fold = scenes().root().createChild().add<CardAnimatorFold_PK>();
    fold.PlayAni_Another_Fold(Vec3(1, 0, 2), 3, 1, false);
    EXPECT_EQ(fold.animator().clipName(), "PK_Another_Fold_4");
    EXPECT_EQ(fold.node().position(), Vec3(1, 0, 2));
    fold.Init();
    fold.PlayAni_Another_Fold(Vec3(0), 8, 1, false);
    EXPECT_FALSE(fold.animator().enabled());
    fold.PlayAni_Another_Open(Vec3(0), 5, 1, true);
    EXPECT_EQ(fold.animator().clipName(), "PK_Another_Open_7");

    CardAnimatorPlayerOpen_PK& open = scenes().root().createChild().add<CardAnimatorPlayerOpen_PK>();
    open.PlayAni_Open(Vec3(0), 9, 1, false);
    EXPECT_EQ(open.animator().clipName(), "08_PK_Player_StraightFlush");
    open.PlayAni_Open(Vec3(0), 11, 1, false);
    EXPECT_EQ(open.animator().clipName(), "08_PK_Player_StraightFlush");
}

TEST_F(SevenCardViews, ResultCardCodes) {
    EXPECT_EQ(cardOfCode(13).shape, 0);
    EXPECT_EQ(cardOfCode(13).number, 13);
    EXPECT_EQ(cardOfCode(0).number, 13);
    EXPECT_EQ(cardOfCode(0).shape, 0);
    EXPECT_EQ(cardOfCode(14).shape, 1);
    EXPECT_EQ(cardOfCode(14).number, 1);
    EXPECT_EQ(cardOfCode(52).shape, 3);

    CardAnimatorPlayerOpen_PK& open = scenes().root().createChild().add<CardAnimatorPlayerOpen_PK>();
    const std::vector<uint32_t> codes{1, 2, 13, 14, 26, 39, 52};
    open.SetCard(codes);
    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_EQ(open.faceOf(0), resources.GetCardTexture(0, 13));
    EXPECT_EQ(open.faceOf(1), resources.GetCardTexture(1, 1));
    EXPECT_EQ(open.faceOf(4), resources.GetCardTexture(3, 13));
}

// A face put on a hidden part leaves it hidden, and a texture that is missing changes nothing.
TEST_F(SevenCardViews, TexturesKeepWhatIsShown) {
    CardAnimator_PK& dealt = card();
    CardBase_PK& paper = *dealt.card().get<CardBase_PK>();
    paper.Number_SetActive(false);
    const Texture face = ResourceManager::Instance().GetCardTexture_PK(2, 12);
    paper.ChangeTexture(face);
    EXPECT_FALSE(paper.isNumberShown());
    EXPECT_EQ(paper.face(), face);
    paper.ChangeTexture({});
    EXPECT_EQ(paper.face(), face);
}

TEST_F(SevenCardViews, CardRootsStepFromTheSeatsRoot) {
    EXPECT_EQ(GetCardAniPos_PK(2, 5, 6), Vec3(0, 0, 0.69f));
    const Vec3 sixth = GetCardAniPos_PK(3, 5, 6);
    EXPECT_FLOAT_EQ(sixth.x, 2.95f - 1.25f);
    EXPECT_FLOAT_EQ(sixth.y, 0.05f);
    EXPECT_FLOAT_EQ(sixth.z, -0.9f);
    EXPECT_FLOAT_EQ(GetCardAniPos_PK(0, 0, 1).x, -2);
}

}  // namespace
}  // namespace zelk::test
