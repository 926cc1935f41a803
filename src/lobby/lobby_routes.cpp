/*
 * Ties the server's lobby records to the functions that take them and hands the result out as one
 * route table. Each alias pairs a record type with its receiver, which is a method of the lobby's
 * controller, a method of a manager, or a free function. lobbyRoutes then lists the aliases by
 * name and appends the table list's own routes. An alias left out of that list compiles but gets
 * no route, so a new record needs both.
 */
#include "lobby/lobby_routes.h"

#include "events/protocol/campaign_records.h"
#include "foundation/user_info_manager.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "lobby/enter_reply.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/menu/url_manager_etc.h"
#include "lobby/model/fake_table_manager.h"
#include "lobby/table_list_chain.h"
#include "net/command.h"
#include "social/protocol/lobby_chat_records.h"

namespace zelk {
namespace {

// Keeps a copy, since the record is merely lent by reference. A new object replaces the old one
// whole, so code still holding the earlier pointer keeps reading consistent figures.
void storeTokenTables(const SC_TOKEN_TABLE_INFO& record) {
    UserInfoManager::Instance().SC_TOKEN_TABLE_INFO_ = std::make_shared<SC_TOKEN_TABLE_INFO>(record);
}

using Execute_SC_RST_ENTER_TABLE = Command<SC_RST_ENTER_TABLE, &receiveEnterReply>;
using Execute_SC_TOKEN_TABLE_INFO = Command<SC_TOKEN_TABLE_INFO, &storeTokenTables>;
using Execute_SC_FAKETABLE_LIST = Command<SC_FAKETABLE_LIST, &FakeTableManager::Receive_FakeTableList>;
using Execute_SC_RST_PERSONAL_POLICY_INFO =
    Command<SC_RST_PERSONAL_POLICY_INFO, &URL_Manager_ETC::Receive_PersonalPolicyInfo>;
using Execute_SC_RST_SOCIAL_INFO = Command<SC_RST_SOCIAL_INFO, &URL_Manager_ETC::Receive_SocialInfo>;
using Execute_SC_RST_TUTORIAL_INFO = Command<SC_RST_TUTORIAL_INFO, &LobbyEventReceiver::Receive_Tutorial_Info>;
using Execute_SC_RST_REWARD_POINT = Command<SC_RST_REWARD_POINT, &LobbyEventReceiver::Receive_RewardPoint>;
using Execute_SC_RST_EVENT_APPLY_INFO = Command<SC_RST_EVENT_APPLY_INFO, &LobbyEventReceiver::Receive_EventApply_Info>;
using Execute_SC_RST_CHATROOM_INFO = Command<SC_RST_CHATROOM_INFO, &LobbyEventReceiver::Receive_LobbyChat_Info>;
using Execute_SC_RST_CHATROOM_ENTER_EXIT =
    Command<SC_RST_CHATROOM_ENTER_EXIT, &LobbyEventReceiver::Receive_LobbyChat_InOut>;
using Execute_SC_RST_CHATROOM_CHAT = Command<SC_RST_CHATROOM_CHAT, &LobbyEventReceiver::Receive_LobbyChat_Chat>;
using Execute_SC_RST_CHATROOM_CHAT_BEFORE =
    Command<SC_RST_CHATROOM_CHAT_BEFORE, &LobbyEventReceiver::Receive_LobbyChat_OldList>;
using Execute_SC_RST_SCOREBOARD_BJ = Command<SC_RST_SCOREBOARD_BJ, &LobbyEventReceiver::BlackJack_Start_Sync>;

}  // namespace

RouteTable lobbyRoutes() {
    RouteTable routes =
        routesOf<Execute_SC_RST_ENTER_TABLE, Execute_SC_TOKEN_TABLE_INFO, Execute_SC_FAKETABLE_LIST,
                 Execute_SC_RST_PERSONAL_POLICY_INFO, Execute_SC_RST_SOCIAL_INFO, Execute_SC_RST_TUTORIAL_INFO,
                 Execute_SC_RST_REWARD_POINT, Execute_SC_RST_EVENT_APPLY_INFO, Execute_SC_RST_CHATROOM_INFO,
                 Execute_SC_RST_CHATROOM_ENTER_EXIT, Execute_SC_RST_CHATROOM_CHAT, Execute_SC_RST_CHATROOM_CHAT_BEFORE,
                 Execute_SC_RST_SCOREBOARD_BJ>();
    // Held in a variable because begin and end must come from the same table; two calls inside
    // insert would give iterators into two temporaries.
    const RouteTable lists = tableListRoutes();
    routes.insert(routes.end(), lists.begin(), lists.end());
    return routes;
}

}  // namespace zelk
