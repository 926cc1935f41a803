/*
 * Checks the pools that keep card objects for reuse. The fixture registers FakeCard as the recipe
 * for the pooled kinds, so the tests can count resets, read the back a card was given and make a
 * reset fail. Cards go out through the Pop methods and return through the Push methods, after
 * which they wait, inactive, under the pool's own node. That is why the tests look at child
 * counts, parents and active flags.
 */
#include <gmock/gmock.h>

#include "engine/anim/tween.h"
#include "engine/input/collider.h"
#include "foundation/const_values.h"
#include "foundation/foundation_fixture.h"
#include "foundation/user_info_manager.h"
#include "widgets/grids/springs.h"
#include "widgets/pools/all_pools.h"
#include "widgets/pools/gostop_pools.h"
#include "widgets/pools/instance_manager.h"
#include "widgets/pools/poker_pools.h"

namespace zelk::test {
namespace {

struct FakeCard : Component {
    void Init() {
        // A reset that throws lets a test see how the pool deals with a card it cannot prepare.
        if (broken) throw std::runtime_error("broken");
        ++resets;
    }
    void ChangeBackTexture(const Texture& texture) { back = texture.name(); }

    int resets = 0;
    bool broken = false;
    std::string back;
};

class Pools : public WithFoundation {
protected:
    Pools() {
        // Runs over the numeric values from 0 to PlayerCardOpen_BD, so a kind placed after that
        // one would get no recipe here.
        for (int kind = 0; kind <= static_cast<int>(Pooled::PlayerCardOpen_BD); ++kind) {
            PoolRecipes::Instance().add<FakeCard>(static_cast<Pooled>(kind));
        }
    }

    static FakeCard& card(const Node& object) { return *object.get<FakeCard>(); }

    InstanceManager& pool = *InstanceManager::GetInst();
    InstanceManager_PK& poker = *InstanceManager_PK::GetInst();
};

TEST_F(Pools, TheStockIsMadeOnceHandedOutInOrderAndGrowsOnDemand) {
    // The second round must add nothing, or the child counts below would double.
    for (int run = 0; run < 2; ++run) {
        pool.MakeCard();
        poker.MakeCard();
    }
    EXPECT_EQ(pool.node().childCount(), 11 + 2 + 10 + 1);
    ASSERT_EQ(poker.node().childCount(), 28 + 7 + 5 + 1);
    for (int index = 0; index < 28; ++index) EXPECT_EQ(&poker.PopAnotherCard_PK(0), &poker.node().child(index));
    const Node& extra = poker.PopAnotherCard_PK(0);
    // The 41 objects in stock have the indexes 0 to 40, so one made on demand is added at 41.
    EXPECT_EQ(extra.siblingIndex(), 41);
}

TEST_F(Pools, TheBendCardsAreHeldBackUntilTheyArePushedOnce) {
    pool.MakeCard();
    pool.BendCardPush();
    const int stock = pool.node().childCount();
    const Node& first = pool.PopCard_Bend();
    // The second push must not call back the card that is already out, so it stays active and the
    // next pop gives another from the stock.
    pool.BendCardPush();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_NE(&pool.PopCard_Bend(), &first);
    EXPECT_EQ(pool.node().childCount(), stock);
}

TEST_F(Pools, APushedCardComesBackAtRest) {
    Node& object = poker.PopPlayerCard_PK();
    object.setParent(scenes().root());
    object.add<BoxCollider>();
    object.setScale(3);
    // The turn and the spring are both still running when the card is pushed. If either survived,
    // it would move the card again in the 0.2 seconds after the next pop and spoil the identity
    // matrix.
    engine::tweenRotation(object, {0, 90, 0}, 1);
    SpringPosition_PK::Begin(object, {5, 0, 0}, 1, false, {}, 0);
    world.run(0.2);

    poker.Push_All_PlayerCard_PK();
    EXPECT_EQ(object.parent(), &poker.node());
    EXPECT_EQ(object.position(), ConstValues::CARD_HIDE_POS_);
    EXPECT_FALSE(object.activeSelf());

    ASSERT_EQ(&poker.PopPlayerCard_PK(), &object);
    world.run(0.2);
    EXPECT_EQ(object.worldMatrix(), engine::Mat4(1));
    EXPECT_FALSE(object.get<BoxCollider>()->enabled());
    EXPECT_EQ(card(object).resets, 2);
}

TEST_F(Pools, StrangersAndDestroyedOrBrokenCardsAreNeverHandedOut) {
    pool.MakeCard();
    Node& stranger = scenes().root().createChild();
    pool.PushCard_BJ(stranger);
    EXPECT_TRUE(stranger.activeSelf());

    std::vector<Ref<Node>> cards;
    for (int index = 0; index < 4; ++index) cards.emplace_back(pool.PopCard_BJ());
    for (const Ref<Node>& object : cards) pool.PushCard_BJ(object);
    cards[0]->destroy();
    // Here the object stays and just its card component goes, which makes it as useless to the
    // pool as the destroyed object before it. The third card is the first that can be handed out.
    card(*cards[1]).destroy();
    EXPECT_EQ(&pool.PopCard_BJ(), cards[2].get());

    card(*cards[3]).broken = true;
    // The one card left fails its reset, so the pop has to pass it over and bring an object that
    // is none of the four.
    EXPECT_THAT(cards, testing::Not(testing::Contains(Ref<Node>(pool.PopCard_BJ()))));
    EXPECT_NO_THROW(pool.PushCard_BJ(cards[3]));

    pool.PopCard_Red().destroy();
    EXPECT_TRUE(pool.PopCard_Red().activeSelf());
}

TEST_F(Pools, ChangingToTheFirstBackReachesEveryCardAndHidesNone) {
    UserInfoManager::Instance().UsingCardBackIndex_ = 5;
    Node& onTable = pool.PopCard_Normal();
    Node& waiting = poker.PopAnotherCard_PK(7);
    poker.PushAnotherCard_PK(waiting);
    EXPECT_EQ(card(onTable).back, "cards/card_Back05");
    EXPECT_EQ(card(waiting).back, "cards/card_Back07");

    changeAllCardBacks(0);
    // There is no back 99, so the cards keep back 0, which is itself a valid choice and not a sign
    // for none.
    changeAllCardBacks(99);

    EXPECT_EQ(card(onTable).back, "cards/card_Back00");
    EXPECT_EQ(card(waiting).back, "cards/card_Back00");
    EXPECT_TRUE(onTable.activeSelf());
    EXPECT_FALSE(waiting.activeSelf());
    // A back asked for by number still wins over the one set for all.
    EXPECT_EQ(card(poker.PopAnotherCard_PK(3)).back, "cards/card_Back03");
}

TEST_F(Pools, TheGoStopPoolIgnoresASecondPushAndEndsWithItsScene) {
    const Ref<Node> flower = InstanceManager_GS::GetInst()->PopCard_3D_GS();
    InstanceManager_GS::GetInst()->PushCard_3D_GS(flower);
    InstanceManager_GS::GetInst()->PushCard_3D_GS(flower);
    EXPECT_EQ(card(*flower).resets, 1);

    // The instance is fetched anew for each call, because destroying the root's children ends the
    // pool and a kept reference would dangle.
    InstanceManager_GS::GetInst()->Make();
    scenes().root().destroyChildren();
    InstanceManager_GS::GetInst()->Make();
    EXPECT_FALSE(flower);
    EXPECT_EQ(InstanceManager_GS::GetInst()->node().childCount(), 60);
}

}  // namespace
}  // namespace zelk::test
