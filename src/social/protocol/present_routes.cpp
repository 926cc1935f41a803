/*
 * Sends chips to another player and handles the answer. Req_Send_Present_To_Player fits the id to
 * the record and sends it; takePresentReply, reached through presentRoutes, shows one popup for
 * each answer. Only a success changes the state, and then the balance is stored before the lobby
 * and the present window are refreshed.
 */
#include "foundation/const_functions.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"
#include "social/panel_present.h"
#include "social/protocol/present_records.h"
#include "social/social_routes.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

// The balance is the server's; the window and the lobby follow where they stand, and elsewhere only the state does.
void takePresentReply(const SC_RST_PRESENT_TO_PLAYER& record) {
    PopupManager& popups = *PopupManager::GetInst();
    popups.OnOffWaitCircle(false, 60);
    // Kept for UNDER_MIN and for any result the enum doesn't name.
    STRING_NUMBER failure = STRING_NUMBER::FAILED_PRESENT;
    switch (record.Result_) {
        case SEND_PRESENT_RESULT::SUCCEED: {
            popups.AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::SUCCEED_PRESENT, std::string(record.Name_),
                                                        ConstFunctions::GetStringWith3Dot(record.PresentAmount_)));
            UserInfoManager::Instance().Chip_ = record.LeftChip_;
            const bool inLobby = UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
            // Both tests are needed: the lobby object must exist and be the current scene.
            if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && inLobby) {
                lobby->RefreshUserInfo();
                lobby->PokerGroupTable_Refresh();
            }
            // Init runs only if the window is open.
            if (const auto window = ifOpen<Panel_Present>()) window->Init();
            return;
        }
        case SEND_PRESENT_RESULT::NOUSER: failure = STRING_NUMBER::NO_MACHED_ID; break;
        case SEND_PRESENT_RESULT::NOT_ENOUGH_CHIP: failure = STRING_NUMBER::NEED_CHIP; break;
        case SEND_PRESENT_RESULT::DUPLICATE_USERNAME_EXIST: failure = STRING_NUMBER::DUPLICATE_USERNAME_EXIST; break;
        default: break;
    }
    popups.AddPopupVOID(BUTTON_TYPE::NORMAL, tr(failure));
}

using Execute_SC_RST_PRESENT_TO_PLAYER = Command<SC_RST_PRESENT_TO_PLAYER, &takePresentReply>;

}  // namespace

RouteTable presentRoutes() {
    return routesOf<Execute_SC_RST_PRESENT_TO_PLAYER>();
}

void SendFunctions::Req_Send_Present_To_Player(int64_t PresentChip, std::string_view UserID) {
    constexpr int kLongest = 64;
    // The limit counts UTF-16 units, not bytes, as does Text<64>. Forty Hangul syllables are 120
    // bytes in UTF-8 but 40 units, so they pass whole; 70 Latin letters are cut to 64.
    const std::string id = ui::utf16Length(UserID) > kLongest ? ui::utf16Prefix(UserID, kLongest) : std::string(UserID);
    SendPacket(CS_REQ_PRESENT_TO_PLAYER{.UserID_ = id, .PresentAmount_ = PresentChip});
}

}  // namespace zelk
