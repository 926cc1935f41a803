// A side's captured piles: where a card goes, how the piles lie, and what they score.

#include "games/gostop/view/got_card.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "games/gostop/view/card_3d_gs.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk {
namespace {

using enum FLOWER_CARD_ATTRI;

// How long the cards already in a pile take to close up in land(), whatever durations the caller
// gives the card that is arriving.
constexpr float kEarlierCardsSeconds = 0.2f;
constexpr float kRepositionSeconds = 0.1f;

// Gives an empty Ref for a null node, so callers can test the view alone and need no separate
// check of the node.
Ref<Card_3D_GS> viewOf(const Ref<Node>& obj) {
    return obj ? Card_3D_GS::of(*obj) : Ref<Card_3D_GS>{};
}

// Copies the records in pile order. A card without a view is skipped, so the result can be shorter
// than the pile.
FlowerCards recordsOf(const CardObjects& cards) {
    FlowerCards records;
    for (const Ref<Node>& card : cards) {
        if (const Ref<Card_3D_GS> view = viewOf(card)) records.push_back(view->FLOWER_CARD_);
    }
    return records;
}

// The combo group a card counts in, by the first of its bits in this order.
GOSTOP_SCORE_TYPE groupOf(const FLOWER_CARD& card) {
    // A card counts in one group at most, since the first match returns. GotCard::count() and
    // GotCard::PopCard() both rely on this choice, so a card must give the same group on leaving
    // as on arriving. The KUKSSANG bit is not tested here, so setting it does not change a card's
    // group.
    if (card.has(GODORI)) return GOSTOP_SCORE_TYPE::GODORI;
    if (card.has(CHODAN)) return GOSTOP_SCORE_TYPE::CHODAN;
    if (card.has(HONGDAN)) return GOSTOP_SCORE_TYPE::HONGDAN;
    if (card.has(CHUNGDAN)) return GOSTOP_SCORE_TYPE::CHUNGDAN;
    return GOSTOP_SCORE_TYPE::NONE;
}

// Brings the scale to 1 along with the move, because a card may arrive from a place where it was
// shown at another size.
void tweenTo(Node& card, Vec3 place, float seconds) {
    engine::tweenScale(card, Vec3(1), seconds);
    engine::tweenPosition(card, place, seconds);
}

}  // namespace

// The argument is the sum of the cards' values, not the number of cards. The first point comes at
// 10 and each further value adds one: 9 gives 0, 10 gives 1, 12 gives 3.
uint8_t peeScore(int junkValues) {
    return static_cast<uint8_t>(junkValues < 10 ? 0 : junkValues - 9);
}

// Five ribbons give 1 point and each further one adds 1. On top of that, every colour held exactly
// three times adds 3. Six ribbons with three HONG and no other full colour give 2 + 3 = 5, while
// three CHO alone give 3.
uint8_t ddiScore(std::span<const FLOWER_CARD> ribbons) {
    const int n = static_cast<int>(ribbons.size());
    int score = n < 5 ? 0 : n - 4;
    for (const FLOWER_DDI_TYPE colour : {FLOWER_DDI_TYPE::HONG, FLOWER_DDI_TYPE::CHUNG, FLOWER_DDI_TYPE::CHO}) {
        if (std::ranges::count_if(ribbons, [&](const FLOWER_CARD& card) { return Get_DDI_Type(card) == colour; }) == 3)
            score += 3;
    }
    return static_cast<uint8_t>(score);
}

// Counts like the ribbons, one point from the fifth card on, plus 5 when exactly three cards carry
// GODORI. Three such cards alone give 5, and six animals that include them give 2 + 5 = 7.
uint8_t gurimScore(std::span<const FLOWER_CARD> animals) {
    const int n = static_cast<int>(animals.size());
    int score = n < 5 ? 0 : n - 4;
    if (std::ranges::count_if(animals, [](const FLOWER_CARD& card) { return card.has(GODORI); }) == 3) score += 5;
    return static_cast<uint8_t>(score);
}

// The score goes by the number of cards and is not a running sum. The BE card matters only in a
// set of three, which it lowers from 3 to 2; four and five score the same with or without it.
uint8_t kwangScore(std::span<const FLOWER_CARD> brights) {
    const bool rain = std::ranges::any_of(
        brights, [](const FLOWER_CARD& card) { return Get_KWANG_Type(card) == FLOWER_KWANG_TYPE::BE; });
    switch (brights.size()) {
        case 3: return rain ? 2 : 3;
        case 4: return 4;
        case 5: return 15;
        default: return 0;
    }
}

// One pile

void CardList_GS::Init() {
    // Empties the pile for a new round. The callback is dropped here too, so an owner has to set
    // it again after this call.
    PushUsingCard();
    onRepositionCallBack_ = nullptr;
    Score_ = 0;
}

Vec3 CardList_GS::step() const {
    if (CardList_.size() < 2) return Vec3(0);
    const float across = std::min(width / static_cast<float>(CardList_.size() + 1), cell_X);
    return {across, cell_Y, 0};
}

// The common entry for a card into the pile; the callers place it afterwards. False means the list
// and the card's parent are unchanged. After true, the new card is the last one and step() already
// allows for it, so callers must ask for step() after this call.
bool CardList_GS::take(const Ref<Node>& obj) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (!view) {
        log::error("============== CardList_GS === AddCard - NULL");
        return false;
    }
    if (view->Get_FlowerCardNumber() == FLOWER_CARD_NUMBER::NONE) return false;
    CardList_.push_back(obj);
    // Keep::World leaves the card where it is seen while its parent changes, so a following tween
    // starts from there and not from a jump.
    obj->setParent(node(), Keep::World);
    obj->setEuler(Vec3(0));
    return true;
}

// Adds a card with one duration for the whole pile: every card, the new one included, slides to
// its place for the new step. With a duration of 0 only the new card is placed, and the earlier
// ones keep their spacing until Reposition(). Adding does not score the pile or call the callback.
void CardList_GS::AddCard(const Ref<Node>& obj, float duration) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    // The view is changed only for a card that take() will accept. One with the number NONE is
    // left as it is and refused below.
    if (view && view->Get_FlowerCardNumber() != FLOWER_CARD_NUMBER::NONE) {
        view->Animator_->stop();
        view->Clear();
        view->ReData();
        view->Ani_FrontCard();
    }
    if (!take(obj)) return;
    const Vec3 s = step();
    if (duration > 0) {
        for (int index = 0; index < Count(); ++index)
            tweenTo(*CardList_[index], s * static_cast<float>(index), duration);
        return;
    }
    obj->setScale(1);
    obj->setPosition(s * static_cast<float>(Count() - 1));
}

// Turns the card first and moves it afterwards: rotation_duration is also handed to land() as the
// delay. With a rotation of 0.2 and a position of 0.3, the card sets off at 0.2 and lies in the
// pile at 0.5.
void CardList_GS::AddCard(const Ref<Node>& obj, float position_duration, float scale_duration,
                          float rotation_duration) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (view && view->Get_FlowerCardNumber() != FLOWER_CARD_NUMBER::NONE) {
        view->Ani_FrontCard();
        view->Ani_GetBack();
    }
    if (!take(obj)) return;
    // The turn runs on the animator's node, while take() has zeroed the rotation of the card's own
    // node. The view can be used unchecked here because take() returns false without one.
    if (position_duration > 0)
        engine::tweenRotation(view->Animator_->node(), Card_3D_GS::kRestRotation, rotation_duration);
    land(obj, position_duration, scale_duration, rotation_duration);
}

// The cards before the new one close up, and the new one flies to the end of the pile after the delay.
void CardList_GS::land(const Ref<Node>& obj, float position_duration, float scale_duration, float delay) {
    // Taken with the new card already in the list, so the earlier cards and the new one are spaced
    // by the same step.
    const Vec3 s = step();
    const int n = Count();
    if (position_duration <= 0) {
        obj->setScale(1);
        obj->setPosition(s * static_cast<float>(n - 1));
        return;
    }
    // Stops before the last card, which is the new one and gets its own delayed tweens below. The
    // earlier cards start at once and make room while it waits.
    for (int index = 0; index + 1 < n; ++index)
        tweenTo(*CardList_[index], s * static_cast<float>(index), kEarlierCardsSeconds);
    engine::tweenScale(*obj, Vec3(1), scale_duration).delayed(delay);
    engine::tweenPosition(*obj, s * static_cast<float>(n - 1), position_duration).delayed(delay);
}

// Takes only a card numbered BONUS and moves the whole pile with it in one duration.
void CardList_GS::AddCard_Bonus(const Ref<Node>& obj, float duration) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (!view || view->Get_FlowerCardNumber() != FLOWER_CARD_NUMBER::BONUS) return;
    if (!take(obj)) return;
    const Vec3 s = step();
    if (duration <= 0) {
        obj->setScale(1);
        obj->setPosition(s * static_cast<float>(Count() - 1));
        return;
    }
    // The new card's bMade_ chooses the curve for the earlier cards as well, so the pile moves as
    // one.
    const engine::Curve curve = view->bMade_ ? view->AnimationCurve_Made_ : view->AnimationCurve_;
    for (int index = 0; index < Count(); ++index) {
        engine::tweenScale(*CardList_[index], Vec3(1), duration);
        engine::tweenPosition(*CardList_[index], s * static_cast<float>(index), duration, curve);
    }
}

// Shared by the two delayed bonus calls, which differ only in the pop animation that own selects.
// The running animation is stopped before the pop begins, and land() then holds the flight back by
// the delay.
void CardList_GS::bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay, bool own) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (!view || view->Get_FlowerCardNumber() != FLOWER_CARD_NUMBER::BONUS) return;
    view->Animator_->stop();
    if (own) {
        view->Ani_Bonus_Pop();
    } else {
        view->Ani_Another_Bonus_Pop();
    }
    if (!take(obj)) return;
    land(obj, position_duration, scale_duration, delay);
}

void CardList_GS::AddCard_Bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay) {
    bonus(obj, position_duration, scale_duration, delay, true);
}

void CardList_GS::AddCard_Another_Bonus(const Ref<Node>& obj, float position_duration, float scale_duration,
                                        float delay) {
    bonus(obj, position_duration, scale_duration, delay, false);
}

// Takes the card out of the list and hands it to the caller, or gives an empty Ref when no
// identifier matches. The node keeps its parent and place, and the remaining cards do not close up
// until Reposition().
Ref<Node> CardList_GS::PopCard(const FLOWER_CARD& pFLOWER_CARD) {
    const auto found = std::ranges::find_if(CardList_, [&](const Ref<Node>& obj) {
        const Ref<Card_3D_GS> view = viewOf(obj);
        return view && view->Identifier() == pFLOWER_CARD.Identifier_;
    });
    if (found == CardList_.end()) return {};
    // Copied before the erase, which invalidates the iterator.
    const Ref<Node> card = *found;
    CardList_.erase(found);
    return card;
}

// Finds a card by month and its number within the month, for callers that have no full record. The
// card stays in the pile.
Ref<Node> CardList_GS::GetCard(uint8_t Number, uint8_t InSide_Number) const {
    const auto found = std::ranges::find_if(CardList_, [&](const Ref<Node>& obj) {
        const Ref<Card_3D_GS> view = viewOf(obj);
        return view && toInt(view->FLOWER_CARD_.Number_) == Number &&
               view->FLOWER_CARD_.InSide_Number_ == InSide_Number;
    });
    return found == CardList_.end() ? Ref<Node>{} : *found;
}

Ref<Node> CardList_GS::PopCard(uint8_t Number, uint8_t InSide_Number) {
    const Ref<Node> card = GetCard(Number, InSide_Number);
    if (card) std::erase(CardList_, card);
    return card;
}

bool CardList_GS::isFind(const FLOWER_CARD& pFLOWER_CARD) const {
    return std::ranges::any_of(CardList_, [&](const Ref<Node>& obj) {
        const Ref<Card_3D_GS> view = viewOf(obj);
        return view && view->Identifier() == pFLOWER_CARD.Identifier_;
    });
}

bool CardList_GS::isFind_Number(uint8_t Number) const {
    return std::ranges::any_of(recordsOf(CardList_),
                               [&](const FLOWER_CARD& card) { return toInt(card.Number_) == Number; });
}

// Settles the pile after cards came or went: starts the slides, then scores and reports. With
// fewer than two cards nothing is moved, but the score and the callback still follow. The callback
// runs as soon as the slides are started and does not wait for their end.
void CardList_GS::Reposition() {
    if (Count() < 2) {
        OnReposition();
        return;
    }
    const Vec3 s = step();
    for (int index = 0; index < Count(); ++index) {
        Node& card = *CardList_[index];
        if (const Ref<Card_3D_GS> view = viewOf(CardList_[index])) {
            view->Clear();
            view->ReData();
            view->Ani_FrontCard();
        }
        tweenTo(card, s * static_cast<float>(index), kRepositionSeconds);
    }
    OnReposition();
}

// The score is worked out before the callback, so the listener can read Score_ from the pile it is
// handed.
void CardList_GS::OnReposition() {
    Calculation_Score();
    if (onRepositionCallBack_) onRepositionCallBack_(*this);
}

// The pile's own FLOWER_CARD_ATTRI_ selects the rule, so it has to match the kind of cards the
// pile is given. PEE is scored by the sum of values: eight cards, two of them worth 2 and the rest
// 1, make 10 and score 1. Another attribute leaves Score_ as it was.
void CardList_GS::Calculation_Score() {
    if (CardList_.empty()) return;
    const FlowerCards cards = recordsOf(CardList_);
    switch (FLOWER_CARD_ATTRI_) {
        case PEE: Score_ = peeScore(PEE_Count()); break;
        case DDI: Score_ = ddiScore(cards); break;
        case GURIM: Score_ = gurimScore(cards); break;
        case KWANG: Score_ = kwangScore(cards); break;
        default: break;
    }
}

// Scores afresh, so cards added since the last Reposition() are counted.
uint8_t CardList_GS::Score() {
    Calculation_Score();
    return Score_;
}

// Adds up the values in the records, so a card worth 2 counts twice.
int CardList_GS::PEE_Count() const {
    int sum = 0;
    for (const FLOWER_CARD& card : recordsOf(CardList_)) sum += card.Score_;
    return sum;
}

int CardList_GS::GODORI_Count() const {
    const FlowerCards cards = recordsOf(CardList_);
    return static_cast<int>(std::ranges::count_if(cards, [](const FLOWER_CARD& card) { return card.has(GODORI); }));
}

int CardList_GS::DDI_TYPE_Count(FLOWER_DDI_TYPE type) const {
    const FlowerCards cards = recordsOf(CardList_);
    return static_cast<int>(
        std::ranges::count_if(cards, [&](const FLOWER_CARD& card) { return Get_DDI_Type(card) == type; }));
}

void CardList_GS::PushUsingCard() {
    pushAllToPool(CardList_);
}

bool CardList_GS::PushUsingCard(const Ref<Node>& obj) {
    return pushToPool(CardList_, obj);
}

bool CardList_GS::PushUsingCard(const FLOWER_CARD& card) {
    // PopCard() has already taken the card out of the list when the pool helper gets it. When no
    // card matches, the helper gets an empty Ref.
    return pushToPool(CardList_, PopCard(card), false);
}

// A side's piles

void GotCard::Init(const CardList_GS::OnRepositionCallBack& callback) {
    // An unset pile is passed over here, but the other methods use the piles without a check, so
    // all four must be set before those are called.
    for (const Ref<CardList_GS>& pile : CardList_GS_) {
        if (!pile) continue;
        pile->Init();
        // Has to follow the pile's Init(), which clears the callback.
        pile->onRepositionCallBack_ = callback;
    }
    FLOWER_CARD_NUMBER_COUNT_ = {};
    GOSTOP_SCORE_TYPE_COUNT_ = {};
}

// The gate that each add method passes first: it checks the card and books it under its month and,
// if it has one, its combo group. On false nothing is booked and the caller must leave the piles
// alone. After true the card is known to have a view, which is why the callers use it unchecked.
bool GotCard::count(const Ref<Node>& obj, std::string_view operation) {
    const Ref<Card_3D_GS> view = viewOf(obj);
    if (!view) {
        log::error("============== GetCard === {} - NULL", operation);
        return false;
    }
    if (view->Get_FlowerCardNumber() == FLOWER_CARD_NUMBER::NONE) {
        log::error("============== GetCard === {} - FLOWER_CARD_NUMBER.NONE ", operation);
        return false;
    }
    ++FLOWER_CARD_NUMBER_COUNT_[toInt(view->Get_FlowerCardNumber())];
    if (const GOSTOP_SCORE_TYPE group = groupOf(view->FLOWER_CARD_); group != GOSTOP_SCORE_TYPE::NONE)
        ++GOSTOP_SCORE_TYPE_COUNT_[toInt(group)];
    return true;
}

// bGot selects which of the view's two types names the pile: the got-card type when true, the
// flower-card type when false.
void GotCard::AddCard(bool bGot, const Ref<Node>& obj, float duration) {
    if (!count(obj, "AddCard")) return;
    const Ref<Card_3D_GS> view = viewOf(obj);
    pile(pileOf(bGot ? view->Get_GotCardType() : view->Get_FlowerCardType())).AddCard(obj, duration);
}

void GotCard::AddCard(bool bGot, const Ref<Node>& obj, float position_duration, float scale_duration,
                      float rotation_duration) {
    if (!count(obj, "AddCard")) return;
    const Ref<Card_3D_GS> view = viewOf(obj);
    pile(pileOf(bGot ? view->Get_GotCardType() : view->Get_FlowerCardType()))
        .AddCard(obj, position_duration, scale_duration, rotation_duration);
}

void GotCard::AddCard_Bonus(const Ref<Node>& obj, float duration) {
    if (!count(obj, "AddCard_Bonus")) return;
    pile(pileOf(viewOf(obj)->Get_FlowerCardType())).AddCard_Bonus(obj, duration);
}

void GotCard::AddCard_Bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay) {
    if (!count(obj, "AddCard_Bonus")) return;
    pile(pileOf(viewOf(obj)->Get_FlowerCardType())).AddCard_Bonus(obj, position_duration, scale_duration, delay);
}

void GotCard::AddCard_Another_Bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay) {
    if (!count(obj, "AddCard_Bonus")) return;
    pile(pileOf(viewOf(obj)->Get_FlowerCardType()))
        .AddCard_Another_Bonus(obj, position_duration, scale_duration, delay);
}

// Searches the piles in index order and stops at the first that holds the card. The bookings made
// by count() are undone here, so a card taken straight from a pile, as KukssangMove() does, stays
// in the month and group counts.
Ref<Node> GotCard::PopCard(const FLOWER_CARD& pFLOWER_CARD) {
    for (const Ref<CardList_GS>& each : CardList_GS_) {
        const Ref<Node> card = each->PopCard(pFLOWER_CARD);
        if (!card) continue;
        if (const Ref<Card_3D_GS> view = viewOf(card);
            view && view->Get_FlowerCardNumber() != FLOWER_CARD_NUMBER::NONE) {
            int& month = FLOWER_CARD_NUMBER_COUNT_[toInt(view->Get_FlowerCardNumber())];
            // Held at zero, so a count cannot go negative.
            month = std::max(month - 1, 0);
            if (const GOSTOP_SCORE_TYPE group = groupOf(view->FLOWER_CARD_); group != GOSTOP_SCORE_TYPE::NONE) {
                int& grouped = GOSTOP_SCORE_TYPE_COUNT_[toInt(group)];
                grouped = std::max(grouped - 1, 0);
            }
        }
        return card;
    }
    return {};
}

// Moves card 0 of KUKWHA from GURIM to PEE and makes it worth 2. A PEE sum of 9 becomes 11, so
// that score goes from 0 to 2, while five animals become four and lose their point. It works on
// the piles directly, so the side's month and group counts do not change. If GURIM does not hold
// the card, as after an earlier move, nothing happens.
void GotCard::KukssangMove() {
    CardList_GS& animals = pile(GS_GOT_TYPE_INDEX::GURIM);
    const Ref<Node> card = animals.PopCard(toInt(FLOWER_CARD_NUMBER::KUKWHA), 0);
    const Ref<Card_3D_GS> view = viewOf(card);
    if (!view) return;
    // The record is changed before the card joins PEE, because the scoring there reads the value
    // from it.
    view->FLOWER_CARD_.Attribution_ |= static_cast<int32_t>(KUKSSANG);
    view->FLOWER_CARD_.Score_ = 2;
    pile(GS_GOT_TYPE_INDEX::PEE).AddCard(card, 0);
    // Both piles changed, so both close up, score again and call back.
    animals.Reposition();
    pile(GS_GOT_TYPE_INDEX::PEE).Reposition();
}

Ref<Node> GotCard::Get_Kukssang() const {
    return pile(GS_GOT_TYPE_INDEX::GURIM).GetCard(toInt(FLOWER_CARD_NUMBER::KUKWHA), 0);
}

// Each pile reports through its callback, even one that is empty or did not change.
void GotCard::Reposition() {
    for (const Ref<CardList_GS>& each : CardList_GS_) each->Reposition();
}

// Gives an empty Ref for an index outside the piles as well as for an empty pile.
Ref<Node> GotCard::Get_EndCard(int index) const {
    if (index < 0 || index >= static_cast<int>(CardList_GS_.size())) return {};
    return CardList_GS_[index]->Get_EndCard();
}

bool GotCard::isFind(const FLOWER_CARD& pFLOWER_CARD) const {
    return std::ranges::any_of(CardList_GS_, [&](const Ref<CardList_GS>& each) { return each->isFind(pFLOWER_CARD); });
}

// This and the next three score the cards as they lie now and do not read the pile's Score_, which
// may date from the last Reposition().
uint8_t GotCard::KWANG_Score() const {
    return kwangScore(recordsOf(pile(GS_GOT_TYPE_INDEX::KWANG).CardList_));
}

uint8_t GotCard::GURIM_Score() const {
    return gurimScore(recordsOf(pile(GS_GOT_TYPE_INDEX::GURIM).CardList_));
}

uint8_t GotCard::DDI_Score() const {
    return ddiScore(recordsOf(pile(GS_GOT_TYPE_INDEX::DDI).CardList_));
}

uint8_t GotCard::PEE_Score() const {
    return peeScore(PEE_Count());
}

// Lists the combos the side has completed. For KWANG, Count follows the score, capped at 5: three
// cards with the BE one give 2, three without give 3, four give 4, and five, worth 15 points, give
// 5. The other kinds carry a Count of 0.
std::vector<PopupData_GS> GotCard::Get_Jokbo_List() const {
    std::vector<PopupData_GS> made;
    if (KWANG_Count() > 2) {
        const int score = KWANG_Score();
        if (score == 2) made.push_back({toInt(GOSTOP_SCORE_TYPE::KWANG), 2});
        if (score > 2) made.push_back({toInt(GOSTOP_SCORE_TYPE::KWANG), static_cast<uint8_t>(std::min(score, 5))});
    }
    if (DDI_TYPE_Count(FLOWER_DDI_TYPE::CHO) == 3) made.push_back({toInt(GOSTOP_SCORE_TYPE::CHODAN), 0});
    if (DDI_TYPE_Count(FLOWER_DDI_TYPE::CHUNG) == 3) made.push_back({toInt(GOSTOP_SCORE_TYPE::CHUNGDAN), 0});
    if (DDI_TYPE_Count(FLOWER_DDI_TYPE::HONG) == 3) made.push_back({toInt(GOSTOP_SCORE_TYPE::HONGDAN), 0});
    if (GODORI_Count() == 3) made.push_back({toInt(GOSTOP_SCORE_TYPE::GODORI), 0});
    return made;
}

// Lists the groups that stand at two cards. A ribbon colour or GODORI drops out once it has its
// third, but KWANG stays in from two cards up. Count is here the number of bright cards, not a
// figure from the score as in Get_Jokbo_List().
std::vector<PopupData_GS> GotCard::Get_Jokbo_2_List() const {
    std::vector<PopupData_GS> near;
    if (KWANG_Count() >= 2) near.push_back({toInt(GOSTOP_SCORE_TYPE::KWANG), static_cast<uint8_t>(KWANG_Count())});
    if (DDI_TYPE_Count(FLOWER_DDI_TYPE::CHO) == 2) near.push_back({toInt(GOSTOP_SCORE_TYPE::CHODAN), 0});
    if (DDI_TYPE_Count(FLOWER_DDI_TYPE::CHUNG) == 2) near.push_back({toInt(GOSTOP_SCORE_TYPE::CHUNGDAN), 0});
    if (DDI_TYPE_Count(FLOWER_DDI_TYPE::HONG) == 2) near.push_back({toInt(GOSTOP_SCORE_TYPE::HONGDAN), 0});
    if (GODORI_Count() == 2) near.push_back({toInt(GOSTOP_SCORE_TYPE::GODORI), 0});
    return near;
}

// Empties the piles only; the month and group counts are reset in Init().
void GotCard::PushUsingCard() {
    for (const Ref<CardList_GS>& each : CardList_GS_) each->PushUsingCard();
}

}  // namespace zelk
