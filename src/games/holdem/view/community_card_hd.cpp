/*
 * Keeps two things for the hand's board: the list of cards that came, and a reference to the one
 * pooled object that shows them. The two are filled apart, so a card in the list gets its picture
 * only through ChangeTexture. Calls that draw or play go through board() and do nothing until
 * CommunityCardMake_HD has fetched the object.
 */
#include "games/holdem/view/community_card_hd.h"

#include "games/holdem/view/holdem_cards.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {

void CommunityCard_HD::awake() {
    Transform_Hand_ = node().find("Transform_Hand_");
}

// Only forgets the pooled object; PushUsingCard is the call that hands it back.
void CommunityCard_HD::Init() {
    CommunityCard_ = {};
    GameCards_.clear();
    Transform_Hand_->setPosition(Vec3(0));
}

void CommunityCard_HD::PushUsingCard() {
    if (CommunityCard_) InstanceManager_HD::GetInst()->PushCommunityCard_HD(CommunityCard_);
    GameCards_.clear();
    CommunityCard_ = {};
    Transform_Hand_->setPosition(Vec3(0));
}

void CommunityCard_HD::CommunityCardMake_HD(Vec3 pos) {
    // One object serves the whole hand, so a second call keeps the one held and ignores the new
    // position.
    if (CommunityCard_) return;
    Node& board = InstanceManager_HD::GetInst()->PopCommunityCard_HD();
    board.setParent(*Transform_Hand_);
    board.setPosition(pos);
    board.setScale(Vec3(1));
    CommunityCard_ = board;
}

CardAnimator_Community_HD* CommunityCard_HD::board() const {
    return CommunityCard_ ? CommunityCard_->get<CardAnimator_Community_HD>().get() : nullptr;
}

void CommunityCard_HD::ChangeTexture(int CardIndex, HD_GAMECARD card) {
    if (CardAnimator_Community_HD* view = board(); view && CardIndex >= 0)
        view->ChangeTexture(CardIndex, card.Shape_, card.Number_);
}

void CommunityCard_HD::PlayAni_Flop(float fSpeed, bool isEnd) {
    if (CardAnimator_Community_HD* view = board()) view->PlayAni_Flop(RootPos_, fSpeed, isEnd);
}

void CommunityCard_HD::PlayAni_Turn(float fSpeed, bool isEnd) {
    if (CardAnimator_Community_HD* view = board()) view->PlayAni_Turn(RootPos_, fSpeed, isEnd);
}

void CommunityCard_HD::PlayAni_River(float fSpeed, bool isEnd) {
    if (CardAnimator_Community_HD* view = board()) view->PlayAni_River(RootPos_, fSpeed, isEnd);
}

}  // namespace zelk
