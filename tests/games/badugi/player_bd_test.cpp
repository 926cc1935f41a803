#include "games/badugi/view/player_bd.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/foundation_fixture.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/badugi/view/card_animator_bd.h"
#include "games/common/view/card_base_pk.h"
#include "support/playing_cards.h"
#include "ui/layout.h"
#include "widgets/pools/poker_pools.h"

namespace zelk::test {
namespace {

using enum BD_TABLE_STATE;

// The own Badugi hand on the 3D table, dealt from the pool as the table deals it.
class OwnBadugiHand : public WithFoundation {
protected:
    OwnBadugiHand() {
        addBadugiCardRecipes();
        SoundManager::Instance().played.connect(&scenes().root(), [this](SOUND_NUMBER id) { heard.push_back(id); });
        stage = ui::Layout::load(scenes().root().createChild("Stage3D"), "poker/stage");
        own = stage.node("Player_PK").add<Player_BD>();
        own->bind({.state = [this] { return state; },
                   .cardBack = [] { return 0; },
                   .choiceReserved = [this] { return reserved; },
                   .autoSelect = [this] { return autoSelect; }});
        own->Init();
    }

    // Deals the four cards one by one, as the table does, until the hand has sorted itself.
    void deal(const char* text) {
        int index = 0;
        for (const BD_GAMECARD& shown : cardsOf<BD_GAMECARD>(text)) {
            Node& object = InstanceManager_BD::GetInst()->PopPlayerCard_BD();
            CardBase_PK& paper = *object.getInChildren<CardBase_PK>();
            paper.Card_Shape_ = static_cast<CARD_SHAPE>(shown.Shape_);
            paper.Card_Number_ = shown.Number_;
            paper.ChangeTexture(ResourceManager::Instance().GetCardTexture(shown.Shape_, shown.Number_));
            CardAnimator_BD& animator = *object.get<CardAnimator_BD>();
            animator.Init();
            own->AddCard(object);
            own->ColliderEnable(object, false);
            own->Grid_Gap_Empty_SetActive(true);
            const bool last = index++ == 3;
            animator.PlayAniPlayer(
                GetCardAniPos_BD(2, index, 4),
                [this, last](Node& dealt) {
                    if (last) return own->OnAnimatorCallBack_DealEnd(dealt);
                    own->OnAnimatorCallBack(dealt);
                },
                1);
            world.run(0.3);
        }
        world.run(3);
    }

    Node& at(int position) const { return *own->GetCard(position); }
    std::string change() const {
        std::string text;
        for (const BD_GAMECARD& card : own->changeToSend()) {
            text += card.Number_ == 0 ? std::string("-") : textOf(std::vector{card});
            text += ' ';
        }
        return text;
    }
    std::vector<int> raised() const {
        std::vector<int> positions;
        for (int position = 0; position < own->GetCardCount(); ++position) {
            if (own->isUpDown(position)) positions.push_back(position);
        }
        return positions;
    }

    BD_TABLE_STATE state = CHANGE_MORNING;
    bool reserved = false;
    bool autoSelect = true;
    ui::Layout stage;
    Ref<Player_BD> own;
    std::vector<SOUND_NUMBER> heard;
};

// The dealt hand sorts by number, and with auto-select on the card that the made hand leaves out is raised by itself.
TEST_F(OwnBadugiHand, TheDealtHandSortsByNumberAndRaisesWhatItLeavesOut) {
    deal("7s 4s 2d Ah");
    EXPECT_EQ(textOf(own->shownCards()), "Ah 2d 4s 7s");
    EXPECT_THAT(raised(), testing::ElementsAre(3));
    EXPECT_TRUE(at(3).getInChildren<CardBase_PK>()->isOpacityShown());
    EXPECT_FALSE(own->isUpDown(4));
    for (int position = 0; position < 4; ++position) {
        EXPECT_TRUE(at(position).get<CardAnimator_BD>()->isColliderEnabled()) << position;
    }
}

TEST_F(OwnBadugiHand, WithAutoSelectOffNoDealtCardRises) {
    autoSelect = false;
    deal("7s 4s 2d Ah");
    EXPECT_THAT(raised(), testing::IsEmpty());
}

// The change holds the raised cards in the order of their places, whatever the order they were raised in; a pass
// lowers them all and holds nothing.
TEST_F(OwnBadugiHand, TheChangeHoldsTheRaisedCardsInTheirOrder) {
    autoSelect = false;
    deal("Kc 9h 5d 2s");
    EXPECT_FALSE(own->ChangeCard(true)) << "nothing raised";
    EXPECT_EQ(change(), "- - - - ");
    own->onPress(at(3));
    world.run(0.3);
    own->onPress(at(1));
    world.run(0.3);
    EXPECT_THAT(raised(), testing::ElementsAre(1, 3));
    EXPECT_NEAR(at(1).position().z - at(1).get<CardAnimator_BD>()->old_pos.z, -0.2f, 1e-4)
        << "a raised card stands nearer";
    EXPECT_TRUE(own->ChangeCard(true));
    EXPECT_EQ(change(), "5d Kc - - ");
    own->onPress(at(0));
    world.run(0.3);
    own->onPress(at(2));
    world.run(0.3);
    EXPECT_TRUE(own->ChangeCard(true));
    EXPECT_EQ(change(), "2s 5d 9h Kc ");

    own->PassCard(true);
    EXPECT_EQ(change(), "- - - - ");
    EXPECT_THAT(raised(), testing::IsEmpty());
    world.run(0.2);
    for (int position = 0; position < 4; ++position) {
        EXPECT_FALSE(at(position).getInChildren<CardBase_PK>()->isOpacityShown()) << position;
    }
}

// Presses are ignored while a choice is made ahead, while a card moves and after the own evening change; the card
// buttons are held back by none of these.
TEST_F(OwnBadugiHand, PressesWaitWhereTheCardButtonsDoNot) {
    autoSelect = false;
    deal("Kc 9h 5d 2s");
    reserved = true;
    ASSERT_FALSE(own->grid().isReposition());
    own->onPress(at(0));
    world.run(0.3);
    EXPECT_THAT(raised(), testing::IsEmpty());
    own->OnBTN_1_Card();
    world.run(0.3);
    EXPECT_THAT(raised(), testing::ElementsAre(0));
    reserved = false;

    own->onPress(at(1));
    own->onPress(at(1));
    world.run(0.3);
    EXPECT_THAT(raised(), testing::ElementsAre(0, 1)) << "the second press came while the card moved";

    own->bEndSortNo_ = true;
    own->onPress(at(2));
    world.run(0.3);
    EXPECT_THAT(raised(), testing::ElementsAre(0, 1));
    own->OnBTN_3_Card();
    world.run(0.3);
    EXPECT_THAT(raised(), testing::ElementsAre(0, 1, 2));
}

// The change's answer throws out the one card that the new hand does not hold; a second call finds none.
TEST_F(OwnBadugiHand, TheChangesAnswerThrowsOutTheCardGivenUp) {
    deal("7s 4s 2d Ah");
    const Ref<Node> seven = own->GetCard(3);
    const auto kept = cardsOf<BD_GAMECARD>("Ah 2d 4s 9c");
    heard.clear();
    own->DeleteCard(kept);
    EXPECT_EQ(textOf(own->shownCards()), "Ah 2d 4s");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_GE(static_cast<int>(heard.at(0)), static_cast<int>(SOUND_NUMBER::CARD_SLIDE1));
    EXPECT_LE(static_cast<int>(heard.at(0)), static_cast<int>(SOUND_NUMBER::CARD_SLIDE4));
    own->DeleteCard(kept);
    EXPECT_EQ(own->GetCardCount(), 3);
    world.run(0.25);
    EXPECT_TRUE(seven->activeInHierarchy());
    world.run(0.1);
    EXPECT_FALSE(seven->activeInHierarchy()) << "back in the pool after 0.3 s";
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// A card lowered with the others while it is still rising stays lowered when its move would have ended.
TEST_F(OwnBadugiHand, APassInTheMiddleOfARaiseLeavesTheCardLowered) {
    autoSelect = false;
    deal("Kc 9h 5d 2s");
    const Vec3 rest = at(2).position();
    own->onPress(at(2));
    world.run(0.1);
    own->PassCard(true);
    world.run(0.5);
    EXPECT_THAT(raised(), testing::IsEmpty());
    EXPECT_NEAR(at(2).position().z, rest.z, 1e-3) << "back in the fan";
    EXPECT_FALSE(at(2).getInChildren<CardBase_PK>()->isOpacityShown());
    own->onPress(at(2));
    world.run(0.3);
    EXPECT_THAT(raised(), testing::ElementsAre(2)) << "and it can be raised again";
    EXPECT_NEAR(at(2).position().z, rest.z - 0.2f, 1e-3);
}

}  // namespace
}  // namespace zelk::test
