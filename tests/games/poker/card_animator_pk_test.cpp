#include "games/poker/view/card_animator_pk.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "foundation/foundation_fixture.h"
#include "foundation/resource_manager.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/particle_pk.h"
#include "games/poker/model/poker_hand_pk.h"
#include "games/poker/view/another_pk.h"
#include "games/poker/view/player_pk.h"
#include "platform/url.h"
#include "support/playing_cards.h"
#include "support/scripted_web_server.h"
#include "ui/layout.h"
#include "widgets/pools/poker_pools.h"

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

namespace zelk::test {
namespace {

// The own hand and an opponent's on the 3D table, with cards from the pool.
class SevenCardHands : public WithFoundation {
protected:
    SevenCardHands() {
        addSevenCardRecipes();
        SoundManager::Instance().played.connect(&scenes().root(), [this](SOUND_NUMBER id) { heard.push_back(id); });
        stage = ui::Layout::load(scenes().root().createChild("Stage3D"), "poker/stage");
        own = stage.node("Player_PK").add<Player_PK>();
        own->bind({.state = [this] { return state; }, .cardBack = [] { return 0; }});
        other = stage.node("Another_3").add<Another_PK>();
        own->Init();
    }

    Node& card(bool mine, const char* text) { return card(mine, cardsOf(text).front()); }
    Node& card(bool mine, PK_GAMECARD shown) {
        Node& object = mine ? InstanceManager_PK::GetInst()->PopPlayerCard_PK()
                            : InstanceManager_PK::GetInst()->PopAnotherCard_PK(0);
        CardBase_PK& paper = *object.getInChildren<CardBase_PK>();
        paper.Card_Shape_ = static_cast<CARD_SHAPE>(shown.Shape_);
        paper.Card_Number_ = shown.Number_;
        paper.ChangeTexture(ResourceManager::Instance().GetCardTexture(shown.Shape_, shown.Number_));
        object.get<CardAnimator_PK>()->Init();
        return object;
    }

    int heardOf(SOUND_NUMBER id) const { return static_cast<int>(std::ranges::count(heard, id)); }

    PK_TABLE_STATE state = PK_TABLE_STATE::BETTING_6;
    ui::Layout stage;
    Ref<Player_PK> own;
    Ref<Another_PK> other;
    std::vector<SOUND_NUMBER> heard;
};

TEST_F(SevenCardHands, OnlyAHandOfFourToSevenFoldsIntoOnePiece) {
    for (const char* text : {"2c", "3c", "4c"}) other->AddCard(card(false, text));
    other->Card_Fold(0, 3, false);
    EXPECT_EQ(other->GetCardCount(), 3);
    EXPECT_FALSE(other->pieceInUse());
    other->AddCard(card(false, "5c"));
    other->AddCard(card(false, "6c"));
    other->Card_Fold(0, 3, false);
    EXPECT_EQ(other->GetCardCount(), 0);
    ASSERT_TRUE(other->pieceInUse());
    EXPECT_EQ(other->pieceInUse()->get<CardAnimatorFold_PK>()->animator().clipName(), "PK_Another_Fold_5");
    EXPECT_EQ(other->pieceInUse()->get<CardAnimatorFold_PK>()->faceOf(4),
              ResourceManager::Instance().GetCardTexture_PK(3, 6));
    other->Card_Open(0, 3);
    EXPECT_EQ(other->pieceInUse()->get<CardAnimatorFold_PK>()->animator().clipName(), "PK_Another_Fold_5");
    other->PushUsingCardFold();
    EXPECT_FALSE(other->pieceInUse());
}

// A discarded card is out of the hand at once, and back in the pool when its motion ends.
TEST_F(SevenCardHands, DiscardedCardsLeaveTheHandAtOnce) {
    for (const char* text : {"2c", "3c", "4c", "5c"}) other->AddCard(card(false, text));
    const Ref<Node> last = other->GetEndCard();
    other->DeleteCard();
    other->DeleteCard();
    EXPECT_EQ(other->GetCardCount(), 2);
    EXPECT_FALSE(other->GetCard(2));
    EXPECT_FALSE(other->GetCard(-1));
    EXPECT_TRUE(last->activeInHierarchy());
    world.run(1);
    EXPECT_FALSE(last->activeInHierarchy()) << "parked in the pool";
    EXPECT_EQ(last->get<CardAnimator_PK>()->cardRoot().alpha(), 1) << "and whole again for its next deal";
}

// The own cards against the model's: the order does not matter, a card or a count that differs does.
TEST_F(SevenCardHands, TheOwnCardsAreComparedWithTheModels) {
    for (const char* text : {"As", "Kd", "7h"}) own->AddCard(card(true, text));
    EXPECT_TRUE(own->isCard_Equals(cardsOf("7h As Kd"), 12));
    EXPECT_FALSE(own->isCard_Equals(cardsOf("7h As Kh"), 12));
    EXPECT_FALSE(own->isCard_Equals(cardsOf("7h As"), 12));
    own->PushUsingCard();
    EXPECT_FALSE(own->isCard_Equals({}, 12)) << "an empty hand matches nothing";
}

// A mismatch goes to the web log with the game, the counts and the cards of both sides, and without the player's id.
TEST_F(SevenCardHands, AMismatchIsLoggedWithoutThePlayersId) {
    ScriptedWebServer server;
    ConstValues::WebServerIP_ = server.url();
    ConstValues::BundleVersion_ = "4.02_x";
    UserInfoManager::Instance().UserID_ = "someone";
    QvLogManager::GetInst()->LogLevel = QvLogManager::kErrors;
    for (const char* text : {"As", "Kd"}) own->AddCard(card(true, text));
    EXPECT_FALSE(own->isCard_Equals(cardsOf("As Kh 2c"), 12));
    platform.settleWeb();
    const auto calls = server.calls("/003_Log/Make_Log.php");
    ASSERT_EQ(calls.size(), 1u);
    const std::string& body = calls.front().body;
    const std::string logged = platform::percentDecode(body.substr(body.find("&LOG=") + 5));
    const std::string hand = ConstFunctions::CardString(0, 1) + " , " + ConstFunctions::CardString(1, 13) + " , ";
    EXPECT_NE(logged.find(fmt::format("GameSeq : 4.02_x, 249, GameSeq : 12, 2 - {}, 3 - ", hand)), std::string::npos)
        << logged;
    EXPECT_EQ(logged.find("someone"), std::string::npos) << logged;
}

// The own fold gathers the cards under the fold anchor first, and then one piece stands for them.
// The first four cards rise into the hand from the last to the first, and each can be pressed once it lands; three
// cards do not rise.
TEST_F(SevenCardHands, TheFirstFourRiseFromTheLastAndLandOnTheFan) {
    for (const char* text : {"As", "Kd", "7h"}) own->AddCard(card(true, text));
    own->PlayAni_Deal_Up();
    world.run(2);
    for (int position = 0; position < 3; ++position) {
        EXPECT_NE(own->GetCard(position)->parent(), &own->grid().node()) << position;
    }
    own->PushUsingCard();

    for (const char* text : {"As", "Kd", "7h", "2c"}) own->AddCard(card(true, text));
    own->PlayAni_Deal_Up();
    const auto rising = [this](int position) {
        return own->GetCard(position)->get<CardAnimator_PK>()->currentState() ==
               fmt::format("PK_Player_Up_{}", position + 1);
    };
    EXPECT_TRUE(rising(3));
    EXPECT_FALSE(rising(0));
    world.run(0.1);
    for (int position = 0; position < 4; ++position) EXPECT_TRUE(rising(position)) << position;
    world.run(2);
    for (int position = 0; position < 4; ++position) {
        const Node& landed = *own->GetCard(position);
        EXPECT_EQ(landed.parent(), &own->grid().node()) << position;
        EXPECT_TRUE(landed.get<CardAnimator_PK>()->isColliderEnabled()) << position;
    }
    EXPECT_EQ(own->grid().radius_, 4.5f) << "in the wide fan";
}

class OwnChoice : public SevenCardHands {
protected:
    // The first four cards on the fan, as they stand once they have risen.
    OwnChoice() {
        state = PK_TABLE_STATE::WAIT_CHOOSE_CARD;
        for (const char* text : {"As", "Kd", "7h", "2c"}) own->AddCard(card(true, text));
        own->UIGrid_PK_CardAttach();
        world.run(1);
        heard.clear();
    }

    Node& at(int position) const { return *own->GetCard(position); }
    static bool pressable(const Node& card) { return card.get<CardAnimator_PK>()->isColliderEnabled(); }
};

// The first card pressed is the discard and the second the card to show: each stays raised and cannot be pressed again.
// A release lays the fan out again only once both are chosen; a press after that only raises the card.
TEST_F(OwnChoice, TheFirstPressIsTheDiscardAndTheSecondTheCardToShow) {
    own->onPress(at(1));
    EXPECT_EQ(own->DrawCard_Index_, 1);
    EXPECT_EQ(own->ShowCard_Index_, -1);
    EXPECT_FALSE(pressable(at(1)));
    own->onRelease(at(1));
    world.run(0.3);
    EXPECT_FLOAT_EQ(at(1).position().z, -0.5f);
    EXPECT_EQ(heardOf(SOUND_NUMBER::PK_CARD_SWITCH), 1) << "a release after one pick lays nothing out";

    own->onPress(at(3));
    EXPECT_EQ(own->DrawCard_Index_, 1);
    EXPECT_EQ(own->ShowCard_Index_, 3);
    EXPECT_TRUE(own->isOpenDrawCard());
    world.run(0.3);
    EXPECT_FLOAT_EQ(at(3).position().z, -0.5f);
    EXPECT_FALSE(pressable(at(3)));
    own->onRelease(at(3));
    EXPECT_EQ(heardOf(SOUND_NUMBER::PK_CARD_SWITCH), 3) << "both picked, the release lays the fan out";
    EXPECT_EQ(own->grid().radius_, 2) << "in the compact fan";
    world.run(1);

    at(0).setRotation(engine::fromEuler({0, 0, 8}));
    own->onPress(at(0));
    EXPECT_EQ(own->DrawCard_Index_, 1) << "the choices are sent once";
    EXPECT_EQ(own->ShowCard_Index_, 3);
    EXPECT_EQ(at(0).rotation(), engine::Quat(1, 0, 0, 0));
    world.run(0.15);
    EXPECT_NEAR(at(0).position().y, 0.2f, 1e-4);
    EXPECT_NEAR(at(0).position().z, -0.2f, 1e-4);
    EXPECT_TRUE(pressable(at(0)));
}

// When the time runs out the server chooses both cards: a press after its answers only raises a card.
TEST_F(OwnChoice, TheServersChoicesOnTimeOutAreMade) {
    own->DeleteCard(cardsOf("Kd").front());
    EXPECT_EQ(own->DrawCard_Index_, 1);
    own->SetHide_Card(cardsOf("2c").front());
    EXPECT_EQ(own->ShowCard_Index_, 2);
    world.run(1);
    own->onPress(at(2));
    EXPECT_TRUE(pressable(at(2))) << "raised, not picked";
    EXPECT_EQ(own->DrawCard_Index_, 1);
    EXPECT_EQ(own->ShowCard_Index_, 2);
}

// In the last card's round a press does nothing and is not heard.
TEST_F(OwnChoice, PressesAreRefusedAroundTheLastCard) {
    const Vec3 before = at(0).position();
    for (const PK_TABLE_STATE refused : {PK_TABLE_STATE::DRAW_CARD_7, PK_TABLE_STATE::BETTING_7}) {
        state = refused;
        own->onPress(at(0));
        world.run(0.2);
        EXPECT_EQ(at(0).position(), before);
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(own->DrawCard_Index_, -1);
}

// The server's answers: the discard flies out spinning and goes back to the pool, the three left close up in the wide
// fan; the card to show stays bright and pressable, the other two are dimmed and go to the end of the compact fan.
TEST_F(OwnChoice, TheAnswersThrowOutTheDiscardAndDimTheHiddenCards) {
    const Ref<Node> thrown = own->GetCard(3);
    own->DeleteCard(cardsOf("2c").front());
    EXPECT_EQ(own->GetCardCount(), 3);
    EXPECT_EQ(heardOf(SOUND_NUMBER::PAPER_FOLD), 1);
    EXPECT_EQ(own->grid().radius_, 4.5f);
    world.run(0.45);
    EXPECT_TRUE(thrown->activeInHierarchy());
    EXPECT_NEAR(thrown->position().x, -5, 0.5f);
    world.run(0.1);
    EXPECT_FALSE(thrown->activeInHierarchy()) << "back in the pool";
    own->DeleteCard(cardsOf("2c").front());
    EXPECT_EQ(own->GetCardCount(), 3) << "a card the hand does not show changes nothing";

    own->SetHide_Card(cardsOf("Kd").front());
    EXPECT_EQ(own->grid().radius_, 2);
    for (int position = 0; position < 3; ++position) {
        const Node& held = at(position);
        const bool shown = position == 1;
        EXPECT_EQ(held.get<CardAnimator_PK>()->bSorting_, shown) << position;
        EXPECT_EQ(pressable(held), shown) << position;
        EXPECT_EQ(held.getInChildren<CardBase_PK>()->isOpacityShown(), !shown) << position;
    }
    own->ColliderEnable(true);
    for (const int hidden : {0, 2}) {
        EXPECT_FALSE(pressable(at(hidden)));
        EXPECT_FALSE(at(hidden).get<CardAnimator_PK>()->isDragEnabled());
    }
}

TEST_F(SevenCardHands, TheOwnHandFoldsAfterItsCardsGather) {
    for (const char* text : {"As", "Kd", "7h", "7c", "Ks"}) own->AddCard(card(true, text));
    own->UIGrid_PK_CardAttach();
    world.run(1);
    own->CardFold(false);
    EXPECT_EQ(own->GetCardCount(), 5);
    EXPECT_FALSE(own->pieceFolded());
    world.run(0.4);
    EXPECT_EQ(own->GetCardCount(), 0);
    ASSERT_TRUE(own->pieceFolded());
    const CardAnimatorFold_PK& piece = *own->pieceFolded()->get<CardAnimatorFold_PK>();
    EXPECT_EQ(piece.animator().clipName(), "PK_Another_Fold_5");
    EXPECT_LT(piece.animator().normalizedTime(), 1) << "the fold plays";
    own->PushUsingCardFold();

    for (const char* text : {"As", "Kd", "7h", "7c"}) own->AddCard(card(true, text));
    own->UIGrid_PK_CardAttach();
    own->CardFold(true);
    ASSERT_TRUE(own->pieceFolded()) << "a synchronised fold lies there at once";
    EXPECT_EQ(own->pieceFolded()->get<CardAnimatorFold_PK>()->animator().normalizedTime(), 1);
}

class SqueezedCard : public SevenCardHands {
protected:
    // Six cards on the fan and the seventh dealt face down, which rises to be squeezed.
    Ref<Node> dealLast() {
        for (const char* text : {"As", "Kd", "7h", "7c", "Ks", "2d"}) own->AddCard(card(true, text));
        own->UIGrid_PK_CardAttach();
        state = PK_TABLE_STATE::DRAW_CARD_7;
        Node& last = card(true, "9h");
        own->AddCard(last);
        last.get<CardAnimator_PK>()->PlayAni(
            GetCardAniPos_PK(2, 7, 7), 2, 7, [this](Node& dealt) { own->OnAnimatorCallBack(dealt); }, 1, false, false);
        world.run(1.3);
        EXPECT_EQ(last.layer(), toInt(GAME_LAYER::SQUEEZECARD));
        EXPECT_FALSE(own->isLastCardOpen());
        // It rises when the fan has settled, and is ready to be peeled from then on.
        for (int frame = 0; frame < 180 && heardOf(SOUND_NUMBER::PK_HAND_GOOD_LUCK) == 0; ++frame) world.step();
        EXPECT_EQ(heardOf(SOUND_NUMBER::PK_HAND_GOOD_LUCK), 1);
        EXPECT_TRUE(last.getInChildren<CardBase_PK>()->isBack2Shown());
        return last;
    }
};

TEST_F(SqueezedCard, WithoutAFingerItOpensAfterThreeSeconds) {
    const Ref<Node> last = dealLast();
    world.run(2.8);
    EXPECT_FALSE(own->isLastCardOpen());
    world.run(0.4);
    EXPECT_TRUE(own->isLastCardOpen());
    world.run(1.5);
    EXPECT_EQ(heardOf(SOUND_NUMBER::CARD_TURN), 1);
    EXPECT_EQ(last->layer(), toInt(GAME_LAYER::GAME_MAIN));
    EXPECT_FALSE(last->getInChildren<CardBase_PK>()->isBack2Shown());
    EXPECT_FALSE(last->get<CardAnimator_PK>()->isColliderEnabled());
}

TEST_F(SqueezedCard, TheResultOpensItAtTheNextFrame) {
    dealLast();
    state = PK_TABLE_STATE::RESULT;
    world.step();
    world.step();
    EXPECT_TRUE(own->isLastCardOpen());
    world.run(4);
    EXPECT_EQ(heardOf(SOUND_NUMBER::CARD_TURN), 1) << "opened once";
}

// At the showdown the cards of the rank fly up, in the order of the hand's used cards, playing the rank's clip; a
// strong hand bursts, and a royal flush plays the straight flush's clip.
TEST_F(SevenCardHands, TheShowdownOpensTheCardsOfTheRank) {
    struct Case {
        const char* cards;
        int opened;
        bool burst;
        std::string_view clip;
    };
    for (const Case& showdown : {Case{"Ks Kd Kh 7c 7h 2s 3d", 5, true, "06_PK_Player_FullHouse"},
                                 Case{"Ks Kd 7h 7c 9h 2s 3d", 4, false, "02_PK_Player_TwoPair"},
                                 Case{"Ks Kd Kh 9c 7h 2s 3d", 3, true, "03_PK_Player_3Card"},
                                 Case{"Ks Qd 9h 7c 5h 3s 2d", 1, false, "00_PK_Player_NoPair"},
                                 Case{"As Ks Qs Js Ts 2d 3c", 5, true, "08_PK_Player_StraightFlush"}}) {
        own->PushUsingCard();
        own->PushUsingCardOpen();
        for (const PK_GAMECARD& shown : cardsOf(showdown.cards)) {
            own->AddCard(card(true, shown));
        }
        own->UIGrid_PK_CardAttach();
        const auto hand = handOf(cardsOf(showdown.cards));
        ASSERT_TRUE(hand);
        own->CardOpen(*hand);
        world.run(0.45);
        ASSERT_TRUE(own->pieceOpened()) << showdown.cards;
        const CardAnimatorPlayerOpen_PK& piece = *own->pieceOpened()->get<CardAnimatorPlayerOpen_PK>();
        EXPECT_EQ(piece.animator().clipName(), showdown.clip) << showdown.cards;
        const PK_GAMECARD first = hand->card_use_list().front();
        EXPECT_EQ(piece.faceOf(0), ResourceManager::Instance().GetCardTexture(first.Shape_, first.Number_));
        EXPECT_EQ(own->burst().isPlaying(), showdown.burst) << showdown.cards;
        world.run(0.4);
        EXPECT_EQ(own->GetCardCount(), 0) << "the pieces stand for the hand";
        EXPECT_FALSE(own->burst().isPlaying());
        for (int slot = 0; slot < CardAnimatorPlayerOpen_PK::kSlots; ++slot) {
            EXPECT_EQ(piece.faceOf(slot) && piece.node().find(fmt::format("Slot_{}/Card", slot))->activeSelf(),
                      slot < showdown.opened)
                << showdown.cards << " " << slot;
        }
    }
}

}  // namespace
}  // namespace zelk::test
