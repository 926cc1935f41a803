/*
 * Keeps the cards of an opponent's hand under one anchor node and swaps them for a single piece
 * when the hand folds or opens. Cards join through AddCard and get their faces from ChangeTexture,
 * which also writes shape and number onto the card's paper. Card_Fold and Card_Open both go
 * through replaceByPiece, which reads those values back from the papers, starts the piece's
 * animation and returns the loose cards to the pool. The piece stays in CardFold_ until
 * PushUsingCardFold gives it back, apart from the cards.
 */
#include "games/badugi/view/another_bd.h"

#include "foundation/enums/enum_numbers.h"
#include "foundation/resource_manager.h"
#include "games/badugi/view/card_animator_bd.h"
#include "games/common/view/card_base_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

CardBase_PK& paperOf(const Node& card) {
    return *card.getInChildren<CardBase_PK>();
}

}  // namespace

void Another_BD::Init() {
    CardList_.clear();
    Transform_Hand_->setPosition(Vec3(0));
}

void Another_BD::AddCard(Node& obj) {
    // Keeping the world placement lets the card stay where it is on the table while its parent
    // changes.
    obj.setParent(*Transform_Hand_, engine::Keep::World);
    CardList_.emplace_back(obj);
}

// An index outside the hand gives an empty reference, which ChangeTexture and DeleteCard rely on
// as their only range check.
Ref<Node> Another_BD::GetCard(int CardIndex) const {
    if (CardIndex < 0 || CardIndex >= GetCardCount()) return {};
    return CardList_[CardIndex];
}

void Another_BD::ChangeTexture(int CardIndex, BD_GAMECARD card) {
    const Ref<Node> object = GetCard(CardIndex);
    if (!object) return;
    const Texture face = ResourceManager::Instance().GetCardTexture_PK(card.Shape_, card.Number_);
    // Without a texture the paper stays untouched, so its number and shape keep matching the face
    // it shows.
    if (!face) return;
    CardBase_PK& paper = paperOf(*object);
    paper.Card_Number_ = card.Number_;
    paper.Card_Shape_ = static_cast<CARD_SHAPE>(card.Shape_);
    paper.ChangeTexture(face);
}

// On an empty hand the index becomes -1, for which GetCard finds nothing, so the call does no
// harm.
void Another_BD::DeleteCard() {
    DeleteCard(GetCardCount() - 1);
}

// The card leaves the list at once, while its clip still plays; later cards move down one index.
// The callback holds this hand, which must still exist when the clip ends.
void Another_BD::DeleteCard(int CardIndex) {
    const Ref<Node> card = GetCard(CardIndex);
    if (!card) return;
    card->get<CardAnimator_BD>()->PlayAni_Another_Delete([this](Node& gone) { OnDeleteCallBack(gone); }, 1);
    CardList_.erase(CardList_.begin() + CardIndex);
}

void Another_BD::PushUsingCard() {
    for (const Ref<Node>& card : CardList_) {
        if (card) PushUsingCard_Empty(*card);
    }
    CardList_.clear();
    Transform_Hand_->setPosition(Vec3(0));
}

void Another_BD::PushUsingCard(const Ref<Node>& obj) {
    if (!obj) return;
    std::erase(CardList_, obj);
    PushUsingCard_Empty(*obj);
}

// The card is made active and its animator reset before it enters the pool, so that the next user
// does not inherit this hand's state.
void Another_BD::PushUsingCard_Empty(Node& obj) {
    obj.setActive(true);
    obj.get<CardAnimator_BD>()->Init();
    InstanceManager_BD::GetInst()->PushAnotherCard_BD(obj);
}

void Another_BD::PushUsingCardFold() {
    if (CardFold_) {
        CardFold_->setActive(true);
        CardFold_->get<CardAnimatorFold_BD>()->Init();
        InstanceManager_BD::GetInst()->PushAnotherCardFold_BD(CardFold_);
    }
    CardFold_ = {};
}

// Returns false and changes nothing unless the hand holds exactly kSlots cards. On success the
// loose cards are gone from the hand and the piece is held in CardFold_.
bool Another_BD::replaceByPiece(int UsingCardBackIndex, const std::function<void(Node& piece)>& play) {
    if (GetCardCount() != CardAnimatorFold_BD::kSlots) return false;
    Node& piece = InstanceManager_BD::GetInst()->PopAnotherCardFold_BD(UsingCardBackIndex);
    CardFold_ = piece;
    piece.setParent(*Transform_Hand_);
    // As large as the cards that it stands for.
    piece.setScale(CardList_.front()->scale());
    CardAnimatorFold_BD& fold = *piece.get<CardAnimatorFold_BD>();
    for (int slot = 0; slot < GetCardCount(); ++slot) {
        const CardBase_PK& paper = paperOf(*CardList_[slot]);
        fold.ChangeTexture(slot, toInt(paper.Card_Shape_), paper.Card_Number_);
    }
    play(piece);
    // Must come last: the scale and the faces above are read from CardList_, which this call
    // empties.
    PushUsingCard();
    return true;
}

void Another_BD::Card_Fold(int UsingCardBackIndex, int ScreenIndex, bool isEnd) {
    replaceByPiece(UsingCardBackIndex, [ScreenIndex, isEnd](Node& piece) {
        piece.get<CardAnimatorFold_BD>()->PlayAni_Another_Fold(BD_FOLD_ROOT_.at(ScreenIndex),
                                                               CardAnimatorFold_BD::kSlots, 1, isEnd);
    });
}

void Another_BD::Card_Open(int UsingCardBackIndex, int ScreenIndex, bool bMade) {
    replaceByPiece(UsingCardBackIndex, [ScreenIndex, bMade](Node& piece) {
        piece.get<CardAnimatorFold_BD>()->PlayAni_Another_Open(bMade, BD_OPEN_ROOT_.at(ScreenIndex),
                                                               CardAnimatorFold_BD::kSlots, 1, false);
    });
}

}  // namespace zelk
