/*
 * Manages the hands of one box: it fills them from a sync, splits one, and answers what a hand may
 * do and what the box has staked and got back. A hand counts as in play once its state is
 * something other than NONE, so load and Split both set the state along with the cards.
 */
#include "games/blackjack/model/game_info_bj.h"

#include "foundation/saturating.h"

namespace zelk {

void GameInfo_BJ::Init() {
    for (BJ_Hand& hand : Hands_) hand.Clear();
}

void GameInfo_BJ::load(const GAME_INFO_BJ& synced) {
    int index = 0;
    for (const GAMEHAND_INFO_BJ& record : synced.handsInPlay()) {
        BJ_Hand& hand = GetHand(index++);
        hand.SetHandState(record.HandState_);
        hand.BetChips_ = record.BetChip_;
        // Cards are appended, so any left from before would stay in front and count towards the
        // total.
        hand.addCards(record.Cards_);
    }
}

void GameInfo_BJ::Split(int hand) {
    constexpr int kSecondCard = 1;
    BJ_Hand& kept = GetHand(hand);
    // The last hand has no next one to split into.
    if (hand + 1 >= DEFINE_VAL::HAND_COUNT_BJ || kept.CardCount() <= kSecondCard) return;

    BJ_Hand& splitOff = GetHand(hand + 1);
    // The card has to be copied before RemoveCard takes it out of the kept hand. The new hand's
    // stake is not set here.
    splitOff.AddCard(kept.GameCards_[kSecondCard]);
    kept.RemoveCard(kSecondCard);
    splitOff.SetHandState(HAND_STATE_BJ::ACTION);
    kept.isSplit_ = true;
    splitOff.isSplit_ = true;
}

int GameInfo_BJ::GetHandCount() const {
    return static_cast<int>(
        std::ranges::count_if(Hands_, [](const BJ_Hand& hand) { return hand.HAND_STATE_BJ_ != HAND_STATE_BJ::NONE; }));
}

bool GameInfo_BJ::offers(ACTION_BJ action, int hand, int64_t chipsLeft) const {
    constexpr int kMostCardsToSurrender = 2;
    const BJ_Hand& acting = GetHand(hand);
    // Doubling and splitting each need the main stake once more: with 500 staked, 499 chips left
    // rule out both.
    const bool affordable = chipsLeft >= acting.Get_BetChip(BET_AREA_BJ::BET);
    switch (action) {
        case ACTION_BJ::HIT:
        case ACTION_BJ::STAY: return true;
        case ACTION_BJ::DOUBLEDOWN: return affordable && acting.IsPossible_DobleDown();
        case ACTION_BJ::SURRENDER: return acting.CardCount() <= kMostCardsToSurrender;
        case ACTION_BJ::SPLIT:
            return affordable && acting.IsPossible_Split() && GetHandCount() < DEFINE_VAL::HAND_COUNT_BJ;
        default: return false;
    }
}

int64_t GameInfo_BJ::Get_TotalBet() const {
    return saturatingAdd(Hands_[0].GetTotalBetChip(), Hands_[1].GetTotalBetChip());
}

int64_t GameInfo_BJ::Get_TotalGet() const {
    return saturatingAdd(Hands_[0].GetTotalGetChip(), Hands_[1].GetTotalGetChip());
}

}  // namespace zelk
