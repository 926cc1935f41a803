#include "games/badugi/view/card_animator_bd.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/foundation_fixture.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/card_base_pk.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;

class BadugiCardViews : public WithFoundation {
protected:
    BadugiCardViews() {
        SoundManager::Instance().played.connect(&scenes().root(), [this](SOUND_NUMBER id) { heard.push_back(id); });
    }

    CardAnimator_BD& card() { return scenes().root().createChild("Card").add<CardAnimator_BD>(); }

    Delegate_PK::CallBack counting() {
        return [this](Node&) {
            ++called;
            calledAt = world.clock().now();
        };
    }

    std::vector<SOUND_NUMBER> heard;
    int called = 0;
    double calledAt = -1;
};

// An own card calls back a quarter of a second before its deal ends, without the end pose played again; the evening's
// last card sounds its opening first.
TEST_F(BadugiCardViews, AnOwnDealCallsBackBeforeItsClipEnds) {
    CardAnimator_BD& own = card();
    const double start = world.clock().now();
    own.PlayAniPlayer(Vec3(0), counting(), 1);
    EXPECT_EQ(own.currentState(), "BD_Player_Deal");
    const double length = own.animator().length();
    ASSERT_GT(length, 0.5);
    world.run(length);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(calledAt - start, length - 0.25, 0.03);
    EXPECT_FALSE(own.isAnimatorEnabled());
    EXPECT_LT(own.animator().normalizedTime(), 1) << "the end pose is not played again";
    EXPECT_THAT(heard, ElementsAre(SOUND_NUMBER::PK_CARD_ONEMORE));

    heard.clear();
    CardAnimator_BD& last = card();
    last.PlayAniPlayer_DealEnd(Vec3(0), {}, 1);
    EXPECT_EQ(last.currentState(), "BD_Player_Deal_Back");
    EXPECT_THAT(heard, ElementsAre(SOUND_NUMBER::HOLDEM_CARD_OPEN, SOUND_NUMBER::PK_CARD_ONEMORE));
}

// A synchronised table's cards: an opponent's open card rests where it is put, a closed one lies turned a little, and
// a jump to the end calls back 0.1 s later.
TEST_F(BadugiCardViews, PlacedCardsRestAtOnce) {
    CardAnimator_BD& open = card();
    open.PlayAniPutCard(Vec3(1, 0, 2), 0, counting(), 1, true, true);
    world.run(1);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(open.isAnimatorEnabled());
    EXPECT_EQ(open.node().position(), Vec3(1, 0, 2));

    CardAnimator_BD& closed = card();
    const double start = world.clock().now();
    closed.PlayAniPutCard(Vec3(0), 4, counting(), 1, true, false);
    EXPECT_EQ(closed.currentState(), "BD_Another_Deal_Back");
    const float turn = engine::toEuler(closed.node().rotation()).y;
    EXPECT_LE(std::abs(turn > 180 ? turn - 360 : turn), 2.01f);
    EXPECT_FALSE(closed.paper().isNumberShown());
    world.run(0.3);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(calledAt - start, 0.1, 0.03);
    EXPECT_TRUE(heard.empty()) << "a jump to the end is silent";
}

// A raise or a lowering ends by itself at its end, and the card can be touched again; a move given up does not end.
TEST_F(BadugiCardViews, AMoveEndsExactlyWhereItWasToEnd) {
    CardAnimator_BD& own = card();
    own.ColliderEnable(false);
    own.bUpDown_End_ = true;
    own.UpDownEndWait(0.2f, Vec3(0, 0, -0.2f));
    world.run(0.15);
    EXPECT_TRUE(own.bUpDown_End_);
    world.run(0.1);
    EXPECT_FALSE(own.bUpDown_End_);
    EXPECT_EQ(own.node().position(), Vec3(0, 0, -0.2f));
    EXPECT_TRUE(own.isColliderEnabled());

    own.node().setPosition(Vec3(0));
    own.bUpDown_ = own.bUpDown_End_ = true;
    own.UpDownEndWait(0.2f, Vec3(0, 0, -0.2f));
    own.UpDownCancel();
    world.run(0.3);
    EXPECT_FALSE(own.bUpDown_);
    EXPECT_EQ(own.node().position(), Vec3(0));
}

TEST_F(BadugiCardViews, PiecesPlayOnlyForAHandOfFour) {
    CardAnimatorFold_BD& fold = scenes().root().createChild().add<CardAnimatorFold_BD>();
    for (const int count : {3, 5}) {
        fold.PlayAni_Another_Fold(Vec3(1, 0, 2), count, 1, false);
        EXPECT_FALSE(fold.animator().enabled()) << count;
        EXPECT_EQ(fold.node().position(), Vec3(1, 0, 2));
        fold.PlayAni_Another_Open(true, Vec3(0), count, 1, false);
        EXPECT_FALSE(fold.animator().enabled()) << count;
    }
    fold.PlayAni_Another_Fold(Vec3(0), 4, 1, false);
    EXPECT_EQ(fold.animator().clipName(), "BD_Another_Fold");
    fold.PlayAni_Another_Open(true, Vec3(0), 4, 1, true);
    EXPECT_EQ(fold.animator().clipName(), "BD_Another_Open_Made");
    fold.PlayAni_Another_Open(false, Vec3(0), 4, 1, true);
    EXPECT_EQ(fold.animator().clipName(), "BD_Another_Open");

    CardAnimatorPlayerOpen_BD& open = scenes().root().createChild().add<CardAnimatorPlayerOpen_BD>();
    for (const auto& [rank, state] : {std::pair{0u, "BD_Player_Base"},
                                      {1u, "BD_Player_Base"},
                                      {2u, "BD_Player_Third"},
                                      {3u, "BD_Player_Sceond"},
                                      {4u, "BD_Player_Golf"},
                                      {5u, "BD_Player_Golf"}}) {
        open.PlayAni_Open(Vec3(0), rank, 1, true);
        EXPECT_EQ(open.animator().clipName(), state) << rank << ": a number outside the table plays nothing";
    }
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// An opponent's cards lie 0.2 apart from his seat's root, each a little over the one before; the own cards all start at
// the own root.
TEST_F(BadugiCardViews, CardRootsStepFromTheSeatsRoot) {
    EXPECT_EQ(GetCardAniPos_BD(2, 3, 4), Vec3(0, 0, 0.69f));
    const Vec3 fourth = GetCardAniPos_BD(3, 3, 4);
    EXPECT_FLOAT_EQ(fourth.x, 2.93f - 0.6f);
    EXPECT_FLOAT_EQ(fourth.y, 0.03f);
    EXPECT_FLOAT_EQ(fourth.z, 0.7f - 1.4f);
    EXPECT_FLOAT_EQ(GetCardAniPos_BD(0, 0, 1).x, -2.6f);
}

}  // namespace
}  // namespace zelk::test
