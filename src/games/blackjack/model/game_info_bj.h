#pragma once

#include "games/blackjack/model/bj_hand.h"

namespace zelk {

// The play of one seat or box: its hand, and a second one after a split.
class GameInfo_BJ {
public:
    void Init();
    // Takes the hands in play from a sync, onto cleared hands.
    void load(const GAME_INFO_BJ& synced);
    // Moves the hand's second card to the next hand. Does nothing without such a card or such a hand.
    void Split(int hand);
    void AddCard(int hand, GAMECARD_BJ card) { GetHand(hand).AddCard(card); }

    BJ_Hand& GetHand(int hand) { return Hands_.at(hand); }
    const BJ_Hand& GetHand(int hand) const { return Hands_.at(hand); }
    int GetHandCount() const;
    // Whether that hand may do so on its turn, with that much money left.
    bool offers(ACTION_BJ action, int hand, int64_t chipsLeft) const;
    int64_t Get_TotalBet() const;
    int64_t Get_TotalGet() const;

    std::array<BJ_Hand, DEFINE_VAL::HAND_COUNT_BJ> Hands_{};
    AreaAmounts BeforBet_{};  // a solo box's stakes of the last round, which Init keeps
};

}  // namespace zelk
