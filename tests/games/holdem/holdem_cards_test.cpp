#include "games/holdem/view/holdem_cards.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/gfx/screen.h"
#include "foundation/const_values.h"
#include "foundation/foundation_fixture.h"
#include "foundation/sounds/sound_manager.h"
#include "games/holdem/view/bend_card_hd.h"
#include "games/holdem/view/community_card_hd.h"
#include "games/holdem/view/player_hd.h"
#include "support/playing_cards.h"
#include "ui/layout.h"
#include "widgets/grids/fan_grids.h"
#include "widgets/pools/poker_pools.h"

namespace zelk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The own hand, the squeeze and the board on the Hold'em stage, with cards from the pool.
class HoldemCards : public WithFoundation {
protected:
    HoldemCards() {
        addHoldemRecipes();
        SoundManager::Instance().played.connect(&scenes().root(), [this](SOUND_NUMBER id) { heard.push_back(id); });
        stage = ui::Layout::load(scenes().root().createChild("Stage3D"), "holdem/stage");
        hand = stage.node("Player_HD").add<Player_HD>();
        hand->bind({.seated = [] { return true; },
                    .state = [this] { return state; },
                    .ownCards = [this] { return cards; },
                    .cardBack = [] { return Texture{}; },
                    .refreshHandNameLater = [this] { ++handNames; },
                    .putFoldedCardsOnSeat = [this] { ++foldedOnSeat; }},
                   stage.node("OpenCardBend_HD").add<OpenCardBend_HD>());
        board = stage.node("CommunityCard_HD").add<CommunityCard_HD>();
        hand->Init();
        board->Init();
    }

    CardAnimator_Player_HD& viewOf(const Ref<Node>& card) { return *card->get<CardAnimator_Player_HD>(); }

    // Both own cards dealt as the table deals them, and arrived.
    void dealHand(const std::string& text) {
        cards = cardsOf(text);
        for (const HD_GAMECARD card : cards) {
            Node& made = InstanceManager_HD::GetInst()->PopPlayerCard_HD();
            CardAnimator_Player_HD& view = *made.get<CardAnimator_Player_HD>();
            view.Init();
            view.ChangeTexture(0, card.Shape_, card.Number_);
            hand->AddCard(made);
            view.PlayAni_Deal(
                Player_HD::kDealRoot, [this](Node& arrived) { hand->OnAnimatorCallBack(arrived); }, 1, false);
        }
        world.run(0.52);
    }

    bool overlayShown() const { return hand->overlay().node().activeSelf(); }

    ui::Layout stage;
    Ref<Player_HD> hand;
    Ref<CommunityCard_HD> board;
    HD_TABLE_STATE state = HD_TABLE_STATE::PRE_FLOP;
    std::vector<HD_GAMECARD> cards;
    std::vector<SOUND_NUMBER> heard;
    int handNames = 0;
    int foldedOnSeat = 0;
};

// The deal calls back 0.35 s before its clip's end, the clip still current; at its end, 0.1 s after the start.
TEST_F(HoldemCards, TheDealHandsItsCardOverBeforeTheClipEnds) {
    for (const bool isEnd : {false, true}) {
        Node& made = InstanceManager_HD::GetInst()->PopPlayerCard_HD();
        CardAnimator_Player_HD& view = *made.get<CardAnimator_Player_HD>();
        view.Init();
        const double start = world.clock().now();
        double calledAt = -1;
        std::string stateThen;
        heard.clear();
        view.PlayAni_Deal(
            Vec3(0),
            [&](Node&) {
                calledAt = world.clock().now();
                stateThen = view.currentState();
            },
            1, isEnd);
        const double length = view.animator().lengthOf(CardAnimator_Player_HD::kDeal);
        world.run(1.5);
        EXPECT_NEAR(calledAt - start, isEnd ? 0.1 : 0.1 + length - 0.35, 0.02) << isEnd;
        EXPECT_EQ(stateThen, CardAnimator_Player_HD::kDeal);
        EXPECT_FALSE(view.isAnimatorEnabled());
        EXPECT_EQ(heard, isEnd ? std::vector<SOUND_NUMBER>{} : std::vector{SOUND_NUMBER::PK_CARD_ONEMORE});
        InstanceManager_HD::GetInst()->PushPlayerCard_HD(made);
    }
}

// A face slot outside the view, or a card without a face, changes nothing; a returned view covers its back again.
TEST_F(HoldemCards, AViewIgnoresFacesItHasNoSlotForAndResetsInThePool) {
    Node& made = InstanceManager_HD::GetInst()->PopPlayerCard_HD();
    CardAnimator_Player_HD& view = *made.get<CardAnimator_Player_HD>();
    view.ChangeTexture(0, 0, 1);
    const Texture ace = view.GetTexture(0);
    EXPECT_TRUE(ace);
    view.ChangeTexture(2, 1, 5);
    view.ChangeTexture(-1, 1, 5);
    view.ChangeTexture(0, 0, 0);
    EXPECT_EQ(view.GetTexture(0), ace);
    EXPECT_FALSE(view.GetTexture(1));
    view.Back_Hidden_SetActive(false);
    InstanceManager_HD::GetInst()->PushPlayerCard_HD(made);
    EXPECT_TRUE(view.isBackHiddenShown());
}

// Once both own cards are there, the back cover goes 0.5 s later and the squeeze comes 0.2 s after that.
TEST_F(HoldemCards, TheSqueezeComesSevenTenthsOfASecondAfterTheSecondCard) {
    dealHand("Ks 9d");
    ASSERT_EQ(hand->GetCardCount(), 2);
    EXPECT_EQ(hand->GetCard(0)->parent(), &hand->grid().node());
    world.run(0.45);
    EXPECT_TRUE(viewOf(hand->GetCard(0)).isBackHiddenShown());
    EXPECT_FALSE(overlayShown());
    world.run(0.1);
    EXPECT_FALSE(viewOf(hand->GetCard(0)).isBackHiddenShown());
    world.run(0.2);
    EXPECT_TRUE(overlayShown());
    EXPECT_THAT(heard, Contains(SOUND_NUMBER::HOLDEM_CARD_OPEN));
    EXPECT_EQ(hand->overlay().GetTexture(1), viewOf(hand->GetCard(1)).GetTexture(0));
}

// A turn that comes first reveals the hand at once, and the squeeze never shows.
TEST_F(HoldemCards, ATurnBeforeTheSqueezeRevealsTheHandWithoutIt) {
    dealHand("Ks 9d");
    hand->OnDragEnd();
    EXPECT_TRUE(hand->isOpen());
    ASSERT_EQ(hand->GetCardCount(), 1);
    EXPECT_EQ(viewOf(hand->GetCard(0)).currentState(), CardAnimator_Player_HD::kReveal);
    world.run(2);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(handNames, 1);
    // The grid was still gliding the cards in: the revealed hand stands where it is put all the same.
    EXPECT_EQ(hand->GetCard(0)->position(), Player_HD::BasePos_);
}

// The grip reveals the hand once pushed up by (1.5 + 1.7) / 0.007 pixels; pulled down it never passes its start.
TEST_F(HoldemCards, PushingTheGripAbout457PixelsRevealsTheHand) {
    dealHand("Ks 9d");
    world.run(1);
    ASSERT_TRUE(overlayShown());
    DragObject_HD& grip = hand->overlay().drag();
    grip.OnDrag({0, -100});
    EXPECT_FLOAT_EQ(grip.progress(), 0);
    grip.OnDrag({0, 450});
    EXPECT_FALSE(hand->isOpen());
    EXPECT_TRUE(overlayShown());
    grip.OnDrag({0, 8});
    EXPECT_TRUE(hand->isOpen());
    EXPECT_FALSE(overlayShown());
}

// While the squeeze holds the hand up, the two cards lying in the grid are out of sight; whatever ends the squeeze
// brings the hand back, and a hand folded out of sight stays so when the squeeze is put away again later.
TEST_F(HoldemCards, TheSqueezeTakesTheLaidCardsOutOfSightUntilItEnds) {
    dealHand("Ks 9d");
    world.run(1);
    ASSERT_TRUE(overlayShown());
    for (int card = 0; card < 2; ++card) EXPECT_FALSE(hand->GetCard(card)->activeSelf()) << card;
    hand->overlay().drag().OnDrag({0, 460});
    ASSERT_EQ(hand->GetCardCount(), 1);
    EXPECT_TRUE(hand->GetCard(0)->activeSelf());

    hand->PushUsingCard();
    dealHand("Ks 9d");
    world.run(1);
    ASSERT_TRUE(overlayShown());
    hand->Card_Fold();
    ASSERT_EQ(hand->GetCardCount(), 1);
    EXPECT_TRUE(hand->GetCard(0)->activeSelf()) << "the fold is played out of sight";
    world.run(1.6);
    hand->OpenHandAni_Hide();
    EXPECT_FALSE(hand->GetCard(0)->activeSelf());
    EXPECT_EQ(foldedOnSeat, 1);
}

// The good-hand flourish is for ace with a face card, or a pair other than aces, and only before the flop.
TEST_F(HoldemCards, TheRevealPlaysTheGoodHandClipForTheRightStartingHands) {
    struct Case {
        const char* cards;
        HD_TABLE_STATE state;
        bool allIn;
        std::string_view clip;
    };
    using enum HD_TABLE_STATE;
    for (const Case& c : {Case{"As Kd", PRE_FLOP, false, CardAnimator_Player_HD::kGoodReveal},
                          Case{"Qh Ac", PRE_FLOP, false, CardAnimator_Player_HD::kGoodReveal},
                          Case{"7h 7c", PRE_FLOP, false, CardAnimator_Player_HD::kGoodReveal},
                          Case{"As Ad", PRE_FLOP, false, CardAnimator_Player_HD::kReveal},
                          Case{"As Td", PRE_FLOP, false, CardAnimator_Player_HD::kReveal},
                          Case{"As Kd", FLOP, false, CardAnimator_Player_HD::kReveal},
                          Case{"As Kd", PRE_FLOP, true, CardAnimator_Player_HD::kReveal}}) {
        hand->PushUsingCard();
        state = c.state;
        dealHand(c.cards);
        heard.clear();
        hand->PlayAni_Deal_Open(c.allIn, HD_SHOW_CARD_OPTION::MUCK);
        ASSERT_EQ(hand->GetCardCount(), 1) << c.cards;
        EXPECT_EQ(viewOf(hand->GetCard(0)).currentState(), c.clip) << c.cards;
        EXPECT_EQ(c.clip == CardAnimator_Player_HD::kGoodReveal,
                  std::ranges::count(heard, SOUND_NUMBER::HOLDEM_USER_GOOD) == 1)
            << c.cards;
    }
}

// A shown second card reveals an unrevealed hand and lifts that card half a second later; don't-show lifts none.
TEST_F(HoldemCards, AShowChoiceRevealsTheHandAndLiftsWhatIsShown) {
    for (const auto option : {HD_SHOW_CARD_OPTION::SHOW_SECOND, HD_SHOW_CARD_OPTION::DONT_SHOW}) {
        hand->PushUsingCard();
        dealHand("Ks 9d");
        hand->PlayAni_Deal_Open(false, option);
        CardAnimator_Player_HD& shown = viewOf(hand->GetCard(0));
        EXPECT_EQ(shown.GetTexture(1), holdemFace(1, 9));
        world.run(0.45);
        EXPECT_EQ(shown.currentState(), CardAnimator_Player_HD::kReveal);
        world.run(0.1);
        EXPECT_EQ(shown.currentState(), option == HD_SHOW_CARD_OPTION::SHOW_SECOND ? CardAnimator_Player_HD::kShowSecond
                                                                                   : CardAnimator_Player_HD::kReveal);
    }
}

// A fold of an unrevealed hand merges the cards first; 1.5 s later the hand leaves the table for the seat.
TEST_F(HoldemCards, AFoldMergesTheHandAndHandsItToTheSeat) {
    dealHand("Ks 9d");
    hand->Card_Fold();
    ASSERT_EQ(hand->GetCardCount(), 1);
    CardAnimator_Player_HD& folded = viewOf(hand->GetCard(0));
    EXPECT_EQ(folded.currentState(), CardAnimator_Player_HD::kFold);
    EXPECT_THAT(heard, Contains(SOUND_NUMBER::PK_CARD_SWITCH));
    world.run(1.45);
    EXPECT_TRUE(folded.node().activeSelf());
    EXPECT_EQ(foldedOnSeat, 0);
    world.run(0.1);
    EXPECT_FALSE(folded.node().activeSelf());
    EXPECT_EQ(foldedOnSeat, 1);
}

// A synchronised hand is laid at once; a folded one leaves for the seat 0.4 s later.
TEST_F(HoldemCards, ASynchronisedHandIsLaidAtOnce) {
    const std::vector<HD_GAMECARD> held = cardsOf("Ah 2c");
    hand->PutCard_Fold(held);
    ASSERT_EQ(hand->GetCardCount(), 1);
    EXPECT_TRUE(hand->isOpen());
    CardAnimator_Player_HD& laid = viewOf(hand->GetCard(0));
    EXPECT_EQ(laid.GetTexture(1), holdemFace(3, 2));
    EXPECT_THAT(hand->overlay().cards(), ElementsAre(held[0], held[1]));
    EXPECT_THAT(heard, Not(Contains(SOUND_NUMBER::PK_CARD_SWITCH)));
    world.run(0.45);
    EXPECT_FALSE(laid.node().activeSelf());
    EXPECT_EQ(foldedOnSeat, 1);
}

// The flop is one object from the pool, with one sound; a second make keeps it, and only clearing returns it.
TEST_F(HoldemCards, TheBoardIsOneObjectForTheHand) {
    const std::vector<HD_GAMECARD> flop = cardsOf("2s 3d 4h");
    board->CommunityCardMake_HD(ConstValues::CARD_HIDE_POS_);
    CardAnimator_Community_HD* made = board->board();
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->isNumberShown(0));
    for (int slot = 0; slot < 3; ++slot) {
        board->AddCard(flop[slot]);
        board->ChangeTexture(slot, flop[slot]);
    }
    board->PlayAni_Flop(1, false);
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::HOLDEM_USER_CARD01), 1);
    EXPECT_EQ(made->node().position(), CommunityCard_HD::RootPos_);
    board->CommunityCardMake_HD(ConstValues::CARD_HIDE_POS_);
    EXPECT_EQ(board->board(), made);
    board->Init();
    EXPECT_FALSE(board->board());
    EXPECT_EQ(board->GetCardCount(), 0);
    // Init forgot it without returning it: the pool's one board is still out.
    EXPECT_TRUE(made->node().activeSelf());
}

// A synchronised board of three shows only the flop's end.
TEST_F(HoldemCards, ASynchronisedFlopShowsOnlyItsEnd) {
    board->CommunityCardMake_HD(ConstValues::CARD_HIDE_POS_);
    board->PlayAni_Flop(1, true);
    CardAnimator_Community_HD& made = *board->board();
    world.run(0.1);
    EXPECT_EQ(made.currentState(), CardAnimator_Community_HD::kFlop);
    EXPECT_TRUE(made.isNumberShown(2));
    EXPECT_FALSE(made.node().find("Slot_3")->activeSelf());
    EXPECT_TRUE(heard.empty());
    board->PushUsingCard();
    EXPECT_FALSE(made.node().activeSelf());
}

// The bendable card: bending up to 150 degrees, then the bend line slides until the card opens.
class HoldemBendCard : public WithFoundation {
protected:
    BendCard_HD& card = scenes().root().createChild("Bend").add<BendCard_HD>();
    float share = engine::screen().pixels().y * BendCard_HD::kScreenShare;

    void push(float pixels) {
        card.Cache_Touch_.y = card.Before_Touch_.y + pixels;
        card.ControlCard();
    }
};

TEST_F(HoldemBendCard, PushingBendsThenSlidesThenOpens) {
    push(share * 150 / 700);
    EXPECT_NEAR(card.Current_Angle_, 150, 0.01);
    EXPECT_FALSE(card.bIsOpen_);
    push(share * 0.01f);
    EXPECT_FALSE(card.bIsOpen_);
    push(share * 1.25f);
    EXPECT_FLOAT_EQ(card.Current_GizPosX_, -0.2f);
    EXPECT_TRUE(card.bIsOpen_);
    EXPECT_TRUE(card.isNumberShown());
}

TEST_F(HoldemBendCard, ALargeStepIsClampedAndDoesNotOpen) {
    push(share);
    EXPECT_FLOAT_EQ(card.Current_Angle_, 150);
    EXPECT_FLOAT_EQ(card.Current_GizPosX_, 0.4f);
    EXPECT_FALSE(card.bIsOpen_);
    EXPECT_EQ(card.Position_[0], 15000);
    // Pulling back straightens the bend line first, then the bend.
    push(-share * 150 / 700);
    EXPECT_NEAR(card.Current_Angle_, 0, 0.01);
}

TEST_F(HoldemBendCard, AGivenSqueezeIsClamped) {
    card.CardSqueeze({20000, 55, 9000}, {0, 0, 0});
    EXPECT_FLOAT_EQ(card.Current_Angle_, 150);
    EXPECT_FLOAT_EQ(card.Current_GizPosX_, 0.4f);
    EXPECT_FLOAT_EQ(card.Current_GizRotY_, 90);
}

}  // namespace
}  // namespace zelk::test
