#pragma once

#include <string>

#include "games/common/model/poker_hand_rank.h"
#include "widgets/table/seat_info.h"

namespace zelk {

class PokerHand;
class SeatWinner;

// A seat of the seven-card table: the shared seat, with the name of the hand it holds, the chips that a result brings
// or takes, and the winner's glow.
class SeatInfo_PK : public SeatInfo {
public:
    // "A", "2"... "10", "J", "Q", "K", and "A" for the ace that ranks high; empty for anything else.
    static std::string GetCardNumberString_PK(uint8_t number);
    // The card numbers before a hand's name, and the name. A rank of no known kind changes neither.
    static void JokboString(const PokerHandRank& rank, std::string& cpPedigree, std::string& str_First);

    // Shows the hand's best five by name, or hides the name when the hand makes none.
    void SetPedigreeText_PK(const PokerHand& hand);
    // After a result: the winnings rise in gold, a loss in red; with neither the text stays empty.
    void SetResultChipText(int64_t BetChip, int64_t GetChip);
    void PlayWinner();
    void WinnerClear();
    void LeaveSeat_PK();

private:
    void awake() override;

    Ref<SeatWinner> winner_;
};

}  // namespace zelk
