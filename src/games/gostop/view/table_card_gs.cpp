// The floor of the table: its places, the deck, and the cards that move between them.

#include "games/gostop/view/table_card_gs.h"

#include <algorithm>
#include <map>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "games/gostop/model/const_functions_gs.h"
#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk {
namespace {

using ConstValues_GS::TABLE_CARD_GAP_X_;
using ConstValues_GS::TABLE_CARD_GAP_Y_;

constexpr float kRepositionSeconds = 0.1f;
constexpr float kDeckGlideSeconds = 0.2f;
constexpr float kJoinSeconds = 0.1f;
// The floor places' groups, by index, for the table's effects.
constexpr std::array kAddCardIndex{2, 2, 2, 3, 1, 3, 1, 1, 3, 2, 1, 3};

// A null node and a node without a card component both give an empty Ref, so one test of the
// result covers both cases for the callers.
Ref<Card_3D_GS> viewOf(const Ref<Node>& obj) {
    return obj ? Card_3D_GS::of(*obj) : Ref<Card_3D_GS>{};
}

void pushToPool(const Ref<Node>& obj) {
    InstanceManager_GS::GetInst()->PushCard_3D_GS(obj);
}

// Compares the Identifier_ alone, so two records of one card match even if their other fields
// differ. A node without a card view matches nothing.
bool sameCard(const Ref<Node>& obj, const FLOWER_CARD& card) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    return view && view->Identifier() == card.Identifier_;
}

}  // namespace

void pushAllToPool(CardObjects& cards) {
    for (const Ref<Node>& card : cards) pushToPool(card);
    cards.clear();
}

// Returns true once obj has gone to the pool. With mustBeListed set, a card that is not in the
// list is left untouched and the result is false; without it, such a card is pooled all the same.
bool pushToPool(CardObjects& cards, const Ref<Node>& obj, bool mustBeListed) {
    if (!obj) return false;
    const auto found = std::ranges::find(cards, obj);
    if (found != cards.end()) {
        cards.erase(found);
    } else if (mustBeListed) {
        return false;
    }
    pushToPool(obj);
    return true;
}

std::string Debug_Card_Line(int index, const FLOWER_CARD& card) {
    return fmt::format("=={}==고유번호 {}-{}-{}- 점수 {}-{}- 속성 {} ", index, card.Identifier_, toInt(card.Number_),
                       card.InSide_Number_, card.Score_, card.Belong_, card.Attribution_);
}

// A place on the floor

Vec3 TableCardPosition_GS::stackedPlace(int index) {
    // Index counts from zero: the bottom card lies at the place's origin, and the third card
    // (index 2) is shifted by two gaps in X and two in Y.
    const float k = static_cast<float>(index);
    return {k * TABLE_CARD_GAP_X_, k * TABLE_CARD_GAP_Y_, 0};
}

void TableCardPosition_GS::Init() {
    PushUsingCard();
    if (Empty_) Empty_->setActive(false);
}

void TableCardPosition_GS::PushUsingCard() {
    pushAllToPool(CardList_);
}

bool TableCardPosition_GS::PushUsingCard(const Ref<Node>& obj) {
    return zelk::pushToPool(CardList_, obj);
}

// The bottom card alone decides the month of a place, so a bonus card laid on top of a pile does
// not change it. NONE stands for an empty place, and firstEmpty relies on that.
FLOWER_CARD_NUMBER TableCardPosition_GS::Get_FlowerCardNumber() const {
    if (CardList_.empty()) return FLOWER_CARD_NUMBER::NONE;
    const Ref<Card_3D_GS> bottom = viewOf(CardList_.front());
    if (!bottom) {
        log::error("====화투 번호 타입 ==========Get_FlowerCardNumber : pCard_3D_GS == null");
        return FLOWER_CARD_NUMBER::NONE;
    }
    return bottom->Get_FlowerCardNumber();
}

void TableCardPosition_GS::AddCard(const Ref<Node>& obj, float position_duration, float scale_duration) {
    add(obj, position_duration, scale_duration, false);
}

// The shared path for laying a card on this place: it turns away what is no card, swaps out an
// older copy of the same card, and otherwise appends and then moves or sets the node. With
// toOrigin the tween gets index 0 and no lower card, so the move ignores the height of the pile.
void TableCardPosition_GS::add(const Ref<Node>& obj, float position_duration, float scale_duration, bool toOrigin) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (!view) {
        log::error("============== TableCardPosition_GS === AddCard - NULL");
        return;
    }
    // A card of month NONE at the bottom would make the place read as empty to firstEmpty, so it
    // is turned away before the list changes.
    if (view->Get_FlowerCardNumber() == FLOWER_CARD_NUMBER::NONE) return;
    // The same card dealt again, as after a re-synchronisation, takes the old one's place.
    const auto old = std::ranges::find_if(
        CardList_, [&](const Ref<Node>& card) { return card != obj && sameCard(card, view->FLOWER_CARD_); });
    if (old != CardList_.end()) {
        // Read before the old card leaves the list. It is written to obj only after the
        // reparenting, because keeping the world pose can change the local position.
        const Vec3 place = (*old)->position();
        obj->setParent(node(), Keep::World);
        obj->setEuler(Vec3(0));
        obj->setScale(1);
        obj->setPosition(place);
        // A copy of the Ref, not a reference: the erase below invalidates the iterator, and the
        // node is still needed for the pool.
        const Ref<Node> dropped = *old;
        CardList_.erase(old);
        CardList_.push_back(obj);
        // Shown in no stack, it goes back to the pool.
        pushToPool(dropped);
        return;
    }
    CardList_.push_back(obj);
    obj->setParent(node(), Keep::World);
    obj->setEuler(Vec3(0));
    // Counted after the push, so obj is included: the first card on a place gives 1, not 0.
    const int n = Count();
    if (position_duration > 0) {
        if (toOrigin) {
            view->Tween_Move(position_duration, scale_duration, 0, {});
        } else {
            // Hands over the one-based height and the card listed just before this one. For a
            // third card that is 3 and CardList_[1]; a first card has none below, and the n >= 2
            // test keeps the index from becoming -1.
            view->Tween_Move(position_duration, scale_duration, n, n >= 2 ? CardList_[n - 2] : Ref<Node>{});
        }
        return;
    }
    obj->setScale(1);
    // n is one-based and stackedPlace is zero-based, hence n - 1: a lone card lands on the origin.
    obj->setPosition(stackedPlace(n - 1));
}

bool TableCardPosition_GS::isFind(const FLOWER_CARD& pFLOWER_CARD) const {
    return static_cast<bool>(GetCard(pFLOWER_CARD));
}

Ref<Node> TableCardPosition_GS::GetCard(const FLOWER_CARD& pFLOWER_CARD) const {
    const auto found =
        std::ranges::find_if(CardList_, [&](const Ref<Node>& obj) { return sameCard(obj, pFLOWER_CARD); });
    return found == CardList_.end() ? Ref<Node>{} : *found;
}

// Only takes the card off the list. The node keeps its parent and does not go to the pool, so the
// caller must place it or pool it. The Ref is empty if the card is not here, and the list is then
// unchanged.
Ref<Node> TableCardPosition_GS::PopCard(const FLOWER_CARD& pFLOWER_CARD) {
    const Ref<Node> found = GetCard(pFLOWER_CARD);
    if (found) std::erase(CardList_, found);
    return found;
}

// True means that obj is a card, not that it was listed here. JoinTableCard2 calls this on every
// place for every moved card and logs only a false result, so places that never held the card must
// answer true.
bool TableCardPosition_GS::Remove(const Ref<Node>& obj) {
    if (!viewOf(obj)) return false;
    std::erase(CardList_, obj);
    return true;
}

// Counts the active card nodes under this place in the scene, not the entries of CardList_. The
// two can differ: a card taken by PopCard has left the list but stays a child until someone moves
// it.
int TableCardPosition_GS::GetChildList_Count() const {
    return static_cast<int>(std::ranges::count_if(
        node().childRefs(), [](const Ref<Node>& child) { return child->activeSelf() && Card_3D_GS::of(*child); }));
}

// Closes the gaps that removed cards leave. If the middle one of three cards was popped, the last
// glides from stackedPlace(2) to stackedPlace(1). The scale is brought back to 1 over the same
// time.
void TableCardPosition_GS::Reposition() {
    for (int index = 0; index < Count(); ++index) {
        engine::tweenScale(*CardList_[index], Vec3(1), kRepositionSeconds);
        engine::tweenPosition(*CardList_[index], stackedPlace(index), kRepositionSeconds);
    }
}

void TableCardPosition_GS::Debug_Card_Msg() const {
    if (CardList_.empty()) return;
    std::string lines;
    for (int index = 0; index < Count(); ++index) {
        if (const Ref<Card_3D_GS> view = viewOf(CardList_[index])) lines += Debug_Card_Line(index, view->FLOWER_CARD_);
    }
    log::warning("==== TableCardPosition_GS == 바닥 패 : {}", lines);
}

// The deck

void TableCardDeck_GS::Init() {
    PushUsingCard();
}

void TableCardDeck_GS::PushUsingCard() {
    pushAllToPool(CardList_);
}

// Deck cards are interchangeable: each one carries placeholder_ until PopCard writes the real
// record into it. The deck therefore never knows which cards are still to come.
void TableCardDeck_GS::AddCard() {
    Node& obj = InstanceManager_GS::GetInst()->PopCard_3D_GS();
    const Ref<Card_3D_GS> view = Card_3D_GS::of(obj);
    if (!view) {
        log::error("=====데크에 붙이기 1 ======  - NULL");
        pushToPool(obj);
        return;
    }
    view->Set_Data(placeholder_);
    obj.setParent(node(), Keep::World);
    obj.setEuler(Vec3(0));
    obj.setScale(1);
    // Count() is read before the push, so the first card lies at height 0 and the fourth at three
    // gaps.
    obj.setPosition({0, static_cast<float>(Count()) * ConstValues_GS::TABLE_DECK_CARD_GAP_Y_, 0});
    CardList_.push_back(obj);
    view->Ani_BackCard();
}

// AddCard() first puts the card at its final height; that place is kept, the card is moved to
// root_pos and then glides back. root_pos goes through the same setter as the final place, so both
// must be in the same space.
void TableCardDeck_GS::AddCard(Vec3 root_pos) {
    AddCard();
    // AddCard() can return without adding a card, and back() on an empty list is undefined.
    if (CardList_.empty()) return;
    Node& obj = *CardList_.back();
    const Vec3 place = obj.position();
    obj.setPosition(root_pos);
    engine::tweenPosition(obj, place, kDeckGlideSeconds);
}

// Turns the top card into the requested one, whichever card that is. The Ref is empty when the
// deck has run out, so callers must test it. The node stays under the deck until the caller moves
// it.
Ref<Node> TableCardDeck_GS::PopCard(const FLOWER_CARD& pFLOWER_CARD) {
    // A bomb card is not part of the stack: it gets a fresh node from the pool at the deck's
    // origin, and the number of deck cards stays the same.
    if (isBOMB(pFLOWER_CARD)) {
        Node& obj = InstanceManager_GS::GetInst()->PopCard_3D_GS();
        const Ref<Card_3D_GS> view = Card_3D_GS::of(obj);
        if (!view) return {};
        view->Set_Data(pFLOWER_CARD);
        obj.setParent(node(), Keep::World);
        obj.setEuler(Vec3(0));
        obj.setScale(1);
        obj.setPosition(Vec3(0));
        view->Ani_BackCard();
        return obj;
    }
    if (CardList_.empty()) return {};
    const Ref<Node> top = CardList_.back();
    CardList_.pop_back();
    if (const Ref<Card_3D_GS> view = viewOf(top)) {
        view->Set_Data(pFLOWER_CARD);
    } else {
        log::error("=====데크에서 뒤집은 카드 1 ======  - NULL");
    }
    return top;
}

// The floor

void TableCard_GS::bind(Node& places, Node& deck, const Ref<Node>& pileUp) {
    TableCardPosition_GS_.clear();
    for (const Ref<Node>& place : places.childRefs())
        TableCardPosition_GS_.push_back(place->getOrAdd<TableCardPosition_GS>());
    TableCardDeck_GS_ = deck.getOrAdd<TableCardDeck_GS>();
    Animator_DeckPileUp_ = pileUp;
}

void TableCard_GS::Init() {
    Stop_DeckPileUp_Ani();
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) place->Init();
    FLOWER_CARD_NUMBER_COUNT_ = {};
    if (TableCardDeck_GS_) TableCardDeck_GS_->Init();
}

// Empties the floor only. The deck and the month counts stay as they are, unlike in Init.
void TableCard_GS::PushUsingCard() {
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) place->PushUsingCard();
}

// Stops at the first place that reports the card as pooled, so that it is not handed to the pool
// twice.
void TableCard_GS::PushUsingCard(const Ref<Node>& obj) {
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) {
        if (place->PushUsingCard(obj)) return;
    }
}

// The lowest index wins when several places show the month. Asking for NONE finds the first empty
// place.
Ref<TableCardPosition_GS> TableCard_GS::firstOfMonth(FLOWER_CARD_NUMBER number) const {
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) {
        if (place->Get_FlowerCardNumber() == number) return place;
    }
    return {};
}

Ref<TableCardPosition_GS> TableCard_GS::firstEmpty() const {
    return firstOfMonth(FLOWER_CARD_NUMBER::NONE);
}

// Gives each card an empty place of its own without looking at its month, so two cards of one
// month can lie apart until JoinTableCard brings them together. The text in which serves only the
// log lines.
bool TableCard_GS::placeFirst(const Ref<Node>& obj, float duration, std::string_view which) {
    if (!viewOf(obj)) {
        log::error(">>>>>>>>>>>>>>>> {} 테이블에 붙이기 ===  pCard_2D_GS : NULL ", which);
        return false;
    }
    const Ref<TableCardPosition_GS> place = firstEmpty();
    // More floor cards than places come from a record that the server should not have sent.
    if (!place) {
        log::warning(">>>>>>>>>>>>>>>> {} 테이블에 붙이기 에러 자리가 없당!!!", which);
        return false;
    }
    place->AddCard(obj, duration);
    return true;
}

void TableCard_GS::Add_FirstCard(const Ref<Node>& obj, float duration) {
    placeFirst(obj, duration, "Add_FirstCard 1");
}

void TableCard_GS::Add_FirstCard(const Ref<Node>& obj) {
    placeFirst(obj, 0, "Add_FirstCard 2");
}

void TableCard_GS::AddCard(FLOWER_CARD_NUMBER Number, const Ref<Node>& obj, float duration) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (!view) {
        log::info(">>>>>>>>>>>>>>>> 테이블에 붙이기 AddCard ===  pCard_2D_GS : NULL ");
        return;
    }
    FLOWER_CARD_NUMBER month = view->Get_FlowerCardNumber();
    // A bonus card follows Number onto that month's pile. If Number is NONE it keeps its own BONUS
    // month, and so goes to a place with a bonus card at the bottom or else to an empty one. For
    // other cards Number has no effect.
    if (month == FLOWER_CARD_NUMBER::BONUS && Number != FLOWER_CARD_NUMBER::NONE) month = Number;
    Ref<TableCardPosition_GS> place = firstOfMonth(month);
    if (!place) place = firstEmpty();
    if (!place) {
        log::info(">>>>>>>>>>>>>>>> 테이블에 붙이기 에러 자리가 없당!!!");
        return;
    }
    place->AddCard(obj, duration);
}

void TableCard_GS::AddCard(const Ref<Node>& obj, float position_duration, float scale_duration) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (!view) {
        log::info(">>>>>>>>>>>>>>>> 테이블에 붙이기 AddCard ===  pCard_2D_GS : NULL ");
        return;
    }
    // A pile of the same month comes first, an empty place second. With no Number to follow, a
    // bonus card is looked up under BONUS here, so it does not join another month's pile.
    Ref<TableCardPosition_GS> place = firstOfMonth(view->Get_FlowerCardNumber());
    if (!place) place = firstEmpty();
    if (!place) {
        log::info(">>>>>>>>>>>>>>>> 테이블에 붙이기 에러 자리가 없당!!!");
        return;
    }
    place->AddCard(obj, position_duration, scale_duration);
}

void TableCard_GS::AddCard(const Ref<Node>& obj, float duration) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (!view) {
        log::error(">>>>>>>>>>>>>>>> 테이블에 붙이기 AddCard ===  pCard_2D_GS : NULL ");
        return;
    }
    Ref<TableCardPosition_GS> place = firstOfMonth(view->Get_FlowerCardNumber());
    if (!place) place = firstEmpty();
    if (!place) {
        log::error(">>>>>>>>>>>>>>>> 테이블에 붙이기 에러 자리가 없당!!!");
        return;
    }
    place->AddCard(obj, duration);
}

// Goes to the first place whatever the card's month is, skipping the search that the AddCard
// overloads make.
void TableCard_GS::AddCard_0_Position(const Ref<Node>& obj, float duration) {
    if (!viewOf(obj)) {
        log::error(">>>>>>>>>>>>>>>> 테이블에 붙이기 AddCard ===  pCard_2D_GS : NULL ");
        return;
    }
    if (!TableCardPosition_GS_.empty()) TableCardPosition_GS_.front()->AddCard_0_Position(obj, duration);
}

// Makes the same choice as AddCard, the month's pile and then an empty place, but moves nothing.
// Ask before adding the card, since adding can change the answer. The result is the effect group,
// not the place: place 3 gives 3, place 4 gives 1. It is -1 if no place fits, and a place beyond
// the table gives its own index.
int TableCard_GS::Get_AddCard_Index(FLOWER_CARD_NUMBER number) const {
    const auto indexOf = [&](FLOWER_CARD_NUMBER month) {
        for (int index = 0; index < static_cast<int>(TableCardPosition_GS_.size()); ++index) {
            if (TableCardPosition_GS_[index]->Get_FlowerCardNumber() == month) return index;
        }
        return -1;
    };
    int index = indexOf(number);
    if (index < 0) index = indexOf(FLOWER_CARD_NUMBER::NONE);
    if (index < 0) return -1;
    return index < static_cast<int>(kAddCardIndex.size()) ? kAddCardIndex[index] : index;
}

// The piles are merged first so that Reposition lays out the final lists, including the cards that
// have just changed place.
void TableCard_GS::JoinTableCard() {
    JoinTableCard2();
    Reposition();
}

// Merges places that show the same month into the lowest of them. It works in three steps, finding
// the groups, copying the cards to move, then removing and adding them, so that no list changes
// while it is being read.
void TableCard_GS::JoinTableCard2() {
    const int count = static_cast<int>(TableCardPosition_GS_.size());
    // Groups of places that show one month, by their lowest place.
    std::map<int, std::vector<int>> groups;
    std::vector<bool> grouped(count, false);
    // With one month on places 1, 4 and 7, i = 7 gathers 1 and 4 and the group is kept under key
    // 1. At i = 4, place 1 is already marked, so the group holds only 4 and is dropped. Place 0
    // has nothing below it, so the loop ends at 1.
    for (int i = count - 1; i >= 1; --i) {
        const FLOWER_CARD_NUMBER month = TableCardPosition_GS_[i]->Get_FlowerCardNumber();
        std::vector<int> group{i};
        for (int j = 0; j < i; ++j) {
            if (!grouped[j] && TableCardPosition_GS_[j]->Get_FlowerCardNumber() == month) group.push_back(j);
        }
        if (group.size() < 2) continue;
        std::ranges::sort(group);
        for (const int member : group) grouped[member] = true;
        std::vector<int>& kept = groups[group.front()];
        kept.insert(kept.end(), group.begin(), group.end());
    }
    std::map<int, CardObjects> collected;
    for (const auto& [key, members] : groups) {
        for (const int member : members) {
            // Cards on the lowest place stay where they are; only the others move.
            if (member == key) continue;
            for (const Ref<Node>& card : TableCardPosition_GS_[member]->Get_CardList()) collected[key].push_back(card);
        }
    }
    // Empty places share the month NONE and form a group too, but they have no cards and so add
    // nothing here.
    if (collected.empty()) return;
    // All moved cards leave their old lists before any is added again. Otherwise a card would be
    // listed on two places, and the emptied places would still show its month.
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) {
        for (const auto& [key, cards] : collected) {
            for (const Ref<Node>& card : cards) {
                if (!place->Remove(card)) log::error("===테이블 리스트에서 빼기 {}", card ? card->name() : "");
            }
        }
    }
    for (const auto& [key, cards] : collected) {
        // Each call appends to the pile, so if place 1 holds one card, two arriving cards become
        // its second and third and glide to those heights.
        for (const Ref<Node>& card : cards) TableCardPosition_GS_[key]->AddCard(card, kJoinSeconds);
    }
}

void TableCard_GS::Reposition() {
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) place->Reposition();
}

Ref<Node> TableCard_GS::GetCard(const FLOWER_CARD& pFLOWER_CARD) const {
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) {
        if (const Ref<Node> card = place->GetCard(pFLOWER_CARD)) return card;
    }
    return {};
}

// The card leaves its place but not the scene, so the caller has to put it somewhere. The sound
// and the animation run only when the card was found; GetCard is the lookup without any effect.
Ref<Node> TableCard_GS::PopCard(const FLOWER_CARD& pFLOWER_CARD) {
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) {
        const Ref<Node> card = place->PopCard(pFLOWER_CARD);
        if (!card) continue;
        if (const Ref<Card_3D_GS> view = viewOf(card)) view->Ani_GetBack();
        PlaySoundManager_GS::Instance().GS_CARD_OPEN();
        return card;
    }
    return {};
}

CardObjects TableCard_GS::Get_CardList() const {
    CardObjects all;
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) {
        all.insert(all.end(), place->Get_CardList().begin(), place->Get_CardList().end());
    }
    return all;
}

// Chooses by the month of the place and then takes every card on it, so a bonus card on that pile
// is in the result. All places of the month are read, even if they have not been joined yet.
FlowerCards TableCard_GS::Get_FLOWER_CARD_List(uint8_t Number) const {
    FlowerCards cards;
    for (const Ref<TableCardPosition_GS>& place : TableCardPosition_GS_) {
        if (toInt(place->Get_FlowerCardNumber()) != Number) continue;
        for (const Ref<Node>& card : place->Get_CardList()) {
            if (const Ref<Card_3D_GS> view = viewOf(card)) cards.push_back(view->FLOWER_CARD_);
        }
    }
    return cards;
}

// Counts by each card's own number, not by that of its place, so a bonus card on a pile does not
// raise that month's count. The result is a snapshot and must be made anew after cards have moved.
void TableCard_GS::Set_FlowerCardNumber_Count() {
    FLOWER_CARD_NUMBER_COUNT_ = {};
    for (const Ref<Node>& card : Get_CardList()) {
        const Ref<Card_3D_GS> view = viewOf(card);
        if (!view) continue;
        const int month = toInt(view->Get_FlowerCardNumber());
        // The month is used as an array index, so numbers outside the array are skipped, and entry
        // 0 stays zero.
        if (month > 0 && month < static_cast<int>(FLOWER_CARD_NUMBER_COUNT_.size())) ++FLOWER_CARD_NUMBER_COUNT_[month];
    }
}

bool TableCard_GS::isFind(const FLOWER_CARD& pFLOWER_CARD) const {
    return static_cast<bool>(GetCard(pFLOWER_CARD));
}

// With NONE this tells whether an empty place is left.
bool TableCard_GS::isFind(FLOWER_CARD_NUMBER number) const {
    return static_cast<bool>(firstOfMonth(number));
}

// Counts the first place of the month only. While a month is spread over several places, as
// placeFirst can leave it, the cards on the others are not included.
int TableCard_GS::Count(FLOWER_CARD_NUMBER number) const {
    const Ref<TableCardPosition_GS> place = firstOfMonth(number);
    return place ? place->Count() : 0;
}

int TableCard_GS::TotalCount() const {
    return static_cast<int>(Get_CardList().size());
}

void TableCard_GS::Play_DeckPileUp_Ani() {
    if (Animator_DeckPileUp_) {
        Animator_DeckPileUp_->setActive(true);
        if (const Ref<engine::Animator> animator = Animator_DeckPileUp_->get<engine::Animator>()) {
            animator->play("Ani_GS_Main_Pileup_06f");
        }
    }
    PlaySoundManager_GS::Instance().GS_MAIN_PILUP();
}

void TableCard_GS::Stop_DeckPileUp_Ani() {
    if (Animator_DeckPileUp_) Animator_DeckPileUp_->setActive(false);
}

// Adds to whatever the deck already holds, so Init has to empty it first for the count to be
// TABLE_DECK_CARD_CNT_. The deck must have been set by bind.
void TableCard_GS::Create_Deck() {
    for (int card = 0; card < TABLE_DECK_CARD_CNT_; ++card) TableCardDeck_GS_->AddCard();
}

// The returned card is off the deck's list but still under its node, so the caller has to place
// it. The other methods that draw from the deck work the same way and differ mainly in the
// animation they start.
Ref<Node> TableCard_GS::First_TurnCard_Deck(const FLOWER_CARD& card) {
    const Ref<Node> obj = TableCardDeck_GS_->PopCard(card);
    // A card that the deck does not hold comes from a record that the server should not have sent.
    if (!obj) {
        log::warning("=====데크에서 뒤집은 카드 First_TurnCard_Deck ======  - NULL");
        return {};
    }
    if (const Ref<Card_3D_GS> view = viewOf(obj)) view->Ani_First_Turn_Rotation();
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return obj;
}

Ref<Node> TableCard_GS::TurnCard_Deck(const FLOWER_CARD& card, int HitNumber) {
    const Ref<Node> obj = TableCardDeck_GS_->PopCard(card);
    if (!obj) {
        log::warning("=====데크에서 뒤집은 카드 TurnCard_Deck ======  - NULL");
        return {};
    }
    if (const Ref<Card_3D_GS> view = viewOf(obj)) view->Ani_Turn_Rotation(HitNumber);
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return obj;
}

Ref<Node> TableCard_GS::TurnCard_Jokbo_Deck(const FLOWER_CARD& card, uint8_t type) {
    const Ref<Node> obj = TableCardDeck_GS_->PopCard(card);
    if (!obj) {
        log::warning("=====데크에서 뒤집은 카드 TurnCard_Deck ======  - NULL");
        return {};
    }
    if (const Ref<Card_3D_GS> view = viewOf(obj)) {
        // Type 0 has its own animation and every other value shares the second one. Both get a
        // random hit number, where TurnCard_Deck takes it from the caller.
        if (type == 0) {
            view->Ani_Jokbo_Pop(Card_3D_GS::Random_HitNumber());
        } else {
            view->Ani_Jokbo_2_Pop(Card_3D_GS::Random_HitNumber());
        }
    }
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return obj;
}

Ref<Node> TableCard_GS::PopCard_Deck_Hand(const FLOWER_CARD& card) {
    const Ref<Node> obj = TableCardDeck_GS_->PopCard(card);
    if (!obj) {
        log::warning("=====데크에서 핸드 카드 로 Deck_Hand ======  - NULL");
        return {};
    }
    if (const Ref<Card_3D_GS> view = viewOf(obj)) view->Ani_Deck_Hand();
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return obj;
}

// Starts no turning animation of its own, unlike the other draws, so the caller decides how the
// card moves.
Ref<Node> TableCard_GS::PopCard_Deck(const FLOWER_CARD& card) {
    const Ref<Node> obj = TableCardDeck_GS_->PopCard(card);
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    if (!obj) log::warning("=====데크에서 뒤집은 카드 PopCard_Deck ======  - NULL");
    return obj;
}

void TableCard_GS::Debug_Card_Msg() const {
    const CardObjects cards = Get_CardList();
    if (!cards.empty()) log::warning("TableCard_GS == 바닥 패 : {}", Debug_Card_Msg(cards));
}

std::string TableCard_GS::Debug_Card_Msg(const CardObjects& cards) {
    std::string lines;
    // A node without a card view gives no line but still uses up its index, so the printed numbers
    // match the positions in the list.
    for (int index = 0; index < static_cast<int>(cards.size()); ++index) {
        if (const Ref<Card_3D_GS> view = viewOf(cards[index])) lines += Debug_Card_Line(index, view->FLOWER_CARD_);
    }
    return lines;
}

}  // namespace zelk
