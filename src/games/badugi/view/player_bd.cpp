/*
 * Holds the player's own cards in a fan, sorts them, raises the ones to be changed and sends the
 * change or pass. The deal callbacks attach a card and start a sorting routine, which waits for
 * the fan to settle; after the last card the hand is also evaluated and its left-out cards can be
 * raised. The raised state lives in each card's animator, and List_ChangeCard_ and ChangeCard_ are
 * built from it. Clear stops all routines, so sorts under way do not go on with cards that were
 * given back.
 */
#include "games/badugi/view/player_bd.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/const_functions.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "foundation/sounds/sound_manager.h"
#include "games/badugi/protocol/badugi_requests.h"
#include "games/badugi/view/card_animator_bd.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/particle_pk.h"
#include "widgets/effects/table_tweens.h"
#include "widgets/grids/fan_grids.h"
#include "widgets/grids/springs.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

// A raised card stands this much nearer the player.
constexpr float kRaise = 0.2f;
constexpr float kAllDownSeconds = 0.1f;
// After a sort, the cards lie by number from this local x down, so that the fan keeps them in that order.
constexpr float kSortedX = 0.5f;
constexpr float kSortedStep = 0.1f;
const Vec3 kThrownTo{-5, 0, -5};
constexpr float kThrowSeconds = 0.3f;
constexpr float kSpinSeconds = 0.1f;
constexpr double kLayoutWait = 0.3;
constexpr int kCardSlides = 4;
constexpr int kHand = static_cast<int>(kBadugiHandSize);

CardAnimator_BD* animatorOf(const Ref<Node>& card) {
    return card ? card->get<CardAnimator_BD>().get() : nullptr;
}

CardBase_PK& paperOf(const Node& card) {
    return *card.getInChildren<CardBase_PK>();
}

// The face on the paper is the record of what a card is, so evaluation, change requests and
// removal all depend on the paper being up to date.
BD_GAMECARD cardOf(const Node& card) {
    const CardBase_PK& paper = paperOf(card);
    BD_GAMECARD shown;
    shown.Shape_ = static_cast<uint8_t>(toInt(paper.Card_Shape_));
    shown.Number_ = static_cast<uint8_t>(paper.Card_Number_);
    return shown;
}

bool shows(const Node& card, const BD_GAMECARD& wanted) {
    return cardOf(card).isSameCard(wanted);
}

// Larger local x first: the order in which the fan lays the cards out.
bool SortCard(const Ref<Node>& a, const Ref<Node>& b) {
    return a->position().x > b->position().x;
}

// Lower number first; the shape does not count.
bool SortCard_End(const Ref<Node>& a, const Ref<Node>& b) {
    return paperOf(*a).Card_Number_ < paperOf(*b).Card_Number_;
}

}  // namespace

// Also drops the pending change and the evaluated hand, which Clear alone leaves in place.
void Player_BD::Init() {
    ChangeCard_ = {};
    Clear();
    Pedigree_BD_.Clear();
    PedigreeCards_.clear();
    bEndSortNo_ = false;
    Grid_Aangle_4_Reposition();
}

void Player_BD::Clear() {
    // Comes first because the sorting routines work on CardList_ across several frames.
    stopAllRoutines();
    CardList_.clear();
    List_ChangeCard_.clear();
    List_Opencard_.clear();
    Transform_Hand_->setPosition(Vec3(0));
    ResultPedigree_Num_ = 0;
    bLastCardOpen_ = false;
    bEndSortNo_ = false;
    Particle_PK_->Stop();
    for (const Ref<Node>& child : UIGrid_PK_->GetChildList()) {
        // Only children with a card animator go to the pool; other nodes in the grid stay there.
        if (child->get<CardAnimator_BD>()) InstanceManager_BD::GetInst()->PushPlayerCard_BD(child);
    }
}

void Player_BD::PushUsingCard() {
    // The cards have to be given back before Clear empties the list that names them.
    pushEveryCard();
    Clear();
    UIGrid_PK_->Reposition();
}

std::vector<BD_GAMECARD> Player_BD::shownCards() const {
    std::vector<BD_GAMECARD> shown;
    for (const Ref<Node>& card : CardList_) {
        if (card) shown.push_back(cardOf(*card));
    }
    return shown;
}

void Player_BD::Grid_Aangle_4_Reposition() {
    UIGrid_PK_->cellWidth_Max = 0.7f;
    layOnArc(2.5f, true);
}

void Player_BD::Reposition() {
    playSound(SOUND_NUMBER::PK_CARD_SWITCH);
    startRoutine(EM_CardSort());
}

void Player_BD::Reposition_End() {
    playSound(SOUND_NUMBER::PK_CARD_SWITCH);
    startRoutine(EM_CardSort_End());
}

void Player_BD::SyncCard_End() {
    startRoutine(EM_SyncCard_End());
}

Routine Player_BD::untilSettled() {
    while (UIGrid_PK_->isReposition()) co_await nextFrame();
}

// The sort reads the cards' x positions, so it must not run until the fan has stopped moving them.
Routine Player_BD::EM_CardSort() {
    UIGrid_PK_->Reposition();
    co_await seconds(kLayoutWait);
    co_await untilSettled();
    CardSort();
}

// Brings the list into screen order, so that an index means the same card here and on the card
// buttons.
void Player_BD::CardSort() {
    if (GetCardCount() <= 1) return;
    std::ranges::stable_sort(CardList_, SortCard);
}

void Player_BD::sortByNumber() {
    if (GetCardCount() <= 1) return;
    std::ranges::stable_sort(CardList_, SortCard_End);
    for (int index = 0; index < GetCardCount(); ++index) {
        Node& card = *CardList_[index];
        const Vec3 at = card.position();
        // Only x changes. Numbers 9, 2, 12, 5 become 2, 5, 9, 12 at x 0.5, 0.4, 0.3 and 0.2; as
        // the fan lays out larger x first, the next Reposition keeps this order.
        card.setPosition({kSortedX - kSortedStep * static_cast<float>(index), at.y, at.z});
    }
    // Only a full hand is evaluated; with fewer cards PedigreeCards_ keeps its earlier content.
    // raiseLeftOut later asks these entries, not the nodes, which cards are left out.
    if (GetCardCount() != kHand) return;
    PedigreeCards_ = shownCards();
    Pedigree_BD_.Clear();
    Pedigree_BD_.EstimateInBaduckyRule(PedigreeCards_);
}

// With `always` the player's auto-select switch is ignored; otherwise a missing autoSelect
// callback counts as off. The list must hold no empty references here.
void Player_BD::raiseLeftOut(float fMoveTime, bool always) {
    const bool autoSelect = always || (table_.autoSelect && table_.autoSelect());
    for (const Ref<Node>& card : CardList_) {
        CardAnimator_BD& animator = *card->get<CardAnimator_BD>();
        // Without this reset ShowHide_Upper would ignore a card still moving and would lower one
        // already marked as raised.
        animator.UpDownCancel();
        const BD_GAMECARD shown = cardOf(*card);
        const auto entry =
            std::ranges::find_if(PedigreeCards_, [&](const BD_GAMECARD& held) { return held.isSameCard(shown); });
        if (entry != PedigreeCards_.end() && entry->isLeftOut() && autoSelect) ShowHide_Upper(*card, fMoveTime);
    }
}

// Lays the fan out twice: first to let the new card arrive, then to spread the cards in the order
// set by sortByNumber. The colliders come on only at the very end.
Routine Player_BD::EM_CardSort_End() {
    UIGrid_PK_->Reposition();
    co_await seconds(kLayoutWait);
    co_await untilSettled();
    sortByNumber();
    UIGrid_PK_->Reposition();
    co_await seconds(kLayoutWait);
    co_await untilSettled();
    // The flag can be set during the waits above; the cards then are neither raised nor opened to
    // presses.
    if (bEndSortNo_) co_return;
    // Each raise adds its card to this list, so leftovers would become duplicates.
    List_ChangeCard_.clear();
    raiseLeftOut(kPressSeconds, false);
    ColliderEnable(true);
}

// For a hand that is already laid out: it sorts without a first layout pass and raises the
// left-out cards whatever the switch says. After the raise it reports through onPressCallBack with
// the hand's own node, not a card.
Routine Player_BD::EM_SyncCard_End() {
    sortByNumber();
    UIGrid_PK_->Reposition();
    co_await seconds(kLayoutWait);
    co_await untilSettled();
    log::debug(" >>>>>>>> EM_SyncCard_End");
    if (bEndSortNo_) co_return;
    List_ChangeCard_.clear();
    raiseLeftOut(kSyncSeconds, true);
    co_await seconds(kSyncSeconds);
    if (onPressCallBack) onPressCallBack(node());
}

void Player_BD::ColliderEnable(bool bValue) {
    for (const Ref<Node>& card : CardList_) {
        if (card) ColliderEnable(*card, bValue);
    }
}

void Player_BD::ColliderEnable(Node& obj, bool bValue) {
    CardAnimator_BD* animator = obj.get<CardAnimator_BD>().get();
    if (!animator) return;
    animator->ColliderEnable(bValue);
    // Switching off also stops dragging; switching on does not bring dragging back.
    if (!bValue) animator->DragObjectEnable(false);
}

void Player_BD::UIGrid_BD_CardAttach(CardAnimator_BD* pCardAnimator_BD, bool bCopy) {
    attach(pCardAnimator_BD, bCopy);
}

void Player_BD::UIGrid_BD_CardAttach() {
    attachAll();
}

// A press counts only when no choice was made ahead, sorting is not barred, the card and the fan
// are at rest, and no release callback is pending.
void Player_BD::onPress(Node& obj) {
    const bool reserved = table_.choiceReserved && table_.choiceReserved();
    const CardAnimator_BD* animator = obj.get<CardAnimator_BD>().get();
    if (reserved || bEndSortNo_ || !animator || animator->bUpDown_End_ || UIGrid_PK_->isReposition() ||
        onReleaseCallBack)
        return;
    ShowHide_Upper(obj, kPressSeconds);
    if (onPressCallBack) onPressCallBack(obj);
}

void Player_BD::onRelease(Node& obj) {
    if (table_.choiceReserved && table_.choiceReserved()) return;
    if (onReleaseCallBack) onReleaseCallBack(obj);
}

// Toggles one card between raised and lowered. bUpDown_End_ blocks a further toggle until
// UpDownEnd clears it, while bUpDown_ flips at once and so tells where the card is heading.
void Player_BD::ShowHide_Upper(Node& obj, float fMoveTime) {
    CardAnimator_BD* animator = obj.get<CardAnimator_BD>().get();
    if (!animator || animator->bUpDown_End_) return;
    animator->bUpDown_End_ = true;
    playSound(SOUND_NUMBER::PK_CARD_SWITCH);
    // The fan has laid the card out; from here the card moves by itself.
    if (const Ref<SpringPosition_PK> spring = obj.get<SpringPosition_PK>()) spring->setEnabled(false);
    engine::stopTweens(obj);
    Vec3 end{0};
    if (animator->bUpDown_) {
        end = animator->old_pos;
        engine::tweenPosition(obj, end, fMoveTime, engine::Ease::Linear);
        engine::tweenRotation(obj, engine::toEuler(animator->old_rot), fMoveTime, engine::Ease::Linear);
        paperOf(obj).Opacity_SetActive(false);
        std::erase(List_ChangeCard_, Ref<Node>(obj));
    } else {
        // The resting place is stored only when rising, so lowering returns exactly there: a card
        // at z 0 rises to -0.2 and comes back to 0.
        animator->old_pos = obj.position();
        animator->old_rot = obj.rotation();
        end = animator->old_pos - Vec3(0, 0, kRaise);
        engine::tweenPosition(obj, end, fMoveTime, engine::Ease::InOut);
        paperOf(obj).Opacity_SetActive(true);
        List_ChangeCard_.emplace_back(obj);
    }
    animator->bUpDown_ = !animator->bUpDown_;
    animator->UpDownEndWait(fMoveTime, end);
}

void Player_BD::OnBTN_Card(int index) {
    if (GetCardCount() <= index) return;
    // The button index counts cards as they lie on screen, so the list is put in that order first.
    // Raising changes only z and does not disturb it.
    CardSort();
    ShowHide_Upper(*CardList_[index], kPressSeconds);
}

bool Player_BD::isUpDown(int number) const {
    if (number < 0 || number >= GetCardCount()) return false;
    const CardAnimator_BD* animator = animatorOf(CardList_[number]);
    return animator && animator->bUpDown_;
}

void Player_BD::CardAllDown() {
    for (const Ref<Node>& card : CardList_) {
        CardAnimator_BD* animator = animatorOf(card);
        if (!animator || !animator->bUpDown_) continue;
        paperOf(*card).Opacity_SetActive(false);
        // Clears the raised mark and keeps the pending end of a rise from putting the card back
        // up.
        animator->UpDownCancel();
        engine::stopTweens(*card);
        // Back to the depth it was raised from, even from the middle of its rise.
        const Vec3 at = card->position();
        engine::tweenPosition(*card, {at.x, at.y, animator->old_pos.z}, kAllDownSeconds);
    }
}

// Collects the raised cards into ChangeCard_, packed from slot 0: with indexes 1 and 3 raised,
// slots 0 and 1 are filled and the count is 2. With none raised it returns false, sends nothing
// and leaves ChangeCard_ alone. With bReserve the choice is kept for Send_ChangeCard.
bool Player_BD::ChangeCard(bool bReserve) {
    // Rebuilt from the raised marks, so the order in which cards were pressed does not matter.
    List_ChangeCard_.clear();
    for (int index = 0; index < std::min(GetCardCount(), kHand); ++index) {
        if (isUpDown(index)) List_ChangeCard_.push_back(CardList_[index]);
    }
    if (List_ChangeCard_.empty()) return false;
    ChangeCard_ = {};
    for (size_t slot = 0; slot < List_ChangeCard_.size(); ++slot) {
        const BD_GAMECARD given = cardOf(*List_ChangeCard_[slot]);
        ChangeCard_.at(slot).Number_ = given.Number_;
        ChangeCard_.at(slot).Shape_ = given.Shape_;
    }
    if (!bReserve) {
        const auto count = static_cast<uint8_t>(List_ChangeCard_.size());
        List_ChangeCard_.clear();
        SendFunctions::BD_Send_ChangeCard(count, ChangeCard_);
    }
    return true;
}

// Sends a change chosen ahead. A number of 0 marks an unused slot, so the count comes from
// ChangeCard_ itself, and an empty choice sends nothing.
void Player_BD::Send_ChangeCard() {
    const auto count = static_cast<uint8_t>(
        std::ranges::count_if(ChangeCard_, [](const BD_GAMECARD& card) { return card.Number_ != 0; }));
    if (count == 0) return;
    List_ChangeCard_.clear();
    SendFunctions::BD_Send_ChangeCard(count, ChangeCard_);
}

void Player_BD::PassCard(bool bReserve) {
    CardAllDown();
    List_ChangeCard_.clear();
    ChangeCard_ = {};
    // A pass is a change of zero cards. When it is only reserved, the cards still go down and the
    // earlier choice is still dropped.
    if (!bReserve) SendFunctions::BD_Send_ChangeCard(0, ChangeCard_);
}

// pCard lists the cards to keep. The first card not among them is thrown away, one for each call:
// a hand A, B, C, D with A, B, D given loses C. If all are listed nothing happens.
void Player_BD::DeleteCard(std::span<const BD_GAMECARD> pCard) {
    const auto found = std::ranges::find_if(CardList_, [&](const Ref<Node>& card) {
        return card && std::ranges::none_of(pCard, [&](const BD_GAMECARD& kept) { return shows(*card, kept); });
    });
    if (found == CardList_.end()) return;
    const Ref<Node> object = *found;
    object->setActive(true);
    if (CardAnimator_BD* animator = animatorOf(object)) {
        // With the animator off, no clip competes with the tweens that throw the card.
        animator->setAnimatorEnabled(false);
        animator->ColliderEnable(false);
    }
    object->setParent(*Transform_Hand_, engine::Keep::World);
    engine::tweenPosition(*object, kThrownTo, kThrowSeconds, engine::Ease::Linear);
    if (CardAnimator_BD* animator = animatorOf(object)) fadeThrown(*animator, kThrowSeconds);
    TweenRotation_360& spin = TweenRotation_360::Begin360(*object, kSpinSeconds, engine::fromEuler({0, 180, 0}));
    spin.repeated(engine::Repeat::Loop);
    playSound(SOUND_NUMBER::CARD_SLIDE1 + gameRandom().range(0, kCardSlides));
    // The reference passed here keeps track of the card after it leaves the hand below, so it can
    // go back once the throw time is over.
    startRoutine(EM_PushUsingCard_Empty(object, kThrowSeconds));
    std::erase(List_ChangeCard_, object);
    CardList_.erase(found);
}

void Player_BD::OnAnimatorCallBack(Node& obj) {
    CardAnimator_BD* animator = obj.get<CardAnimator_BD>().get();
    if (!animator) return;
    // While a release callback is set onPress ignores the cards, so it is dropped as soon as the
    // card has arrived.
    onReleaseCallBack = {};
    UIGrid_BD_CardAttach(animator, false);
    Grid_Gap_Empty_SetActive(false);
    Reposition();
}

// The clip that just played tells the cases apart: the face-down last card goes on to
// lastCardDealt, a plain deal joins the fan for the final sort, and other states are ignored.
void Player_BD::OnAnimatorCallBack_DealEnd(Node& obj) {
    CardAnimator_BD* animator = obj.get<CardAnimator_BD>().get();
    if (!animator) return;
    const std::string_view state = animator->currentState();
    if (state == "BD_Player_Deal_Back") {
        lastCardDealt(*animator);
    } else if (state == "BD_Player_Deal") {
        animator->DragObjectEnable(false);
        onReleaseCallBack = {};
        UIGrid_BD_CardAttach(animator, false);
        Grid_Gap_Empty_SetActive(false);
        // Presses stay off during the final sort; EM_CardSort_End switches them on again.
        ColliderEnable(false);
        Reposition_End();
    }
}

void Player_BD::OnLastCardOpen(Node& obj) {
    onReleaseCallBack = {};
    CardAnimator_BD* animator = obj.get<CardAnimator_BD>().get();
    if (animator) animator->DragObjectEnable(false);
    turnSqueezed(obj);
}

// Waits for the squeezed card to return before the final sort starts. The reference is taken by
// value so that the routine holds its own across the wait, and it is checked again afterwards.
Routine Player_BD::EM_OnLastCardOpen(Ref<Node> obj) {
    co_await startRoutine(returnSqueezedCard(obj));
    if (obj) Reposition_End();
}

// Strictly above Third. A result of 0, as left by Clear or by a rejected CardOpen, never bursts.
bool Player_BD::bursts() const {
    return ResultPedigree_Num_ > static_cast<uint32_t>(BadugiPedigree::Third);
}

void Player_BD::CardFold(bool isEnd) {
    if (GetCardCount() < kHand) return;
    gatherForFold(isEnd, [this](bool atEnd) { foldPiece(atEnd); });
}

// The hand size is tested again because this runs as the callback of gatherForFold. Without a
// cardBack callback the piece uses back 0.
void Player_BD::foldPiece(bool isEnd) {
    if (GetCardCount() != kHand) return;
    foldInto(table_.cardBack ? table_.cardBack() : 0, kHand, isEnd);
}

void Player_BD::CardOpen(BadugiPedigree pedigree_num, const std::vector<BD_GAMECARD>& comp_cards) {
    // The old result is dropped before the size test, so a list that does not hold four cards
    // leaves no rank behind.
    ResultPedigree_Num_ = 0;
    List_Opencard_.clear();
    if (std::ssize(comp_cards) != kHand) return;
    ResultPedigree_Num_ = static_cast<uint32_t>(pedigree_num);
    openCards(std::span<const BD_GAMECARD>(comp_cards));
}

}  // namespace zelk
