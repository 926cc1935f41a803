#include "foundation/enums/scene_index.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"
#include "social/panel_write_board.h"
#include "social/protocol/board_records.h"
#include "social/social_routes.h"
#include "social/write_board_manager.h"

namespace zelk {
namespace {

// The page is stored; the board, where it waits for one, shows it.
void takeBoardList(const SC_RST_WRITE_BOARD_LIST& record) {
    WriteBoardManager::Instance().AddWriteData(record);
    UserInfoManager::Instance().NeedChipForWrite_ = record.NeedChipForWrite_;
    if (const auto window = ifOpen<Panel_Write_Board>()) window->Show_List(1);
}

// The fee is paid in the lobby only; the board then goes back to its first page, where the new post stands.
void takeBoardWrite(const SC_RST_WRITE_BOARD& record) {
    UserInfoManager& user = UserInfoManager::Instance();
    if (user.SCENE_INDEX_ != SCENE_INDEX::LOBBY || record.Result_ != 0) return;
    user.Chip_ = record.LeftChips_;
    if (const auto lobby = LobbyEventReceiver::GetInst()) {
        lobby->RefreshUserInfo();
        lobby->PokerGroupTable_Refresh();
    }
    if (const auto window = ifOpen<Panel_Write_Board>()) window->Show();
}

using Execute_SC_RST_WRITE_BOARD_LIST = Command<SC_RST_WRITE_BOARD_LIST, &takeBoardList>;
using Execute_SC_RST_WRITE_BOARD = Command<SC_RST_WRITE_BOARD, &takeBoardWrite>;

}  // namespace

RouteTable boardRoutes() {
    return routesOf<Execute_SC_RST_WRITE_BOARD_LIST, Execute_SC_RST_WRITE_BOARD>();
}

}  // namespace zelk
