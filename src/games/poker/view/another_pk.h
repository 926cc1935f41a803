#pragma once

#include <array>

#include "games/common/view/another_hand.h"
#include "games/poker/protocol/poker_records.h"
#include "games/poker/view/card_animator_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {

// Where the seven-card opponents' cards and pieces come from and go back.
struct SevenCardPool {
    using Animator = CardAnimator_PK;
    using Piece = CardAnimatorFold_PK;
    static void pushCard(Node& card) { InstanceManager_PK::GetInst()->PushAnotherCard_PK(card); }
    static void pushPiece(const Ref<Node>& piece) { InstanceManager_PK::GetInst()->PushAnotherCardFold_PK(piece); }
    static Node& popPiece(int back) { return InstanceManager_PK::GetInst()->PopAnotherCardFold_PK(back); }
};

// The hand of one opponent seat at the seven-card table, whose cards turn up one by one.
class Another_PK : public AnotherHand<SevenCardPool> {
public:
    // Where the folded or shown hand lies, by screen seat, in the anchor's space.
    static constexpr std::array<Vec3, 5> PK_FOLD_ROOT_{Vec3{-2.05f, 0, -1.05f}, Vec3{-2.05f, 0, 0.48f},
                                                       Vec3{0.35f, 0, 2.13f}, Vec3{2.93f, 0, 0.48f},
                                                       Vec3{2.93f, 0, -1.05f}};
    static constexpr int kFewestFolded = 4;
    static constexpr int kMostFolded = 7;

    void OpenCard();
    void OpenCard(int CardIndex);
    void Backwards_OpenCard(int CardIndex);
    void OnAnimatorCallBack(Node& /*obj*/) {}
    // Only a hand of four to seven cards folds or opens; its cards then go back and the piece alone shows it.
    void Card_Fold(int UsingCardBackIndex, int ScreenIndex, bool isEnd);
    void Card_Open(int UsingCardBackIndex, int ScreenIndex);
};

}  // namespace zelk
