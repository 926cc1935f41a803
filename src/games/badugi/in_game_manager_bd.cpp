/*
 * Takes the messages that drive a Badugi hand and turns them into changes of the play model,
 * sounds and routines that move the cards over time. Quick effects happen in the handler itself,
 * while whatever has to wait runs as a routine. The model and the widgets are shared with those
 * routines, so a new deal or a cancelled start stops them before it clears the table.
 */
#include "games/badugi/in_game_manager_bd.h"

#include "engine/core/log.h"
#include "foundation/sounds/sound_manager.h"
#include "games/badugi/view/bet_manager_bd.h"
#include "games/badugi/view/in_game_controls_bd.h"
#include "games/badugi/view/in_game_ui_bd.h"
#include "games/badugi/view/player_bd.h"
#include "games/badugi/view/round_effects_bd.h"
#include "games/badugi/view/seat_info_bd.h"
#include "games/common/view/table_widgets_pk.h"

namespace zelk {
namespace {

using enum BD_TABLE_STATE;

}  // namespace

const std::map<int, TableDataInfo_BD>* BadugiTable::tables(REWARD_TYPE money) {
    TableListManager& lists = TableListManager::Instance();
    // The two chip currencies have table lists; another reward type gives null, which the caller
    // must check for.
    if (money == REWARD_TYPE::CHIP) return &lists.TableList_BD_;
    return money == REWARD_TYPE::CHIP_2 ? &lists.TableList_BD_Token_ : nullptr;
}

void InGameManager_BD::Receive_Mission(const SC_BD_MISSION_DATA& missions) {
    // One mission is kept here, the first, while the controls get the whole message. They are
    // tested because they may not exist yet.
    Mission_ = missions.MissionData_[0];
    if (InGameControls_BD_) InGameControls_BD_->MissionData(missions);
}

void InGameManager_BD::Receive_CancelStart() {
    // The routines stop first, or a deal still running could put more cards out after they have
    // gone back to the pool.
    stopAllRoutines();
    PushUsingCard();
    InGameUI_BD_->ShowOpenTimer(0);
    InGameUI_BD_->ShowHide_Zelk(-1, InGameUI_PK::kZelkMove, false);
    Chance_Item_Use(false);
    drawn_.clear();
}

// The antes go into the pot, and four rounds of cards from the lead seat follow.
void InGameManager_BD::Receive_FirstCard(const SC_BD_FIRST_CARD& first) {
    // This stops all routines, so it must precede the startRoutine below.
    clearDealing();
    play_.TakeFirstCard(first);
    for (int seat = 0; seat < kSeats; ++seat) BetManager_BD_->DrawChip(first.Bet_Chip_[seat]);
    GameSeq_ = first.GameSeq_;
    startRoutine(EM_FirstCard(first));
}

void InGameManager_BD::Receive_ChooseChangeCard(const SC_BD_CHOOSE_CHANGE_CARD& call) {
    startRoutine(EM_Receive_ChooseChangeCard(call));
    InGameControls_BD_->ShowHide_Reserve(false, kSlide);
}

// A seat has changed: its mark shows how many, a sound says it, and the cards that it gave up leave for new ones.
void InGameManager_BD::Receive_CardChange(const SC_BD_RST_CHOOSE_CARD_CHANGE& change) {
    const int seat = change.SeatIndex_;
    if (!play_.GetSeatTaken(seat)) {
        log::debug("자리에 아무도 없당 !!!!  ");
        return;
    }
    const int count = change.ChangeCount_;
    // State and ownership are read before the model takes the change, so the count goes to the
    // phase in which the change was made.
    const BD_TABLE_STATE state = play_.state();
    const bool own = play_.isOwnSeat(seat);
    play_.TakeCardChange(change);
    SeatInfo_BD& widget = seatAt(placeOf(seat));
    if (state == CHANGE_EVENING) {
        widget.Set_EveningCount_BD(count);
        if (own) Player_BD_->bEndSortNo_ = true;
    } else if (state == CHANGE_AFTERNOON) {
        widget.Set_AfternoonCount_BD(count);
    } else if (state == CHANGE_MORNING) {
        widget.Set_MorningCount_BD(count);
    }
    if (own) {
        ShowHide_SelectChangeCard_Text(2);
        InGameControls_BD_->ShowHide_CardButtons(false, kSlide);
    }
    // Indexed by count less one: two cards play kCuts[1], four the last entry.
    static constexpr std::array kCuts{SOUND_NUMBER::BD_DDAP, SOUND_NUMBER::BD_TWOCUT, SOUND_NUMBER::BD_THREECUT,
                                      SOUND_NUMBER::BD_BOX};
    // A pass moves no cards, so it has just a sound and no routine.
    if (count == 0) {
        zelk::playSound(own ? SOUND_NUMBER::STAY : SOUND_NUMBER::CLICK);
    } else {
        if (count <= static_cast<int>(kCuts.size())) zelk::playSound(kCuts.at(count - 1));
        startRoutine(EM_Receive_CardChange(change));
    }
    ShowChooseCardTimer(0);
    StopChangeCardTimer();
    drawn_.clear();
}

void InGameManager_BD::Receive_ChooseBet(const SC_BD_CHOOSE_BET& turn) {
    play_.TakeChooseBet(turn);
    if (play_.isOwnSeat(turn.SeatIndex_)) InGameControls_BD_->ShowHide_CardButtons(false, kSlide);
    takeTurn(turn);
}

void InGameManager_BD::Player_OnPressCallBack(Node& /*card*/) {
    InGameControls_BD_->Set_Buttons_Card_Number_Color();
}

}  // namespace zelk
