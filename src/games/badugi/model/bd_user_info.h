#pragma once

#include <optional>
#include <span>

#include "games/badugi/model/pedigree_bd.h"
#include "games/badugi/protocol/badugi_records.h"
#include "games/common/model/five_seat_hand.h"

namespace zelk {

// A Badugi seat's hand: four cards, the card it got last, and the name and number of its Badugi hand.
class BD_UserInfo : public FiveSeatHand<BD_GAMECARD, BD_SEAT_INFO> {
public:
    // Between hands: everything but the occupant and the card back.
    void Clear();

    bool isCard(const PlayingCard& card) const;
    using FiveSeatHand::RemoveCard;
    // The first card of that number and shape.
    void RemoveCard(const BD_GAMECARD& card);
    // Keeps the cards that are among these, in their order, and removes the others.
    void RemoveCard(std::span<const BD_GAMECARD> pCard);
    // The card added last since the hand began.
    const std::optional<BD_GAMECARD>& Last_Card() const { return lastCard_; }

    // Evaluates the four cards, which it sorts: the made hand first. False, with the name kept, for another count.
    bool EstimateInBaduckyRule();
    BadugiPedigree GetPedigreeNumber() const { return Pedigree_num_; }
    const PokerHandRankBadugi& GetRank() const { return Pedigree_BD_.m_rank; }

private:
    Pedigree_BD Pedigree_BD_;
    BadugiPedigree Pedigree_num_ = BadugiPedigree::None;
};

}  // namespace zelk
