#pragma once

#include <array>

#include "games/gostop_engine/gostop_shoes.h"

namespace zelk {

// The floor cards of one month, in the order they were laid.
struct GoStop_Slot {
    static constexpr int kNobody = 2;

    int Fuck_Seat_Index_ = kNobody;  // whose play left a ppeok here
    FlowerCards Cards_;
};

// The face-up cards between the players, by month, and the deck that they come from.
class GoStop_Board {
public:
    explicit GoStop_Board(RandomRange random);

    void Init();
    void Clear_ForGame();

    // False when the card is already there, or is not there.
    bool AddCard(const FLOWER_CARD& card);
    bool DelCard(const FLOWER_CARD& card);
    void RemoveAll(FLOWER_CARD_NUMBER number);

    // Draws up to the first month card: any bonus cards, then that card. The caller places them.
    FlowerCards TurnCard();

    const FlowerCards& Get_Same_Number(FLOWER_CARD_NUMBER number) const;
    int HowManyCard(FLOWER_CARD_NUMBER number) const;
    int GetCardCount() const;

    // Every floor card, month by month.
    FlowerCards Copy_BoardCard() const;

    // The bonus cards stuck on a ppeok of this month.
    FlowerCards Find_Belong_Bonus(FLOWER_CARD_NUMBER number) const;

    // The lowest month that lies here whole, or NONE.
    FLOWER_CARD_NUMBER Get_ChongTong_Card_Number() const;

    void Set_Fuck(FLOWER_CARD_NUMBER number, int seatIndex);
    int WhoMade_Fuck(FLOWER_CARD_NUMBER number) const;

    GoStop_Shoes Shoe_;

private:
    GoStop_Slot& slot(FLOWER_CARD_NUMBER number) { return Card_Slots_.at(static_cast<std::size_t>(number)); }
    const GoStop_Slot& slot(FLOWER_CARD_NUMBER number) const {
        return Card_Slots_.at(static_cast<std::size_t>(number));
    }

    std::array<GoStop_Slot, static_cast<std::size_t>(FLOWER_CARD_NUMBER::COUNT)> Card_Slots_;
};

}  // namespace zelk
