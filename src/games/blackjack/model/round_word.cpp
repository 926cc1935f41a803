/*
 * Sums up the player's round in a single word. ownRoundWord collects the hands in play from the
 * player's boxes, and roundWordOf drops those without a main stake. One remaining hand is judged
 * in detail, several by the sum of their stakes and returns. Only the BET area counts, so the
 * returns must have been entered on the hands before the word is asked for.
 */
#include "games/blackjack/model/round_word.h"

#include <algorithm>

#include "games/blackjack/model/blackjack_model.h"

namespace zelk {
namespace {

int64_t stakeOf(const BJ_Hand& hand) {
    return hand.Get_BetChip(BET_AREA_BJ::BET);
}

int64_t returnOf(const BJ_Hand& hand) {
    return hand.Get_GetChip(BET_AREA_BJ::BET);
}

bool isBust(const BJ_Hand& hand) {
    // The total is checked too, so a hand over 21 is bust even if its state does not say so.
    return hand.HAND_STATE_BJ_ == HAND_STATE_BJ::BUST || hand.CalNumber() > BJ_Hand::kBestTotal;
}

RoundWord wordOfOne(const BJ_Hand& hand, const BJ_Hand& dealer) {
    const int64_t stake = stakeOf(hand);
    const int64_t back = returnOf(hand);
    // For a stake of 100, a return of 200 is Win, DealerBust or Blackjack, 100 is Push, 50 is
    // Surrender, and 0 is Lose or Bust. A blackjack that gets just its stake back is therefore a
    // Push.
    if (back > stake) {
        if (hand.IsBlackJack()) return RoundWord::Blackjack;
        return isBust(dealer) ? RoundWord::DealerBust : RoundWord::Win;
    }
    if (back == stake) return RoundWord::Push;
    if (back > 0) return RoundWord::Surrender;
    return isBust(hand) ? RoundWord::Bust : RoundWord::Lose;
}

}  // namespace

RoundWord roundWordOf(std::span<const BJ_Hand* const> hands, const BJ_Hand& dealer) {
    std::vector<const BJ_Hand*> staked;
    std::ranges::copy_if(hands, std::back_inserter(staked), [](const BJ_Hand* hand) { return stakeOf(*hand) > 0; });
    if (staked.empty()) return RoundWord::None;
    if (staked.size() == 1) return wordOfOne(*staked.front(), dealer);

    int64_t stakes = 0;
    int64_t back = 0;
    for (const BJ_Hand* hand : staked) {
        stakes += stakeOf(*hand);
        back += returnOf(*hand);
    }
    if (back > stakes) return RoundWord::Win;
    if (back == stakes) {
        // Two hands of 100 that return 200 and 0 balance out as Even, but returning 100 each they
        // are a Push.
        const bool allPushed =
            std::ranges::all_of(staked, [](const BJ_Hand* hand) { return returnOf(*hand) == stakeOf(*hand); });
        return allPushed ? RoundWord::Push : RoundWord::Even;
    }
    // One staked hand that did not bust is enough to make this Lose. Surrender is not told apart
    // among several hands.
    return std::ranges::all_of(staked, [](const BJ_Hand* hand) { return isBust(*hand); }) ? RoundWord::Bust
                                                                                          : RoundWord::Lose;
}

RoundWord ownRoundWord(const BlackjackModel& model) {
    std::vector<const BJ_Hand*> hands;
    for (int box = 0; box < DEFINE_VAL::SEAT_COUNT_BJ; ++box) {
        if (!model.isOwnBox(box)) continue;
        for (int hand = 0; hand < DEFINE_VAL::HAND_COUNT_BJ; ++hand) {
            const BJ_Hand& held = model.GetGameInfo(box).GetHand(hand);
            // Leaves out the second hand of a box that was not split.
            if (held.HAND_STATE_BJ_ != HAND_STATE_BJ::NONE) hands.push_back(&held);
        }
    }
    return roundWordOf(hands, model.DealerHand_);
}

}  // namespace zelk
