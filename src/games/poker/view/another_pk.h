#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "games/poker/protocol/poker_records.h"

namespace zelk {

// The hand of one opponent seat on the 3D table: its card objects in deal order below the seat's anchor, and the piece
// that stands for the whole hand once it is folded or shown. Cards come from the seven-card pool and go back there.
class Another_PK : public Component {
public:
    // Where the folded or shown hand lies, by screen seat, in the anchor's space.
    static constexpr std::array<Vec3, 5> PK_FOLD_ROOT_{Vec3{-2.05f, 0, -1.05f}, Vec3{-2.05f, 0, 0.48f},
                                                       Vec3{0.35f, 0, 2.13f}, Vec3{2.93f, 0, 0.48f},
                                                       Vec3{2.93f, 0, -1.05f}};
    static constexpr int kFewestFolded = 4;
    static constexpr int kMostFolded = 7;

    // Empties the list without giving anything back.
    void Init();
    void AddCard(Node& obj);
    int GetCardCount() const { return static_cast<int>(CardList_.size()); }
    Ref<Node> GetEndCard() const { return CardList_.empty() ? Ref<Node>() : CardList_.back(); }
    Ref<Node> GetCard(int CardIndex) const;
    void OpenCard();
    void OpenCard(int CardIndex);
    void Backwards_OpenCard(int CardIndex);
    // Nothing when the poker face set has no such card.
    void ChangeTexture(int CardIndex, PK_GAMECARD card);
    void DeleteCard();
    void DeleteCard(int CardIndex);
    // The end of a leaving card's motion gives it back; the end of any other does nothing.
    void OnDeleteCallBack(Node& obj) { PushUsingCard_Empty(obj); }
    void OnAnimatorCallBack(Node& /*obj*/) {}
    void PushUsingCard();
    void PushUsingCard(const Ref<Node>& obj);
    void PushUsingCard_Empty(Node& obj);
    void PushUsingCardFold();
    // Only a hand of four to seven cards folds or opens; its cards then go back and the piece alone shows it.
    void Card_Fold(int UsingCardBackIndex, int ScreenIndex, bool isEnd);
    void Card_Open(int UsingCardBackIndex, int ScreenIndex);
    Ref<Node> pieceInUse() const { return CardFold_; }
    const std::vector<Ref<Node>>& cards() const { return CardList_; }

private:
    void awake() override { Transform_Hand_ = node(); }
    // Hands the cards to a new piece, plays it, and gives the cards back.
    bool replaceByPiece(int UsingCardBackIndex, const std::function<void(Node& piece, int count)>& play);

    Ref<Node> Transform_Hand_;
    std::vector<Ref<Node>> CardList_;
    Ref<Node> CardFold_;
};

}  // namespace zelk
