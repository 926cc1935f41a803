/*
 * Finishes a change of the player's picture and sends the two upload messages. The reply's code
 * first goes to the lobby's refresh, then the avatar chooser is hidden if open, and the code
 * decides whether the success popup appears. The senders put their argument into the packet as it
 * is.
 */
#include "engine/core/log.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"
#include "net/send_functions.h"
#include "profile/panel_change_avatar.h"
#include "profile/profile_routes.h"
#include "profile/protocol/photo_records.h"

namespace zelk {
namespace {

// The server's answer to any change of the picture. A blocked photo brings its own notice in place of the success.
void onPhotoChanged(const SC_RST_PHOTO_UPLOAD& reply) {
    const auto popups = PopupManager::GetInst();
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY) {
        LobbyEventReceiver::RefreshUserPhoto(reply.Result_);
        if (const auto chooser = ifOpen<Panel_ChangeAvatar>()) chooser->Hide();
        // Code 2 is the blocked case. A removal (0) or a built-in picture such as 21 passes the
        // test and gets the popup.
        if (reply.Result_ != toInt(UPLOAD_PROFILE_RESULT_TYPE::UPRT_FAILED_BLOCK)) {
            popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::CP_CHANGED_PROFILE_PIC));
        }
    }
    // Outside the lobby test, so the wait ends in whatever scene the reply arrives.
    popups->OnOffWaitCircle(false);
}

using Execute_SC_RST_PHOTO_UPLOAD = Command<SC_RST_PHOTO_UPLOAD, &onPhotoChanged>;

}  // namespace

RouteTable photoRoutes() {
    return routesOf<Execute_SC_RST_PHOTO_UPLOAD>();
}

void SendFunctions::Req_Upload_Photo(uint8_t xUpload) {
    SendPacket(CS_REQ_UPLOAD_PHOTO{.Upload_ = xUpload});
}

void SendFunctions::FM_Send_Family_Upload_Mark(FAMILY_MARK_UPLOAD_RESULT option) {
    static constexpr std::string_view kOptions[] = {"REMOVED", "UPLOADED", "UNKNOWN"};
    const auto at = static_cast<size_t>(option);
    // A value of 3 or more has no name and is logged as "?".
    log::info("FM_Send_Family_Upload_Mark : 패밀리 마크 업로드 : {}", at < std::size(kOptions) ? kOptions[at] : "?");
    SendPacket(CS_FM_ZELK_UPLOAD_MARK{.Option_ = option});
}

}  // namespace zelk
