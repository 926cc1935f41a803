#pragma once

#include <string>

#include "games/common/model/five_seat_hand.h"
#include "games/poker/model/poker_hand_pk.h"
#include "games/poker/protocol/poker_records.h"

namespace zelk {

// A seven-card seat's hand: the cards, the discard and the card shown of the opening choice, and the name of its
// poker hand.
class PK_UserInfo : public FiveSeatHand<PK_GAMECARD, PK_SEAT_INFO> {
public:
    // Between hands: everything but the occupant and the card back.
    void Clear();

    using FiveSeatHand::RemoveCard;
    // Every card of that number and shape.
    void RemoveCard(PK_GAMECARD card) { std::erase(GameCards_, card); }

    void Clear_DrwaCard() { DrwaCard_ = {}; }
    void Clear_OpenCard() { OpenCard_ = {}; }
    void SetDrwaCard(PK_GAMECARD card) { DrwaCard_ = card; }
    void SetOpenCard(PK_GAMECARD card) { OpenCard_ = card; }
    const PK_GAMECARD& GetDrwaCard() const { return DrwaCard_; }
    const PK_GAMECARD& GetOpenCard() const { return OpenCard_; }

    // Evaluates the hand again; with a rank, the new name is kept. Needs four cards.
    bool isPedigree();
    // The new name, or empty.
    std::string GetPedigreeStr();
    // The class of the best hand as the last evaluation left it.
    PK_RANK GetPedigree() const { return PokerHand_PK_.m_high_rank.m_major_rank; }
    // That class from three of a kind up, else -1.
    int GetPedigreeEffect() const;
    const PokerHandRank& GetRank() const { return PokerHand_PK_.m_high_rank; }
    void DebugLog_Card(bool bOk) const;

private:
    bool evaluate();

    PK_GAMECARD DrwaCard_{};
    PK_GAMECARD OpenCard_{};
    PokerHand_PK PokerHand_PK_;
};

}  // namespace zelk
