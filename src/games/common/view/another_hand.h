#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/resource_manager.h"
#include "games/common/protocol/playing_card.h"
#include "games/common/view/card_base_pk.h"

namespace zelk {

// The hand of one opponent seat on the 3D table of a five-seat poker table: its card objects in deal order below the
// seat's anchor, and the piece that stands for the whole hand once it is folded or shown. `Pool` names the game's card
// animator (Animator) and piece (Piece), and how its cards and pieces go back to the game's pool and come from it.
template <class Pool>
class AnotherHand : public Component {
public:
    using Animator = typename Pool::Animator;
    using Piece = typename Pool::Piece;

    // Empties the list without giving anything back.
    void Init() {
        CardList_.clear();
        Transform_Hand_->setPosition(Vec3(0));
    }
    void AddCard(Node& obj) {
        obj.setParent(*Transform_Hand_, engine::Keep::World);
        CardList_.emplace_back(obj);
    }
    int GetCardCount() const { return static_cast<int>(CardList_.size()); }
    Ref<Node> GetEndCard() const { return CardList_.empty() ? Ref<Node>() : CardList_.back(); }
    Ref<Node> GetCard(int CardIndex) const {
        if (CardIndex < 0 || CardIndex >= GetCardCount()) return {};
        return CardList_[CardIndex];
    }
    // Nothing when the poker face set has no such card.
    void ChangeTexture(int CardIndex, const PlayingCard& card) {
        const Ref<Node> object = GetCard(CardIndex);
        if (!object) return;
        const Texture face = ResourceManager::Instance().GetCardTexture_PK(card.Shape_, card.Number_);
        if (!face) return;
        CardBase_PK& paper = *object->getInChildren<CardBase_PK>();
        paper.Card_Number_ = card.Number_;
        paper.Card_Shape_ = static_cast<CARD_SHAPE>(card.Shape_);
        paper.ChangeTexture(face);
    }
    // The last card leaves the table, and goes back once it has gone.
    void DeleteCard() { DeleteCard(GetCardCount() - 1); }
    void DeleteCard(int CardIndex) {
        const Ref<Node> card = GetCard(CardIndex);
        if (!card) return;
        card->get<Animator>()->PlayAni_Another_Delete([this](Node& gone) { OnDeleteCallBack(gone); }, 1);
        CardList_.erase(CardList_.begin() + CardIndex);
    }
    // The end of a leaving card's motion gives it back.
    void OnDeleteCallBack(Node& obj) { PushUsingCard_Empty(obj); }
    void PushUsingCard() {
        for (const Ref<Node>& card : CardList_) {
            if (card) PushUsingCard_Empty(*card);
        }
        CardList_.clear();
        Transform_Hand_->setPosition(Vec3(0));
    }
    void PushUsingCard(const Ref<Node>& obj) {
        if (!obj) return;
        std::erase(CardList_, obj);
        PushUsingCard_Empty(*obj);
    }
    void PushUsingCard_Empty(Node& obj) {
        obj.setActive(true);
        obj.get<Animator>()->Init();
        Pool::pushCard(obj);
    }
    void PushUsingCardFold() {
        if (CardFold_) {
            CardFold_->setActive(true);
            CardFold_->template get<Piece>()->Init();
            Pool::pushPiece(CardFold_);
        }
        CardFold_ = {};
    }
    Ref<Node> pieceInUse() const { return CardFold_; }
    const std::vector<Ref<Node>>& cards() const { return CardList_; }

protected:
    // Hands the cards of a hand of that many to a new piece, plays it, and gives the cards back.
    bool replaceByPiece(int UsingCardBackIndex, int fewest, int most, const std::function<void(Piece&, int)>& play) {
        const int count = GetCardCount();
        if (count < fewest || count > most) return false;
        Node& piece = Pool::popPiece(UsingCardBackIndex);
        CardFold_ = piece;
        piece.setParent(*Transform_Hand_);
        // As large as the cards that it stands for.
        piece.setScale(CardList_.front()->scale());
        Piece& shown = *piece.get<Piece>();
        for (int slot = 0; slot < count; ++slot) {
            const CardBase_PK& paper = *CardList_[slot]->getInChildren<CardBase_PK>();
            shown.ChangeTexture(slot, toInt(paper.Card_Shape_), paper.Card_Number_);
        }
        play(shown, count);
        PushUsingCard();
        return true;
    }

private:
    void awake() override { Transform_Hand_ = node(); }

    Ref<Node> Transform_Hand_;
    std::vector<Ref<Node>> CardList_;
    Ref<Node> CardFold_;
};

}  // namespace zelk
