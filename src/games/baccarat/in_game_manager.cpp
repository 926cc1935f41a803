// Building the scene, clearing it, and what each table state starts.

#include "games/baccarat/in_game_manager.h"

#include <ranges>

#include "events/panel_collection_mission.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/qv_log_manager.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/baccarat/view/card_maker.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/in_game_controls.h"
#include "games/baccarat/view/main_event_receiver.h"
#include "games/baccarat/view/panel_ingame_things.h"
#include "games/baccarat/view/panel_open_hand.h"
#include "games/baccarat/view/panel_result.h"
#include "games/baccarat/view/panel_score_board_new.h"
#include "games/baccarat/view/table.h"
#include "games/baccarat/view/table_view.h"
#include "games/common/view/table_stage.h"
#include "lobby/model/room_info_manager.h"
#include "ui/layout.h"
#include "widgets/grids/number_min_max.h"
#include "widgets/pools/instance_manager.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk {

InGameManager::InGameManager()
    : BankedTable(TableTraits{.game = GAME_TYPE::BACCARAT,
                              .scene = SCENE_INDEX::INGAME_BACCARAT,
                              .analyticsEvent = "Baccarat",
                              .seatCount = DEFINE_VAL::SEAT_COUNT,
                              .ownPlace = kOwnPlace}) {}

// The table view is made first because four of its widgets are copied out of it on the next lines,
// and the open timer needs both Panel_Ingame_Things_ and the interface layout.
void InGameManager::awake() {
    tableView_ = node().createChild("TableView").add<TableView>();
    Table_ = tableView_->Table_;
    ETCInfo_ = tableView_->ETCInfo_;
    Panel_Ingame_Things_ = tableView_->Panel_Ingame_Things_;
    Panel_OpenHand_ = tableView_->Panel_OpenHand_;

    const ui::Layout view = ui::Layout::load(node().createChild("Interface"), "baccarat/game_table");
    bindTable(view);
    Panel_Ingame_Things_->standTimerAt(view.node("OpenTimerAt"));
    BlockMask_ = view.find("BlockMask_");
    InGameControls_ = view.node("InGameControls_").add<InGameControls>();
    Panel_Result_ = view.node("Panel_Result_").add<Panel_Result>();
    Panel_ScoreBoard_New_ = view.node("Panel_ScoreBoard_New_").add<Panel_ScoreBoard_New>();
    adoptWindow(*Panel_ScoreBoard_New_);
}

// ReadyGame stops the routines and closes the windows before Send_Ready goes out, so this reset
// cannot cut short anything that the server's answer starts.
void InGameManager::setUpTable() {
    InstanceManager::GetInst()->MakeCard();
    InitTable();
    InGameControls_->SavePos();
    ReadyGame();
    SendFunctions::Send_Ready();
    InGameControls_->Init();
    InGameControls_->Timer_Button_Shuffle_->Hide();
    InGameControls_->Timer_Button_Shuffle_->IsShuffleDone = false;
}

void InGameManager::InitTable() {
    const TABLE_INFO* listed = RoomInfoManager::Instance().GetTableInfo_BC(play_.TableType_);
    // A table that is not in the list gets a default TABLE_INFO, so the limits below are read from
    // a copy and not through a null pointer.
    const TABLE_INFO room = listed ? *listed : TABLE_INFO{};

    Panel_CollectionMission_->SetData_Collection(play_.TableType_, room.MinBets_.front());
    if (play_.IsMultiPlay_ != 1) {
        for (const Ref<SeatInfo>& widget : SeatInfo_) widget->Emotion_Off();
    }
    Table_->SetSuper6(play_.Super6_);
    _SetMinMax(room);
    SetTableNumber();
    InGameControls_->SetChipSprite();
    InGameControls_->ShowSameBet();

    play_.Init();
    play_.InitBeforeBet();
    play_.SetMinMax(room.MinBets_, room.MaxBets_);
    // Taps, and the records that need no sync, must not act on what the last table has left in the model.
    play_.TABLE_STATE_ = TABLE_STATE::TS_WAIT;
    // No seat counts as taken until it is marked again. InitTable_BeforeGame and Proc_Betting skip
    // seats whose flag is false, so players of the last table get no timer or money figure.
    play_.SeatTaken_.fill(false);
    play_.ChatOnOff_.fill(true);
}

// Only the first limit of each list is shown; InitTable hands the whole lists to the model.
void InGameManager::_SetMinMax(const TABLE_INFO& room) {
    tableView_->Min_->setNumber(room.MinBets_.front());
    tableView_->Max_->setNumber(room.MaxBets_.front());
}

// A table for one has no number.
void InGameManager::SetTableNumber() {
    showDigits(tableView_->TableNumber_, play_.IsMultiPlay_ == 1 ? play_.TableIndex_ : -1);
}

// At the start and before every sync.
void InGameManager::ReadyGame() {
    // Stopped before the widgets are reset, since a routine left running could change them again
    // afterwards.
    stopAllRoutines();
    ETCInfo_->Init();
    Panel_Ingame_Things_->Init();
    Panel_OpenHand_->HideAll();
    Panel_Result_->Hide();
    Panel_ScoreBoard_New_->Hide();
    hideSocialWindows();
    PlayBMG();
    OnOffBlackMask(false);
    OnOffBlockMask_CollectionMission(false);
    PopupManager::GetInst()->OnOffWaitCircle(false);
    Chance_Item_Use(false);
    SetRvenue();
}

// Proc_Betting calls this before it starts anything of its own, because whatever routine is
// running here is stopped.
void InGameManager::InitTable_BeforeGame() {
    // A client that has fallen behind is still showing the last game.
    stopAllRoutines();
    ETCInfo_->Init();
    // Receive_StartBet has already stored the new chips, and the loop below shows them, so Init
    // has to leave the chip figures alone.
    play_.Init();
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (!play_.SeatTaken_[seat]) continue;
        seatWidget(seat).RefreshLevel();
        seatWidget(seat).SetMoney(isOwnSeat(seat) ? play_.OwnChip_ : play_.GetSeatInfo(seat).CurChip_);
    }
    returnCards();
    Table_->ClearAllChips();
    InstanceManager::GetInst()->RemoveAllChip();
    Refresh_UI_BetChipAmount();
    InGameControls_->ShowSameBet();
    OnOffAllWinMark(false);
    Panel_Result_->Hide();
}

// The routines stop first: a deal that was still running would go on with cards that have been
// given back.
void InGameManager::ClearInGame() {
    stopAllRoutines();
    returnCards();
}

// The mask put up here stays until ReadyGame takes it down, just before the next sync.
void InGameManager::ClearInGameForWaitSync() {
    ClearInGame();
    OnOffBlackMask(true);
    Table_->ClearAllChips();
}

// The card maker takes back the cards in use, then both maps forget them. A reference kept in a
// map would pass the contains() checks and let a later step animate a card that is no longer on
// the table.
void InGameManager::returnCards() {
    CardMaker::GetInst()->Push_UsingCard();
    List_Card_.clear();
    Open_List_Card_.clear();
}

// The state is stored before a routine starts, so isTakingBets and mayLeaveNow answer for the new
// phase at once. Routines are started and not awaited: a new phase does not stop the one before
// it.
void InGameManager::Receive_ChangeState(const SC_TABLE_STATE& record) {
    QvLogManager::ShowLog("Execute_SC_TABLE_STATE");
    using enum TABLE_STATE;
    play_.TABLE_STATE_ = record.TableState_;
    switch (record.TableState_) {
        case TS_CARD_DRAW_1: startRoutine(Proc_CardDraw1()); break;
        case TS_CARD_DRAW_PLAYER_SECOND: startRoutine(_Proc_CardDraw_Player_Second()); break;
        case TS_CARD_DRAW_BANKER_SECOND: startRoutine(_Proc_CardDraw_Banker_Second()); break;
        // One routine serves the four squeezes. It is passed the seat and the time but not which
        // card is meant; that is known from the state stored above.
        case TS_SQUEEZE_PLAYER:
        case TS_SQUEEZE_BANKER:
        case TS_SQUEEZE_PLAYER_SECOND:
        case TS_SQUEEZE_BANKER_SECOND:
            startRoutine(_Proc_Set_Squeeze_Card(record.SeatIndex_, record.GivenTime_));
            break;
        case TS_RESULT: startRoutine(_Proc_Result()); break;
        // The others are begun by records of their own.
        default: break;
    }
}

void InGameManager::sendSyncRequest() {
    SendFunctions::Send_Req_Sync();
}

// Gives the caller the function to send with and sends nothing itself.
ActiveTable::LeaveRequest InGameManager::leaveRequest() const {
    return &SendFunctions::GotoLobby;
}

// Leaving is free while the deck is cut, during betting and once the result is shown. In between,
// a bet holds the player: with 5,000 down during the deal this is false, with nothing down it is
// true.
bool InGameManager::mayLeaveNow() const {
    using enum TABLE_STATE;
    const TABLE_STATE state = play_.TABLE_STATE_;
    return state == TS_CUTTHEDECK || state == TS_BETTING || state == TS_RESULT || ownTotalBet() <= 0;
}

// The key acts as the exit button only while the upper controls are out. They slide away when the
// player's deal is accepted, and from then on the key does nothing here.
void InGameManager::onBackKey() {
    if (InGameControls_->isUpperShown()) OnBTN_Exit();
}

void InGameManager::selectWalletChip(int index) {
    MainEventReceiver::GetInst()->SelectChip(index);
}

}  // namespace zelk
