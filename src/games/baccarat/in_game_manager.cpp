#include "games/baccarat/in_game_manager.h"

#include "foundation/unbuilt.h"

namespace zelk {

void InGameManager::Cancel_BetAmount(BET_AREA) {
    Unbuilt("Baccarat");
}

void InGameManager::ClearSameBet() {
    Unbuilt("Baccarat");
}

void InGameManager::DoubleBet() {
    Unbuilt("Baccarat");
}

void InGameManager::Swap() {
    Unbuilt("Baccarat");
}

void InGameManager::BettingFromUI(BET_AREA, int64_t) {
    Unbuilt("Baccarat");
}

void InGameManager::AniClearSame(bool) {
    Unbuilt("Baccarat");
}

void InGameManager::ShowFingerHand() {
    Unbuilt("Baccarat");
}

void InGameManager::StopTimer() {
    Unbuilt("Baccarat");
}

void InGameManager::OpenCard(int) {
    Unbuilt("Baccarat");
}

void InGameManager::OpenUpCard(bool, CARD_STATE, CARD_POSITION, const SqueezeVector&, const SqueezeVector&) {
    Unbuilt("Baccarat");
}

void InGameManager::SetRvenue() {
    Unbuilt("Baccarat");
}

void InGameManager::ShowHideMenu(bool) {
    Unbuilt("Baccarat");
}

void InGameManager::OnBTN_Chat() {
    Unbuilt("Baccarat");
}

void InGameManager::OnBTN_Emot() {
    Unbuilt("Baccarat");
}

void InGameManager::OnBTN_BudyAllowDeny() {
    Unbuilt("Baccarat");
}

bool InGameManager::IsSubPanelShowing() const {
    return false;
}

}  // namespace zelk
