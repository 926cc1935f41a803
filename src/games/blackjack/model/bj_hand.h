#pragma once

#include <vector>

#include "foundation/enums/enum_numbers.h"
#include "games/blackjack/protocol/blackjack_types.h"

namespace zelk {

// One hand of a seat or of the dealer: its cards, its stakes and what it may do.
class BJ_Hand {
public:
    static constexpr int kBestTotal = 21;

    void Clear() { *this = {}; }
    void SetHandState(HAND_STATE_BJ state) { HAND_STATE_BJ_ = state; }
    void EvenMoney() { isEvenMoney_ = true; }

    void AddCard(GAMECARD_BJ card) { GameCards_.push_back(card); }
    // Appends a record's cards, up to its first empty slot.
    void addCards(std::span<const GAMECARD_BJ> slots);
    void RemoveCard(int index);
    void ChangeCardValue(int index, GAMECARD_BJ card) { GameCards_.at(index) = card; }
    int CardCount() const { return static_cast<int>(GameCards_.size()); }

    // The total, with one ace as 11 where that does not bust. Counting stops at a card that is not known yet.
    int CalNumber() const { return CalNumber_Until(CardCount() - 1); }
    int CalNumber_Until(int lastIndex) const;
    bool IsBlackJack() const;
    // As the scoreboard notes it: any two cards that make 21 are a blackjack there, also after a split.
    uint8_t score() const;
    bool IsPossible_DobleDown() const;
    bool IsPossible_Split() const;
    bool IsPossble_Hit() const;

    // Both return the area's new stake.
    int64_t Add_BetChip(BET_AREA_BJ area, int64_t amount);
    int64_t Set_BetChip(BET_AREA_BJ area, int64_t amount) { return BetChips_.at(toInt(area)) = amount; }
    int64_t Get_BetChip(BET_AREA_BJ area) const { return BetChips_.at(toInt(area)); }
    int64_t GetTotalBetChip() const { return totalOf(BetChips_); }
    void Set_GetChip(BET_AREA_BJ area, int64_t amount) { GetChips_.at(toInt(area)) = amount; }
    int64_t Get_GetChip(BET_AREA_BJ area) const { return GetChips_.at(toInt(area)); }
    int64_t GetTotalGetChip() const { return totalOf(GetChips_); }

    bool isSplit_ = false;
    bool isEvenMoney_ = false;
    AreaAmounts BetChips_{};
    AreaAmounts GetChips_{};
    HAND_STATE_BJ HAND_STATE_BJ_ = HAND_STATE_BJ::NONE;
    std::vector<GAMECARD_BJ> GameCards_;  // in dealing order; the dealer's hole card is first
};

}  // namespace zelk
