#pragma once

#include <optional>

#include "foundation/enums/enum_numbers.h"
#include "games/blackjack/model/game_info_bj.h"
#include "games/blackjack/protocol/blackjack_round_records.h"
#include "practice_server/tables/shoe.h"

namespace zelk::practice {

// The rules of one round on three boxes, whoever owns them. A blackjack pays 3 to 2 and insurance 2 to 1; the dealer
// looks for a blackjack before anyone acts, and stands on every 17. A win includes its stake.
class BlackjackRound {
public:
    struct HandId {
        int box = 0;
        int hand = 0;
    };

    const GameInfo_BJ& box(int index) const { return boxes_.at(index); }
    const AreaAmounts& stakes(int index) const { return box(index).GetHand(0).BetChips_; }
    void setStakes(int index, const AreaAmounts& stakes) { first(index).BetChips_ = stakes; }
    bool hasMainBet(int index) const { return stakes(index)[toInt(BET_AREA_BJ::BET)] > 0; }
    void clear(int index) { boxes_.at(index).Init(); }
    const BJ_Hand& dealer() const { return dealer_; }

    // To every box with a main bet.
    blackjack::FirstCards dealFirstCards(Shoe& shoe);

    InsuranceChoice offerTo(int index) const;
    int64_t insuranceCost(int index) const;
    void acceptOffer(int index);

    // Empty when it is the dealer's.
    std::optional<HandId> turn() const;
    // These four concern the hand whose turn it is.
    bool allows(ACTION_BJ action, int64_t chipsLeft) const;
    int64_t costOf(ACTION_BJ action) const;
    // Leaves the money in the reply to the table.
    blackjack::ActionReply play(ACTION_BJ action, Shoe& shoe);
    // What the book says, without surrender.
    ACTION_BJ advice(int64_t chipsLeft) const;

    // Plays the dealer's hand and works out the wins. A hand that has not acted stands.
    blackjack::RoundResult finish(Shoe& shoe);

    // As a sync tells a box.
    GAME_INFO_BJ describe(int index) const;

private:
    BJ_Hand& first(int index) { return boxes_.at(index).GetHand(0); }
    const BJ_Hand& acting() const;
    bool awaitsDealer() const;
    int64_t mainWin(const BJ_Hand& hand) const;
    void settle(int index);

    PerBlackjackSeat<GameInfo_BJ> boxes_{};
    PerBlackjackSeat<PairType> pairs_{};
    BJ_Hand dealer_;
};

}  // namespace zelk::practice
