#pragma once

#include <string>
#include <vector>

#include "games/poker/model/poker_hand_pk.h"
#include "games/poker/protocol/poker_records.h"

namespace zelk {

// What the table knows of one seat during a hand: its cards, its choices of the opening, its bets and winnings, its
// last action, the figures of a level-up, and the name of its poker hand. Another seat's face-down card is the
// placeholder, ace of spades, and counts as a card.
class PK_UserInfo {
public:
    // Between hands: everything but the occupant and the card back.
    void Clear();
    // The seat is empty.
    void SeatInfo_Clear();

    void SetAction(PK_ACTION action) { PK_ACTION_ = action; }
    PK_ACTION GetAction() const { return PK_ACTION_; }

    void AddCard(PK_GAMECARD card) { GameCards_.push_back(card); }
    // Only into the next free slot: a slot that is dealt already is ignored.
    void AddCard(int cnt, PK_GAMECARD card);
    void RemoveCard(int CardIndex);
    // Every card of that number and shape.
    void RemoveCard(PK_GAMECARD card);
    void RemoveAllCard() { GameCards_.clear(); }
    // Null when there is none.
    PK_GAMECARD* GetCard(PK_GAMECARD card);
    PK_GAMECARD* GetCard(int CardIndex);
    const std::vector<PK_GAMECARD>& GetCardList() const { return GameCards_; }
    // Turns a card in place, or deals it into the next slot.
    void ChangeCardValue(int CardIndex, PK_GAMECARD card);
    int CardCount() const { return static_cast<int>(GameCards_.size()); }

    int64_t Add_BetChip(int64_t amount);
    int64_t Set_BetChip(int64_t amount) { return Bet_Chip_ = amount; }
    int64_t Get_BetChip() const { return Bet_Chip_; }
    // Of the present betting round; only a positive amount adds.
    int64_t Add_CurBetChip(int64_t amount);
    int64_t Set_CurBetChip(int64_t amount) { return CurBet_Chip_ = amount; }
    int64_t Get_CurBetChip() const { return CurBet_Chip_; }
    void Set_GetChip(int64_t amount) { Get_Chip_ = amount; }
    int64_t Get_GetChip() const { return Get_Chip_; }
    void Set_CurChip(int64_t chips) { SeatInfo_.CurChip_ = chips; }
    int64_t Get_CurChip() const { return SeatInfo_.CurChip_; }
    void Set_Rank(uint8_t rank) { Rank_ = rank; }
    uint8_t Get_Rank() const { return Rank_; }

    void Clear_DrwaCard() { DrwaCard_ = {}; }
    void Clear_OpenCard() { OpenCard_ = {}; }
    void SetDrwaCard(PK_GAMECARD card) { DrwaCard_ = card; }
    void SetOpenCard(PK_GAMECARD card) { OpenCard_ = card; }
    const PK_GAMECARD& GetDrwaCard() const { return DrwaCard_; }
    const PK_GAMECARD& GetOpenCard() const { return OpenCard_; }

    const std::string& pedigree() const { return Pedigree_; }
    // Evaluates the hand again; with a rank, the new name is kept. Needs four cards.
    bool isPedigree();
    // The new name, or empty.
    std::string GetPedigreeStr();
    // The class of the best hand as the last evaluation left it.
    PK_RANK GetPedigree() const { return PokerHand_PK_.m_high_rank.m_major_rank; }
    // That class from three of a kind up, else -1.
    int GetPedigreeEffect() const;
    const PokerHandRank& GetRank() const { return PokerHand_PK_.m_high_rank; }
    // Tells each new name once.
    bool isPedigreeChange();
    void DebugLog_Card(bool bOk) const;

    PK_SEAT_INFO SeatInfo_{};
    FAMILY_REGI_INFO Family_Regi_Info_{};
    int32_t UsingCardBackIndex_ = 0;

    int64_t New_CurGem_ = 0;
    int64_t New_CurChip_ = 0;
    uint8_t New_Level_ = 0;
    int32_t New_RewardType_ = 0;
    int64_t New_LevelUpReward_ = 0;
    int32_t New_UpExp_ = 0;
    int32_t New_MaxExp_ = 0;

private:
    bool evaluate();

    int64_t CurBet_Chip_ = 0;
    int64_t Bet_Chip_ = 0;
    int64_t Get_Chip_ = 0;
    uint8_t Rank_ = 0;
    PK_GAMECARD DrwaCard_{};
    PK_GAMECARD OpenCard_{};
    PK_ACTION PK_ACTION_ = PK_ACTION::ANTE;
    std::vector<PK_GAMECARD> GameCards_;
    PokerHand_PK PokerHand_PK_;
    std::string Pedigree_;
    std::string Pedigree_Old_;
};

}  // namespace zelk
