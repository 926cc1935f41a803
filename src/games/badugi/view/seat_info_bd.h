#pragma once

#include <array>
#include <vector>

#include "games/badugi/protocol/badugi_card.h"
#include "games/poker/view/seat_info_pk.h"

namespace zelk {

// A seat of the Badugi table: the seven-card seat, with how many cards it changed in the morning, the afternoon and
// the evening, and the name of its Badugi hand.
class SeatInfo_BD : public SeatInfo_PK {
public:
    static constexpr int kChanges = 3;

    // The marks of the three changes, each a pill with a "Count" label.
    void bindCounts(std::array<Ref<Node>, kChanges> marks) { CardChangeCount_ = std::move(marks); }
    // Below 0 hides the mark; above 4 shows 4.
    void ChangeCount_BD(int index, int cnt);
    void Set_MorningCount_BD(int cnt) { ChangeCount_BD(0, cnt); }
    void Set_AfternoonCount_BD(int cnt) { ChangeCount_BD(1, cnt); }
    void Set_EveningCount_BD(int cnt) { ChangeCount_BD(2, cnt); }
    void ChangeCount_Clear_BD();
    // The count a mark shows; -1 while it is hidden.
    int countShown(int index) const;
    // The hand's name in the colour of its kind; a hand that cannot be evaluated changes nothing.
    void SetPedigreeText_BD(const std::vector<BD_GAMECARD>& comp_cards);
    void LeaveSeat_BD();

private:
    std::array<Ref<Node>, kChanges> CardChangeCount_{};
};

// The text of a Badugi hand's name as a seat shows it, with its colour; empty when it makes none.
std::string pedigreeText_BD(std::vector<BD_GAMECARD> comp_cards);

}  // namespace zelk
