#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "games/badugi/protocol/badugi_card.h"

namespace zelk {

// The hand of one opponent seat on the 3D table: its card objects in deal order below the seat's anchor, and the piece
// that stands for the four once they are folded or shown. Cards come from the Badugi pool and go back there.
class Another_BD : public Component {
public:
    // Where the folded or shown hand lies, by screen seat, in the anchor's space.
    static constexpr std::array<Vec3, 5> BD_FOLD_ROOT_{Vec3{-2.6f, 0, -0.9f}, Vec3{-2.6f, 0, 0.7f},
                                                       Vec3{0.35f, 0, 2.13f}, Vec3{2.93f, 0, 0.7f},
                                                       Vec3{2.93f, 0, -0.9f}};
    static constexpr std::array<Vec3, 5> BD_OPEN_ROOT_ = BD_FOLD_ROOT_;

    // Empties the list without giving anything back.
    void Init();
    void AddCard(Node& obj);
    int GetCardCount() const { return static_cast<int>(CardList_.size()); }
    Ref<Node> GetEndCard() const { return CardList_.empty() ? Ref<Node>() : CardList_.back(); }
    Ref<Node> GetCard(int CardIndex) const;
    // Nothing when the poker face set has no such card.
    void ChangeTexture(int CardIndex, BD_GAMECARD card);
    // The last card leaves the table, and goes back once it has gone.
    void DeleteCard();
    void DeleteCard(int CardIndex);
    void OnDeleteCallBack(Node& obj) { PushUsingCard_Empty(obj); }
    void PushUsingCard();
    void PushUsingCard(const Ref<Node>& obj);
    void PushUsingCard_Empty(Node& obj);
    void PushUsingCardFold();
    // Only a hand of four folds or opens; its cards then go back and the piece alone shows it.
    void Card_Fold(int UsingCardBackIndex, int ScreenIndex, bool isEnd);
    void Card_Open(int UsingCardBackIndex, int ScreenIndex, bool bMade);
    Ref<Node> pieceInUse() const { return CardFold_; }
    const std::vector<Ref<Node>>& cards() const { return CardList_; }

private:
    void awake() override { Transform_Hand_ = node(); }
    bool replaceByPiece(int UsingCardBackIndex, const std::function<void(Node& piece)>& play);

    Ref<Node> Transform_Hand_;
    std::vector<Ref<Node>> CardList_;
    Ref<Node> CardFold_;
};

}  // namespace zelk
