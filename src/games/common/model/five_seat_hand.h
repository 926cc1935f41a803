#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/saturating.h"
#include "games/common/protocol/five_seat_records.h"

namespace zelk {

// What a five-seat poker table knows of one seat during a hand, in seven-card poker and Badugi alike: its cards in
// deal order, its bets and winnings, its place, its last action, the figures of a level-up, the card back and the
// occupant. Another seat's face-down card is the placeholder, ace of spades, and counts as a card. Cards are matched
// by number and shape.
template <class Card, class SeatRecord>
class FiveSeatHand {
public:
    using Action = five_seat::Action;

    // The seat is empty.
    void SeatInfo_Clear() {
        SeatInfo_ = {};
        Family_Regi_Info_ = {};
    }

    void SetAction(Action action) { action_ = action; }
    Action GetAction() const { return action_; }
    // An all-in seat's last bet put in nothing: it checked or called with what it had already staked.
    void SetBetNothing(bool nothing) { betNothing_ = nothing; }
    bool BetNothing() const { return betNothing_; }

    void AddCard(Card card) {
        GameCards_.push_back(card);
        lastCard_ = card;
    }
    // Only into the next free slot: a slot that is dealt already is ignored.
    void AddCard(int cnt, Card card) {
        if (cnt == CardCount()) AddCard(card);
    }
    void RemoveCard(int CardIndex) {
        if (CardIndex >= 0 && CardIndex < CardCount()) GameCards_.erase(GameCards_.begin() + CardIndex);
    }
    void RemoveAllCard() { GameCards_.clear(); }
    // Null when there is none.
    Card* GetCard(const PlayingCard& card) {
        const auto found = std::ranges::find_if(GameCards_, [&](const Card& held) { return isSame(held, card); });
        return found == GameCards_.end() ? nullptr : &*found;
    }
    Card* GetCard(int CardIndex) {
        return CardIndex >= 0 && CardIndex < CardCount() ? &GameCards_[CardIndex] : nullptr;
    }
    const std::vector<Card>& GetCardList() const { return GameCards_; }
    // Turns a card in place, or deals it into the next slot.
    void ChangeCardValue(int CardIndex, Card card) {
        if (Card* slot = GetCard(CardIndex)) {
            *slot = card;
        } else {
            AddCard(CardIndex, card);
        }
    }
    int CardCount() const { return static_cast<int>(GameCards_.size()); }

    int64_t Add_BetChip(int64_t amount) { return Bet_Chip_ = saturatingAdd(Bet_Chip_, amount); }
    int64_t Set_BetChip(int64_t amount) { return Bet_Chip_ = amount; }
    int64_t Get_BetChip() const { return Bet_Chip_; }
    // Of the present betting round; only a positive amount adds.
    int64_t Add_CurBetChip(int64_t amount) {
        if (amount > 0) CurBet_Chip_ = saturatingAdd(CurBet_Chip_, amount);
        return CurBet_Chip_;
    }
    int64_t Set_CurBetChip(int64_t amount) { return CurBet_Chip_ = amount; }
    int64_t Get_CurBetChip() const { return CurBet_Chip_; }
    void Set_GetChip(int64_t amount) { Get_Chip_ = amount; }
    int64_t Get_GetChip() const { return Get_Chip_; }
    void Set_CurChip(int64_t chips) { SeatInfo_.CurChip_ = chips; }
    int64_t Get_CurChip() const { return SeatInfo_.CurChip_; }
    void Set_Rank(uint8_t rank) { Rank_ = rank; }
    uint8_t Get_Rank() const { return Rank_; }

    const std::string& pedigree() const { return Pedigree_; }
    // Tells each new hand name once.
    bool isPedigreeChange() {
        if (Pedigree_ == Pedigree_Old_) return false;
        Pedigree_Old_ = Pedigree_;
        return true;
    }

    SeatRecord SeatInfo_{};
    FAMILY_REGI_INFO Family_Regi_Info_{};
    int32_t UsingCardBackIndex_ = 0;

    int64_t New_CurGem_ = 0;
    int64_t New_CurChip_ = 0;
    uint8_t New_Level_ = 0;
    int32_t New_RewardType_ = 0;
    int64_t New_LevelUpReward_ = 0;
    int32_t New_UpExp_ = 0;
    int32_t New_MaxExp_ = 0;

protected:
    static bool isSame(const PlayingCard& a, const PlayingCard& b) {
        return a.Shape_ == b.Shape_ && a.Number_ == b.Number_;
    }

    // A new hand: everything but the occupant and the card back.
    void clearHand() {
        GameCards_.clear();
        CurBet_Chip_ = Bet_Chip_ = Get_Chip_ = 0;
        Rank_ = 0;
        New_CurGem_ = New_CurChip_ = New_LevelUpReward_ = 0;
        New_Level_ = 0;
        New_RewardType_ = New_UpExp_ = New_MaxExp_ = 0;
        action_ = Action::ANTE;
        betNothing_ = false;
        Pedigree_.clear();
        Pedigree_Old_.clear();
        lastCard_.reset();
    }

    std::vector<Card> GameCards_;
    std::string Pedigree_;
    std::string Pedigree_Old_;
    // The card added last since the hand began.
    std::optional<Card> lastCard_;

private:
    int64_t CurBet_Chip_ = 0;
    int64_t Bet_Chip_ = 0;
    int64_t Get_Chip_ = 0;
    uint8_t Rank_ = 0;
    Action action_ = Action::ANTE;
    bool betNothing_ = false;
};

}  // namespace zelk
