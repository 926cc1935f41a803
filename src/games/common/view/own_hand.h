#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "foundation/const_functions.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/card_animator_base_pk.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/particle_pk.h"
#include "widgets/grids/fan_grids.h"
#include "widgets/grids/springs.h"

namespace zelk {

// What the player's own hand at a five-seat poker table holds on the 3D table, whatever the game: the fan, the anchors
// of the hand, the fold and the showdown, the burst, the card objects, and the pieces that stand for a folded or shown
// hand; and what the hands of both games do alike with them: taking a dealt card, laying cards on the fan, the squeeze
// of the last card, the fold piece and the cards of the showdown. `Pool` names the game's card animator (Animator),
// its pieces (FoldPiece, OpenPiece), and how cards and pieces come from the game's pool and go back.
template <class Pool>
class OwnHand : public Component {
public:
    using Animator = typename Pool::Animator;
    using FoldPiece = typename Pool::FoldPiece;
    using OpenPiece = typename Pool::OpenPiece;

    static constexpr double kSqueezeSeconds = 3;

    int GetCardCount() const { return static_cast<int>(CardList_.size()); }
    Ref<Node> GetCard(int CardIndex) const {
        return CardIndex >= 0 && CardIndex < GetCardCount() ? CardList_[CardIndex] : Ref<Node>();
    }
    // A new card object joins the hand, untouchable, below the hand's anchor where it is.
    void AddCard(Node& obj) {
        if (Animator* animator = obj.get<Animator>().get()) animator->ColliderEnable(false);
        obj.setParent(*Transform_Hand_, engine::Keep::World);
        CardList_.emplace_back(obj);
        added();
    }
    // The gap keeps the place of the card in flight; showing it lays the fan out again.
    void Grid_Gap_Empty_SetActive(bool bValue) {
        if (!Grid_Gap_Empty_) return;
        Grid_Gap_Empty_->setActive(bValue);
        if (!bValue) return;
        Grid_Gap_Empty_->setPosition(kGapPos);
        Reposition();
    }
    virtual void Reposition() = 0;
    virtual void PushUsingCard() = 0;
    virtual void ColliderEnable(bool bValue) = 0;
    virtual void onPress(Node& obj) = 0;
    virtual void onRelease(Node& obj) = 0;
    // The squeezed card is let go, or the squeeze's time is up.
    virtual void OnLastCardOpen(Node& obj) = 0;
    // The squeezed card has turned up: it goes back to the fan.
    virtual Routine EM_OnLastCardOpen(Ref<Node> obj) = 0;

    // One card object back to the pool, whatever the hand's list says.
    void PushUsingCard_Empty(Node& obj) {
        obj.setActive(true);
        if (Animator* animator = obj.get<Animator>().get()) {
            animator->setAnimatorEnabled(false);
            animator->Init();
        }
        Pool::pushCard(obj);
    }
    // A card thrown out of the hand leaves the felt past its far edge: it fades on its way, as an opponent's does,
    // and is gone before it would show through the bars above the table.
    static void fadeThrown(const Animator& card, float flight) {
        constexpr float kGoneAt = 0.45f;
        engine::tweenAlpha(card.cardRoot(), 0, flight * kGoneAt, engine::Ease::Linear);
    }
    Routine EM_PushUsingCard_Empty(Ref<Node> obj, float fTime) {
        co_await seconds(fTime);
        if (obj) PushUsingCard_Empty(*obj);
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

    // The last card rises when the fan has settled, to be peeled by a finger; it opens when let go, after
    // kSqueezeSeconds, or when the result comes first.
    Routine EM_LastCard(Ref<Node> obj) {
        co_await seconds(kMoveSeconds);
        while (UIGrid_PK_->isReposition()) co_await nextFrame();
        if (!obj) co_return;
        if (const Ref<SpringPosition_PK> spring = obj->get<SpringPosition_PK>()) spring->setEnabled(false);
        OldLastCardPos_ = obj->position();
        OldLastCardRot_ = obj->rotation();
        obj->setRotation(kUnturned);
        engine::tweenPosition(*obj, kSqueezePos, kMoveSeconds);
        co_await seconds(kSettle);
        if (!obj) co_return;
        playSound(SOUND_NUMBER::PK_HAND_GOOD_LUCK);
        Animator& animator = *obj->get<Animator>();
        animator.ColliderEnable(true);
        animator.DragObjectEnable(true);
        obj->setPosition(kSqueezePos);
        animator.DragObject_Change(true);
        onReleaseCallBack = [this](Node& released) { OnLastCardOpen(released); };
        double left = kSqueezeSeconds;
        while (!bLastCardOpen_) {
            left -= gameClock().delta();
            if (left <= 0 || resultShown()) {
                ColliderEnable(false);
                OnLastCardOpen(*obj);
                break;
            }
            co_await nextFrame();
        }
        bLastCardOpen_ = true;
    }

    // The cards of the showdown's hand have flown up: a strong one bursts, and one piece plays the hand's rank.
    Routine EM_CardOpenAni() {
        co_await seconds(kBeforeBurst);
        if (bursts()) Particle_PK_->Play();
        CardOpenAni();
        co_await seconds(kAfterOpen);
        PushUsingCard();
    }
    void CardOpenAni() {
        if (List_Opencard_.empty()) return;
        CardOpen_ = {};
        Node& piece = Pool::popOpen();
        CardOpen_ = piece;
        piece.setParent(*Transform_Open_);
        piece.setPosition(Vec3(0));
        piece.setRotation(kUnturned);
        OpenPiece& open = *piece.template get<OpenPiece>();
        int slot = 0;
        for (const auto& [text, object] : List_Opencard_) {
            const CardBase_PK& paper = *object->template getInChildren<CardBase_PK>();
            open.ChangeTexture(slot++, toInt(paper.Card_Shape_), paper.Card_Number_);
            object->setActive(false);
        }
        open.showSlots(slot);
        open.PlayAni_Open(Vec3(0), ResultPedigree_Num_, 1, false);
        // Fewer cards than the piece has stand in the middle all the same.
        constexpr float kHalfGap = 0.2f;
        piece.setPosition({-kHalfGap * static_cast<float>(OpenPiece::kSlots - slot), 0, 0});
        for (const Ref<Node>& object : CardList_) {
            if (!object || !object->activeSelf()) continue;
            const Vec3 at = object->position();
            engine::tweenPosition(*object, {at.x, at.y, kLeftBehindZ}, kMoveSeconds);
        }
    }

    uint32_t ResultPedigree_Num_ = 0;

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

    // A card has joined the hand.
    virtual void added() {}
    // The squeeze ends at the result.
    virtual bool resultShown() const = 0;
    // The hand opened at the showdown bursts.
    virtual bool bursts() const = 0;
    // A card on the fan, at the end of laying it there.
    virtual void attached(Animator& /*card*/) {}

    // The last card, dealt face down, lies on the fan out of reach and rises to be squeezed.
    void lastCardDealt(Animator& card) {
        card.node().setLayer(toInt(GAME_LAYER::SQUEEZECARD));
        attach(&card, false);
        Grid_Gap_Empty_SetActive(false);
        ColliderEnable(false);
        Reposition();
        bLastCardOpen_ = false;
        this->startRoutine(EM_LastCard(card.node()));
    }
    // The squeezed card turns up, once.
    void turnSqueezed(Node& obj) {
        if (bLastCardOpen_) return;
        bLastCardOpen_ = true;
        ColliderEnable(false);
        if (Animator* animator = obj.get<Animator>().get()) {
            animator->DragObject_Change(false);
            animator->DragObjectEnable(false);
        }
        playSound(SOUND_NUMBER::CARD_TURN);
        this->startRoutine(EM_OnLastCardOpen(obj));
    }
    // The fan is laid out again on an arc of that radius, its cells as wide as the grid makes them for the count of
    // cards when autoWidth, else as its cellWidth says.
    void layOnArc(float radius, bool autoWidth) {
        UIGrid_PK& grid = *UIGrid_PK_;
        grid.bAuto_cellWidth = autoWidth;
        grid.bAangle = true;
        grid.radius_ = radius;
        grid.Reposition();
    }
    // A card that a clip has brought to the hand lies on the fan in the pose the clip left it, and hears the hand.
    void attach(Animator* card, bool bCopy) {
        if (!card) return;
        Node& root = card->node();
        card->setAnimatorEnabled(false);
        SetCardRootPosition(root, *card, bCopy);
        card->Add_onRelease([this](Node& released) { onRelease(released); });
        card->Add_onPress([this](Node& pressed) { onPress(pressed); });
        root.setParent(UIGrid_PK_->node(), engine::Keep::World);
        if (!bCopy) {
            const Vec3 at = root.position();
            root.setPosition({at.x - kAttachShiftX, kAttachLift, at.z});
        }
        attached(*card);
    }
    // Cards placed without a deal go on the fan all at once, in the order of the hand.
    void attachAll() {
        constexpr float kAllAtOnceStep = 0.2f;
        for (const Ref<Node>& card : CardList_) attach(card ? card->get<Animator>().get() : nullptr, false);
        for (int index = 0; index < GetCardCount(); ++index) {
            if (CardList_[index]) CardList_[index]->setPosition({-kAllAtOnceStep * static_cast<float>(index), 0, 0});
        }
        Grid_Gap_Empty_SetActive(false);
        Reposition();
    }
    // Every card object back to the pool, reset and untouchable.
    void pushEveryCard() {
        stopAllRoutines();
        for (const Ref<Node>& card : CardList_) {
            if (!card) continue;
            card->setActive(true);
            if (Animator* animator = card->get<Animator>().get()) {
                animator->Init();
                animator->ColliderEnable(false);
            }
            Pool::pushCard(*card);
        }
    }
    // The cards that show these, each once and in this order, fly up to be opened at the showdown.
    template <class Card>
    void openCards(std::span<const Card> cards) {
        for (const Card& card : cards) {
            const std::string text = ConstFunctions::CardString(card.Shape_, card.Number_);
            for (const Ref<Node>& object : CardList_) {
                if (!object) continue;
                if (Animator* animator = object->get<Animator>().get()) animator->ColliderEnable(false);
                const CardBase_PK& paper = *object->getInChildren<CardBase_PK>();
                const bool shows = paper.Card_Number_ == card.Number_ && toInt(paper.Card_Shape_) == card.Shape_;
                const bool taken =
                    std::ranges::any_of(List_Opencard_, [&text](const auto& entry) { return entry.first == text; });
                if (shows && !taken) List_Opencard_.emplace_back(text, object);
            }
        }
        if (List_Opencard_.empty()) return;
        for (const auto& [text, object] : List_Opencard_) {
            object->setParent(*Transform_Open_, engine::Keep::World);
            object->setRotation(kUnturned);
            engine::tweenPosition(*object, kOpenedAt, kMoveSeconds);
        }
        this->startRoutine(EM_CardOpenAni());
    }
    // One piece of that back stands for the hand's count cards, folding or folded; the cards go back to the pool.
    void foldInto(int back, int count, bool isEnd) {
        const Vec3 kFoldRoot{0.35f, 0, 2.13f};
        CardFold_ = {};
        FoldPiece& fold = dressFoldPiece(Pool::popFold(back));
        fold.PlayAni_Another_Fold(kFoldRoot, count, 1, isEnd);
        PushUsingCard();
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
        co_await seconds(kSettle);
        if (!obj) co_return;
        engine::tweenPosition(*obj, OldLastCardPos_, kMoveSeconds);
        engine::tweenRotation(*obj, engine::toEuler(OldLastCardRot_), kMoveSeconds);
        obj->setLayer(toInt(GAME_LAYER::GAME_MAIN));
        co_await seconds(kSettle);
        if (!obj) co_return;
        obj->setPosition(OldLastCardPos_);
        obj->setRotation(OldLastCardRot_);
    }

    static constexpr float kMoveSeconds = 0.3f;
    static constexpr double kSettle = 0.5;
    static constexpr double kBeforeBurst = 0.4;
    static constexpr double kAfterOpen = 0.3;
    static constexpr float kAttachShiftX = 0.3f;
    static constexpr float kAttachLift = 0.16f;
    static constexpr float kLeftBehindZ = 1.5f;
    static inline const Vec3 kGapPos{-10, 0, 0};
    static inline const Vec3 kSqueezePos{0.15f, 2.5f, -0.3f};
    static inline const Vec3 kOpenedAt{0, 7.07f, 3.39f};
    static inline const engine::Quat kUnturned{1, 0, 0, 0};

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
