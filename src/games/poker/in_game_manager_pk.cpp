/*
 * Starts, cancels and resynchronises a hand for the table controller. A first-card record clears
 * the old hand, fills the model, drops the opening bets as chips and starts the dealing routine; a
 * cancelled start runs the same clearing without a deal. The three choice flags set after a sync
 * let later added cards be accepted.
 */
#include "games/poker/in_game_manager_pk.h"

#include "foundation/user_info_manager.h"
#include "games/poker/view/bet_manager_pk.h"
#include "games/poker/view/in_game_controls_pk.h"
#include "games/poker/view/in_game_ui_pk.h"

namespace zelk {
const std::map<int, TableDataInfo_PK>* SevenCardTable::tables(REWARD_TYPE money) {
    TableListManager& lists = TableListManager::Instance();
    if (money == REWARD_TYPE::CHIP) return &lists.TableList_PK_;
    return money == REWARD_TYPE::CHIP_2 ? &lists.TableList_PK_Token_ : nullptr;
}

// A hand under way is as good as dealt, and the own choices as made, once its cards are on the table; a player who
// watches has nothing to wait for.
void InGameManager_PK::afterSync() {
    // Three cards are what remains of the first four after the discard.
    constexpr int kDrawnFrom = 3;
    const int own = play_.MySeatIndex_;
    if (play_.GetSeatTaken(own) && play_.GetUserInfo(own).CardCount() >= kDrawnFrom)
        bFirstCardDraw_ = bChooseCardDraw_ = bChooseCardOpen_ = true;
    if (!play_.isGamePlay(own)) bFirstCardDraw_ = bChooseCardDraw_ = bChooseCardOpen_ = true;
}

void InGameManager_PK::Receive_Mission(const SC_PK_MISSION_DATA& missions) {
    Missions_ = missions.MissionData_;
    if (InGameControls_PK_) InGameControls_PK_->MissionData(Missions_);
}

void InGameManager_PK::Receive_CancelStart() {
    clearDealing();
    play_.ClearZelkCards();
    InGameUI_PK_->ShowOpenTimer(0);
    Chance_Item_Use(false);
    // Forgetting the last drawing forces the next redraw, even if the model looks unchanged.
    drawn_.clear();
}

void InGameManager_PK::Receive_FirstCard(const SC_PK_FIRST_CARD& first) {
    // Must come first: it stops the old routines, which would otherwise go on dealing into the new
    // hand.
    clearDealing();
    play_.TakeFirstCard(first);
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) BetManager_PK_->DrawChip(first.Bet_Chip_[seat]);
    reserve_.Clear();
    GameSeq_ = first.GameSeq_;
    ownHandShown_ = false;
    startRoutine(EM_FirstCard(first));
}

void InGameManager_PK::Receive_ChooseBet(const SC_PK_CHOOSE_BET& turn) {
    play_.TakeChooseBet(turn);
    takeTurn(turn);
}

}  // namespace zelk
