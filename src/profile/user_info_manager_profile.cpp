#include "foundation/unbuilt.h"
#include "foundation/user_info_manager.h"

namespace zelk {

Routine UserInfoManager::Request_UserInfo(std::string) {
    Unbuilt("profile lookup");
    co_return;
}

}  // namespace zelk
