#include "games/poker/view/another_pk.h"

#include "foundation/enums/enum_numbers.h"
#include "foundation/resource_manager.h"
#include "games/common/view/card_base_pk.h"
#include "games/poker/view/card_animator_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

CardBase_PK& paperOf(const Node& card) {
    return *card.getInChildren<CardBase_PK>();
}

}  // namespace

void Another_PK::Init() {
    CardList_.clear();
    Transform_Hand_->setPosition(Vec3(0));
}

void Another_PK::AddCard(Node& obj) {
    obj.setParent(*Transform_Hand_, engine::Keep::World);
    CardList_.emplace_back(obj);
}

Ref<Node> Another_PK::GetCard(int CardIndex) const {
    if (CardIndex < 0 || CardIndex >= GetCardCount()) return {};
    return CardList_[CardIndex];
}

void Another_PK::OpenCard() {
    if (!CardList_.empty()) CardList_.back()->get<CardAnimator_PK>()->PlayAni_Another_Rotation();
}

void Another_PK::OpenCard(int CardIndex) {
    if (const Ref<Node> card = GetCard(CardIndex)) card->get<CardAnimator_PK>()->PlayAni_Another_Rotation();
}

void Another_PK::Backwards_OpenCard(int CardIndex) {
    if (const Ref<Node> card = GetCard(CardIndex)) card->get<CardAnimator_PK>()->PlayAni_Another_Backwards_Rotation();
}

void Another_PK::ChangeTexture(int CardIndex, PK_GAMECARD card) {
    const Ref<Node> object = GetCard(CardIndex);
    if (!object) return;
    const Texture face = ResourceManager::Instance().GetCardTexture_PK(card.Shape_, card.Number_);
    if (!face) return;
    CardBase_PK& paper = paperOf(*object);
    paper.Card_Number_ = card.Number_;
    paper.Card_Shape_ = static_cast<CARD_SHAPE>(card.Shape_);
    paper.ChangeTexture(face);
}

void Another_PK::DeleteCard() {
    DeleteCard(GetCardCount() - 1);
}

void Another_PK::DeleteCard(int CardIndex) {
    const Ref<Node> card = GetCard(CardIndex);
    if (!card) return;
    card->get<CardAnimator_PK>()->PlayAni_Another_Delete([this](Node& gone) { OnDeleteCallBack(gone); }, 1);
    CardList_.erase(CardList_.begin() + CardIndex);
}

void Another_PK::PushUsingCard() {
    for (const Ref<Node>& card : CardList_) {
        if (!card) continue;
        card->setActive(true);
        card->get<CardAnimator_PK>()->Init();
        InstanceManager_PK::GetInst()->PushAnotherCard_PK(card);
    }
    CardList_.clear();
    Transform_Hand_->setPosition(Vec3(0));
}

void Another_PK::PushUsingCard(const Ref<Node>& obj) {
    if (!obj) return;
    std::erase(CardList_, obj);
    PushUsingCard_Empty(*obj);
}

void Another_PK::PushUsingCard_Empty(Node& obj) {
    obj.setActive(true);
    obj.get<CardAnimator_PK>()->Init();
    InstanceManager_PK::GetInst()->PushAnotherCard_PK(obj);
}

void Another_PK::PushUsingCardFold() {
    if (CardFold_) {
        CardFold_->setActive(true);
        CardFold_->get<CardAnimatorFold_PK>()->Init();
        InstanceManager_PK::GetInst()->PushAnotherCardFold_PK(CardFold_);
    }
    CardFold_ = {};
}

bool Another_PK::replaceByPiece(int UsingCardBackIndex, const std::function<void(Node& piece, int count)>& play) {
    const int count = GetCardCount();
    if (count < kFewestFolded || count > kMostFolded) return false;
    Node& piece = InstanceManager_PK::GetInst()->PopAnotherCardFold_PK(UsingCardBackIndex);
    CardFold_ = piece;
    piece.setParent(*Transform_Hand_);
    // As large as the cards that it stands for.
    piece.setScale(CardList_.front()->scale());
    CardAnimatorFold_PK& fold = *piece.get<CardAnimatorFold_PK>();
    for (int slot = 0; slot < count; ++slot) {
        const CardBase_PK& paper = paperOf(*CardList_[slot]);
        fold.ChangeTexture(slot, toInt(paper.Card_Shape_), paper.Card_Number_);
    }
    play(piece, count);
    PushUsingCard();
    return true;
}

void Another_PK::Card_Fold(int UsingCardBackIndex, int ScreenIndex, bool isEnd) {
    replaceByPiece(UsingCardBackIndex, [ScreenIndex, isEnd](Node& piece, int count) {
        piece.get<CardAnimatorFold_PK>()->PlayAni_Another_Fold(PK_FOLD_ROOT_.at(ScreenIndex), count, 1, isEnd);
    });
}

void Another_PK::Card_Open(int UsingCardBackIndex, int ScreenIndex) {
    replaceByPiece(UsingCardBackIndex, [ScreenIndex](Node& piece, int count) {
        piece.get<CardAnimatorFold_PK>()->PlayAni_Another_Open(PK_FOLD_ROOT_.at(ScreenIndex), count, 1, false);
    });
}

}  // namespace zelk
