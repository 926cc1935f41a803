#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/node.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "games/common/view/card_animator_base_pk.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/particle_pk.h"
#include "widgets/grids/fan_grids.h"

namespace zelk {

// What the player's own hand at a five-seat poker table holds on the 3D table, whatever the game: the fan, the anchors
// of the hand, the fold and the showdown, the burst, the card objects, and the pieces that stand for a folded or shown
// hand. `Pool` names the game's card animator (Animator), its pieces (FoldPiece, OpenPiece), and how cards and pieces
// go back to the game's pool.
template <class Pool>
class OwnHand : public Component {
public:
    using Animator = typename Pool::Animator;
    using FoldPiece = typename Pool::FoldPiece;
    using OpenPiece = typename Pool::OpenPiece;

    int GetCardCount() const { return static_cast<int>(CardList_.size()); }
    Ref<Node> GetCard(int CardIndex) const {
        return CardIndex >= 0 && CardIndex < GetCardCount() ? CardList_[CardIndex] : Ref<Node>();
    }
    // One card object back to the pool, whatever the hand's list says.
    void PushUsingCard_Empty(Node& obj) {
        obj.setActive(true);
        if (Animator* animator = obj.get<Animator>().get()) {
            animator->setAnimatorEnabled(false);
            animator->Init();
        }
        Pool::pushCard(obj);
    }
    void PushUsingCardFold() {
        if (CardFold_) {
            CardFold_->setActive(true);
            CardFold_->template get<FoldPiece>()->Init();
            Pool::pushFold(CardFold_);
        }
        CardFold_ = {};
    }
    void PushUsingCardOpen() {
        if (CardOpen_) {
            CardOpen_->setActive(true);
            CardOpen_->template get<OpenPiece>()->Init();
            Pool::pushOpen(CardOpen_);
        }
        CardOpen_ = {};
    }

    bool isLastCardOpen() const { return bLastCardOpen_; }
    UIGrid_PK& grid() const { return *UIGrid_PK_; }
    const std::vector<Ref<Node>>& cards() const { return CardList_; }
    Ref<Node> pieceFolded() const { return CardFold_; }
    Ref<Node> pieceOpened() const { return CardOpen_; }
    Particle_PK& burst() const { return *Particle_PK_; }

protected:
    // The hand's node holds the fan "UIGrid_PK_" with its gap, and the fold and open anchors with the burst.
    void awake() override {
        Transform_Hand_ = node();
        UIGrid_PK_ = this->node().find("UIGrid_PK_")->template add<UIGrid_PK>();
        UIGrid_PK_->sorting = NodeGrid::Sorting::Horizontal;
        UIGrid_PK_->animateSmoothly = true;
        Grid_Gap_Empty_ = node().find("UIGrid_PK_/Grid_Gap_Empty_");
        Transform_Fold_ = node().find("Transform_Fold_");
        Transform_Open_ = node().find("Transform_Open_");
        Particle_PK_ = this->node().find("Transform_Open_/Particle_PK_")->template add<Particle_PK>();
    }

    // The cards gather under the fold anchor, at once or in 0.3 s, and then `piece` makes the piece that stands for
    // them, at its end or playing.
    void gatherForFold(bool isEnd, std::function<void(bool isEnd)> piece) {
        constexpr float kGather = 0.3f;
        const Vec3 kFoldAnchor{0, 0, 2};
        Transform_Fold_->setPosition(UIGrid_PK_->node().position());
        Transform_Fold_->setRotation(UIGrid_PK_->node().rotation());
        for (const Ref<Node>& card : CardList_) {
            if (!card) continue;
            if (Animator* animator = card->get<Animator>().get()) animator->ColliderEnable(false);
            card->setParent(*Transform_Fold_, engine::Keep::World);
        }
        if (isEnd) {
            Transform_Fold_->setPosition(kFoldAnchor);
            Transform_Fold_->setRotation(engine::Quat{1, 0, 0, 0});
            return piece(true);
        }
        engine::tweenPosition(*Transform_Fold_, kFoldAnchor, kGather, engine::Ease::InOut)
            .then(*this, [piece = std::move(piece)] { piece(false); });
        engine::tweenRotation(*Transform_Fold_, Vec3(0), kGather, engine::Ease::InOut);
    }
    // The piece of a folded hand, from the pool with that back, wearing the faces of the cards.
    FoldPiece& dressFoldPiece(Node& piece) {
        CardFold_ = piece;
        piece.setParent(*Transform_Hand_);
        FoldPiece& fold = *piece.template get<FoldPiece>();
        for (int index = 0; index < GetCardCount(); ++index) {
            if (!CardList_[index]) continue;
            const CardBase_PK& paper = *CardList_[index]->template getInChildren<CardBase_PK>();
            fold.ChangeTexture(index, toInt(paper.Card_Shape_), paper.Card_Number_);
        }
        return fold;
    }
    // The squeezed card goes back to its place in the fan, and to the table's layer.
    Routine returnSqueezedCard(Ref<Node> obj) {
        constexpr double kSettle = 0.5;
        constexpr float kBack = 0.3f;
        co_await seconds(kSettle);
        if (!obj) co_return;
        engine::tweenPosition(*obj, OldLastCardPos_, kBack);
        engine::tweenRotation(*obj, engine::toEuler(OldLastCardRot_), kBack);
        obj->setLayer(toInt(GAME_LAYER::GAME_MAIN));
        co_await seconds(kSettle);
        if (!obj) co_return;
        obj->setPosition(OldLastCardPos_);
        obj->setRotation(OldLastCardRot_);
    }

    Ref<UIGrid_PK> UIGrid_PK_;
    Ref<Node> Transform_Hand_;
    Ref<Node> Grid_Gap_Empty_;
    Ref<Node> Transform_Fold_;
    Ref<Node> Transform_Open_;
    Ref<Particle_PK> Particle_PK_;
    std::vector<Ref<Node>> CardList_;
    std::vector<std::pair<std::string, Ref<Node>>> List_Opencard_;
    Delegate_PK::CallBack onReleaseCallBack;
    Ref<Node> CardFold_;
    Ref<Node> CardOpen_;
    bool bLastCardOpen_ = false;
    Vec3 OldLastCardPos_{0};
    engine::Quat OldLastCardRot_{1, 0, 0, 0};
};

}  // namespace zelk
