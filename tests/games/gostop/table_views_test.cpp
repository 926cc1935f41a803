// The table's card views: the floor's places, the own hand's touches and hints, the captured piles and their scores.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/scenes.h"
#include "engine/gfx/particles.h"
#include "engine/input/collider.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/character_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/mission_views_gs.h"
#include "games/gostop/view/open_timer_gs.h"
#include "games/gostop/view/panel_bak_state_gs.h"
#include "games/gostop/view/panel_pee_count_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "games/gostop/view/popups_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "lobby/model/room_info_manager.h"
#include "support/expected_errors.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk::test {
namespace {

// Tolerance for positions compared in scene units. It is a hundredth of the smallest step tested
// with it, the 0.01 by which each stacked card rises, so a card one slot off still fails. Checks
// in canvas units use wider tolerances of their own.
constexpr float kNear = 1e-4f;

// Card identifiers by month and place, as the set numbers them.
constexpr uint8_t card(int month, int place) {
    // Four identifiers per month, counted from 1: card(1, 0) is 1, card(3, 1) is 2 * 4 + 1 + 1 =
    // 10 and card(12, 3) is 48. The place must stay within 0 to 3, since a 4 would give the next
    // month's first card. The bare 49 and 50 used further down lie past the twelfth month and
    // belong to none.
    return static_cast<uint8_t>((month - 1) * 4 + place + 1);
}

// Each test gets a whole table built under the scene root, with a filled deck and the own hand's
// two outlets replaced by recorders. What the hand would send or ask therefore ends up in the
// vectors below, where a test can count it. The popups keep their own sender, so a test of their
// answers has to replace that one itself.
class GoStopViews : public WithFoundation {
protected:
    // The scene sets itself up on its first frame; the test then enters its own room.
    GoStopViews() {
        world.run(engine::kFrameSeconds);
        // The room's type must equal the MinMaxType_ of the entry on the next line, as that number
        // is what the two have in common. Changing one of the two 2s alone would enter a room
        // other than the one added here.
        RoomInfoManager::Instance().AddRoomInfo_GS({.Type_ = 2, .MinEnter_ = 1'000, .MaxEnter_ = 300'000, .Jum_ = 10});
        table.enter(TableEntry{{.MinMaxType_ = 2}});
        table.InitTable();
        // Every card view in these tests is popped from the deck, so without this call make()
        // would have nothing to hand out. A test that empties the floor or starts another game has
        // to create the deck again for the same reason.
        floor.Create_Deck();
        // The span is valid for the length of the call, so the cards are copied out of it before
        // they are kept. presentCards also leaves out the empty places: a shake passes an array of
        // four, and the tests find three cards recorded for a month held three times.
        hand.table.send = [this](GOSTOP_DRAW_TYPE type, std::span<const FLOWER_CARD> cards) {
            sent.push_back({type, presentCards(cards)});
        };
        hand.table.askShake = [this](const FLOWER_CARD&, const std::array<FLOWER_CARD, 4>& cards, uint8_t) {
            shakesAsked.push_back(presentCards(cards));
        };
    }

    // The deck gives out a view for the identifier asked for and does not refuse one asked for
    // twice, which the tests use to deal a card again. It does run out: once as many cards as it
    // holds have been popped, the result is empty, so a test that makes many cards must count
    // them.
    Ref<Node> make(uint8_t identifier) { return floor.PopCard_Deck(flowerCard(identifier)); }

    // The table synchronised with the own seat 1 and the other player at seat 0.
    void sit(GOSTOP_TABLE_STATUS status, GOSTOP_SEAT_STATUS ownState = GOSTOP_SEAT_STATUS::WAIT) {
        // The entries of SeatInfo_ are not in seat order: entry 0 describes seat 1, the own one,
        // and entry 1 describes seat 0. The seat is read from SeatIndex_, so keep the two apart
        // when adding fields. The state passed in goes to the own seat, while the other one waits.
        SC_GOSTOP_SYNC sync{.TableStatus_ = status, .MyIndex_ = 1};
        sync.SeatInfo_[0] = {.SeatIndex_ = 1, .SeatState_ = ownState, .CurChip_ = 50'000};
        sync.SeatInfo_[0].UserName_ = "me";
        sync.SeatInfo_[1] = {.SeatIndex_ = 0, .SeatState_ = GOSTOP_SEAT_STATUS::WAIT, .CurChip_ = 50'000};
        sync.SeatInfo_[1].UserName_ = "other";
        table.Receive_SyncTable(sync);
    }

    // Each card first gets a place to itself, in the order given, and the join afterwards moves
    // cards of one month together. The order of the list thus decides which place a month ends up
    // in, which some tests rely on.
    void toFloor(const std::vector<uint8_t>& identifiers) {
        for (const uint8_t identifier : identifiers) floor.Add_FirstCard(make(identifier));
        floor.JoinTableCard();
    }

    // Three steps in this order: the cards enter the hand, the hand is laid out, and then its
    // colliders are switched on with ten seconds left. Those seconds matter, because a hand with
    // none left does not ask to shake. A test that adds a card later has to switch the colliders
    // on again, as the new card came after this call.
    void toHand(const std::vector<uint8_t>& identifiers) {
        for (const uint8_t identifier : identifiers) own.Add_HandCard(make(identifier), 0);
        own.Reposition_HandCard();
        own.Collider_HandCard(true, 10);
    }

    // As a tap reaches a card: only one that takes touches now.
    void touch(uint8_t identifier) {
        // A card is touched when it has the identifier, has a click handler and its collider is
        // enabled, so a locked hand swallows the touch as it would in play. With no such card the
        // call does nothing and reports nothing.
        for (const Ref<Node>& obj : own.Get_HandCardList()) {
            const Ref<Card_3D_GS> view = Card_3D_GS::of(*obj);
            if (view->Identifier() != identifier || !view->onClick || !obj->get<BoxCollider>()->enabled()) continue;
            // The handler is copied before it is called, because playing a card may change the
            // view it belongs to, and a function object must not be replaced while it runs. The
            // return after the call matters as well: the loop must not go on through a hand list
            // that the click may have altered.
            const auto click = view->onClick;
            click(*obj);
            return;
        }
    }

    // One play as the hand or a popup handed it on: its type and the cards that were really in it.
    struct Sent {
        GOSTOP_DRAW_TYPE type;
        FlowerCards cards;
    };

    // Members are initialised in the order of their declaration, before the constructor's body
    // runs. The table must therefore stay first, since each reference below is bound through the
    // one above it, down to the hand that the body fits with its recorders.
    InGameManager_GS& table = scenes().root().createChild().add<InGameManager_GS>();
    TableView_GS& view = *table.view();
    TableCard_GS& floor = *view.TableCard_GS_;
    PlayerCard_GS& own = *view.PlayerCard_GS_;
    HandCard_GS& hand = *own.HandCard_GS_;
    std::vector<Sent> sent;
    std::vector<FlowerCards> shakesAsked;
};

// Time 0 puts a card in its place at once, so positions can be read without running the world.
// With the steps checked below, the third card lies at x 0.14 and y 0.02 from the place's own
// origin.
TEST_F(GoStopViews, AFloorPlaceStacksItsMonthAndTakesACardDealtAgainInTheOldOnesPlace) {
    TableCardPosition_GS& place = *floor.TableCardPosition_GS_[0];
    for (const uint8_t identifier : {card(3, 0), card(3, 1), card(3, 2)}) place.AddCard(make(identifier), 0);
    ASSERT_EQ(place.Count(), 3);
    for (int index = 0; index < 3; ++index) {
        const Vec3 at = place.Get_CardList()[index]->position();
        EXPECT_NEAR(at.x, 0.07f * index, kNear);
        EXPECT_NEAR(at.y, 0.01f * index, kNear);
    }
    EXPECT_EQ(place.Get_FlowerCardNumber(), FLOWER_CARD_NUMBER::BUTKKOT);

    // Holding a Ref to the old view keeps it readable after the stack has let it go, which the
    // check of its active state needs. The card made next has the same identifier 10, and that
    // identity is what makes the place swap the views instead of stacking a fourth.
    const Ref<Node> old = place.Get_CardList()[1];
    const Vec3 oldPlace = old->position();
    const Ref<Node> again = make(card(3, 1));
    place.AddCard(again, 0);
    EXPECT_EQ(place.Count(), 3);
    EXPECT_NEAR(glm::distance(again->position(), oldPlace), 0, kNear);
    EXPECT_EQ(std::ranges::count(place.Get_CardList(), old), 0);
    EXPECT_FALSE(old->activeSelf()) << "a card shown in no stack goes back to the pool";

    // Three inputs that the stack does not hold, each with its own answer: an empty Ref is
    // refused, a view from elsewhere is accepted, and a card of another month pops as nothing. The
    // count afterwards shows that none of them disturbed the three cards lying there.
    EXPECT_FALSE(place.Remove({}));
    EXPECT_TRUE(place.Remove(make(card(5, 0)))) << "a card view that is not stacked is still removed";
    EXPECT_FALSE(place.PopCard(flowerCard(card(9, 0))));
    EXPECT_EQ(place.Count(), 3);
}

// A card taken back into the pool while it flies lands nowhere: no cue, no reaction below, no boom.
TEST_F(GoStopViews, ACardReturnedToThePoolInFlightNeverLands) {
    // The first pass is the control: it proves that the landing cue is heard at all, without which
    // the silence of the second pass would mean nothing. Each pass takes its own place and month,
    // place 0 with month 3 and then place 1 with month 4, so that nothing left by the first can
    // sound in the second.
    for (const bool returned : {false, true}) {
        SCOPED_TRACE(returned ? "returned in flight" : "left to land");
        TableCardPosition_GS& place = *floor.TableCardPosition_GS_[returned ? 1 : 0];
        const int month = returned ? 4 : 3;
        place.AddCard(make(card(month, 0)), 0);
        place.AddCard(make(card(month, 1)), 0);
        const Ref<Node> flying = make(card(month, 2));
        // The card needs 0.3 s to fly, and no frame runs between this line and its return to the
        // pool, so it is taken back before it can land. The half second run below is longer than
        // the flight and gives a landing that was not cancelled the time to happen.
        place.AddCard(flying, 0.3f);
        std::vector<SOUND_NUMBER> heard;
        // The connection is tied to an object of this pass, and it is declared after the vector
        // that its handler writes to, so it is destroyed before that vector.
        engine::Object listener;
        SoundManager::Instance().played.connect(&listener, [&heard](SOUND_NUMBER id) { heard.push_back(id); });
        if (returned) {
            // The card leaves its stack first and goes to the pool second, the order in which the
            // table gives a card up. Its flight was started by AddCard and is still pending at
            // that moment, and that is the case under test.
            place.Remove(flying);
            InstanceManager_GS::GetInst()->PushCard_3D_GS(flying);
        }
        world.run(0.5);
        // The cue has several takes with neighbouring numbers, so any of the five counts as a
        // landing.
        const bool landed = std::ranges::any_of(heard, [](SOUND_NUMBER id) {
            return id >= SOUND_NUMBER::GS_CARD_HIT_THE_CARD_01 && id <= SOUND_NUMBER::GS_CARD_HIT_THE_CARD_05;
        });
        EXPECT_EQ(landed, !returned);
    }
}

// A server that sends more cards than the deck or the floor holds costs the table nothing but the missing cards.
TEST_F(GoStopViews, AnEmptiedDeckOrAFullFloorTakesNoMoreCardsAndIsNoError) {
    const int places = static_cast<int>(floor.TableCardPosition_GS_.size());
    // The loop includes its upper bound and so deals one card more than there are places. Going
    // through the months first and the places second keeps the identifiers apart: dealt 0 is
    // card(1, 0), dealt 11 is card(12, 0) and dealt 12 is card(1, 1). No join is made, so each
    // card wants a place of its own and the last one finds none.
    for (int dealt = 0; dealt <= places; ++dealt) floor.Add_FirstCard(make(card(1 + dealt % 12, dealt / 12)));
    EXPECT_EQ(floor.TotalCount(), places);
    // The first loop popped places + 1 cards, so starting here at that number makes the total
    // exactly the deck's size. The identifiers repeat in this loop, for example dealt 13 and 25
    // are both card(2, 1), which does no harm because the deck runs down by count.
    for (int dealt = places + 1; dealt < TableCard_GS::TABLE_DECK_CARD_CNT_; ++dealt)
        ASSERT_TRUE(make(card(1 + dealt % 12, dealt % 4)));
    const FLOWER_CARD next = flowerCard(card(5, 0));
    // Each of the four ways to take a card from the deck has to cope with an empty one and answer
    // with an empty Ref. The error log is read at the end because a refusal that is handled must
    // not leave an entry there.
    EXPECT_FALSE(floor.PopCard_Deck(next));
    EXPECT_FALSE(floor.PopCard_Deck_Hand(next));
    EXPECT_FALSE(floor.First_TurnCard_Deck(next));
    EXPECT_FALSE(floor.TurnCard_Deck(next, 1));
    EXPECT_EQ(takeLoggedErrors(), std::vector<std::string>());
}

TEST_F(GoStopViews, DealtFloorCardsOfOneMonthGatherInTheirLowestPlace) {
    // Before the join the cards lie in places 0 to 7 as listed. Month 3 sits in 0 and 3, month 8
    // in 1, 4 and 6. Joining moves each month to its lowest place, so 0 holds two cards, 1 holds
    // three, and 3, 4 and 6 are left empty. The other places keep their single card.
    toFloor({card(3, 0), card(8, 0), card(1, 2), card(3, 2), card(8, 2), card(5, 3), card(8, 3), card(11, 2)});
    // toFloor has joined the floor already. The second call checks that joining a gathered floor
    // changes nothing, so it may be repeated at will.
    floor.JoinTableCard();
    const auto month = [&](int place) { return floor.TableCardPosition_GS_[place]->Get_FlowerCardNumber(); };
    EXPECT_EQ(month(0), FLOWER_CARD_NUMBER::BUTKKOT);
    EXPECT_EQ(floor.TableCardPosition_GS_[0]->Count(), 2);
    EXPECT_EQ(month(1), FLOWER_CARD_NUMBER::KONG_SAN);
    EXPECT_EQ(floor.TableCardPosition_GS_[1]->Count(), 3);
    for (const int vacated : {3, 4, 6}) EXPECT_EQ(month(vacated), FLOWER_CARD_NUMBER::NONE) << vacated;
    EXPECT_EQ(floor.Count(FLOWER_CARD_NUMBER::KONG_SAN), 3);
    EXPECT_EQ(floor.Count(FLOWER_CARD_NUMBER::HUK_SSARI), 0);
    EXPECT_EQ(floor.TotalCount(), 8);
    // The array of counts is refreshed by this call and is indexed by the month's number, so entry
    // 3 is March and entry 0 stands for no month. Read it after the refresh: it is a stored copy,
    // not a live count.
    floor.Set_FlowerCardNumber_Count();
    EXPECT_EQ(floor.FLOWER_CARD_NUMBER_COUNT()[3], 2);
    EXPECT_EQ(floor.FLOWER_CARD_NUMBER_COUNT()[8], 3);
    EXPECT_EQ(floor.FLOWER_CARD_NUMBER_COUNT()[0], 0);
    // A turned bonus card lies on the stack of the month played before it.
    const Ref<Node> bonus = floor.TurnCard_Deck(flowerCard(49), 0);
    // The bonus card has no month of its own, so the caller names the stack that it joins. Month 5
    // was dealt sixth and stayed alone in place 5, which is where the card has to be found.
    floor.AddCard(FLOWER_CARD_NUMBER::NANCHO, bonus, 0);
    EXPECT_TRUE(floor.TableCardPosition_GS_[5]->isFind(flowerCard(49)));
}

TEST_F(GoStopViews, ATouchPlaysBombsOrAsksToShakeByWhatTheHandAndTheFloorHold) {
    // One row of the rule table: what the hand and the floor hold, which card is tapped, and what
    // must go out. For a row that asks to shake, cards is the number offered in the question, and
    // type is not looked at because nothing is sent yet.
    struct Case {
        std::string_view name;
        std::vector<uint8_t> hand;
        std::vector<uint8_t> floorCards;
        uint8_t touched;
        GOSTOP_DRAW_TYPE type;
        size_t cards;
        bool asksShake = false;
    };
    // The month of the tapped card decides. Three in the hand with the fourth on the floor, or two
    // against two, go out together as a bomb. Three with none on the floor bring up the question
    // first. Two against one is not a bomb, as one card of the month is still missing, so the
    // tapped card goes alone. A bonus card goes alone too.
    const std::vector<Case> cases{
        {"a single card", {card(1, 0), card(2, 0)}, {card(1, 2)}, card(1, 0), GOSTOP_DRAW_TYPE::NORMAL, 1},
        {"three with one on the floor",
         {card(4, 0), card(4, 1), card(4, 2)},
         {card(4, 3)},
         card(4, 1),
         GOSTOP_DRAW_TYPE::BOMB,
         3},
        {"three with none on the floor",
         {card(4, 0), card(4, 1), card(4, 2)},
         {card(7, 3)},
         card(4, 2),
         GOSTOP_DRAW_TYPE::BOMB,
         3,
         true},
        {"two with two on the floor",
         {card(6, 0), card(6, 1)},
         {card(6, 2), card(6, 3)},
         card(6, 0),
         GOSTOP_DRAW_TYPE::BOMB,
         2},
        {"two with one on the floor", {card(6, 0), card(6, 1)}, {card(6, 2)}, card(6, 0), GOSTOP_DRAW_TYPE::NORMAL, 1},
        {"a bonus card", {card(2, 0), 49}, {card(2, 1)}, 49, GOSTOP_DRAW_TYPE::NORMAL, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The rows share one table, so each starts from an empty hand, an empty floor, a new deck
        // and cleared recorders. The floor is filled before the hand is touched because the touch
        // reads both.
        own.Init();
        floor.Init();
        floor.Create_Deck();
        sent.clear();
        shakesAsked.clear();
        toFloor(each.floorCards);
        toHand(each.hand);
        touch(each.touched);
        if (each.asksShake) {
            EXPECT_TRUE(sent.empty());
            ASSERT_EQ(shakesAsked.size(), 1u);
            EXPECT_EQ(shakesAsked[0].size(), each.cards);
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, each.type);
        EXPECT_EQ(sent[0].cards.size(), each.cards);
        // The same card is tapped again with the test's own helper, which respects the colliders
        // and handlers. The count has to stay at 1, or one turn could send two plays.
        touch(each.touched);
        EXPECT_EQ(sent.size(), 1u) << "the hand locks after a touch";
    }
}

TEST_F(GoStopViews, WithoutTimeLeftAShakeIsNotAskedAndAPlaceholderPlaysEmpty) {
    toFloor({card(9, 3)});
    toHand({card(4, 0), card(4, 1), card(4, 2), card(5, 0)});
    // This overrides the ten seconds that toHand gave. The hand holds three of month 4 and the
    // floor none, which would bring up the shake question if there were time to answer it. Here
    // neither a question nor a play comes out.
    own.Collider_HandCard(true, 0);
    touch(card(4, 0));
    EXPECT_TRUE(shakesAsked.empty());
    EXPECT_TRUE(sent.empty());

    // The placeholder is an ordinary view from the deck with an identifier of its own. It was
    // added after the colliders were last set, so they are switched on again before it can be
    // tapped. Playing it sends the type EMPTY with no cards, as it stands for no real card.
    own.Add_HandCard(floor.PopCard_Deck(bombCard()), 0);
    own.Collider_HandCard(true, 5);
    touch(ConstValues_GS::BOMB_Identifier_);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, GOSTOP_DRAW_TYPE::EMPTY);
    EXPECT_TRUE(sent[0].cards.empty());
    // The burst waits over the placeholder touched.
    const auto placeholder = std::ranges::find_if(own.Get_HandCardList(), [](const Ref<Node>& obj) {
        return Card_3D_GS::of(*obj)->Identifier() == ConstValues_GS::BOMB_Identifier_;
    });
    ASSERT_NE(placeholder, own.Get_HandCardList().end());
    // Positions are compared in world space because the burst and the card have different parents.
    // Height is left out, since the burst may float above the card as long as it stands over the
    // same spot.
    const Vec3 burst = view.node().find("HandParticle")->worldPosition();
    const Vec3 touched = (*placeholder)->worldPosition();
    EXPECT_NEAR(burst.x, touched.x, kNear);
    EXPECT_NEAR(burst.z, touched.z, kNear);
}

// Auto-play plays a placeholder without a touch, so the card touched last may be a real one.
// Taking the hand back from auto-play leaves the turn's seconds to the hand, so that a shake can still be asked.
TEST_F(GoStopViews, AHandTakenBackFromAutoPlayCanStillAskToShake) {
    constexpr uint8_t kMe = 1;
    sit(GOSTOP_TABLE_STATUS::GAMING);
    floor.Create_Deck();
    toHand({card(3, 0), card(3, 1), card(3, 2), card(8, 0)});
    // The turn arrives while auto-play is on, so the hand is not the player's when it starts. Half
    // a second later the status 3 hands it back with most of the ten seconds left. Nothing asks
    // for a card a second time, so the hand has to be enabled from the turn already running.
    table.Receive_Auto_Play_Status({.SeatIndex_ = kMe, .Status_ = 1});
    table.Receive_AskDrawCard({.SeatIndex_ = kMe, .GiveSec_ = 10});
    world.run(0.5);
    table.Receive_Auto_Play_Status({.SeatIndex_ = kMe, .Status_ = 3});
    ASSERT_TRUE(table.HandEnabled_);
    // Three cards of month 3 with none on the floor is the shape that asks to shake. If the
    // seconds had been lost when auto-play ended, the hand would count as out of time and no
    // question would come, as in the case above with 0 seconds.
    touch(card(3, 1));
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(shakesAsked.size(), 1u) << "the shake is asked with the seconds the turn has left";
    EXPECT_EQ(shakesAsked[0].size(), 3u);
}

TEST_F(GoStopViews, APlaceholderPlayedTakesAPlaceholderAndNeverTheRealCardTouchedBefore) {
    toFloor({card(2, 2)});
    toHand({card(5, 0), card(2, 0)});
    own.Add_HandCard(floor.PopCard_Deck(bombCard()), 0);
    own.Collider_HandCard(true, 5);
    // The tap makes card(5, 0) the hand's latest touched card. PopCard_BOMB must look for a
    // placeholder by what the card is and not take the touched one, or a real card would vanish
    // from the hand while the placeholder stayed.
    touch(card(5, 0));
    const Ref<Node> played = own.PopCard_BOMB();
    ASSERT_TRUE(played);
    EXPECT_TRUE(Card_3D_GS::of(*played)->isBOMB());
    EXPECT_TRUE(own.isFind_HandCard(flowerCard(card(5, 0))));
    EXPECT_FALSE(own.PopCard_BOMB()) << "no placeholder is left";
}

TEST_F(GoStopViews, HintsFollowTheHandTheFloorAndWhatBothSidesHaveTaken) {
    // Each month is arranged for one hint, counting its four cards over the hand, the floor and
    // both sides' piles. Month 2 has three on the floor and the fourth in the hand. Month 3 has
    // one in each pile, one on the floor and one in the hand.
    toFloor({card(1, 1), card(2, 0), card(2, 1), card(2, 2), card(3, 3)});
    own.Add_GotCard(true, make(card(3, 0)), 0);
    view.AnotherCard_GS_->Add_GotCard(true, make(card(3, 1)), 0);
    own.Add_GotCard(true, make(card(5, 0)), 0);
    view.AnotherCard_GS_->Add_GotCard(true, make(card(5, 1)), 0);
    toHand({card(1, 0), card(2, 3), card(3, 2), card(5, 2), card(5, 3), card(7, 0), card(7, 1), card(7, 2), 50});
    own.HandCardState_Update();
    using enum HANDCARD_SEAT_STATE;
    // By slot: month 1 can take the one card on the floor. Months 2 and 3 have all four cards
    // accounted for with a match on the floor. Both cards of month 5 are sure too, but with none
    // on the floor they get the guide form. The three of month 7 could be shaken, and the bonus
    // card 50 is marked like a card that takes. The hand was filled in rising identifiers, so
    // slots and list agree.
    const std::vector<HANDCARD_SEAT_STATE> expected{HAND_GOT,   HAND_SOLID, HAND_SOLID, GUIDE_SOLID, GUIDE_SOLID,
                                                    HAND_SHAKE, HAND_SHAKE, HAND_SHAKE, HAND_GOT};
    for (size_t slot = 0; slot < expected.size(); ++slot)
        EXPECT_EQ(hand.HandCardSeatState_[slot], expected[slot]) << "slot " << slot;
}

TEST_F(GoStopViews, PilesScoreWhatTheyHoldAndTheKukssangCardMovesToTheJunk) {
    GotCard& piles = own.GotCard_;
    // Seven plain junk cards and card(11, 1), which counts as two, make 9, one short of the first
    // point. Points start at ten and grow by one with each further junk: 10 gives 1 and 11 gives
    // 2.
    for (const uint8_t junk : {card(1, 2), card(1, 3), card(2, 2), card(2, 3), card(3, 2), card(3, 3), card(4, 2)})
        own.Add_GotCard(true, make(junk), 0);
    own.Add_GotCard(true, make(card(11, 1)), 0);
    EXPECT_EQ(own.Get_PeeCardCount(), 9);
    EXPECT_EQ(own.PEE_Score(), 0);
    own.Add_GotCard(true, make(card(9, 0)), 0);
    EXPECT_EQ(piles.GURIM_Count(), 1) << "the kukssang card is taken as an animal";
    // The card leaves the animals and enters the junk as two, so 9 becomes 11 and the score jumps
    // from 0 to 2. It can be moved once: afterwards no such card is left among the animals, and
    // the second call has to leave the count alone.
    own.KukssangMove();
    EXPECT_EQ(piles.GURIM_Count(), 0);
    EXPECT_EQ(own.Get_PeeCardCount(), 11);
    EXPECT_EQ(own.PEE_Score(), 2);
    own.KukssangMove();
    EXPECT_EQ(own.Get_PeeCardCount(), 11) << "a second move finds nothing";

    // Three brights score 3, but with the rain card of month 12 among them they score 2. That
    // lower number is also what the list of finished sets carries, and the captions use it to
    // choose their picture.
    for (const uint8_t bright : {card(1, 0), card(3, 0), card(12, 0)}) own.Add_GotCard(true, make(bright), 0);
    EXPECT_EQ(own.KWANG_Score(), 2);
    EXPECT_EQ(own.Get_Jokbo_List(), (std::vector<PopupData_GS>{{toInt(GOSTOP_SCORE_TYPE::KWANG), 2}}));
    // Ribbons score from the fifth on. The four here give nothing, and card(3, 1) completes two
    // things at once: the fifth ribbon for 1 point and the red set of months 1, 2 and 3 for 3
    // points.
    for (const uint8_t ribbon : {card(1, 1), card(2, 1), card(4, 1), card(5, 1)})
        own.Add_GotCard(true, make(ribbon), 0);
    EXPECT_EQ(own.DDI_Score(), 0);
    own.Add_GotCard(true, make(card(3, 1)), 0);
    EXPECT_EQ(own.DDI_Score(), 1 + 3) << "five ribbons, three of them red";
    // The second list names the sets still open that the side is close to. The brights are entered
    // with the three held, and the grass ribbons appear because months 4 and 5 are there and one
    // is missing.
    EXPECT_EQ(own.Get_Jokbo_2_List(),
              (std::vector<PopupData_GS>{{toInt(GOSTOP_SCORE_TYPE::KWANG), 3}, {toInt(GOSTOP_SCORE_TYPE::CHODAN), 0}}));
}

TEST_F(GoStopViews, BakWarningsShowOnTheSideThatWouldPayThemOnceTheOtherHasSeven) {
    AnotherCard_GS& other = *view.AnotherCard_GS_;
    // The other side gets what each bak needs: three brights without the rain and ten junk. The
    // own side has one junk and no bright, so it would pay for both. No animals are dealt, so the
    // third mark has to stay off.
    for (const uint8_t bright : {card(1, 0), card(3, 0), card(8, 0)}) other.Add_GotCard(true, make(bright), 0);
    for (const uint8_t junk : {card(1, 2), card(1, 3), card(2, 2), card(2, 3), card(3, 2), card(3, 3), card(4, 2),
                               card(4, 3), card(5, 2), card(5, 3)})
        other.Add_GotCard(true, make(junk), 0);
    own.Add_GotCard(true, make(card(6, 2)), 0);
    // No game was synchronised here, so the seat index need not be one of the two seats. It is
    // brought to 0 or 1 and written back, because 1 - me is used as the other seat's index into
    // scores.
    const int me = table.play().MySeatIndex_ == 1 ? 1 : 0;
    table.play().MySeatIndex_ = me;
    InGameUI_GS& hud = *view.InGameUI_GS_;
    Panel_Bak_State_GS& marks = *hud.Panel_Bak_State_GS_;
    const auto shown = [&](GOSTOP_MULTIPLY_TYPE kind) { return marks.isShow(kind, true); };
    std::array<int, 2> scores{};
    scores[1 - me] = 7;
    hud.Set_ShowBak(scores, me, own.GotCard_, other.GotCard_);
    EXPECT_TRUE(shown(GOSTOP_MULTIPLY_TYPE::KWANG_BAK));
    EXPECT_TRUE(shown(GOSTOP_MULTIPLY_TYPE::PEE_BAK));
    EXPECT_FALSE(shown(GOSTOP_MULTIPLY_TYPE::MUNG_BAK));
    EXPECT_TRUE(marks.Sprite_KwangBak_->activeSelf());

    // card(11, 0) is a bright, so the own side no longer pays for having none. The second call
    // works from the current piles and takes the bright mark away, picture included. The junk mark
    // is expected to stay, although the other side's score passed in is now 5.
    own.Add_GotCard(true, make(card(11, 0)), 0);
    scores[1 - me] = 5;
    hud.Set_ShowBak(scores, me, own.GotCard_, other.GotCard_);
    EXPECT_FALSE(shown(GOSTOP_MULTIPLY_TYPE::KWANG_BAK)) << "a bright taken saves the side from the bright bak";
    EXPECT_FALSE(marks.Sprite_KwangBak_->activeSelf());
    EXPECT_TRUE(shown(GOSTOP_MULTIPLY_TYPE::PEE_BAK)) << "one junk is not yet eight";
}

// Each mark exists once: shown at one side it leaves the other, and it stands beside that side's piles.
TEST_F(GoStopViews, ABakMarkStandsAtOneSideAtATimeBesideItsPile) {
    using enum GOSTOP_MULTIPLY_TYPE;
    Panel_Bak_State_GS& marks = *view.InGameUI_GS_->Panel_Bak_State_GS_;
    AnotherCard_GS& other = *view.AnotherCard_GS_;
    const auto x = [](const Ref<Node>& node) { return node->position().x; };
    // The marks lie on the canvas and the piles in the 3D table, so a pile's place has to be
    // projected before the two can be compared. The tolerance of 1 in these checks is one canvas
    // unit.
    const auto canvasX = [&](const Node& node) { return view.canvasPointOf(node).x; };

    marks.Show_Bak(KWANG_BAK, false);
    EXPECT_TRUE(marks.isShow(KWANG_BAK, false));
    EXPECT_NEAR(x(marks.Sprite_KwangBak_), canvasX(*marks.Another_Jokbo_[0]) + 40, 1);
    marks.Show_Bak(KWANG_BAK, true);
    EXPECT_TRUE(marks.isShow(KWANG_BAK, true));
    EXPECT_FALSE(marks.isShow(KWANG_BAK, false)) << "the other side's entry goes with it";
    // Hide names a side, and here it names the one the mark has already left. Taking the picture
    // away all the same would remove the mark standing at the own side, since both sides share one
    // picture.
    marks.Hide(KWANG_BAK, false);
    EXPECT_TRUE(marks.Sprite_KwangBak_->activeSelf()) << "it stands at the own side, not the other";

    // With an empty junk pile there is no last card to stand beside, so the mark is placed 280
    // from the pile's own anchor. Once cards lie there it is placed 140 from the last one. It does
    // not follow the pile by itself, which is why Show_Bak is called again after the cards were
    // added.
    marks.Show_Bak(PEE_BAK, false);
    EXPECT_NEAR(x(marks.Sprite_PeeBak_), canvasX(*marks.Another_Jokbo_[3]) + 280, 1) << "an empty junk pile";
    other.Add_GotCard(true, make(card(2, 2)), 0);
    other.Add_GotCard(true, make(card(3, 2)), 0);
    world.run(1);
    marks.Show_Bak(PEE_BAK, false);
    const Ref<Node> last = other.GotCard_.Get_EndCard(toInt(GS_GOT_TYPE_INDEX::PEE));
    EXPECT_NEAR(x(marks.Sprite_PeeBak_), canvasX(*last) + 140, 1) << "beside the last junk card";
    marks.Show_Bak(MUNG_BAK, true);
    EXPECT_NEAR(x(marks.Sprite_MungBak_), canvasX(*marks.Player_Jokbo_[1]) + 140, 1);
    marks.Show_Bak(SHAKE, true);
    EXPECT_FALSE(marks.isShow(SHAKE, true)) << "no mark of that kind";

    // NONE means all marks, and it clears both sides even though one side is named. New kinds of
    // marks need to be covered by it too.
    marks.Hide(NONE, true);
    for (const auto kind : {KWANG_BAK, PEE_BAK, MUNG_BAK})
        EXPECT_FALSE(marks.isShow(kind, true) || marks.isShow(kind, false));
    EXPECT_FALSE(marks.Sprite_MungBak_->activeSelf());
}

// A junk counter shows a count from 1, beside the last card of its side's junk pile.
TEST_F(GoStopViews, AJunkCounterShowsFromOneBesideItsLastCard) {
    Panel_PeeCount_GS& counters = *view.InGameUI_GS_->Panel_PeeCount_GS_;
    // The label sits in a holder that carries the tag's place and visibility. Tests of showing and
    // hiding have to look at the holder, as the label itself may stay active inside a hidden one.
    const Node& holder = *counters.Label_PeeCount_[1]->node().parent();
    own.Add_GotCard(true, make(card(2, 2)), 0);
    own.Add_GotCard(true, make(card(12, 3)), 0);
    world.run(1);
    // Refreshes both sides from their piles at once. The own pile holds card(2, 2) for one and the
    // double junk card(12, 3) for two, so its counter reads 3. The other side's pile is empty, and
    // its counter has to stay hidden after the same call.
    table.Set_PeeCount();
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_EQ(counters.Label_PeeCount_[1]->text(), tr("GS_PILE_PEE", own.Get_PeeCardCount()));
    const Ref<Node> last = own.GotCard_.Get_EndCard(toInt(GS_GOT_TYPE_INDEX::PEE));
    const Vec2 at = view.canvasPointOf(*last);
    EXPECT_NEAR(holder.position().x, at.x + 40, 1);
    // In the row of the side's other tags, under the cards, and not over the last card's corner.
    const Ref<Node> ribbons = engine::scenes().root().find("PileTags_1/Label_Pile_1");
    ASSERT_TRUE(ribbons);
    EXPECT_NEAR(view.canvasPointOf(holder).y, view.canvasPointOf(*ribbons).y, 1);
    EXPECT_FALSE(counters.Label_PeeCount_[0]->node().parent()->activeSelf()) << "the other side has none";
    for (const int count : {0, -1}) {
        counters.SetCount(1, count);
        EXPECT_FALSE(holder.activeSelf()) << count;
    }
    counters.SetCount(1, 3);
    // The count of 3 set just before would show the counter, so what hides it here is the empty
    // Ref given as the card to stand beside.
    counters.SetPosition(1, {});
    EXPECT_FALSE(holder.activeSelf()) << "no card, no counter";
}

// A resume when the other player has played four cards: his six backs, both sides' piles and the open go or stop.
TEST_F(GoStopViews, AResumedGameIsLaidOutAtOnceWithItsOpenQuestion) {
    constexpr uint8_t kMe = 1;
    constexpr uint8_t kOther = 0;
    sit(GOSTOP_TABLE_STATUS::GAMING_GOSTOP, GOSTOP_SEAT_STATUS::CHOOSE_GOSTOP);
    // The sync must describe a game in which the own seat 1 has the move and is choosing go or
    // stop, matching the state given to sit(). The seconds left travel with it, so that the
    // question can open from the sync without another message.
    SC_GOSTOP_SYNC_GAME game{.FirstUserIndex_ = kOther, .ActionUserIndex_ = kMe, .Left_Sec_ = 8, .GameSEq_ = 3};
    fillCards(game.BoardCard_, std::vector{flowerCard(card(2, 0)), flowerCard(card(3, 2)), flowerCard(card(7, 1))});
    fillCards(game.MyHandCard_, std::vector{flowerCard(card(5, 0)), flowerCard(card(9, 2)), flowerCard(card(10, 3))});
    fillCards(game.GotCard_, std::vector{flowerCard(card(1, 0)), flowerCard(card(1, 2))});
    fillCards(game.GotCard_Other_,
              std::vector{flowerCard(card(4, 1)), flowerCard(card(4, 3)), flowerCard(card(12, 3))});
    // The other hand's cards are unknown, so the number of backs is worked out from the cards
    // played: 10 - 4 = 6. The own hand is given card by card and is shown with the three listed,
    // whatever the count played says.
    game.DrawCount_ = {4, 4};
    game.Score_ = {2, 7};
    game.GoCount_[kMe] = 1;
    table.Receive_SyncGameData(game);

    EXPECT_EQ(floor.TotalCount(), 3);
    EXPECT_EQ(own.GetHandCardCount(), 3);
    EXPECT_EQ(view.AnotherCard_GS_->GetHandCardCount(), 6) << "ten dealt, four played";
    // Backs laid out symmetrically have a mean x of 0, however many there are. The mean therefore
    // checks both the six of the resume and the five after a play without knowing the spacing.
    const auto middleOfTheBacks = [this] {
        float sum = 0;
        for (const Ref<Node>& back : view.AnotherCard_GS_->AnotherHandCard_GS_->CardList_) sum += back->position().x;
        return sum / static_cast<float>(view.AnotherCard_GS_->GetHandCardCount());
    };
    world.run(0.2);
    EXPECT_NEAR(middleOfTheBacks(), 0, kNear);

    EXPECT_EQ(own.GotCard_.KWANG_Count(), 1);
    EXPECT_EQ(view.AnotherCard_GS_->Get_PeeCardCount(), 3) << "the double junk counts two";
    const Panel_PopupManager_GS& popups = *view.InGameUI_GS_->Panel_PopupManager_GS_;
    EXPECT_TRUE(popups.PopUp_GoStop_GS_->isShow);
    EXPECT_EQ(table.play().Game_[kMe].GoCount_, 1);

    // The other plays from his hand: the backs left close up round the middle.
    SC_GOSTOP_RST_DRAW_CARD played{.SeatIndex_ = kOther};
    // Neither month 6 nor month 8 lies on the floor, which holds months 2, 3 and 7, so the play
    // captures nothing and needs no further choice. The four seconds below leave time for the
    // whole play and for the backs to close up.
    played.DrawCard_[0] = flowerCard(card(6, 0));
    played.TurnCard_[0] = flowerCard(card(8, 0));
    table.Receive_DrawCard(played);
    world.run(4);
    ASSERT_EQ(view.AnotherCard_GS_->GetHandCardCount(), 5);
    EXPECT_NEAR(middleOfTheBacks(), 0, kNear);
}

// Auto-play may answer the choice while the player's question is still open; its deadline must then close nothing.
TEST_F(GoStopViews, AChoiceAnsweredForThePlayerLeavesTheNextQuestionOpen) {
    constexpr uint8_t kMe = 1;
    sit(GOSTOP_TABLE_STATUS::GAMING);
    // Counted from this question: it opens within 1.5 s, is answered at 1.5 s, and the go or stop
    // follows at 3 s with 20 s of its own. The last check comes at about 9 s, past the sixth
    // second where the first deadline lay but well before the second question's own end.
    SC_GOSTOP_ASK_CHOOSE_CARD_TWO question{.SeatIndex_ = kMe, .GiveSec_ = 6};
    question.TwoCards1_ = {flowerCard(card(4, 0)), flowerCard(card(4, 1))};
    table.Receive_AskChooseCardTwo(question);
    world.run(1.5);
    const Panel_PopupManager_GS& popups = *view.InGameUI_GS_->Panel_PopupManager_GS_;
    ASSERT_TRUE(popups.PopUp_ChooseCard_GS_->isShow);
    // The answer comes as a message for the seat and not from a tap on the popup. It has to close
    // the popup and also end its countdown, or the pending deadline would later close whichever
    // question is open by then.
    table.Receive_ChooseCardTwo({.SeatIndex_ = kMe});
    EXPECT_FALSE(popups.PopUp_ChooseCard_GS_->isShow);
    world.run(1.5);
    table.Receive_AskChooseGoStop({.GiveSec_ = 20, .SeatIndex_ = kMe, .GoCount_ = 0, .Score_ = 7});
    world.run(1);
    ASSERT_TRUE(popups.PopUp_GoStop_GS_->isShow);
    world.run(5);
    EXPECT_TRUE(popups.PopUp_GoStop_GS_->isShow) << "the answered choice's deadline passed without closing it";
    EXPECT_FALSE(popups.PopUp_ChooseCard_GS_->isShow);
}

TEST_F(GoStopViews, TheOwnCountdownTurnsRedAfterFiftyFivePercentAndTicksItsLastFiveSeconds) {
    SeatInfo_GS& mine = *view.SeatInfo_[1];
    SeatInfo_GS& theirs = *view.SeatInfo_[0];
    mine.node().setActive(true);
    theirs.node().setActive(true);
    int ticks = 0;
    SoundManager::Instance().played.connect(table, [&](SOUND_NUMBER id) { ticks += id == SOUND_NUMBER::TIME_ALERT; });
    // Both seats count down together, with the flag telling the own one apart. If the other seat
    // ticked as well, ten alerts would be heard and not five. For 10 s the change of colour falls
    // at 5.5 s, so the runs stop at 5.4 s and 5.6 s, and the last one goes past the end to include
    // the tick at 0.
    mine.StartTimer(10, true);
    theirs.StartTimer(10, false);
    world.run(5.4);
    EXPECT_FALSE(mine.bColorTime_);
    world.run(0.2);
    EXPECT_TRUE(mine.bColorTime_) << "red from 5.5 s";
    world.run(5);
    EXPECT_EQ(ticks, 5) << "4, 3, 2, 1 and 0 seconds left, and only for the own seat";
}

TEST_F(GoStopViews, ASeatShowsItsLevelPictureAndCountersAsTheyChange) {
    SeatInfo_GS& seat = *view.SeatInfo_[0];
    struct LevelCase {
        uint8_t level;
        bool label, laurel, overIcon;
    };
    // Level 100 is the border. Up to it the number is written, from it on the laurel shows, and
    // above it the icon takes the number's place. The three rows stand just below, on and just
    // above that border.
    for (const LevelCase& each :
         {LevelCase{99, true, false, false}, LevelCase{100, true, true, false}, LevelCase{101, false, true, true}}) {
        seat.TakeSeat_GS({.SeatIndex_ = 0, .Level_ = each.level, .UploadPic_ = 21});
        EXPECT_EQ(seat.Label_Level_->node().activeSelf(), each.label) << int(each.level);
        EXPECT_EQ(seat.Level_100_->activeSelf(), each.laurel) << int(each.level);
        EXPECT_EQ(seat.node().find("Icon_Over100Level_")->activeSelf(), each.overIcon) << int(each.level);
    }
    // The picture code is 21 above the picture's number: code 21 gives 00 and code 42 gives 21.
    // The next code, 43, is outside the range and must not build the name of a picture that may
    // not exist, so the seat keeps the one it had.
    EXPECT_TRUE(seat.SP_Avatar_->sprite().ends_with("Avata_00"));
    seat.TakeSeat_GS({.SeatIndex_ = 0, .Level_ = 5, .UploadPic_ = 42});
    EXPECT_TRUE(seat.SP_Avatar_->sprite().ends_with("Avata_21"));
    seat.TakeSeat_GS({.SeatIndex_ = 0, .Level_ = 5, .UploadPic_ = 43});
    EXPECT_TRUE(seat.SP_Avatar_->sprite().ends_with("Avata_21")) << "an unknown picture code leaves the picture";
    seat.LeaveSeat_GS();
    EXPECT_FALSE(seat.node().find("Icon_Over100Level_")->activeSelf());

    seat.TakeSeat_GS({.SeatIndex_ = 0, .Level_ = 5});
    // A new count is written 0.15 s after it is set, so the old text stands until then. That is
    // why the check right after setGoCount(2) still reads 1. A count of 0 does not wait, and the
    // label is empty on the next line.
    seat.setGoCount(1);
    world.run(0.2);
    seat.setGoCount(2);
    EXPECT_EQ(seat.Label_GoCount_->text(), "1");
    world.run(0.2);
    EXPECT_EQ(seat.Label_GoCount_->text(), "2") << "redrawn 0.15 s later";
    seat.setGoCount(0);
    EXPECT_EQ(seat.Label_GoCount_->text(), "") << "emptied at once";
    seat.setScore(3);
    EXPECT_TRUE(seat.Label_Score_->node().activeSelf());
    seat.setScore(0);
    EXPECT_FALSE(seat.Label_Score_->node().activeSelf());
}

// A seat writes its money as the edition and the language word it: read in Korean, the Korean editions use Korean
// number units; in English they write it as the other tables do, without a dollar; the other editions put a dollar
// before the short wording in either language.
TEST_F(GoStopViews, ASeatWritesItsMoneyAsTheEditionAndLanguageWordIt) {
    // The edition is a global that other tests read too, so it is kept here and put back at the
    // end, together with English as the language. A new return in between would leave both
    // changed.
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    SeatInfo_GS& seat = *view.SeatInfo_[0];
    struct MoneyCase {
        CLIENT_TYPE edition;
        LANGUAGE_TYPE language;
        int64_t chips;
        std::string_view reads;
    };
    constexpr LANGUAGE_TYPE ko = LANGUAGE_TYPE::KOREAN;
    constexpr LANGUAGE_TYPE en = LANGUAGE_TYPE::ENGLISH;
    // Short forms cut and do not round: 1,234,567,890 reads 1,234M. English writes 9,999,999 in
    // full and 20,000,000 in thousands. In Korean units the same 1,234,567,890 splits into 12억,
    // 3천만, 456만, 7천 and 890. Zero is written as 0 in each wording, with the dollar where the
    // edition has one.
    for (const MoneyCase& each :
         {MoneyCase{CLIENT_TYPE::KOREAN, ko, 20'000'000, "2천만"},
          MoneyCase{CLIENT_TYPE::Pastrel, ko, 1'234'567'890, "12억3천만456만7천890"},
          MoneyCase{CLIENT_TYPE::Vorrik, ko, 5'000, "5천"}, MoneyCase{CLIENT_TYPE::Vorrik, ko, 0, "0"},
          MoneyCase{CLIENT_TYPE::KOREAN, en, 20'000'000, "20,000K"},
          MoneyCase{CLIENT_TYPE::KOREAN, en, 5'013'999, "5,013,999"}, MoneyCase{CLIENT_TYPE::Vorrik, en, 0, "0"},
          MoneyCase{CLIENT_TYPE::ASIA, en, 20'000'000, "$ 20,000K"},
          MoneyCase{CLIENT_TYPE::Selvar, ko, 1'234'567'890, "$ 1,234M"},
          MoneyCase{CLIENT_TYPE::Drellon, en, 9'999'999, "$ 9,999,999"}, MoneyCase{CLIENT_TYPE::ASIA, ko, 0, "$ 0"}}) {
        ConstValues::CLIENT_TYPE_ = each.edition;
        StringManager::Instance().setLanguage(each.language);
        seat.SetMoney(each.chips);
        EXPECT_EQ(seat.Label_Chip_->text(), each.reads) << each.chips;
    }
    ConstValues::CLIENT_TYPE_ = edition;
    StringManager::Instance().setLanguage(en);
}

// The name has to exist below the effects' node, as the result of find is used without a check. It
// reads the node's own switch, so it says nothing about parents that may be hidden.
bool shown(const Panel_PopupEffect_Manager_GS& effects, std::string_view name) {
    return effects.node().find(name)->activeSelf();
}

TEST_F(GoStopViews, ACardAddsToASetOnlyOnceTheSideHoldsTwoOfIt) {
    const FLOWER_CARD bright = flowerCard(card(8, 0));
    own.Add_GotCard(true, make(card(1, 0)), 0);
    // PEE is the answer for a card that brings no set closer. With one bright held, another makes
    // two, which is no set yet. With two held it would make three, so the same card now answers
    // KWANG.
    EXPECT_EQ(table.Check_Jokbo(bright, true), FLOWER_CARD_ATTRI::PEE);
    own.Add_GotCard(true, make(card(3, 0)), 0);
    EXPECT_EQ(table.Check_Jokbo(bright, true), FLOWER_CARD_ATTRI::KWANG);
    EXPECT_EQ(table.Check_Jokbo(bright, false), FLOWER_CARD_ATTRI::PEE) << "the other side holds none";
    EXPECT_EQ(table.Check_Jokbo(flowerCard(card(8, 2)), true), FLOWER_CARD_ATTRI::PEE);

    const FLOWER_CARD junk = flowerCard(card(8, 2));
    // This check looks at both ends of a capture, the card played and the cards it could take, so
    // the bright counts on either side. They must share the month: against a card of month 5 the
    // bright of month 8 captures nothing, and the answer is PEE although two brights are held.
    EXPECT_EQ(table.Check_DrawCard_GotCard_Jokbo(junk, std::array{bright}, true), FLOWER_CARD_ATTRI::KWANG)
        << "the bright it takes";
    EXPECT_EQ(table.Check_DrawCard_GotCard_Jokbo(bright, std::array{junk}, true), FLOWER_CARD_ATTRI::KWANG)
        << "the bright that takes";
    EXPECT_EQ(table.Check_DrawCard_GotCard_Jokbo(bright, std::array{flowerCard(card(5, 2))}, true),
              FLOWER_CARD_ATTRI::PEE)
        << "nothing of its month taken";
}

// Each spoken cue of a set about to be made, and the "made" word before it once the side has seven points.
TEST_F(GoStopViews, APlayAboutToMakeASetSpeaksItsCueOnceAGame) {
    std::vector<SOUND_NUMBER> heard;
    SoundManager::Instance().played.connect(table, [&](SOUND_NUMBER id) { heard.push_back(id); });
    // One of a cue's takes, which run from the first to the last.
    const auto heardAny = [&](std::pair<SOUND_NUMBER, SOUND_NUMBER> takes) {
        return std::ranges::any_of(heard, [&](SOUND_NUMBER id) {
            return toInt(id) >= toInt(takes.first) && toInt(id) <= toInt(takes.second);
        });
    };
    // The cases below rest on these two facts about the set of cards: card(12, 0) is the rain
    // bright and card(2, 1) a red ribbon. Should the numbering change, the test stops here and
    // does not fail later in a cue that is hard to trace.
    ASSERT_TRUE(flowerCard(card(12, 0)).has(FLOWER_CARD_ATTRI::KWANG));
    ASSERT_EQ(Get_DDI_Type(flowerCard(card(2, 1))), FLOWER_DDI_TYPE::HONG);
    using enum SOUND_NUMBER;
    struct Case {
        std::vector<uint8_t> held, floorCards;
        uint8_t played, score;
        std::pair<SOUND_NUMBER, SOUND_NUMBER> cue;
        bool made;
    };
    // Each row holds two cards of a set and takes the third with the play. Months 1 and 3 plus 8
    // give the plain three brights, and 6 points leave out the "made" word. With month 12 among
    // them the cue is the rain one, and 7 points bring the word in. In the last row the card
    // played is itself the third red ribbon.
    const std::vector<Case> cases{
        {{card(1, 0), card(3, 0)}, {card(8, 0)}, card(8, 2), 6, {GS_3KANG01, GS_3KANG02}, false},
        {{card(1, 0), card(12, 0)}, {card(8, 0)}, card(8, 2), 7, {GS_BI_3KANG01, GS_BI_3KANG02}, true},
        {{card(1, 1), card(3, 1)}, {card(2, 2)}, card(2, 1), 3, {GS_HONGDAN01, GS_HONGDAN04}, false},
    };
    // A cue is spoken once a game, so the flags have to be cleared between the rows or the second
    // bright case would stay silent. The cancelled start clears the table, a new deck follows, and
    // the sounds heard so far are dropped last so that those of the reset do not count.
    const auto newGame = [&] {
        table.Receive_CancelStart();
        floor.Create_Deck();
        table.bJokBo_State_ = {};
        heard.clear();
    };
    for (const Case& each : cases) {
        newGame();
        for (const uint8_t id : each.held) own.Add_GotCard(true, make(id), 0);
        std::vector<uint8_t> onFloor = each.floorCards;
        // The card played is laid on the floor with the ones it takes, because the table judges
        // the play with the card already lying there. The recorder is cleared after dealing for
        // the same reason as in newGame.
        onFloor.push_back(each.played);
        toFloor(onFloor);
        heard.clear();
        table.Play_Jokbo_Sound(true, each.score, std::array{flowerCard(each.played)}, {});
        EXPECT_TRUE(heardAny(each.cue)) << int(each.played);
        EXPECT_EQ(heardAny({SOUND_MADE, SOUND_MADE}), each.made) << int(each.played);
        heard.clear();
        // The call for the other side comes first and the own side's repeat second, and both have
        // to be silent. One flag per set serves the whole table, so a set spoken for one side is
        // used up for both.
        table.Play_Jokbo_Sound(false, each.score, std::array{flowerCard(each.played)}, {});
        table.Play_Jokbo_Sound(true, each.score, std::array{flowerCard(each.played)}, {});
        EXPECT_TRUE(heard.empty()) << "once a game at the table";
    }

    // A card alone in its month takes nothing, and a side short of no set hears nothing.
    newGame();
    own.Add_GotCard(true, make(card(1, 0)), 0);
    own.Add_GotCard(true, make(card(3, 0)), 0);
    toFloor({card(8, 0)});
    heard.clear();
    // Nine points and two brights would be enough for a cue, so the silence comes from the play
    // itself: card(8, 0) lies alone and takes nothing. The same card given in the last argument,
    // as the turned one, does bring the cue.
    table.Play_Jokbo_Sound(true, 9, std::array{flowerCard(card(8, 0))}, {});
    EXPECT_TRUE(heard.empty());
    // The turned card's captures count too, as a deal-away double takes them.
    table.Play_Jokbo_Sound(true, 9, std::array{flowerCard(card(5, 2))}, std::array{flowerCard(card(8, 0))});
    EXPECT_TRUE(heardAny({GS_3KANG01, GS_3KANG02}));
}

TEST_F(GoStopViews, EachSetIsAnnouncedOnceAGameAndMoreBrightsTakeThePlaceOfFewer) {
    Panel_PopupEffect_Manager_GS& effects = *view.InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    // For brights the second argument selects the caption: 2 is three with the rain, 3 is three
    // without it, 4 is four. The return value tells whether anything was announced, so callers can
    // learn that a set had its caption already. The refusal two lines down is for the other side,
    // which shows that the flag is shared between the sides as well.
    EXPECT_TRUE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, 2, true));
    EXPECT_TRUE(shown(effects, "PopUp_Effect_Bi_Kwang_GS_")) << "three with the rain";
    EXPECT_FALSE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, 3, false)) << "one flag for both threes";
    EXPECT_TRUE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, 4, true));
    EXPECT_FALSE(shown(effects, "PopUp_Effect_Bi_Kwang_GS_"));
    EXPECT_TRUE(shown(effects, "PopUp_Effect_4_Kwang_GS_"));
    for (const uint8_t count : {1, 6})
        EXPECT_FALSE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, count, true));

    // A warning that a set is one card short gives way to the caption of the finished set. After
    // that the set counts as settled for the game, so neither a later warning nor a second caption
    // for either side may show.
    effects.Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, true);
    EXPECT_TRUE(shown(effects, "PopUp_Effect_2_Hongdan_GS_"));
    EXPECT_TRUE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, true));
    EXPECT_FALSE(shown(effects, "PopUp_Effect_2_Hongdan_GS_")) << "the caption hides its warning";
    effects.Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, false);
    EXPECT_FALSE(shown(effects, "PopUp_Effect_2_Hongdan_GS_")) << "and it does not come back this game";
    EXPECT_FALSE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, false));
    world.run(3.1);
    EXPECT_FALSE(shown(effects, "PopUp_Effect_Hongdan_GS_")) << "a caption goes after 3 s";

    effects.Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE::GODORI, 0, false);
    world.run(10);
    EXPECT_TRUE(shown(effects, "PopUp_Effect_2_Godori_GS_")) << "a warning stays until it is hidden";
    // Hide does more than clear the screen: it also resets the flags that hold a set to one
    // announcement a game. Calling it in the middle of a game would let captions be repeated.
    effects.Hide();
    EXPECT_TRUE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, true)) << "a new game announces anew";
}

// Two sets made by one capture are announced at once: their pictures, with whatever they say, stand apart, and each
// language reads its own lettering.
TEST_F(GoStopViews, SetsMadeAtOnceStandApartAndReadInTheirLanguage) {
    Panel_PopupEffect_Manager_GS& effects = *view.InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    // Boxes are measured in the view's coordinates, so effects below different parents can be
    // compared. A missing effect is reported and gives an empty box, which lets the test go on to
    // the other pairs.
    const auto box = [&](std::string_view name) {
        const Ref<Node> effect = effects.node().find(name);
        EXPECT_TRUE(effect && effect->activeInHierarchy()) << name;
        return effect ? ui::widgetBounds(*effect, view.node()).value_or(engine::Rect{}) : engine::Rect{};
    };
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        StringManager::Instance().setLanguage(language);
        for (const bool bMy : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(language), bMy));
            // Each pass needs Hide first, since without it the flags of the pass before would
            // refuse all three sets. Half a second is long enough for the captions to be in place
            // and well short of the 3 s after which they go.
            effects.Hide();
            EXPECT_TRUE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, 3, bMy));
            EXPECT_TRUE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::GODORI, 0, bMy));
            EXPECT_TRUE(effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, bMy));
            world.run(0.5);
            const std::array boxes{box("PopUp_Effect_3_Kwang_GS_"), box("PopUp_Effect_Godori_GS_"),
                                   box("PopUp_Effect_Hongdan_GS_")};
            for (size_t a = 0; a < boxes.size(); ++a) {
                // An empty box overlaps nothing, so without this check an effect that draws
                // nothing would pass the comparison. The inner loop starts at a + 1 and so
                // compares each pair once: three pairs here, six for the four warnings below.
                EXPECT_FALSE(boxes[a].empty()) << a;
                for (size_t b = a + 1; b < boxes.size(); ++b)
                    EXPECT_TRUE(boxes[a].intersection(boxes[b]).empty()) << a << " over " << b;
            }
        }
    }
    // A side can be one card short of several sets at once: each warning stands on its own, whatever its words.
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        StringManager::Instance().setLanguage(language);
        for (const bool bMy : {true, false}) {
            SCOPED_TRACE(fmt::format("warnings {} {}", static_cast<int>(language), bMy));
            effects.Hide();
            using enum GOSTOP_SCORE_TYPE;
            for (const GOSTOP_SCORE_TYPE set : {CHUNGDAN, HONGDAN, CHODAN, GODORI})
                effects.Show_PopUpEffect_2_Jokbo(set, 0, bMy);
            world.run(0.5);
            const std::array boxes{box("PopUp_Effect_2_Chungdan_GS_"), box("PopUp_Effect_2_Hongdan_GS_"),
                                   box("PopUp_Effect_2_Chodan_GS_"), box("PopUp_Effect_2_Godori_GS_")};
            for (size_t a = 0; a < boxes.size(); ++a) {
                EXPECT_FALSE(boxes[a].empty()) << a;
                for (size_t b = a + 1; b < boxes.size(); ++b)
                    EXPECT_TRUE(boxes[a].intersection(boxes[b]).empty()) << a << " over " << b;
            }
        }
    }
    // Every word the table letters is drawn for the other languages too.
    std::vector<std::string> words{"Font_Jjok",         "Font_DdaDdak",  "Font_JaFuck",      "Font_Clear",
                                   "Font_Stop",         "Icon_BBung",    "Icon_First_BBung", "Font_3GO_Looser",
                                   "Font_5GO_Looser",   "Font_Hongdan",  "Font_Chungdan",    "Font_Chodan",
                                   "Font_Godori",       "Font_BI_Kkang", "Font_Be shake",    "Font_Card4_YesNo",
                                   "Icon_GO_Number_010"};
    for (int count = 3; count <= 5; ++count) words.push_back(fmt::format("Font_{}_Kkang", count));
    for (int count = 2; count <= 4; ++count) words.push_back(fmt::format("Icon_{}_BBung", count));
    for (int count = 1; count <= 6; ++count) words.push_back(fmt::format("Font_{}_Get", count));
    for (int count = 1; count <= 10; ++count) words.push_back(fmt::format("Icon_GO_Number_{:02}", count));
    for (int month = 1; month <= 12; ++month) words.push_back(fmt::format("Font_{}_Month", month));
    for (const std::string& word : words) {
        // The plain name is the Korean lettering and the one ending in @en is read in the other
        // languages. Both must exist for each word, or a text would go missing in one language and
        // not be noticed in the other.
        EXPECT_TRUE(ui::Sprite::exists("gostop/words/" + word)) << word;
        EXPECT_TRUE(ui::Sprite::exists("gostop/words/" + word + "@en")) << word;
    }
}

TEST_F(GoStopViews, TheStopWordHoldsTheResultForItsTimeAndALateGoIsSilent) {
    Panel_PopupEffect_Manager_GS& effects = *view.InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    int cues = 0;
    SoundManager::Instance().played.connect(table, [&](SOUND_NUMBER) { ++cues; });
    // An eighth go still shows its picture, although no voice goes with it. The cues are read
    // before the stop word is shown, so a sound made by the stop is not counted here.
    effects.Show_Effect_GoCount(8, true);
    EXPECT_EQ(cues, 0) << "no voice after seven gos";
    EXPECT_TRUE(shown(effects, "PopUp_Effect_GoCount_GS_"));
    effects.Show_Effect_Stop();
    EXPECT_TRUE(effects.isShow_Effect_Stop());
    // The stop word stands for 2.5 s, and the two runs look just before and just after that, at
    // 2.4 s and 2.6 s. While isShow_Effect_Stop is true the result has to wait, so changing this
    // time also moves the result window.
    world.run(2.4);
    EXPECT_TRUE(effects.isShow_Effect_Stop());
    world.run(0.2);
    EXPECT_FALSE(effects.isShow_Effect_Stop());
}

// Builds the start message of a mission. The cards fill the needed places from the front and the
// rest stay empty, so a short list means a mission that asks for fewer cards. The list must not be
// longer than NeedCards_, as the index is not checked.
SC_GOSTOP_MISSION_START missionOf(GOSTOP_MISSION_TYPE type, std::vector<uint8_t> cards) {
    SC_GOSTOP_MISSION_START start;
    start.Mission_ = {.Number_ = 1, .Type_ = type, .Multiply_ = 3, .Status_ = GOSTOP_MISSION_STATUS::GOING};
    for (std::size_t index = 0; index < cards.size(); ++index)
        start.Mission_.NeedCards_[index] = flowerCard(cards[index]);
    return start;
}

// Builds one side's progress. No seat is set here: tests that call the panel pass it separately,
// and those that go through the table's message have to fill it in themselves, together with the
// status.
SC_GOSTOP_MISSION_UPDATE updateOf(uint8_t count, std::vector<uint8_t> cards = {}) {
    SC_GOSTOP_MISSION_UPDATE update{.Succeed_Count_ = count};
    for (std::size_t index = 0; index < cards.size(); ++index) update.HaveCards_[index] = flowerCard(cards[index]);
    return update;
}

TEST_F(GoStopViews, ACollectingMissionIsCollectedByOneSideOrBrokenOnceBothHoldSome) {
    Panel_Mission_Manager_GS& missions = *view.Panel_Mission_Manager_GS_;
    const Node& collect = missions.Mission_COLLECT_SPECIFIC_GS_->node();
    const auto shows = [&](std::string_view part) { return collect.find(part)->activeSelf(); };
    // The second argument is the time the opening takes. With 0 the mission stands there at once,
    // as after a resume, and with 2 it plays for two seconds, during which isAniPlay is true.
    missions.Show(missionOf(GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC, {card(1, 0), card(2, 0), card(3, 0)}), 0);
    EXPECT_FALSE(missions.isAniPlay()) << "shown at rest at once";
    EXPECT_EQ(missions.Mission_COLLECT_SPECIFIC_GS_->Succeed_TagetCount_, 3);
    // Seat 1 holds one of the three cards and seat 0 none, so both can still win or lose the
    // mission and no result shows. As soon as seat 0 takes card(2, 0), neither side can collect
    // all three. The number in Result_ names the outcome, 0 collected and 1 broken, while the one
    // in Arrow_ names the seat.
    missions.MissionUpdate(updateOf(1, {card(1, 0)}), 1);
    missions.MissionUpdate(updateOf(0), 0);
    EXPECT_FALSE(shows("Result_0"));
    EXPECT_FALSE(shows("Result_1"));
    missions.MissionUpdate(updateOf(1, {card(2, 0)}), 0);
    EXPECT_TRUE(shows("Result_1")) << "broken";
    EXPECT_TRUE(shows("Card_Mission_GS_1/Arrow_0")) << "the card taken points at its side";

    missions.Show(missionOf(GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC, {card(1, 0), card(2, 0), card(3, 0)}), 2);
    EXPECT_TRUE(missions.isAniPlay());
    world.run(2.1);
    EXPECT_FALSE(missions.isAniPlay());
    // Showing a mission again clears the broken one, so this starts from nothing. Seat 1 then
    // reaches the target of 3 in a single update, and the arrow has to point at seat 1 alone.
    missions.MissionUpdate(updateOf(3, {card(1, 0), card(2, 0), card(3, 0)}), 1);
    EXPECT_TRUE(shows("Result_0")) << "collected";
    EXPECT_TRUE(shows("Sprite_Arrow_1"));
    EXPECT_FALSE(shows("Sprite_Arrow_0"));
}

// One turn can move a mission card from one side to the other: both seats' updates arrive at once.
TEST_F(GoStopViews, MissionUpdatesArrivingTogetherAreAllShownOnceTheCardsRest) {
    SC_GOSTOP_MISSION_START start = missionOf(GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC, {card(1, 0), card(2, 0)});
    start.IsSync_ = 1;
    table.Receive_Mission_Start(start);
    // Stands in for cards still on the move. While it is set the table keeps mission updates back,
    // and it shows them once the flag is cleared. Two messages are sent in between to check that
    // they are queued: one slot for a waiting update would keep just the second.
    table.bDrawCards_ = true;
    SC_GOSTOP_MISSION_UPDATE first = updateOf(1, {card(1, 0)});
    first.SeatIndex_ = 0;
    first.MissionStatus_ = GOSTOP_MISSION_STATUS::GOING;
    SC_GOSTOP_MISSION_UPDATE second = updateOf(0);
    second.SeatIndex_ = 1;
    second.MissionStatus_ = GOSTOP_MISSION_STATUS::GOING;
    table.Receive_Mission_Update(first);
    table.Receive_Mission_Update(second);
    world.run(0.5);
    EXPECT_EQ(table.play().Mission_.Succeed_[0], 0) << "the updates wait for the cards";
    table.bDrawCards_ = false;
    world.run(0.3);
    // The first update raised seat 0 to 1 and the second left seat 1 at 0. Both must have been
    // applied after the release, each to its own seat, with the card taken recorded for seat 0.
    EXPECT_EQ(table.play().Mission_.Succeed_[0], 1) << "the first update is not dropped by the second";
    EXPECT_EQ(table.play().Mission_.HaveCards_[0][0].Identifier_, card(1, 0));
    EXPECT_EQ(table.play().Mission_.Succeed_[1], 0);
}

TEST_F(GoStopViews, EachMissionKindHasItsViewAndAnUnknownKindNone) {
    Panel_Mission_Manager_GS& missions = *view.Panel_Mission_Manager_GS_;
    missions.Show(missionOf(GOSTOP_MISSION_TYPE::KOONG_ZZAK, {}), 0);
    const Node& pair = missions.Mission_KOONG_ZZAK_GS_->node();
    missions.MissionUpdate(updateOf(0), 1);
    EXPECT_FALSE(pair.find("Mission_")->activeSelf()) << "a count of 0 changes nothing";
    missions.MissionUpdate(updateOf(2), 1);
    EXPECT_TRUE(pair.find("User_1")->activeSelf());
    EXPECT_FALSE(pair.find("User_0")->activeSelf());
    EXPECT_FALSE(pair.find("Label_Explain_")->activeSelf());

    missions.Show(missionOf(GOSTOP_MISSION_TYPE::PER_ONE_CARD, {card(8, 0), card(11, 0)}), 0);
    const Node& each = missions.Mission_PER_ONE_CARD_GS_->node();
    EXPECT_FALSE(each.find("Card_Mission_GS_2")->activeSelf()) << "two cards asked for, two slots";
    // The card held stands first in the update's list but second in the mission's. Its arrow has
    // to appear at slot 1, so cards are matched by identifier and not by their position in the
    // list.
    missions.MissionUpdate(updateOf(1, {card(11, 0)}), 0);
    EXPECT_TRUE(each.find("Card_Mission_GS_1/Arrow_0")->activeSelf());
    EXPECT_FALSE(each.find("Card_Mission_GS_0/Arrow_0")->activeSelf());
    EXPECT_FALSE(pair.activeSelf()) << "one view at a time";

    // NONE and 6, a value without a view, are treated alike: nothing plays even though an opening
    // of two seconds is asked for, and no view is current. The value comes from a message, so the
    // panel must not use it as an index unchecked.
    for (const auto type : {GOSTOP_MISSION_TYPE::NONE, static_cast<GOSTOP_MISSION_TYPE>(6)}) {
        missions.Show(missionOf(type, {card(1, 0)}), 2);
        EXPECT_FALSE(missions.isAniPlay());
        EXPECT_EQ(missions.current(), nullptr);
    }
}

// The seconds left are cut towards zero, so the last one shows from a second before the end to a second after it.
TEST_F(GoStopViews, TheOpenTimerCountsWholeSecondsAndShowsItsLastOneASecondPastTheEnd) {
    OpenTimer_GS& timer = *view.InGameUI_GS_->OpenTimer_GS_;
    const auto shown = [&] { return timer.node().getInChildren<ui::Label>()->text(); };
    timer.Show(10);
    EXPECT_TRUE(timer.node().activeSelf());
    EXPECT_EQ(shown(), "10");
    // At 0.5 s there are 9.5 s left and the timer reads 10. At 9.7 s the 0.3 s left read 1. At
    // 10.7 s the time is 0.7 s over, which cut towards zero is still 0, so the 1 stays. At 11.1 s
    // more than a whole second has passed since the end, and the timer hides.
    world.run(0.5);
    EXPECT_EQ(shown(), "10");
    world.run(9.2);
    EXPECT_EQ(shown(), "1") << "the last second";
    world.run(1);
    EXPECT_TRUE(timer.node().activeSelf());
    EXPECT_EQ(shown(), "1") << "still, until a second after the end";
    world.run(0.4);
    EXPECT_FALSE(timer.node().activeSelf());
    timer.Show(0);
    EXPECT_FALSE(timer.node().activeSelf()) << "no time, no timer";
}

// A question counts down and goes at its end; without seconds it stays. Only the shake question answers for the
// player when its time is up: with the card that he tapped, played as it is.
TEST_F(GoStopViews, AQuestionsCountdownHidesItAndOnlyTheShakeQuestionAnswersAtItsEnd) {
    Panel_PopupManager_GS& popups = *view.InGameUI_GS_->Panel_PopupManager_GS_;
    std::vector<Sent> plays;
    int answers = 0;
    popups.sender.draw = [&](GOSTOP_DRAW_TYPE type, std::span<const FLOWER_CARD> cards) {
        plays.push_back({type, presentCards(cards)});
    };
    popups.sender.goStop = [&](GOSTOP_RESULT) { ++answers; };
    const std::array month{flowerCard(card(5, 0)), flowerCard(card(5, 1)), flowerCard(card(5, 2))};

    // The last argument points at the card tapped, here the middle one of the month. That card,
    // and not the first of the list, has to be played when the 3 s run out. The type is NORMAL, so
    // the unanswered question counts as a no to shaking.
    popups.Show(GS_POPUP_TYPE::SHAKE_ASK, 3, month, &month[1]);
    world.run(2.9);
    EXPECT_TRUE(popups.PopUp_ShakeYesNo_GS_->isShow);
    EXPECT_TRUE(plays.empty());
    world.run(1);
    EXPECT_FALSE(popups.PopUp_ShakeYesNo_GS_->isShow);
    ASSERT_EQ(plays.size(), 1u) << "one play, once";
    EXPECT_EQ(plays[0].type, GOSTOP_DRAW_TYPE::NORMAL);
    ASSERT_EQ(plays[0].cards.size(), 1u);
    EXPECT_EQ(plays[0].cards[0].Identifier_, card(5, 1));
    // The popup is already hidden. Running on shows that its countdown ended with it and does not
    // play the card a second time.
    world.run(5);
    EXPECT_EQ(plays.size(), 1u);

    popups.Show_GoStop(GS_POPUP_TYPE::GOSTOP_ASK, 2, 0, 1'000);
    world.run(2.5);
    EXPECT_FALSE(popups.PopUp_GoStop_GS_->isShow);
    EXPECT_EQ(answers, 0) << "the table's own timer decides";

    // Each entry pairs a way to open a popup with the popup it opens, so one loop can test three
    // functions with different arguments. All of them pass 0 seconds, which means no limit and not
    // an end at once.
    const std::array<std::pair<std::function<void()>, const PopUp_GS*>, 3> untimed{{
        {[&] { popups.Show_GoStop(GS_POPUP_TYPE::GOSTOP_ASK, 0, 0, 1'000); }, popups.PopUp_GoStop_GS_.get()},
        {[&] { popups.Show(GS_POPUP_TYPE::KUKSSANG_ASK, 0, {}, nullptr); }, popups.PopUp_Kukssang_YesNo_GS_.get()},
        {[&] { popups.Show_MSG(GS_POPUP_TYPE::GOSTOP_MSG, 0, 1'000); }, popups.PopUp_Msg_GoStop_GS_.get()},
    }};
    for (const auto& [show, popup] : untimed) {
        show();
        world.run(30);
        EXPECT_TRUE(popup->isShow) << popup->node().name() << ": no seconds, no countdown";
        popups.Hide();
    }
    // This checks the one question that can answer for the player. With 0 seconds it must not
    // play, so the count stays at the single play recorded above.
    popups.Show(GS_POPUP_TYPE::SHAKE_ASK, 0, month, &month[0]);
    world.run(30);
    EXPECT_EQ(plays.size(), 1u) << "a shake question without seconds waits for its answer";
}

// The kind last shown decides what Hide takes away, also when its Show showed nothing.
TEST_F(GoStopViews, HideTakesAwayThePopupOfTheKindLastShown) {
    Panel_PopupManager_GS& popups = *view.InGameUI_GS_->Panel_PopupManager_GS_;
    popups.Show_GoStop(GS_POPUP_TYPE::GOSTOP_ASK, 10, 0, 1'000);
    // The go or stop question is opened by Show_GoStop. The general Show knows the kind, records
    // it and hides what is there, but opens nothing for it. The kind is therefore set without a
    // popup showing, and the later Hide has to cope with either state and end at NON.
    popups.Show(GS_POPUP_TYPE::GOSTOP_ASK, 10, {}, nullptr);
    EXPECT_FALSE(popups.PopUp_GoStop_GS_->isShow) << "Show hides every popup first";
    popups.Show_GoStop(GS_POPUP_TYPE::GOSTOP_ASK, 10, 0, 1'000);
    popups.Hide();
    EXPECT_FALSE(popups.PopUp_GoStop_GS_->isShow);
    EXPECT_EQ(popups.eGS_POPUP_TYPE_, GS_POPUP_TYPE::NON);

    popups.Show_MissionResult_MSG(GS_POPUP_TYPE::MISSION_SUCCES_MSG, REWARD_TYPE::CHIP, 3'000);
    EXPECT_TRUE(popups.isShow_MissionResult());
    popups.Hide();
    EXPECT_FALSE(popups.isShow_MissionResult()) << "the mission's result goes at once";
}

TEST_F(GoStopViews, TheHudNumbersTheGameWithSeparatorsAndFallsBackToItsFeltsEnds) {
    InGameUI_GS& hud = *view.InGameUI_GS_;
    hud.SetSequence(1'234'567);
    EXPECT_EQ(hud.GetSequence(), 1'234'567);
    EXPECT_NE(hud.Label_Sequence_Text_->text().find("SEQ : 1,234,567"), std::string::npos)
        << hud.Label_Sequence_Text_->text();
    hud.SetSequence(0);
    EXPECT_EQ(hud.Label_Sequence_Text_->text(), "") << "a robot game has no number";
    EXPECT_FALSE(hud.Label_Sequence_Text_->node().parent()->activeSelf());
    hud.SetSequence(7);
    EXPECT_TRUE(hud.Label_Sequence_Text_->node().parent()->activeSelf());
    // Index 1 names the first felt. 0 lies below the range and falls to the first, 99 lies above
    // it and falls to the last. Exactly one felt must be active each time, as two would be drawn
    // over each other.
    for (const int index : {0, 1, 99}) {
        hud.SetTableTexture(index);
        EXPECT_EQ(std::ranges::count_if(hud.Table_, [](const Ref<Node>& felt) { return felt->activeSelf(); }), 1);
        EXPECT_TRUE((index <= 1 ? hud.Table_.front() : hud.Table_.back())->activeSelf()) << index;
    }
}

// Each effect plays its state of the effects' clips, with the picture its count names.
TEST_F(GoStopViews, EachEffectPlaysTheStateAndPictureOfItsCount) {
    Panel_PopupEffect_Manager_GS& effects = *view.InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    const auto state = [](const PopUp_Effect_GS& effect) {
        return std::string(effect.node().get<engine::Animator>()->clipName());
    };
    struct GoCase {
        uint8_t count;
        std::string_view picture;
        std::string_view state;
    };
    // The count chooses two things separately. The picture has one number for each count, with 010
    // for ten, while the clip is shared: one for the first gos, one of its own for four, and the
    // strongest for six and still for ten.
    for (const GoCase& each : {GoCase{1, "Icon_GO_Number_01", "1GO_2GO_3GO"},
                               GoCase{2, "Icon_GO_Number_02", "1GO_2GO_3GO"}, GoCase{4, "Icon_GO_Number_04", "4GO"},
                               GoCase{6, "Icon_GO_Number_06", "6GO"}, GoCase{10, "Icon_GO_Number_010", "6GO"}}) {
        effects.Show_Effect_GoCount(each.count, true);
        EXPECT_EQ(effects.PopUp_Effect_GoCount_GS_->UISprite_GoCount_->sprite(), each.picture);
        EXPECT_EQ(state(*effects.PopUp_Effect_GoCount_GS_), each.state) << int(each.count);
    }
    world.run(1.6);
    EXPECT_FALSE(effects.PopUp_Effect_GoCount_GS_->isShow()) << "a go shows for 1.5 s";

    // The warning has two strengths. A count of 4 still plays the clip named after three, and 5
    // moves on to the next. Unlike the go above it has no end of its own, so it is still there
    // after ten seconds.
    for (const auto [count, state_] : {std::pair<uint8_t, std::string_view>{4, "3GO_Looser"}, {5, "5GO_Looser"}}) {
        effects.Show_Effect_Looser(count);
        EXPECT_EQ(state(*effects.PopUp_Effect_Looser_GS_), state_);
    }
    world.run(10);
    EXPECT_TRUE(effects.PopUp_Effect_Looser_GS_->node().activeSelf()) << "the warning stays";

    PopUp_Effect_First_Fuck_GS& ppeok = *effects.PopUp_Effect_First_Fuck_GS_;
    // The count picks the picture, and a first one has no number in its name. The money belongs to
    // the bonus for a ppeok on the first turn, so its holder stays hidden until
    // Show_Effect_First_Fuck fills it.
    effects.Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT::FUCK, 1, Vec2(0));
    EXPECT_EQ(ppeok.Sprite_Fuck_->sprite(), "Icon_BBung");
    effects.Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT::FUCK, 2, Vec2(0));
    EXPECT_EQ(ppeok.Sprite_Fuck_->sprite(), "Icon_2_BBung");
    EXPECT_FALSE(ppeok.Label_Money_->node().parent()->activeSelf());
    effects.Show_Effect_First_Fuck(0, Vec2(0));
    EXPECT_EQ(ppeok.Label_Money_->text(), "-" + shopUnits(0)) << "nothing won takes the minus";
    EXPECT_EQ(state(ppeok), "jjok");

    effects.Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE::GODORI, 0, true);
    EXPECT_EQ(state(*effects.PopUp_Effect_2_Godori_GS_), "Font_BISANG");
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, false);
    EXPECT_EQ(state(*effects.PopUp_Effect_Hongdan_GS_), "Font_Hongdan_Another");
    // This effect is shown at double size and must be set back to 1 when it hides. Otherwise a
    // later use that does not set the scale would start from the enlarged one.
    effects.Show_Effect_PeeCount(0, true);
    EXPECT_EQ(effects.PopUp_Effect_PeeCount_GS_->Sprite_PeeCount_->sprite(), "Font_0_Get")
        << "the count is not checked";
    EXPECT_EQ(effects.PopUp_Effect_PeeCount_GS_->node().scale().x, 2);
    world.run(3.1);
    EXPECT_TRUE(effects.PopUp_Effect_2_Godori_GS_->isShow()) << "one card short stays until hidden";
    EXPECT_FALSE(effects.PopUp_Effect_Hongdan_GS_->isShow());
    EXPECT_FALSE(effects.PopUp_Effect_PeeCount_GS_->node().activeSelf());
    EXPECT_EQ(effects.PopUp_Effect_PeeCount_GS_->node().scale().x, 1) << "hidden at its own size";
}

// The result window lays each kind of result out by its own rules.
TEST_F(GoStopViews, TheResultWindowLaysEachKindOfResultOut) {
    Panel_GameResult_GS& panel = *view.Panel_GameResult_GS_;
    const ui::Layout shown(panel.node());
    const auto text = [&](std::string_view label) { return shown.find<ui::Label>(label)->text(); };
    const int me = 1;
    // Chips are listed by seat, so the second entry is the own one. Multiply_ is 0 when nothing
    // multiplied the score, and the window has to read it as 1 or the product 7 * 0 would show a
    // win worth nothing.
    SC_GOSTOP_GAME_RESULT won{.WinnerIndex_ = me, .TotalScore_ = 7, .Multiply_ = 0, .AccumRate_ = 1234};
    won.WinChip_ = {-7'000, 7'000};
    won.CurChip_ = {50'000, 57'000};

    panel.Show(won, me, "me");
    EXPECT_EQ(text("Label_Score_"), tr(STRING_NUMBER::GS_SCORE_TOTAL, 7, 1, 7)) << "no factor counts as one";
    SC_GOSTOP_GAME_RESULT huge = won;
    // -870,182,952 * 64 = -55,691,708,928, which does not fit into 32 bits. The product has to be
    // worked out in 64 bits before it is formatted.
    huge.TotalScore_ = -870'182'952;
    huge.Multiply_ = 64;
    panel.Show(huge, me, "me");
    EXPECT_EQ(text("Label_Score_"), tr(STRING_NUMBER::GS_SCORE_TOTAL, -870'182'952, 64, -55'691'708'928))
        << "the product is written whole";
    EXPECT_EQ(text("Label_AccumRate_"), tr(STRING_NUMBER::GS_ACCUMRATE, 12)) << "hundredths, the rest dropped";
    EXPECT_TRUE(shown.node("Win_").activeSelf());
    EXPECT_TRUE(view.Panel_Character_GS_->CharacterAnimaion_GS_[toInt(GS_CHARACTER_ANI_TYPE::Char_WIN)]->isAni());

    SC_GOSTOP_GAME_RESULT lost = won;
    lost.WinnerIndex_ = 0;
    lost.GameResult_ = GOSTOP_GAME_RESULT::FUCK3_WIN;
    lost.WinChip_ = {7'000, -7'000};
    // The rate is kept in hundredths and cut towards zero: 1234 reads 12 and -150 reads -1.
    // Rounding down would give -2 here.
    lost.AccumRate_ = -150;
    panel.Show(lost, me, "me");
    EXPECT_TRUE(shown.node("Lose_").activeSelf()) << "three ppeok is laid out as a normal result";
    EXPECT_EQ(text("Label_Chip_"), "-7,000") << "as at the other tables, in English";
    EXPECT_EQ(text("Label_AccumRate_"), tr(STRING_NUMBER::GS_ACCUMRATE, -1));
    SC_GOSTOP_GAME_RESULT ruined = lost;
    // The smallest 64-bit number has no positive counterpart, so writing a minus and then the
    // negated amount would overflow. The text is cut to millions like other large amounts.
    ruined.WinChip_ = {0, std::numeric_limits<int64_t>::min()};
    panel.Show(ruined, me, "me");
    EXPECT_EQ(text("Label_Chip_"), "-9,223,372,036,854M") << "the largest loss that can be written";
    StringManager::Instance().setLanguage(LANGUAGE_TYPE::KOREAN);
    panel.Show(lost, me, "me");
    EXPECT_EQ(text("Label_Chip_"), "-7천") << "in Korean units in a Korean edition read in Korean";
    StringManager::Instance().setLanguage(LANGUAGE_TYPE::ENGLISH);
    {
        // Outside the Korean editions the amounts read in the general wording, as the seats and popups have them.
        const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
        ConstValues::CLIENT_TYPE_ = CLIENT_TYPE::Drellon;
        panel.Show(lost, me, "me");
        EXPECT_EQ(text("Label_Chip_"), "-7,000");
        SC_GOSTOP_GAME_RESULT large = won;
        large.WinChip_ = {-25'000'000, 25'000'000};
        panel.Show(large, me, "me");
        EXPECT_EQ(text("Label_Chip_"), "+25,000K");
        ConstValues::CLIENT_TYPE_ = edition;
    }

    SC_GOSTOP_GAME_RESULT even = won;
    even.WinChip_ = {0, 0};
    panel.Show(even, me, "me");
    EXPECT_EQ(text("Label_Chip_"), "");
    EXPECT_FALSE(shown.node("Win_").activeSelf() || shown.node("Lose_").activeSelf()) << "neither won nor lost";

    // The win is shown once more so that the name label reads "me" before the draw. The draw is
    // then given another name on purpose: if it filled the label, the new name would appear.
    panel.Show(won, me, "me");
    SC_GOSTOP_GAME_RESULT drawn{.GameResult_ = GOSTOP_GAME_RESULT::NAGARI};
    drawn.CurChip_ = {50'000, 50'000};
    panel.Show(drawn, me, "someone else");
    EXPECT_EQ(text("Label_Name_"), "me") << "a drawn game fills no label";
    EXPECT_TRUE(shown.node("BG_Tie_").activeSelf());
    EXPECT_TRUE(panel.CharacterAnimaion_GS_->isAni()) << "the window's own character answers a drawn game";
    // Its words stand clear of the character's picture, whose waving arms reach some 30 past its box, in either
    // language.
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        StringManager::Instance().setLanguage(language);
        const ui::Label& words = *shown.find<ui::Label>("Label_NextDouble_");
        const ui::Sprite& character = *panel.CharacterAnimaion_GS_->node().getInChildren<ui::Sprite>();
        // The character moves, so one look could miss the moment when it reaches furthest. The gap
        // is measured every 0.1 s over two seconds, from the real start of the text and not from
        // the label's box. The 40 asked for covers the arms' 30 and leaves a little space.
        for (int step = 0; step < 20; ++step) {
            world.run(0.1);
            const float wordsLeft = words.node().toWorld(Vec3(words.textOrigin(), 0)).x;
            const float characterRight = character.node().toWorld(Vec3(character.rect().max, 0)).x;
            ASSERT_GT(wordsLeft, characterRight + 40) << words.shownText() << " at " << step;
        }
    }

    SC_GOSTOP_GAME_RESULT chongtong{.GameResult_ = GOSTOP_GAME_RESULT::CHONGTONG_NAGARI};
    chongtong.CurChip_ = {50'000, 0};
    int allIn = 0;
    SoundManager::Instance().played.connect(
        table, [&](SOUND_NUMBER id) { allIn += id >= SOUND_NUMBER::GS_ALL_IN01 && id <= SOUND_NUMBER::GS_ALL_IN03; });
    // This kind of draw does fill the labels: the chips read 0, the score gives way to the word
    // for the hand, and there is no detail to open. The cue for an empty seat is held back about 3
    // s, so the runs look at 2.9 s and 3.1 s, and it must come once.
    panel.Show(chongtong, me, "me");
    EXPECT_EQ(text("Label_Chip_"), "0");
    EXPECT_EQ(text("Label_Score_"), tr(STRING_NUMBER::GS_WORD_CHONGTONG));
    EXPECT_FALSE(shown.node("BTN_Detail").activeSelf());
    world.run(2.9);
    EXPECT_EQ(allIn, 0);
    world.run(0.2);
    EXPECT_EQ(allIn, 1) << "the other seat has nothing left";
}

// A win's sparkles burst half a second after the window opens, from behind it: the window covers them until they fly
// out past its edges, so that none passes over its words.
TEST_F(GoStopViews, AWinsSparklesBurstFromBehindTheResultWindow) {
    Panel_GameResult_GS& panel = *view.Panel_GameResult_GS_;
    const ui::Layout shown(panel.node());
    SC_GOSTOP_GAME_RESULT won{.WinnerIndex_ = 1, .TotalScore_ = 7, .Multiply_ = 1, .AccumRate_ = 500};
    won.WinChip_ = {-7'000, 7'000};
    won.CurChip_ = {50'000, 57'000};
    panel.Show(won, 1, "me");
    const Particles& sparkles = *shown.find<Particles>("WinParticle_");
    world.run(0.4);
    EXPECT_FALSE(sparkles.playing());
    world.run(0.2);
    EXPECT_TRUE(sparkles.playing());
    const Node& window = shown.node("BG_");
    // A sibling index means something among children of one parent, so the parents are compared
    // first. Children are drawn in order, and the lower index puts the sparkles under the window.
    ASSERT_EQ(sparkles.node().parent(), window.parent()) << "drawn in the window's own order";
    EXPECT_LT(sparkles.node().siblingIndex(), window.siblingIndex()) << "drawn before the window, under it";
}

TEST_F(GoStopViews, TheDetailShowsEachKindAndGreysWhatCountedNothing) {
    Panel_GameResult_Detail_GS& detail = *view.Panel_GameResult_GS_->Panel_GameResult_Detail_GS_;
    SC_GOSTOP_GAME_RESULT result{.TotalScore_ = 9, .Multiply_ = 2};
    // The lists count their kinds from 1 and the labels from 0, so ScoreList_[1] fills
    // Label_Score_0 and Multiply_List_[6] fills Label_Multiply_5. A kind that counted nothing
    // keeps its unit without a number and takes the grey colour, and its caption must do the same.
    // Label_Score_9 is the total, 9 * 2 = 18.
    result.ScoreList_[1] = 3;
    result.Multiply_List_[6] = 2;
    detail.Show(result);
    const ui::Layout shown(detail.node());
    const auto label = [&](std::string_view name) { return shown.find<ui::Label>(name); };
    EXPECT_EQ(label("Label_Score_0")->text(), "3" + tr(STRING_NUMBER::GS_WORD_SCORE));
    EXPECT_EQ(label("Label_Score_1")->text(), tr(STRING_NUMBER::GS_WORD_SCORE)) << "nothing counted: the unit alone";
    EXPECT_EQ(label("Label_Multiply_5")->text(), "2" + tr(STRING_NUMBER::GS_WORD_MULTIPLY));
    EXPECT_NE(label("Label_Score_0")->color(), label("Label_Score_1")->color());
    EXPECT_EQ(label("Caption_Score_1")->color(), label("Label_Score_1")->color()) << "the caption follows";
    EXPECT_EQ(label("Label_Score_9")->text(), tr(STRING_NUMBER::GS_SCORE_TOTAL, 9, 2, 18));
}

// A month's list may hold empty places: only the cards with a month show, centred as a row.
TEST_F(GoStopViews, AQuestionShowsOnlyTheCardsWithAMonthCentred) {
    Panel_PopupManager_GS& popups = *view.InGameUI_GS_->Panel_PopupManager_GS_;
    // The second place is empty, a FLOWER_CARD without a month. Three views must show and close
    // the gap: the middle one lies at 0 and the outer two at equal distances from it. A view left
    // at its old slot would shift the row.
    const std::array cards{flowerCard(card(7, 0)), FLOWER_CARD{}, flowerCard(card(7, 2)), flowerCard(card(7, 3))};
    popups.Show(GS_POPUP_TYPE::CARD_4_ASK, 10, cards, nullptr);
    const Node& popup = popups.PopUp_Card4_YesNo_GS_->node();
    std::vector<float> xs;
    for (int index = 0; index < 4; ++index) {
        const Node& shown = *popup.find(fmt::format("Card_{}", index));
        if (shown.activeSelf()) xs.push_back(shown.position().x);
    }
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs.front() + xs.back(), 0, 0.01f) << "centred";
    EXPECT_NEAR(xs[1], 0, 0.01f);
}

// A reaction hides the one before it; a win dances as five brights do, and each goes at its clip's end.
TEST_F(GoStopViews, OnlyTheLatestReactionOfTheCharacterShows) {
    Panel_Character_GS& character = *view.Panel_Character_GS_;
    const auto reaction = [&](GS_CHARACTER_ANI_TYPE type) -> CharacterAnimaion_GS& {
        return *character.CharacterAnimaion_GS_[toInt(type)];
    };
    character.Show(GS_CHARACTER_ANI_TYPE::Char_BBUCK);
    character.Show(GS_CHARACTER_ANI_TYPE::Char_DAN);
    EXPECT_FALSE(reaction(GS_CHARACTER_ANI_TYPE::Char_BBUCK).node().activeSelf());
    EXPECT_TRUE(reaction(GS_CHARACTER_ANI_TYPE::Char_DAN).node().activeSelf());

    character.Show(GS_CHARACTER_ANI_TYPE::Char_WIN);
    world.run(0.1);
    CharacterAnimaion_GS& win = reaction(GS_CHARACTER_ANI_TYPE::Char_WIN);
    EXPECT_EQ(win.Animator_->clipName(), "Char_OH_KKANG");
    // The wait is taken from the clip itself, so a longer or shorter dance does not need a new
    // number here. The extra tenth of a second lets the reaction notice the end and hide.
    world.run(win.Animator_->length() + 0.1);
    EXPECT_FALSE(win.isAni());
    EXPECT_FALSE(win.node().activeSelf());
}

// Two sets made by one play: the later caption stands clear of the one still shown.
TEST_F(GoStopViews, ASecondCaptionStandsClearOfTheFirst) {
    Panel_PopupEffect_Manager_GS& effects = *view.InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::GODORI, 0, true);
    // The caption's own height is measured first, with nothing else shown. Hide then has to come
    // before the real case, both to clear the screen and to allow the same set to be announced
    // again.
    const float alone = effects.PopUp_Effect_Godori_GS_->node().position().y;
    effects.Hide();
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, 3, true);
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::GODORI, 0, true);
    EXPECT_GT(effects.PopUp_Effect_Godori_GS_->node().position().y, alone + 100) << "above the brights' caption";
    world.run(3.1);
    // After 3.1 s both captions are gone, so the next one must return to its usual height and not
    // stay raised. It is shown for the other side, whose place is taken from that side's anchors.
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, false);
    EXPECT_NEAR(effects.PopUp_Effect_Hongdan_GS_->node().position().y, effects.Another_Jokbo_[2].y - 40, 0.1f)
        << "alone again, in its own place";
}

// The heartbeat and the breath take the two channels in turn; ending them leaves every other sound alone.
TEST_F(GoStopViews, TheGoLoopsShareTwoChannelsAndStoppingThemEndsNothingElse) {
    engine::Audio& audio = engine::audio();
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    // This loop plays the same clip as the manager's heartbeat but was not started by it. It must
    // outlive Stop_FX, which therefore has to end the voices it keeps and not every voice of that
    // clip.
    const engine::Voice other = audio.loop("heartbeat");
    sounds.GS_3_GO_FX();
    // The voice is copied out because the third loop overwrites this entry. The old handle is
    // needed to see that the first heartbeat has really stopped and has not just been forgotten
    // while it goes on playing.
    const engine::Voice heartbeat = sounds.FX_Sound_[1];
    sounds.GS_5_GO_FX();
    const engine::Voice breath = sounds.FX_Sound_[0];
    EXPECT_TRUE(audio.isPlaying(heartbeat));
    EXPECT_TRUE(audio.isPlaying(breath));

    sounds.GS_3_GO_FX();
    EXPECT_FALSE(audio.isPlaying(heartbeat)) << "a third loop takes the place of the one on its channel";
    EXPECT_TRUE(audio.isPlaying(breath));
    const engine::Voice heartbeatAgain = sounds.FX_Sound_[1];
    EXPECT_TRUE(audio.isPlaying(heartbeatAgain));

    sounds.Stop_FX();
    EXPECT_FALSE(audio.isPlaying(breath));
    EXPECT_FALSE(audio.isPlaying(heartbeatAgain));
    EXPECT_TRUE(audio.isPlaying(other));
    sounds.GS_5_GO_FX();
    EXPECT_EQ(sounds.Channel_, 1);
    // The manager did not start this loop and will not end it, so the test stops it itself.
    audio.stop(other);
}

}  // namespace
}  // namespace zelk::test
