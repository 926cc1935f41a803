/*
 * Checks the notices of a round before their seat and hand numbers are used as indexes. Each check
 * looks at the fields that count in the case at hand.
 */
#include "games/blackjack/protocol/blackjack_round_records.h"

namespace zelk::blackjack {
namespace {

// Tests upper bounds only, since callers pass unsigned bytes. Seat 2 with hand 1 is the last pair
// that passes.
bool isHandOfSeat(int seat, int hand) {
    return seat < DEFINE_VAL::SEAT_COUNT_BJ && hand < DEFINE_VAL::HAND_COUNT_BJ;
}

}  // namespace

bool FirstCards::valid() const {
    for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT_BJ; ++seat) {
        if (IsPlay_[seat] == 0) continue;
        if (!firstCard(seat).isKnown() || !secondCard(seat).isKnown()) return false;
        if (PlayerPairType_[seat] > PairType::RedBlack) return false;
    }
    return dealerCard().isKnown();
}

bool Turn::valid() const {
    return isHandOfSeat(SeatIndex_, HandSeq_);
}

bool ActionReply::valid() const {
    if (Result_ != 0) return true;
    if (!isHandOfSeat(SeatIndex_, HandSeq_) || !banked::amountFits(AddChips_)) return false;
    switch (Selection_) {
        case ACTION_BJ::STAY:
        case ACTION_BJ::SURRENDER: return true;
        case ACTION_BJ::HIT:
        case ACTION_BJ::DOUBLEDOWN: return Cards_[0].isKnown();
        // A split needs a free hand after this one: hand 0 passes, while hand 1 would need hand 2
        // and fails.
        case ACTION_BJ::SPLIT: return isHandOfSeat(SeatIndex_, HandSeq_ + 1) && allKnown(Cards_);
        default: return false;
    }
}

bool RoundSync::namesTurn() const {
    return isHandOfSeat(CurActionIndex_, CurHandIndex_);
}

bool RoundSync::valid() const {
    if (Status_ < TABLE_STATE_BJ::WAIT || Status_ > TABLE_STATE_BJ::RESULT) return false;
    if (Status_ == TABLE_STATE_BJ::CHOOSE_USER_ACTION && !namesTurn()) return false;
    const auto dealer = dealtCards(DealerHand_);
    // The test for empty must come first, because subspan(1) of an empty span is undefined.
    return MyIndex_ < DEFINE_VAL::SEAT_COUNT_BJ && (dealer.empty() || allKnown(dealer.subspan(1)));
}

}  // namespace zelk::blackjack
