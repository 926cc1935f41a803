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

const engine::Quat kUnturned{1, 0, 0, 0};
const Vec3 kGapPos{-10, 0, 0};
constexpr float kAttachShiftX = 0.3f;
constexpr float kAttachLift = 0.16f;
constexpr float kAllAtOnceStep = 0.2f;
constexpr float kPressedLift = 0.2f;
constexpr float kPressedForward = -0.2f;
constexpr float kPickedLift = 0.1f;
constexpr float kPickedForward = -0.5f;
const Vec3 kThrownTo{-5, 0, -5};
constexpr float kThrowSeconds = 0.5f;
constexpr float kSpinSeconds = 0.1f;
const Vec3 kSqueezePos{0.15f, 2.5f, -0.3f};
constexpr float kMoveSeconds = 0.3f;
constexpr double kSettle = 0.5;
const Vec3 kFoldRoot{0.35f, 0, 2.13f};
const Vec3 kOpenedAt{0, 7.07f, 3.39f};
constexpr float kLeftBehindZ = 1.5f;
constexpr double kBeforeBurst = 0.4;
constexpr double kAfterOpen = 0.3;
constexpr int kMostCards = 7;
constexpr int kStrongFrom = 2;

CardAnimator_PK* animatorOf(const Ref<Node>& card) {
    return card ? card->get<CardAnimator_PK>().get() : nullptr;
}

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

void resetPose(Node& node) {
    node.setPosition(Vec3(0));
    node.setRotation(kUnturned);
}

}  // namespace

void Player_PK::awake() {
    OwnHand::awake();
    UIGrid_PK_->cellWidth_Max = 0.62f;
}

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

void Player_PK::PushUsingCard() {
    stopAllRoutines();
    for (const Ref<Node>& card : CardList_) {
        if (!card) continue;
        card->setActive(true);
        if (CardAnimator_PK* animator = animatorOf(card)) {
            animator->Init();
            animator->ColliderEnable(false);
        }
        InstanceManager_PK::GetInst()->PushPlayerCard_PK(card);
    }
    Init();
    Grid_Aangle_2_Reposition();
}

Routine Player_PK::EM_PushUsingCard_Empty(Ref<Node> obj) {
    co_await seconds(kThrowSeconds);
    if (obj) PushUsingCard_Empty(*obj);
}

void Player_PK::AddCard(Node& obj) {
    if (CardAnimator_PK* animator = obj.get<CardAnimator_PK>().get()) animator->ColliderEnable(false);
    obj.setParent(*Transform_Hand_, engine::Keep::World);
    CardList_.emplace_back(obj);
    renumber();
}

// Each card is named by its place in the hand, as the player counts them.
void Player_PK::renumber() {
    for (int index = 0; index < GetCardCount(); ++index) {
        if (CardList_[index]) CardList_[index]->setName(fmt::format("Card_{}", index));
    }
}

void Player_PK::Grid_Gap_Empty_SetActive(bool bValue) {
    if (!Grid_Gap_Empty_) return;
    Grid_Gap_Empty_->setActive(bValue);
    if (!bValue) return;
    Grid_Gap_Empty_->setPosition(kGapPos);
    Reposition();
}

void Player_PK::Reposition() {
    playSound(SOUND_NUMBER::PK_CARD_SWITCH);
    Grid_Aangle_2_Reposition();
}

void Player_PK::Grid_Aangle_2_Reposition() {
    UIGrid_PK& grid = *UIGrid_PK_;
    grid.bAuto_cellWidth = true;
    grid.bAangle = true;
    grid.radius_ = 2;
    grid.strength = 10;
    grid.Reposition();
}

void Player_PK::Grid_Aangle_4_Reposition() {
    UIGrid_PK& grid = *UIGrid_PK_;
    grid.bAuto_cellWidth = false;
    grid.bAangle = true;
    grid.radius_ = 4.5f;
    grid.cellWidth = 0.8f;
    grid.strength = 5;
    grid.Reposition();
}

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
    if (!pCardAnimator_PK) return;
    Node& card = pCardAnimator_PK->node();
    pCardAnimator_PK->setAnimatorEnabled(false);
    SetCardRootPosition(card, *pCardAnimator_PK, bCopy);
    pCardAnimator_PK->Add_onRelease([this](Node& released) { onRelease(released); });
    pCardAnimator_PK->Add_onPress([this](Node& pressed) { onPress(pressed); });
    card.setParent(UIGrid_PK_->node(), engine::Keep::World);
    if (!bCopy) {
        const Vec3 at = card.position();
        card.setPosition({at.x - kAttachShiftX, kAttachLift, at.z});
    }
    pCardAnimator_PK->ColliderEnable(true);
    Grid_Aangle_4_Reposition();
}

void Player_PK::UIGrid_PK_CardAttach() {
    for (const Ref<Node>& card : CardList_) UIGrid_PK_CardAttach(animatorOf(card), false);
    for (int index = 0; index < GetCardCount(); ++index) {
        if (CardList_[index]) CardList_[index]->setPosition({-kAllAtOnceStep * static_cast<float>(index), 0, 0});
    }
    Grid_Gap_Empty_SetActive(false);
    Reposition();
}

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

void Player_PK::PlayAni_Deal_Up() {
    if (GetCardCount() == 4) startRoutine(EM_PlayAni_Deal_Up());
}

Routine Player_PK::EM_PlayAni_Deal_Up() {
    for (int index = GetCardCount() - 1; index >= 0; --index) {
        if (CardAnimator_PK* animator = animatorOf(CardList_[index])) {
            animator->PlayAni_Deal_Up(
                index, [this](Node& card) { OnUIGrid_PK_CardAttach_CallBack(card); }, kRiseSpeed, 0, false);
        }
        co_await seconds(kRiseStep);
    }
}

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
        obj.setLayer(toInt(GAME_LAYER::SQUEEZECARD));
        UIGrid_PK_CardAttach(animator, false);
        Grid_Gap_Empty_SetActive(false);
        ColliderEnable(false);
        Reposition();
        bLastCardOpen_ = false;
        startRoutine(EM_LastCard(obj));
    } else if (state == "PK_Player_Deal") {
        UIGrid_PK_CardAttach(animator, false);
        Grid_Gap_Empty_SetActive(false);
        Reposition();
        ColliderEnable(true);
    }
}

void Player_PK::OnDelete(Node& obj) {
    onReleaseCallBack = {};
    PushUsingCard_Empty(obj);
    std::erase(CardList_, Ref<Node>(obj));
    renumber();
}

void Player_PK::OnOpacity(Node& obj) {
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
    if (choosing) {
        if (const Ref<SpringPosition_PK> spring = obj.get<SpringPosition_PK>()) spring->setEnabled(false);
        engine::stopTweens(obj);
        const auto found = std::ranges::find(CardList_, Ref<Node>(obj));
        const int index = found == CardList_.end() ? -1 : static_cast<int>(found - CardList_.begin());
        CardAnimator_PK& animator = *obj.get<CardAnimator_PK>();
        animator.ColliderEnable(false);
        const CardBase_PK& paper = paperOf(obj);
        const auto number = static_cast<uint8_t>(paper.Card_Number_);
        const auto shape = static_cast<uint8_t>(toInt(paper.Card_Shape_));
        if (DrawCard_Index_ < 0) {
            DrawCard_Index_ = index;
            SendFunctions::PK_Send_ChooseCardDraw(number, shape);
        } else {
            ShowCard_Index_ = index;
            SendFunctions::PK_Send_ChooseCardOpen(number, shape);
        }
        engine::tweenPosition(obj, {at.x, at.y + kPickedLift, kPickedForward}, fMoveTime, engine::Ease::InOut);
    } else {
        engine::tweenPosition(obj, {at.x, kPressedLift, kPressedForward}, fMoveTime, engine::Ease::InOut);
        obj.setRotation(kUnturned);
    }
    playSound(SOUND_NUMBER::PK_CARD_SWITCH);
}

void Player_PK::DeleteCard(PK_GAMECARD card) {
    if (CardList_.empty()) return;
    const auto found = std::ranges::find_if(CardList_.rbegin(), CardList_.rend(),
                                            [card](const Ref<Node>& object) { return object && shows(*object, card); });
    if (found == CardList_.rend()) return;
    const Ref<Node> object = *found;
    object->setActive(true);
    CardAnimator_PK& animator = *object->get<CardAnimator_PK>();
    animator.setAnimatorEnabled(false);
    animator.ColliderEnable(false);
    object->setParent(*Transform_Hand_, engine::Keep::World);
    engine::tweenPosition(*object, kThrownTo, kThrowSeconds);
    TweenRotation_360& spin = TweenRotation_360::Begin360(*object, kSpinSeconds, engine::fromEuler({0, 180, 0}));
    spin.repeated(engine::Repeat::Loop);
    playSound(SOUND_NUMBER::PAPER_FOLD);
    startRoutine(EM_PushUsingCard_Empty(object));
    object->setName("Thrown");
    CardList_.erase(std::next(found).base());
    renumber();
    Grid_Aangle_4_Reposition();
}

void Player_PK::markShown(Node& card, bool shown) {
    CardAnimator_PK& animator = *card.get<CardAnimator_PK>();
    animator.bSorting_ = shown;
    animator.ColliderEnable(shown);
    paperOf(card).Opacity_SetActive(!shown);
}

void Player_PK::SetHide_Card(PK_GAMECARD card) {
    if (CardList_.empty()) return;
    for (const Ref<Node>& object : CardList_) {
        if (object) markShown(*object, shows(*object, card));
    }
    Grid_Aangle_2_Reposition();
}

void Player_PK::SetHide_Card() {
    constexpr int kHidden = 2;
    if (GetCardCount() <= kHidden) return;
    for (int index = 0; index < GetCardCount(); ++index) {
        if (CardList_[index]) markShown(*CardList_[index], index >= kHidden);
    }
    Grid_Aangle_2_Reposition();
}

void Player_PK::RestoreChoices(PK_PLAY_STATE playing) {
    if (playing == PK_PLAY_STATE::CHOOSE_CARD_OPEN || playing == PK_PLAY_STATE::CHOOSE_DONE) DrawCard_Index_ = 0;
    if (playing == PK_PLAY_STATE::CHOOSE_DONE) ShowCard_Index_ = 0;
}

Routine Player_PK::EM_LastCard(Ref<Node> obj) {
    co_await seconds(kMoveSeconds);
    while (UIGrid_PK_->isReposition()) co_await nextFrame();
    if (!obj) co_return;
    OldLastCardPos_ = obj->position();
    OldLastCardRot_ = obj->rotation();
    obj->setRotation(kUnturned);
    engine::tweenPosition(*obj, kSqueezePos, kMoveSeconds);
    co_await seconds(kSettle);
    if (!obj) co_return;
    playSound(SOUND_NUMBER::PK_HAND_GOOD_LUCK);
    ColliderEnable(*obj, true);
    obj->setPosition(kSqueezePos);
    obj->get<CardAnimator_PK>()->DragObject_Change(true);
    onReleaseCallBack = [this](Node& released) { OnLastCardOpen(released); };
    double left = kSqueezeSeconds;
    while (!bLastCardOpen_) {
        left -= gameClock().delta();
        if (left <= 0 || state() == RESULT) {
            ColliderEnable(false);
            OnLastCardOpen(*obj);
            break;
        }
        co_await nextFrame();
    }
    bLastCardOpen_ = true;
}

void Player_PK::OnLastCardOpen(Node& obj) {
    if (bLastCardOpen_) return;
    bLastCardOpen_ = true;
    ColliderEnable(false);
    if (CardAnimator_PK* animator = obj.get<CardAnimator_PK>().get()) {
        animator->DragObject_Change(false);
        animator->DragObjectEnable(false);
    }
    playSound(SOUND_NUMBER::CARD_TURN);
    startRoutine(EM_OnLastCardOpen(obj));
}

Routine Player_PK::EM_OnLastCardOpen(Ref<Node> obj) {
    co_await startRoutine(returnSqueezedCard(obj));
    onReleaseCallBack = {};
    bLastCardOpen_ = true;
}

void Player_PK::CardFold(bool isEnd) {
    if (GetCardCount() > kMostCards) return;
    gatherForFold(isEnd, [this](bool atEnd) { foldPiece(atEnd); });
}

void Player_PK::foldPiece(bool isEnd) {
    if (GetCardCount() > kMostCards) return;
    CardFold_ = {};
    CardAnimatorFold_PK& fold =
        dressFoldPiece(InstanceManager_PK::GetInst()->PopAnotherCardFold_PK(table_.cardBack ? table_.cardBack() : 0));
    fold.PlayAni_Another_Fold(kFoldRoot, GetCardCount(), 1, isEnd);
    PushUsingCard();
}

void Player_PK::CardOpen(const PokerHand_PK& pPokerHand_PK) {
    ResultPedigree_Num_ = 0;
    List_Opencard_.clear();
    const PokerHandRank& rank = pPokerHand_PK.m_high_rank;
    if (rank.m_minor_rank1 == 0) return;
    ResultPedigree_Num_ = static_cast<uint32_t>(rank.m_major_rank);
    const int wanted = cardsOfRank(rank.m_major_rank);
    const auto& used = pPokerHand_PK.card_use_list();
    for (int index = 0; index < wanted && index < std::ssize(used); ++index) {
        const PK_GAMECARD card = used[index];
        for (const Ref<Node>& object : CardList_) {
            if (!object) continue;
            if (CardAnimator_PK* animator = animatorOf(object)) animator->ColliderEnable(false);
            const std::string text = cardText(*object);
            const bool taken =
                std::ranges::any_of(List_Opencard_, [&text](const auto& entry) { return entry.first == text; });
            if (shows(*object, card) && !taken) List_Opencard_.emplace_back(text, object);
        }
    }
    if (List_Opencard_.empty()) return;
    for (const auto& [text, object] : List_Opencard_) {
        object->setParent(*Transform_Open_, engine::Keep::World);
        object->setRotation(kUnturned);
        engine::tweenPosition(*object, kOpenedAt, kMoveSeconds);
    }
    startRoutine(EM_CardOpenAni());
}

Routine Player_PK::EM_CardOpenAni() {
    co_await seconds(kBeforeBurst);
    if (ResultPedigree_Num_ > kStrongFrom) Particle_PK_->Play();
    CardOpenAni();
    co_await seconds(kAfterOpen);
    PushUsingCard();
}

void Player_PK::CardOpenAni() {
    if (List_Opencard_.empty()) return;
    CardOpen_ = {};
    Node& piece = InstanceManager_PK::GetInst()->PopPlayerCardOpen_PK();
    CardOpen_ = piece;
    piece.setParent(*Transform_Open_);
    resetPose(piece);
    CardAnimatorPlayerOpen_PK& open = *piece.get<CardAnimatorPlayerOpen_PK>();
    int slot = 0;
    for (const auto& [text, object] : List_Opencard_) {
        const CardBase_PK& paper = paperOf(*object);
        open.ChangeTexture(slot++, toInt(paper.Card_Shape_), paper.Card_Number_);
        object->setActive(false);
    }
    open.showSlots(slot);
    open.PlayAni_Open(Vec3(0), ResultPedigree_Num_, 1, false);
    // Fewer than five cards stand in the middle all the same.
    constexpr float kHalfGap = 0.2f;
    piece.setPosition({-kHalfGap * static_cast<float>(CardAnimatorPlayerOpen_PK::kSlots - slot), 0, 0});
    for (const Ref<Node>& object : CardList_) {
        if (!object || !object->activeSelf()) continue;
        const Vec3 at = object->position();
        engine::tweenPosition(*object, {at.x, at.y, kLeftBehindZ}, kMoveSeconds);
    }
}

}  // namespace zelk
