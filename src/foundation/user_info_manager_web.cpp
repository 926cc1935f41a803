/*
 * Asks the web server how the lobby should list its tables and stores the answer in the player's
 * state. The routine waits for the reply, and a refused request leaves the state as it was.
 */
#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/enums/node_e_show_table_type.h"
#include "foundation/user_info_manager.h"
#include "net/web/www_manager.h"
#include "platform/json.h"

namespace zelk {

Routine UserInfoManager::Request_TableShowType() {
    const auto response =
        co_await http::post(ConstValues::NodeServerIP + "/sp_api/req_tableinfo", WWWManager::nodeServerForm(UserID_));
    const Json reply = response.json();
    const std::string result = reply["Result_"].toText();
    // The result is compared as text, and anything but "0" ends here.
    if (result != "0") {
        log::warning("ShowType_ 조회실패:{}", result);
        co_return;
    }
    using enum NODE_E_SHOW_TABLE_TYPE;
    // A missing or unknown type keeps the current one, because -1 lies outside the range.
    NODE_E_SHOW_TABLE_TYPE_ =
        enumBetween(reply["ShowType_"].toInt(-1), ESTT_SHOW_CATEGORY_WITH_PLAYERCOUNT, ESTT_SHOW_ROOM)
            .value_or(NODE_E_SHOW_TABLE_TYPE_);
}

}  // namespace zelk
