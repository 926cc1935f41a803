// Seats, the table's sync and leaving.

#include "engine/core/log.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/view/in_game_controls_gs.h"
#include "games/gostop/view/seat_info_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "lobby/navi_manager_manager.h"
#include "widgets/table/seat_services.h"

namespace zelk {
namespace {

// Does nothing when no popup manager exists.
void hideSeatsWaitCircle() {
    if (const auto popups = PopupManager::GetInst()) popups->OnOffWaitCircle(false);
}

}  // namespace

// The robot is stopped and the old game cleared before the new seats are read in, so nothing of
// the earlier table acts on the new one. The robot is decided on last, once it is known who sits
// where.
void InGameManager_GS::Receive_SyncTable(const SC_GOSTOP_SYNC& sync) {
    hideSeatsWaitCircle();
    if (view_) view_->OnOffWaitCircle(false);
    robot_.Robot_Stop();
    ClearInGameForReady();
    play_.Sync(sync);
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        if (play_.isOwnSeat(seat) && play_.isSeatTaken(seat)) robot_.Take(play_.SeatInfo_[seat]);
    }
    showSeats();
    play_.InGameFinishedSync_ = true;
    // Two taken seats mean a game between those present. With a seat free, the robot is asked to
    // join instead.
    if (play_.isSeatTaken(0) && play_.isSeatTaken(1)) {
        robot_.bUserPlay_ = true;
    } else {
        robot_.bUserPlay_ = false;
        robot_.JoinPlayer(3);
    }
}

void InGameManager_GS::Receive_JoinPlayer(const SC_GOSTOP_JOIN_PLAYER& join) {
    if (!isSynced()) return;
    const int seat = join.SeatInfos_.SeatIndex_;
    if (!isGoStopSeat(seat)) {
        log::warning("A join names seat {}, which the table does not have", seat);
        return;
    }
    // A person joining takes precedence over a robot, while a robot gets only a free seat. Both
    // paths end in JoinUser, which settles whether the seat is given.
    if (!Robot_GS::isJoinPlayer_Robot(join.SeatInfos_)) {
        robot_.bUserPlay_ = true;
        // Only the robot gives its seat up; a person's is refused below.
        if (play_.isSeatTaken(seat) && Robot_GS::isJoinPlayer_Robot(play_.SeatInfo_[seat])) {
            // The robot gives its seat up, and its game goes with it.
            ClearInGameForReady();
            // The table has two seats, so the robot's is the one opposite the own seat. It must be
            // freed before JoinUser runs, or the newcomer would find it taken.
            play_.LeaveUser(Robot_GS::GetOtherIndex(play_.MySeatIndex_));
            robot_.Robot_Stop();
        }
    } else if (!play_.isSeatTaken(seat)) {
        robot_.Take(join.SeatInfos_);
        robot_.Robot_Start();
    }
    play_.JoinUser(join);
    showSeats();
    if (view_) view_->InGameControls_GS_->Set_Button_GameStart(robot_.bShowGameStart_);
}

// The model is updated first, so the check for a free seat below already sees the departure.
void InGameManager_GS::Receive_LeavePlayer(const SC_GOSTOP_LEAVE_PLAYER& left) {
    play_.LeaveUser(left.SeatIndex_);
    if (SeatInfo_GS* seat = widget(left.SeatIndex_)) seat->LeaveSeat_GS();
    if (!play_.isSeatTaken(0) || !play_.isSeatTaken(1)) {
        robot_.bUserPlay_ = false;
        robot_.JoinPlayer(5);
    }
}

void InGameManager_GS::Receive_LeaveTable(const SC_GOSTOP_RST_LEAVE_TABLE& reply) {
    // A refused leave changes nothing: the player stays at the table with the game untouched.
    if (reply.Result_ != 0) return;
    UserInfoManager& user = UserInfoManager::Instance();
    user.PHBG_Chip_() = reply.Chip_;
    user.Exp_ = reply.Exp_;
    user.MaxExp_ = reply.MaxExp_;
    user.Level_ = reply.Level_;
    // In the WAIT status Receive_SyncGameData returns at once, so late game data cannot rebuild a
    // table that is being left.
    play_.GOSTOP_TABLE_STATUS_ = GOSTOP_TABLE_STATUS::WAIT;
    robot_.Robot_Stop();
    ClearInGameForWaitSync();
    hideUserInfo();
    if (const auto navigation = NaviManagerManager::GetInst()) navigation->ShowBlock();
    // The manager is looked up again after the delay, since it may be gone by then.
    after(kBeforeLobby, [] {
        if (const auto navigation = NaviManagerManager::GetInst()) navigation->GotoLobby();
    });
}

// The reservation is recorded for either seat, but the sprite concerns the own seat alone.
void InGameManager_GS::Receive_OUT_Reserved(const SC_GOSTOP_RST_OUT_RESERVE& reserve) {
    Set_Reserved(reserve.SeatIndex_, reserve.Out_Reserve_);
    if (view_ && play_.isOwnSeat(reserve.SeatIndex_)) {
        view_->layout().node("Sprite_OutReserved_").setActive(reserve.Out_Reserve_ == GOSTOP_OUT_RESERVE_TYPE::RESERVE);
    }
}

void InGameManager_GS::onBackKey() {
    if (view_) return view_->InGameControls_GS_->OnBTN_Exit();
    OnBTN_Exit();
}

void InGameManager_GS::OnBTN_Exit() {
    // Leaving cannot be reserved while the player is choosing a card for the lead.
    if (Question_ == Question::ChooseFirst) return;
    const bool reserved = Get_OutReserved() == GOSTOP_OUT_RESERVE_TYPE::RESERVE;
    // The button is a toggle: it asks the server for the opposite of the current state. The state
    // itself changes only in Receive_OUT_Reserved, when the reply comes.
    SendFunctions::GS_Send_Reserved_Out(reserved ? GOSTOP_OUT_RESERVE_TYPE::NONE : GOSTOP_OUT_RESERVE_TYPE::RESERVE);
}

void InGameManager_GS::Receive_Emoticon(const SC_RST_EMOTICON& emoticon) {
    // A muted seat's emoticon is neither stored nor shown.
    if (!isChatOn(emoticon.SeatIndex_)) return;
    play_.Emoticon_[emoticon.SeatIndex_] = emoticon;
    if (SeatInfo_GS* seat = widget(emoticon.SeatIndex_)) seat->Show_Emoticon(emoticon.Type_, emoticon.Index_);
}

void InGameManager_GS::OnBTN_Chat_OnOff(int place) {
    if (!view_ || place < 0 || place > 1) return;
    SeatInfo_GS& seat = *view_->SeatInfo_[place];
    // The button knows its place on the screen, while chat settings are kept by table seat, so the
    // place is translated first.
    const int index = seat.RealSeatIndex_;
    if (!isGoStopSeat(index)) return;
    play_.ChatOnOff_[index] = !play_.ChatOnOff_[index];
    seat.RefreshChatOnOffButton_GS(play_.isOwnSeat(index), play_.ChatOnOff_[index]);
    if (!play_.ChatOnOff_[index]) seat.Hide_Emoticon();
}

}  // namespace zelk
