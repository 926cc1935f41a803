#include "games/blackjack/blackjack_table.h"

#include "foundation/unbuilt.h"

namespace zelk {

void BlackjackTable::SendBet(bool, BET_TYPE) {
    Unbuilt("Blackjack");
}
void BlackjackTable::ClearSameBet() {
    Unbuilt("Blackjack");
}
void BlackjackTable::DoubleBet() {
    Unbuilt("Blackjack");
}
void BlackjackTable::SetRvenue(int64_t) {
    Unbuilt("Blackjack");
}
void BlackjackTable::OnBTN_Advice() {
    Unbuilt("Blackjack");
}
void BlackjackTable::OnBTN_FreeChip() {
    Unbuilt("Blackjack");
}
void BlackjackTable::ShowRefill() {
    Unbuilt("Blackjack");
}

}  // namespace zelk
