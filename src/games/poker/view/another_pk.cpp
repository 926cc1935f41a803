/*
 * Turns an opponent's cards over and swaps his whole hand for one folded or spread piece. A lookup
 * that finds no card makes the turning methods do nothing.
 */
#include "games/poker/view/another_pk.h"

namespace zelk {

void Another_PK::OpenCard() {
    if (const Ref<Node> card = GetEndCard()) card->get<CardAnimator_PK>()->PlayAni_Another_Rotation();
}

void Another_PK::OpenCard(int CardIndex) {
    if (const Ref<Node> card = GetCard(CardIndex)) card->get<CardAnimator_PK>()->PlayAni_Another_Rotation();
}

void Another_PK::Backwards_OpenCard(int CardIndex) {
    if (const Ref<Node> card = GetCard(CardIndex)) card->get<CardAnimator_PK>()->PlayAni_Another_Backwards_Rotation();
}

void Another_PK::Card_Fold(int UsingCardBackIndex, int ScreenIndex, bool isEnd) {
    // The card count passed to the callback picks the fold animation. ScreenIndex must be 0 to 4,
    // since at() throws beyond the five roots.
    replaceByPiece(UsingCardBackIndex, kFewestFolded, kMostFolded,
                   [ScreenIndex, isEnd](CardAnimatorFold_PK& piece, int count) {
                       piece.PlayAni_Another_Fold(PK_FOLD_ROOT_.at(ScreenIndex), count, 1, isEnd);
                   });
}

void Another_PK::Card_Open(int UsingCardBackIndex, int ScreenIndex) {
    replaceByPiece(UsingCardBackIndex, kFewestFolded, kMostFolded,
                   [ScreenIndex](CardAnimatorFold_PK& piece, int count) {
                       piece.PlayAni_Another_Open(PK_FOLD_ROOT_.at(ScreenIndex), count, 1, false);
                   });
}

}  // namespace zelk
