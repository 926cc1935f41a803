#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"
#include "foundation/user_info_manager.h"
#include "profile/protocol/profile_requests.h"

namespace zelk {

Routine UserInfoManager::Request_UserInfo(std::string) {
    Unbuilt("profile lookup");
    co_return;
}

void SendFunctions::ETC_Send_User_Data_Detail_NEW(const std::string&) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    Unbuilt("profiles");
}

}  // namespace zelk
