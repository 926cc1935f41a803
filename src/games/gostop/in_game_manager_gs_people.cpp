// A seat's profile.

#include "foundation/popup/popup_manager.h"
#include "games/gostop/in_game_manager_gs.h"
#include "lobby/etc/manager_etc.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/profile_requests.h"

namespace zelk {

// Does nothing for an empty seat. Otherwise it finds a record for the player and passes it to one
// shared callback, which joins it with the details the table holds for that seat.
void InGameManager_GS::ShowUserInfo(int seat) {
    if (!play_.isSeatTaken(seat)) return;
    UserDataDetail_SeatIndex_ = seat;
    const SEAT_INFO_GOSTOP& player = play_.SeatInfo_[seat];
    const bool mine = seat == play_.MySeatIndex_;
    // A reply may come after the table has gone or the seat has emptied, so both are tested again
    // at that time.
    const auto show = [table = Ref<InGameManager_GS>(*this)](const SC_RST_USER_INFO& record) {
        if (!table) return;
        const int shown = table->UserDataDetail_SeatIndex_;
        if (!table->play_.isSeatTaken(shown)) return;
        sharedWindow<Panel_UserInfoManager>().Show_GS(
            record, table->play_.SeatInfo_[shown], table->play_.Family_Regi_Info_[shown],
            table->play_.SeatInfo_Add_[shown], shown == table->play_.MySeatIndex_);
    };
    // The robot of a game on this device is known to no server: its seat says all there is.
    if (!mine && (robot_.isGamePlay() || Robot_GS::isJoinPlayer_Robot(player))) {
        // The record is built from the seat and the callback runs at once, with no request and no
        // wait circle.
        show({.UserID_ = player.UserID_,
              .UserName_ = player.UserName_,
              .UploadPic_ = player.UploadPic_,
              .FolderName_ = player.FolderName_,
              .Level_ = player.Level_,
              .IsNeedToShow_ = 1,
              .Chip_ = player.CurChip_});
        return;
    }
    PopupManager::GetInst()->OnOffWaitCircle(true);
    // Manager_ETC ends the wait circle.
    Manager_ETC::Instance().onUserDataDetail_NEW = show;
    SendFunctions::ETC_Send_User_Data_Detail_NEW(player.UserID_);
}

}  // namespace zelk
