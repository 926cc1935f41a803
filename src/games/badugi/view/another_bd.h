#pragma once

#include <array>

#include "games/badugi/view/card_animator_bd.h"
#include "games/common/view/another_hand.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {

// Where the Badugi opponents' cards and pieces come from and go back.
struct BadugiCardPool {
    using Animator = CardAnimator_BD;
    using Piece = CardAnimatorFold_BD;
    static void pushCard(Node& card) { InstanceManager_BD::GetInst()->PushAnotherCard_BD(card); }
    static void pushPiece(const Ref<Node>& piece) { InstanceManager_BD::GetInst()->PushAnotherCardFold_BD(piece); }
    static Node& popPiece(int back) { return InstanceManager_BD::GetInst()->PopAnotherCardFold_BD(back); }
};

// The hand of one opponent seat at the Badugi table. Only a hand of four folds or opens.
class Another_BD : public AnotherHand<BadugiCardPool> {
public:
    // Where the folded or shown hand lies, by screen seat, in the anchor's space.
    static constexpr std::array<Vec3, 5> BD_FOLD_ROOT_{Vec3{-2.6f, 0, -0.9f}, Vec3{-2.6f, 0, 0.7f},
                                                       Vec3{0.35f, 0, 2.13f}, Vec3{2.93f, 0, 0.7f},
                                                       Vec3{2.93f, 0, -0.9f}};
    static constexpr std::array<Vec3, 5> BD_OPEN_ROOT_ = BD_FOLD_ROOT_;

    void Card_Fold(int UsingCardBackIndex, int ScreenIndex, bool isEnd) {
        replaceByPiece(UsingCardBackIndex, kHand, kHand, [ScreenIndex, isEnd](CardAnimatorFold_BD& piece, int count) {
            piece.PlayAni_Another_Fold(BD_FOLD_ROOT_.at(ScreenIndex), count, 1, isEnd);
        });
    }
    void Card_Open(int UsingCardBackIndex, int ScreenIndex, bool bMade) {
        replaceByPiece(UsingCardBackIndex, kHand, kHand, [ScreenIndex, bMade](CardAnimatorFold_BD& piece, int count) {
            piece.PlayAni_Another_Open(bMade, BD_OPEN_ROOT_.at(ScreenIndex), count, 1, false);
        });
    }

private:
    static constexpr int kHand = CardAnimatorFold_BD::kSlots;
};

}  // namespace zelk
