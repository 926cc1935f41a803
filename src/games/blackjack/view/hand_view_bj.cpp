/*
 * Keeps the cards of one hand in dealing order, so that an index in CardList_ is the card's place
 * in the hand.
 */
#include "games/blackjack/view/hand_view_bj.h"

#include <utility>

#include "games/blackjack/view/card_animator_bj.h"
#include "widgets/pools/instance_manager.h"

namespace zelk {

void HandView_BJ::add(Node& card) {
    card.setParent(*Transform_Hand_);
    // The count is taken before the card is appended, so the first card is laid over 0 others and
    // the third over 2.
    card.get<CardAnimator_BJ>()->layOver(static_cast<int>(CardList_.size()));
    CardList_.emplace_back(card);
}

Ref<Node> HandView_BJ::cardAt(int index) const {
    return index >= 0 && index < std::ssize(CardList_) ? CardList_[index] : Ref<Node>();
}

Ref<CardAnimator_BJ> HandView_BJ::play(int index, Vec3 root, std::string_view clip) const {
    const Ref<Node> card = cardAt(index);
    if (!card) return {};
    const Ref<CardAnimator_BJ> animator = card->get<CardAnimator_BJ>();
    animator->MoveRootPos(root);
    animator->PlayAnimation(clip);
    return animator;
}

void HandView_BJ::clear() {
    // The list is already empty while the cards go back, so cardAt cannot hand out one that is in
    // the pool.
    for (const Ref<Node>& card : std::exchange(CardList_, {})) {
        card->get<CardAnimator_BJ>()->Init();
        InstanceManager::GetInst()->PushCard_BJ(card);
    }
    Transform_Hand_->setPosition(Vec3(0));
}

}  // namespace zelk
