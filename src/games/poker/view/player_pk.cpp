/*
 * Runs the player's own hand: it deals cards into a fan, turns presses into choices and shows the
 * outcome. CardList_ holds the hand in order, and DrawCard_Index_ and ShowCard_Index_ record the
 * discard and the card to open, with -1 for a choice still due. In the choosing state a press goes
 * through onPress to ShowHide_Upper, which notes the choice and sends it to the server. DeleteCard
 * and SetHide_Card(card) then carry out the discard and the opening, and also fill in a choice the
 * player did not make. While onReleaseCallBack is set, it takes over releases and blocks presses.
 */
#include "games/poker/view/player_pk.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/tween.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/particle_pk.h"
#include "games/poker/protocol/poker_requests.h"
#include "games/poker/view/card_animator_pk.h"
#include "widgets/effects/table_tweens.h"
#include "widgets/grids/fan_grids.h"
#include "widgets/grids/springs.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

using enum PK_TABLE_STATE;

constexpr float kPressedLift = 0.2f;
constexpr float kPressedForward = -0.2f;
constexpr float kPickedLift = 0.1f;
constexpr float kPickedForward = -0.5f;
const Vec3 kThrownTo{-5, 0, -5};
constexpr float kThrowSeconds = 0.5f;
constexpr float kSpinSeconds = 0.1f;
constexpr int kMostCards = 7;
constexpr int kStrongFrom = 2;

// The pointer is borrowed from the card. It is null for an empty place in the hand as well as for
// a card without an animator, so callers test it once for both.
CardAnimator_PK* animatorOf(const Ref<Node>& card) {
    return card ? card->get<CardAnimator_PK>().get() : nullptr;
}

// The result is dereferenced unchecked, so a card passed here must carry a CardBase_PK on itself
// or below.
CardBase_PK& paperOf(const Node& card) {
    return *card.getInChildren<CardBase_PK>();
}

bool shows(const Node& card, PK_GAMECARD shown) {
    const CardBase_PK& paper = paperOf(card);
    return paper.Card_Number_ == shown.Number_ && toInt(paper.Card_Shape_) == shown.Shape_;
}

std::string cardText(const Node& card) {
    const CardBase_PK& paper = paperOf(card);
    return ConstFunctions::CardString(toInt(paper.Card_Shape_), paper.Card_Number_);
}

// The cards that make a rank, without kickers.
int cardsOfRank(PK_RANK rank) {
    switch (rank) {
        case PK_RANK::HIGH_CARD: return 1;
        case PK_RANK::ONE_PAIR: return 2;
        case PK_RANK::TWO_PAIR: return 4;
        case PK_RANK::THREE_OF_A_KIND: return 3;
        case PK_RANK::FOUR_OF_A_KIND: return 4;
        case PK_RANK::STRAIGHT:
        case PK_RANK::FLUSH:
        case PK_RANK::FULL_HOUSE:
        case PK_RANK::STRAIGHT_FLUSH:
        case PK_RANK::ROYAL_STRAIGHT_FLUSH: return 5;
        case PK_RANK::COUNT: break;
    }
    return 0;
}

}  // namespace

void Player_PK::awake() {
    OwnHand::awake();
    UIGrid_PK_->cellWidth_Max = 0.62f;
}

// Routines stop before the list is emptied, because the dealing routine indexes CardList_ after
// each wait. Cards still hanging in the grid go back to the pool at the end.
void Player_PK::Init() {
    stopAllRoutines();
    CardList_.clear();
    List_Opencard_.clear();
    Transform_Hand_->setPosition(Vec3(0));
    onReleaseCallBack = {};
    onOpacityCallback = {};
    ShowCard_Index_ = DrawCard_Index_ = -1;
    ResultPedigree_Num_ = 0;
    bLastCardOpen_ = false;
    Particle_PK_->Stop();
    for (const Ref<Node>& child : UIGrid_PK_->GetChildList()) InstanceManager_PK::GetInst()->PushPlayerCard_PK(child);
}

// The cards are handed back before Init, which forgets the list that names them.
void Player_PK::PushUsingCard() {
    pushEveryCard();
    Init();
    Grid_Aangle_2_Reposition();
}

// The time is the same half second that DeleteCard gives the flight and the fade.
Routine Player_PK::EM_PushUsingCard_Empty(Ref<Node> obj) {
    return OwnHand::EM_PushUsingCard_Empty(std::move(obj), kThrowSeconds);
}

// Each card is named by its place in the hand, as the player counts them.
void Player_PK::renumber() {
    for (int index = 0; index < GetCardCount(); ++index) {
        if (CardList_[index]) CardList_[index]->setName(fmt::format("Card_{}", index));
    }
}

void Player_PK::Reposition() {
    playSound(SOUND_NUMBER::PK_CARD_SWITCH);
    Grid_Aangle_2_Reposition();
}

// The narrow fan, for a hand at rest or with its hidden cards marked. The wide one below is used
// when a card has been attached or thrown away.
void Player_PK::Grid_Aangle_2_Reposition() {
    UIGrid_PK_->strength = 10;
    layOnArc(2, true);
}

void Player_PK::Grid_Aangle_4_Reposition() {
    UIGrid_PK_->cellWidth = 0.8f;
    UIGrid_PK_->strength = 5;
    layOnArc(4.5f, false);
}

// Switching on reaches only cards whose bSorting_ is set, so those that markShown has dimmed stay
// dead to the touch. Switching off reaches the whole hand. The overload for a single card does not
// look at bSorting_.
void Player_PK::ColliderEnable(bool bValue) {
    for (const Ref<Node>& card : CardList_) {
        CardAnimator_PK* animator = animatorOf(card);
        if (!animator) continue;
        const bool on = bValue && animator->bSorting_;
        animator->ColliderEnable(on);
        animator->DragObjectEnable(on);
    }
}

void Player_PK::ColliderEnable(Node& obj, bool bValue) {
    if (CardAnimator_PK* animator = obj.get<CardAnimator_PK>().get()) {
        animator->ColliderEnable(bValue);
        animator->DragObjectEnable(bValue);
    }
}

void Player_PK::UIGrid_PK_CardAttach(CardAnimator_PK* pCardAnimator_PK, bool bCopy) {
    attach(pCardAnimator_PK, bCopy);
}

// An attached card can be pressed at once, in the wide fan.
void Player_PK::attached(CardAnimator_PK& card) {
    card.ColliderEnable(true);
    Grid_Aangle_4_Reposition();
}

void Player_PK::UIGrid_PK_CardAttach() {
    attachAll();
}

// The order of the cards does not matter: the counts must agree and each held card must be in the
// list. An empty hand or an empty place in it counts as a mismatch, even against an empty list. A
// mismatch is logged with both hands and changes nothing here.
bool Player_PK::isCard_Equals(const std::vector<PK_GAMECARD>& GameCards, int64_t GameSeq) {
    const auto inList = [&GameCards](const Ref<Node>& card) {
        return card && std::ranges::any_of(GameCards, [&card](PK_GAMECARD listed) { return shows(*card, listed); });
    };
    if (!CardList_.empty() && CardList_.size() == GameCards.size() && std::ranges::all_of(CardList_, inList))
        return true;
    std::string shown;
    for (const Ref<Node>& card : CardList_) shown += (card ? cardText(*card) : "") + " , ";
    std::string listed;
    for (const PK_GAMECARD card : GameCards) listed += ConstFunctions::CardString(card.Shape_, card.Number_) + " , ";
    // The player is known to the server by the game's number; his id has no place in the log.
    QvLogManager::GetInst()->Web_LogError(fmt::format(
        "========= isCard_Equals GameSeq : {}, {}, GameSeq : {}, {} - {}, {} - {}", ConstValues::BundleVersion_,
        DEFINE_VAL::VERSION_CODE, GameSeq, CardList_.size(), shown, GameCards.size(), listed));
    return false;
}

// Only a hand of exactly four is raised; with another count the call does nothing.
void Player_PK::PlayAni_Deal_Up() {
    if (GetCardCount() == 4) startRoutine(EM_PlayAni_Deal_Up());
}

Routine Player_PK::EM_PlayAni_Deal_Up() {
    // Cards rise from the last to the first, index 3 down to 0. The pause is taken for a place
    // without an animator too, so the rhythm holds.
    for (int index = GetCardCount() - 1; index >= 0; --index) {
        if (CardAnimator_PK* animator = animatorOf(CardList_[index])) {
            animator->PlayAni_Deal_Up(
                index, [this](Node& card) { OnUIGrid_PK_CardAttach_CallBack(card); }, kRiseSpeed, 0, false);
        }
        co_await seconds(kRiseStep);
    }
}

// The animation's state name tells which card has finished rising, so these strings must match the
// names in the animator. The first state also gives releases back to the normal handling.
void Player_PK::OnUIGrid_PK_CardAttach_CallBack(Node& obj) {
    CardAnimator_PK* animator = obj.get<CardAnimator_PK>().get();
    if (!animator) return;
    const std::string_view state = animator->currentState();
    if (state == "PK_Player_Up_1") {
        UIGrid_PK_CardAttach(animator, true);
        onReleaseCallBack = {};
    } else if (state == "PK_Player_Up_2" || state == "PK_Player_Up_3" || state == "PK_Player_Up_4") {
        UIGrid_PK_CardAttach(animator, true);
    }
}

void Player_PK::OnAnimatorCallBack(Node& obj) {
    CardAnimator_PK* animator = obj.get<CardAnimator_PK>().get();
    if (!animator) return;
    const std::string_view state = animator->currentState();
    if (state == "PK_Player_Deal_Back") {
        lastCardDealt(*animator);
    } else if (state == "PK_Player_Deal") {
        UIGrid_PK_CardAttach(animator, false);
        Grid_Gap_Empty_SetActive(false);
        // Attaching lays the wide fan, so the hand is closed into the narrow one afterwards.
        // ColliderEnable comes last and turns off again the cards that are marked hidden.
        Reposition();
        ColliderEnable(true);
    }
}

void Player_PK::OnDelete(Node& obj) {
    onReleaseCallBack = {};
    PushUsingCard_Empty(obj);
    std::erase(CardList_, Ref<Node>(obj));
    // Names follow places, so the gap is closed: without Card_1, a hand of four becomes Card_0 to
    // Card_2.
    renumber();
}

void Player_PK::OnOpacity(Node& obj) {
    // Cleared before the call, so that a release callback set by onOpacityCallback survives.
    onReleaseCallBack = {};
    if (onOpacityCallback) onOpacityCallback(obj);
}

void Player_PK::onPress(Node& obj) {
    const PK_TABLE_STATE now = state();
    if (now == DRAW_CARD_7 || now == BETTING_7 || onReleaseCallBack) return;
    ShowHide_Upper(obj, true, 0.1f);
}

void Player_PK::onRelease(Node& obj) {
    if (onReleaseCallBack) return onReleaseCallBack(obj);
    const PK_TABLE_STATE now = state();
    if (now == RESULT) return;
    // While choices are due, the fan is not laid again, which would pull a picked card back into
    // the row.
    if (now == WAIT_CHOOSE_CARD && !isOpenDrawCard()) return;
    Grid_Gap_Empty_SetActive(false);
    Reposition();
}

void Player_PK::ShowHide_Upper(Node& obj, bool bShow, float fMoveTime) {
    const Vec3 at = obj.position();
    if (!bShow) {
        engine::tweenPosition(obj, {at.x, at.y, 0}, fMoveTime, engine::Ease::InOut);
        obj.setRotation(kUnturned);
        return;
    }
    const bool choosing = state() == WAIT_CHOOSE_CARD && (DrawCard_Index_ < 0 || ShowCard_Index_ < 0);
    // The first press picks the discard, the second the card to open. With both indices at -1,
    // pressing card 2 sets DrawCard_Index_ to 2 and sends the discard; pressing card 0 then sets
    // ShowCard_Index_ to 0 and sends the opening. A third press finds both set and merely lifts
    // its card.
    if (choosing) {
        // The spring and older tweens would fight the lift below for the card's position.
        if (const Ref<SpringPosition_PK> spring = obj.get<SpringPosition_PK>()) spring->setEnabled(false);
        engine::stopTweens(obj);
        const auto found = std::ranges::find(CardList_, Ref<Node>(obj));
        const int index = found == CardList_.end() ? -1 : static_cast<int>(found - CardList_.begin());
        CardAnimator_PK& animator = *obj.get<CardAnimator_PK>();
        // A picked card takes no more presses, or the same card could be sent as both choices.
        animator.ColliderEnable(false);
        const CardBase_PK& paper = paperOf(obj);
        const auto number = static_cast<uint8_t>(paper.Card_Number_);
        const auto shape = static_cast<uint8_t>(toInt(paper.Card_Shape_));
        if (DrawCard_Index_ < 0) {
            // The index is noted before the server answers, so a quick second press counts as the
            // next choice and does not send another discard.
            DrawCard_Index_ = index;
            SendFunctions::PK_Send_ChooseCardDraw(number, shape);
        } else {
            ShowCard_Index_ = index;
            SendFunctions::PK_Send_ChooseCardOpen(number, shape);
        }
        // The picked card rises by 0.1 from where it is, while a card that is just pressed goes to
        // the fixed height 0.2.
        engine::tweenPosition(obj, {at.x, at.y + kPickedLift, kPickedForward}, fMoveTime, engine::Ease::InOut);
    } else {
        engine::tweenPosition(obj, {at.x, kPressedLift, kPressedForward}, fMoveTime, engine::Ease::InOut);
        obj.setRotation(kUnturned);
    }
    playSound(SOUND_NUMBER::PK_CARD_SWITCH);
}

void Player_PK::DeleteCard(PK_GAMECARD card) {
    if (CardList_.empty()) return;
    // The search runs from the end, so the index has to be turned round: in a hand of four with
    // the match at index 2, the distance to rend() is 3, and 3 - 1 gives 2.
    const auto found = std::ranges::find_if(CardList_.rbegin(), CardList_.rend(),
                                            [card](const Ref<Node>& object) { return object && shows(*object, card); });
    if (found == CardList_.rend()) return;
    // When the player's time ran out the server chose for him: the discard is made all the same.
    if (DrawCard_Index_ < 0) DrawCard_Index_ = static_cast<int32_t>(std::distance(found, CardList_.rend()) - 1);
    // This is a copy, not a reference into the list, because the card is still renamed and flying
    // while its entry is erased.
    const Ref<Node> object = *found;
    object->setActive(true);
    CardAnimator_PK& animator = *object->get<CardAnimator_PK>();
    // An enabled animator could keep writing the card's pose over the flight and the spin.
    animator.setAnimatorEnabled(false);
    animator.ColliderEnable(false);
    // The card leaves the grid before the fan is laid again, so the rest close up without it, and
    // keeping its world place lets the flight start where it lay.
    object->setParent(*Transform_Hand_, engine::Keep::World);
    engine::tweenPosition(*object, kThrownTo, kThrowSeconds, engine::Ease::Linear);
    fadeThrown(animator, kThrowSeconds);
    TweenRotation_360& spin = TweenRotation_360::Begin360(*object, kSpinSeconds, engine::fromEuler({0, 180, 0}));
    spin.repeated(engine::Repeat::Loop);
    playSound(SOUND_NUMBER::PAPER_FOLD);
    startRoutine(EM_PushUsingCard_Empty(object));
    // The old name would clash with the card that renumber moves into this place.
    object->setName("Thrown");
    // base() of a reverse iterator points one element past its own, so stepping on by one first
    // yields the forward iterator to the thrown card.
    CardList_.erase(std::next(found).base());
    renumber();
    Grid_Aangle_4_Reposition();
}

// The three marks change together: bSorting_ is what ColliderEnable consults later, the collider
// acts now, and the dimming is what the player sees.
void Player_PK::markShown(Node& card, bool shown) {
    CardAnimator_PK& animator = *card.get<CardAnimator_PK>();
    animator.bSorting_ = shown;
    animator.ColliderEnable(shown);
    paperOf(card).Opacity_SetActive(!shown);
}

void Player_PK::SetHide_Card(PK_GAMECARD card) {
    if (CardList_.empty()) return;
    for (int position = 0; position < GetCardCount(); ++position) {
        const Ref<Node>& object = CardList_[position];
        if (!object) continue;
        const bool shown = shows(*object, card);
        markShown(*object, shown);
        // As for the discard, a card shown when the time ran out is chosen.
        if (shown && ShowCard_Index_ < 0) ShowCard_Index_ = position;
    }
    Grid_Aangle_2_Reposition();
}

// Without a named card, the first two places are hidden and the rest shown: of seven cards, 0 and
// 1 are dimmed and 2 to 6 stay clear. A hand of two or fewer is left as it is, and no choice is
// recorded.
void Player_PK::SetHide_Card() {
    constexpr int kHidden = 2;
    if (GetCardCount() <= kHidden) return;
    for (int index = 0; index < GetCardCount(); ++index) {
        if (CardList_[index]) markShown(*CardList_[index], index >= kHidden);
    }
    Grid_Aangle_2_Reposition();
}

// The 0 means only that the choice has been made, not which card it was. In CHOOSE_CARD_OPEN the
// discard is marked and the opening still due, so the next press in the choosing state sends the
// card to open.
void Player_PK::RestoreChoices(PK_PLAY_STATE playing) {
    if (playing == PK_PLAY_STATE::CHOOSE_CARD_OPEN || playing == PK_PLAY_STATE::CHOOSE_DONE) DrawCard_Index_ = 0;
    if (playing == PK_PLAY_STATE::CHOOSE_DONE) ShowCard_Index_ = 0;
}

void Player_PK::OnLastCardOpen(Node& obj) {
    turnSqueezed(obj);
}

Routine Player_PK::EM_OnLastCardOpen(Ref<Node> obj) {
    // Releases stay with the callback until the card is back, and only then does the last card
    // count as open.
    co_await startRoutine(returnSqueezedCard(obj));
    onReleaseCallBack = {};
    bLastCardOpen_ = true;
}

bool Player_PK::bursts() const {
    // The count comes from CardOpen and is 0 until then, so nothing bursts before the hand is
    // opened. The test relies on the numeric order of PK_RANK, and a value of exactly 2 is not
    // enough.
    return ResultPedigree_Num_ > kStrongFrom;
}

void Player_PK::CardFold(bool isEnd) {
    if (GetCardCount() > kMostCards) return;
    gatherForFold(isEnd, [this](bool atEnd) { foldPiece(atEnd); });
}

void Player_PK::foldPiece(bool isEnd) {
    // The count is tested again because this runs as a callback of the gathering, when the hand
    // may have changed.
    if (GetCardCount() > kMostCards) return;
    foldInto(table_.cardBack ? table_.cardBack() : 0, GetCardCount(), isEnd);
}

void Player_PK::CardOpen(const PokerHand_PK& pPokerHand_PK) {
    // The old result goes first, so a hand without a rank, whose first minor rank is 0, leaves
    // neither a rank nor opened cards behind.
    ResultPedigree_Num_ = 0;
    List_Opencard_.clear();
    const PokerHandRank& rank = pPokerHand_PK.m_high_rank;
    if (rank.m_minor_rank1 == 0) return;
    ResultPedigree_Num_ = static_cast<uint32_t>(rank.m_major_rank);
    const auto& used = pPokerHand_PK.card_use_list();
    // The rank's own cards must lead the used list, as only the first ones are opened: a pair
    // opens 2 of 5 and leaves the kickers. The smaller count wins because a span must not be cut
    // longer than it is.
    const auto wanted = std::min<size_t>(cardsOfRank(rank.m_major_rank), used.size());
    openCards(std::span<const PK_GAMECARD>(used).first(wanted));
}

}  // namespace zelk
