/*
 * Ties each incoming family, territory, city war and scout reply to the code that consumes it, and
 * hands the ties out as four route tables. Most replies go straight to one method of FamilyManager
 * or ScoutManager, named in a Command alias. War replies mostly pass through WarCommand, which can
 * update the kept state and then call a hook bound by the war screen. A few small functions stand
 * in where a reply needs more than one step or has to choose its receiver. An alias does nothing
 * by itself: a reply is routed once its alias stands in one of the routesOf lists at the end.
 */
#include "family/family_routes.h"

#include "engine/core/log.h"
#include "family/family_manager.h"
#include "family/scout_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "net/command.h"
#include "profile/panel_user_info_manager.h"

namespace zelk {
namespace {

using Family = FamilyManager;

using Execute_SC_FM_RST_IS_USE = Command<SC_FM_RST_IS_USE, &Family::Receive_Use>;
using Execute_SC_FM_RST_SEARCH = Command<SC_FM_RST_SEARCH, &Family::Receive_Family_Search>;
using Execute_SC_FM_RST_CREATE = Command<SC_FM_RST_CREATE, &Family::Receive_Create>;
using Execute_SC_FM_RST_MYINFO = Command<SC_FM_RST_MYINFO, &Family::Receive_MyInfo>;
using Execute_SC_FM_RST_MEMBER_LIST = Command<SC_FM_RST_MEMBER_LIST, &Family::Receive_UserList>;
using Execute_SC_FM_RST_INFO = Command<SC_FM_RST_INFO, &Family::Receive_Info>;
using Execute_SC_FM_RST_JOIN = Command<SC_FM_RST_JOIN, &Family::Receive_Join>;
using Execute_SC_FM_RST_OUT = Command<SC_FM_RST_OUT, &Family::Receive_Out>;
using Execute_SC_FM_RST_ZELK_OUT = Command<SC_FM_RST_ZELK_OUT, &Family::Receive_Zelk_Out>;
using Execute_SC_FM_RST_ZELK_APPLICANT_NONE =
    Command<SC_FM_RST_ZELK_APPLICANT_NONE, &Family::Receive_Zelk_ApplicantNone>;
using Execute_SC_FM_RST_ZELK_APPLICANT_LIST =
    Command<SC_FM_RST_ZELK_APPLICANT_LIST, &Family::Receive_Zelk_ApplicantList>;
using Execute_SC_FM_RST_CHAT = Command<SC_FM_RST_CHAT, &Family::Receive_Chat>;
using Execute_SC_FM_RST_CHAT_LIST = Command<SC_FM_RST_CHAT_LIST, &Family::Receive_Chat_List>;
using Execute_SC_FM_RST_CHAT_LIST_END = Command<SC_FM_RST_CHAT_LIST_END, &Family::Receive_Chat_List_End>;
using Execute_SC_FM_RST_FAMILY_RANK = Command<SC_FM_RST_RANK, &Family::Receive_Family_Rank>;
using Execute_SC_FM_RST_FAMILY_RANK_END = Command<SC_FM_RST_RANK_END, &Family::Receive_Family_RankEnd>;
using Execute_SC_FM_ZELK_RST_JOIN = Command<SC_FM_ZELK_RST_JOIN, &Family::Receive_Zelk_Join>;
using Execute_SC_FM_ZELK_RST_DELETE = Command<SC_FM_ZELK_RST_DELETE, &Family::Receive_Family_Delete>;
using Execute_SC_FM_RST_JOIN_CANCEL = Command<SC_FM_RST_JOIN_CANCEL, &Family::Receive_Join_Cancel>;
using Execute_SC_FM_RST_ZELK_GIVE_SALARY = Command<SC_FM_ZELK_RST_GIVE_SALARY, &Family::Receive_Zelk_Give_Salary>;
using Execute_SC_FM_ZELK_RST_UPLOAD_MARK = Command<SC_FM_ZELK_RST_UPLOAD_MARK, &Family::Receive_Upload_Mark>;
using Execute_SC_FM_RST_ON_OFF_LINE = Command<SC_FM_RST_ON_OFF_LINE, &Family::Receive_On_Off_Line>;
using Execute_SC_FM_RST_CHANGED_DONATED = Command<SC_FM_RST_CHANGED_DONATED, &Family::Receive_Changed_Donated>;
using Execute_SC_FM_ZELK_RST_PROMOTE_DEMOTE = Command<SC_FM_ZELK_RST_PROMOTE_DEMOTE, &Family::Receive_Promote_Demote>;
using Execute_SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE =
    Command<SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE, &Family::Receive_Change_HelloMessage>;
using Execute_SC_FM_RST_MEMBER_DATA_DETAIL = Command<SC_FM_RST_MEMBER_DATA_DETAIL, &Family::Receive_Member_Detail>;
using Execute_SC_FM_RST_FAMILY_STOPPED = Command<SC_FM_RST_FAMILY_STOPPED, &Family::Receive_Family_Stopped>;
using Execute_SC_FM_RST_TODAY_BONUS = Command<SC_FM_RST_TODAY_BONUS, &Family::Receive_Today_Bonus>;
using Execute_SC_FM_RST_CHANGE_NAME = Command<SC_FM_RST_CHANGE_NAME, &Family::Receive_Change_Name>;
using Execute_SC_FM_RST_BATTLE_INFO = Command<SC_FM_RST_BATTLE_INFO, &Family::Receive_Battle_Info>;
using Execute_SC_FM_BATTLE_RANK_CHANGE = Command<SC_FM_BATTLE_RANK_CHANGE, &Family::Receive_Rank_Change>;
using Execute_SC_FM_RST_ZELK_ENTRUST = Command<SC_FM_RST_ZELK_ENTRUST, &Family::Receive_Zelk_Entrust>;
using Execute_SC_FM_RST_APPLICANT_DATA_DETAIL =
    Command<SC_FM_RST_APPLICANT_DATA_DETAIL, &Family::Receive_Applicant_Data_Detail>;

// Says in the log, before the handler runs, who the decision reaches.
class Execute_SC_FM_RST_ZELK_JOIN_ALLOW_DENY final : public CommandFor<SC_FM_RST_ZELK_JOIN_ALLOW_DENY> {
public:
    // Written out as a class because a Command alias names only a handler and leaves no place for
    // the log line. The line is logged for approval and refusal alike, since nothing here looks at
    // the result; telling the two apart is left to Receive_Zelk_Join_Allow_Deny.
    void execute() override {
        // clang-format off
        log::info("Execute_SC_FM_RST_ZELK_JOIN_ALLOW_DENY- 패밀리 가입 승인 결과 (거부시에는 해당 유저와 젤크에게만 패킷이 간다)");
        // clang-format on
        FamilyManager::Instance().Receive_Zelk_Join_Allow_Deny(packet_);
    }
};

using Execute_SC_FM_RST_TERRITORY_LIST = Command<SC_FM_RST_TERRITORY_LIST, &Family::Receive_Territory_List>;
using Execute_SC_FM_RST_TERRITORY_RESERVATION_LIST =
    Command<SC_FM_RST_TERRITORY_RESERVATION_LIST, &Family::Receive_Territory_Reservation_List>;
using Execute_SC_FM_RST_TERRITORY_RESERVATION =
    Command<SC_FM_RST_TERRITORY_RESERVATION, &Family::Receive_Territory_Reservation>;
using Execute_SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO =
    Command<SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO, &Family::Add_Territory_Reservation_Family_List>;
using Execute_SC_RST_TERRITORY_RESERVATION_FAMILY_LIST_FINISH =
    Command<SC_RST_TERRITORY_RESERVATION_FAMILY_LIST_FINISH, &Family::Receive_Territory_Reservation_Family_List_Finish>;
using Execute_SC_FM_RST_TERRITORY_RESERVATION_CANCEL =
    Command<SC_FM_RST_TERRITORY_RESERVATION_CANCEL, &Family::Receive_Territory_Reservation_Cancel>;
using Execute_SC_FM_RST_TERRITORY_BATTLE_FINISH =
    Command<SC_FM_RST_TERRITORY_BATTLE_FINISH, &Family::Receive_Territory_Battle_Finish>;

// The war's replies that change the kept state, then reach the war screen's hook when one is bound.
template <class Record, void (FamilyManager::*Handler)(const Record&),
          std::function<bool(const Record&)> FamilyManager::* Hook>
class WarCommand final : public CommandFor<Record> {
public:
    // Handler and Hook are template arguments, so each alias fixes at compile time which method
    // and which hook belong to its record. Both must take exactly that Record, which keeps a reply
    // from being wired to the hook of another one.
    void execute() override {
        FamilyManager& family = FamilyManager::Instance();
        // Replies given a nullptr Handler have no state to keep. The test is made at compile time,
        // so for them the call through a null member pointer is left out of the code altogether.
        // `this->` is required because packet_ lives in a base class that depends on Record, where
        // a bare name would not be looked up.
        if constexpr (Handler != nullptr) (family.*Handler)(this->packet_);
        // Runs after the handler, so a screen that reads FamilyManager from inside its hook finds
        // the new state. An unbound hook is an empty std::function and tests false; calling it
        // without the test would throw std::bad_function_call. For a record with a null Handler
        // and no hook bound, the reply ends here without any effect. The bool the hook returns is
        // not used.
        if (const auto& hook = family.*Hook) hook(this->packet_);
    }
};

// The switch, after which the map's areas are asked for.
void onCityWarInfo(const SC_CW_RST_INFO& record) {
    // The switch is stored before the request goes out, so the kept state is current by the time
    // the areas are asked for.
    FamilyManager::Instance().Receive_CW_Info(record);
    // Sent after each SC_CW_RST_INFO, whatever the record says. Asking for the war's info
    // therefore costs two requests: FM_Send_CW_Info and then this one.
    SendFunctions::FM_Send_CW_AreaInfo();
}

using Execute_SC_CW_RST_INFO = Command<SC_CW_RST_INFO, &onCityWarInfo>;
using Execute_SC_CW_CURRENT_INFO =
    WarCommand<SC_CW_CURRENT_INFO, &Family::Receive_CW_CurrentInfo, &Family::onCW_CurrentInfo_>;
// The turn is applied and shown before its chips reach the balance, so that the top bar knows the result already
// counts them.
void onCityWarTurn(const SC_CW_RST_TURN_INFO& record) {
    // A free function instead of a WarCommand, because a third step has to follow the hook and
    // WarCommand ends with it.
    FamilyManager& family = FamilyManager::Instance();
    family.Receive_CW_TurnInfo(record);
    // The screen's step is optional, the steps around it are not: with no war screen bound the
    // turn is still applied above and its chips are still credited below.
    if (family.onCW_TurnInfo_) family.onCW_TurnInfo_(record);
    // Must stay last. Moved above the hook, it would change the balance before the screen had
    // shown the turn that explains the change. It takes the whole record, so the amount is worked
    // out in FamilyManager and not here.
    family.creditTurnChips(record);
}

using Execute_SC_CW_RST_TURN_INFO = Command<SC_CW_RST_TURN_INFO, &onCityWarTurn>;
using Execute_SC_CW_STATUS_CHANGE =
    WarCommand<SC_CW_STATUS_CHANGE, &Family::Receive_CW_StatusChage, &Family::onCW_StatusChange_>;
using Execute_SC_CW_CHAT_SEND = Command<SC_CW_CHAT_SEND, &Family::Receive_CW_Chat>;
using Execute_SC_CW_CHATLOG_SEND = Command<SC_CW_RST_CHAT_LOG, &Family::Receive_CW_ChatLog>;
using Execute_SC_CW_RST_UNION = Command<SC_CW_RST_UNION, &Family::Receive_CW_RST_UNION>;
using Execute_SC_CW_RST_AREA_INFO_SOLDIER =
    WarCommand<SC_CW_RST_AREA_INFO_SOLDIER, nullptr, &Family::onCW_SoldierInfo_>;
using Execute_SC_CW_RST_UNION_LIST = WarCommand<SC_CW_RST_UNION_LIST, nullptr, &Family::onCW_RstUnionList_>;
using Execute_SC_CW_RST_BUY_SOLDIER = WarCommand<SC_CW_RST_BUY_SOLDIER, nullptr, &Family::onCW_BuySoldier_>;
using Execute_SC_CW_RST_MOVE = WarCommand<SC_CW_RST_MOVE, nullptr, &Family::onCW_MoveSoldier_>;
using Execute_SC_CW_RST_CITYWAR_MOVE_CANCEL =
    WarCommand<SC_CW_RST_CITYWAR_MOVE_CANCEL, nullptr, &Family::onCW_MoveSoldierCancel_>;
using Execute_SC_CW_RST_HISTORY = WarCommand<SC_CW_RST_HISTORY, nullptr, &Family::onCW_History_>;
using Execute_SC_CW_RANDOM_LUCKY = WarCommand<SC_CW_RANDOM_LUCKY, nullptr, &Family::onCW_RandomLucky>;
using Execute_SC_CW_RST_MOVE_TO_UNION = WarCommand<SC_CW_RST_MOVE_TO_UNION, nullptr, &Family::onCW_RstMoveToUnion>;
using Execute_SC_CW_RST_RECEIVED_UNION_REQ =
    WarCommand<SC_CW_RST_RECEIVED_UNION_REQ, nullptr, &Family::onCW_RstReceivedUnionReq>;
using Execute_SC_CW_RST_REWARD_HISTORY =
    WarCommand<SC_CW_RST_REWARD_HISTORY, nullptr, &Family::onCW_RstReceivedRewardHistory>;

// The answer to an offer sent from a profile.
void onScoutSent(const SC_RST_SCOUT_SEND& record) {
    // An open profile panel takes the whole answer and the function returns, so the popup below
    // does not appear as well. The panel is looked up when the reply arrives, not when the offer
    // was sent: a player who has closed the profile in the meantime gets the popup instead.
    if (const auto profile = ifOpen<Panel_UserInfoManager>()) return profile->Recv_Scout_Request(record);
    // Result_ is an unsigned byte holding a SCOUT_REQ_RESULT and is passed on as an int. With 3,
    // SRR_REQ_FAILED_FULL, the popup shows the REQUEST_FAIL_MEMBERS_FULL text; a number beyond the
    // enum still yields a general error text with the number attached.
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL,
                                          ScoutManager::Instance().GetScoutErrorMessage(record.Result_));
}

using Execute_SC_RST_SCOUT_INFO = Command<SC_RST_SCOUT_INFO, &ScoutManager::Receive_ScoutInfo>;
using Execute_SC_RST_SCOUT_SEND = Command<SC_RST_SCOUT_SEND, &onScoutSent>;
using Execute_SC_RST_SCOUT_RECEIVE = Command<SC_RST_SCOUT_RECEIVE, &ScoutManager::Add_ScoutInfoList>;
using Execute_SC_RST_SCOUT_ACCEPT = Command<SC_RST_SCOUT_ACCEPT, &ScoutManager::Receive_ScoutChoice>;

}  // namespace

// Numbers 13, 45 and 49 and those above 64 have no route: the client drops them unread.
RouteTable familyRoutes() {
    // To take in a further reply, define its alias above and add it here; leaving out the second
    // step still compiles, but the reply never reaches its handler. Each entry brings its own
    // record type.
    return routesOf<
        Execute_SC_FM_RST_IS_USE, Execute_SC_FM_RST_SEARCH, Execute_SC_FM_RST_CREATE, Execute_SC_FM_RST_MYINFO,
        Execute_SC_FM_RST_MEMBER_LIST, Execute_SC_FM_RST_INFO, Execute_SC_FM_RST_JOIN, Execute_SC_FM_RST_OUT,
        Execute_SC_FM_RST_ZELK_OUT, Execute_SC_FM_RST_ZELK_JOIN_ALLOW_DENY, Execute_SC_FM_RST_ZELK_APPLICANT_NONE,
        Execute_SC_FM_RST_ZELK_APPLICANT_LIST, Execute_SC_FM_RST_CHAT, Execute_SC_FM_RST_CHAT_LIST,
        Execute_SC_FM_RST_CHAT_LIST_END, Execute_SC_FM_RST_FAMILY_RANK, Execute_SC_FM_RST_FAMILY_RANK_END,
        Execute_SC_FM_ZELK_RST_JOIN, Execute_SC_FM_ZELK_RST_DELETE, Execute_SC_FM_RST_JOIN_CANCEL,
        Execute_SC_FM_RST_ZELK_GIVE_SALARY, Execute_SC_FM_ZELK_RST_UPLOAD_MARK, Execute_SC_FM_RST_ON_OFF_LINE,
        Execute_SC_FM_RST_CHANGED_DONATED, Execute_SC_FM_ZELK_RST_PROMOTE_DEMOTE,
        Execute_SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE, Execute_SC_FM_RST_MEMBER_DATA_DETAIL,
        Execute_SC_FM_RST_FAMILY_STOPPED, Execute_SC_FM_RST_TODAY_BONUS, Execute_SC_FM_RST_CHANGE_NAME,
        Execute_SC_FM_RST_BATTLE_INFO, Execute_SC_FM_BATTLE_RANK_CHANGE, Execute_SC_FM_RST_ZELK_ENTRUST,
        Execute_SC_FM_RST_APPLICANT_DATA_DETAIL>();
}

// The list of reserving families comes in pieces: each FAMILY_INFO reply adds to it through
// Add_Territory_Reservation_Family_List, and the separate FINISH reply marks its end. Both routes
// are needed, since neither handler does the work of the other.
RouteTable territoryReservationRoutes() {
    return routesOf<Execute_SC_FM_RST_TERRITORY_LIST, Execute_SC_FM_RST_TERRITORY_RESERVATION_LIST,
                    Execute_SC_FM_RST_TERRITORY_RESERVATION, Execute_SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO,
                    Execute_SC_RST_TERRITORY_RESERVATION_FAMILY_LIST_FINISH,
                    Execute_SC_FM_RST_TERRITORY_RESERVATION_CANCEL, Execute_SC_FM_RST_TERRITORY_BATTLE_FINISH>();
}

// Three kinds of command stand side by side here: plain ones that only update FamilyManager, such
// as the two for chat, WarCommands that also or only call a hook, and the two free functions for
// the war's info and its turns.
RouteTable cityWarRoutes() {
    return routesOf<Execute_SC_CW_RST_INFO, Execute_SC_CW_CURRENT_INFO, Execute_SC_CW_RST_TURN_INFO,
                    Execute_SC_CW_STATUS_CHANGE, Execute_SC_CW_CHAT_SEND, Execute_SC_CW_CHATLOG_SEND,
                    Execute_SC_CW_RST_UNION, Execute_SC_CW_RST_AREA_INFO_SOLDIER, Execute_SC_CW_RST_UNION_LIST,
                    Execute_SC_CW_RST_BUY_SOLDIER, Execute_SC_CW_RST_MOVE, Execute_SC_CW_RST_CITYWAR_MOVE_CANCEL,
                    Execute_SC_CW_RST_HISTORY, Execute_SC_CW_RANDOM_LUCKY, Execute_SC_CW_RST_MOVE_TO_UNION,
                    Execute_SC_CW_RST_RECEIVED_UNION_REQ, Execute_SC_CW_RST_REWARD_HISTORY>();
}

// These replies end in ScoutManager, except the answer to a sent offer, which goes to the profile
// panel or a popup through onScoutSent.
RouteTable scoutRoutes() {
    return routesOf<Execute_SC_RST_SCOUT_INFO, Execute_SC_RST_SCOUT_SEND, Execute_SC_RST_SCOUT_RECEIVE,
                    Execute_SC_RST_SCOUT_ACCEPT>();
}

}  // namespace zelk
