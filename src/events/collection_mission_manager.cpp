/*
 * Keeps the player's collection missions in a map by type and turns the server's replies into
 * changes of that map. The send functions ask for a change and, except for the list request, raise
 * the wait circle. The matching receive handlers take the circle down, store the returned mission
 * and then redraw the lobby's goals window or the table, whichever the current scene calls for.
 * Storing comes before redrawing because the rows read their mission back from this manager.
 * Start, extend and reward replies also carry balances, which go through takePaidReply().
 */
#include "events/collection_mission_manager.h"

#include <cmath>

#include "engine/core/clock.h"
#include "events/panel_collection_mission.h"
#include "events/panel_user_goal.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"

namespace zelk {
namespace {

using MissionManager = CollectionMissionManager;
using Execute_SC_RST_COLLECTION_MISSION_LIST =
    Command<SC_RST_COLLECTION_MISSION_LIST, &MissionManager::Receive_CollectionMissionList>;
using Execute_SC_RST_COLLECTION_MISSION_START =
    Command<SC_RST_COLLECTION_MISSION_START, &MissionManager::Receive_CollectionMissionStart>;
using Execute_SC_RST_COLLECTION_MISSION_EXTEND =
    Command<SC_RST_COLLECTION_MISSION_EXTEND, &MissionManager::Receive_CollectionMissionExtend>;
using Execute_SC_RST_COLLECTION_MISSION_REWARD =
    Command<SC_RST_COLLECTION_MISSION_REWARD, &MissionManager::Receive_CollectionMissionReward>;
using Execute_SC_RST_COLLECTION_MISSION_CANCEL =
    Command<SC_RST_COLLECTION_MISSION_CANCEL, &MissionManager::Receive_CollectionMissionCancel>;
using Execute_SC_RST_COLLECTION_MISSION_UPDATE =
    Command<SC_RST_COLLECTION_MISSION_UPDATE, &MissionManager::Receive_CollectionMissionUpdate>;
using Execute_SC_RST_COLLECTION_MISSION_CLEAR =
    Command<SC_RST_COLLECTION_MISSION_CLEAR, &MissionManager::Receive_CollectionMissionClear>;

constexpr float kWaitSeconds = 60;
constexpr int kRewardScale = 2;
constexpr int kRewardRise = 300;

// Shared by the requests that name one mission. The nested braces start the record's first base or
// member, so a request type used here must have MissionType_ there.
template <class Record>
void sendAndWait(int32_t MissionType) {
    SendFunctions::SendPacket(Record{{.MissionType_ = MissionType}});
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitSeconds);
}

// Each handler that answers a sendAndWait() request calls this before it looks at the result, so a
// refusal frees the screen as well.
void stopWaiting() {
    PopupManager::GetInst()->OnOffWaitCircle(false, kWaitSeconds);
}

// The scenes whose table can own a mission panel. tablePanel() and takePaidReply() both depend on
// this list, so a further game with missions has to be added here.
bool atMissionTable(SCENE_INDEX scene) {
    return scene == SCENE_INDEX::INGAME_BACCARAT || scene == SCENE_INDEX::INGAME_BLACKJACK ||
           scene == SCENE_INDEX::INGAME_BLACKJACK_SOLO;
}

// The table's panel, when the player sits at a table that has collection missions.
Ref<Panel_CollectionMission> tablePanel() {
    // The scene is tested before a table is looked for. The result is empty in other scenes,
    // without an open table, or when the table has no panel, so callers test it.
    if (!atMissionTable(UserInfoManager::Instance().SCENE_INDEX_)) return {};
    const Ref<CardTable> table = openTable<CardTable>();
    return table ? table->Panel_CollectionMission_ : Ref<Panel_CollectionMission>{};
}

void refreshLobbyPanel() {
    if (const auto goals = ifOpen<Panel_UserGoal>()) goals->Refesh_CollectionMission_List();
}

}  // namespace

// An alias above only names a pairing of record and handler; the record reaches its handler
// through this table, so a new one needs both.
RouteTable collectionMissionRoutes() {
    return routesOf<Execute_SC_RST_COLLECTION_MISSION_LIST, Execute_SC_RST_COLLECTION_MISSION_START,
                    Execute_SC_RST_COLLECTION_MISSION_EXTEND, Execute_SC_RST_COLLECTION_MISSION_REWARD,
                    Execute_SC_RST_COLLECTION_MISSION_CANCEL, Execute_SC_RST_COLLECTION_MISSION_UPDATE,
                    Execute_SC_RST_COLLECTION_MISSION_CLEAR>();
}

// Raises no wait circle, and the list handler accordingly lowers none.
void SendFunctions::ETC_Send_CollectionMissionList() {
    SendPacket(CS_REQ_COLLECTION_MISSION_LIST{});
}

void SendFunctions::ETC_Send_CollectionMissionStart(int32_t MissionType) {
    sendAndWait<CS_REQ_COLLECTION_MISSION_START>(MissionType);
}

void SendFunctions::ETC_Send_CollectionMissionExtend(int32_t MissionType) {
    sendAndWait<CS_REQ_COLLECTION_MISSION_EXTEND>(MissionType);
}

void SendFunctions::ETC_Send_CollectionMissionReward(int32_t MissionType) {
    sendAndWait<CS_REQ_COLLECTION_MISSION_REWARD>(MissionType);
}

void SendFunctions::ETC_Send_CollectionMissionCancel(int32_t MissionType) {
    sendAndWait<CS_REQ_COLLECTION_MISSION_CANCEL>(MissionType);
}

double CollectionMissionDataTime::secondsLeft() const {
    return std::floor(LeftTime_ - engine::gameClock().unixNow());
}

// Merges entries into the map: a type that is already kept is replaced whole, and types not named
// stay. Single-mission replies pass a count and length of 1.
void CollectionMissionManager::Set_CollectionMission(int nCnt, const COLLECTION_MISSION_DATA* missions, int length) {
    if (nCnt < 1 || nCnt > length) return;
    const double now = engine::gameClock().unixNow();
    for (int i = 0; i < nCnt; ++i) {
        COLLECTION_MISSION_DATA mission = missions[i];
        // Type 0 stands for "no mission" in Get_Running_MissionType() and in the rows, so an entry
        // with that type must not enter the map.
        if (mission.MissionType_ == 0) continue;
        // A negative remainder becomes 0, so a new deadline never lies before the moment of the
        // reply.
        mission.LeftTime_ = std::max(mission.LeftTime_, 0);
        // The record gives seconds left, the map keeps a moment: 90 seconds received at clock 5000
        // become the deadline 5090. Later reads need no ticking counter.
        CollectionMissionList_.insert_or_assign(mission.MissionType_,
                                                CollectionMissionDataTime{now + mission.LeftTime_, mission});
    }
}

// The pointer leads into the map and lets the caller change the entry. It survives further
// inserts, but not Clear(), which the list reply runs.
CollectionMissionDataTime* CollectionMissionManager::Get_CollectionMission(uint8_t MissionType) {
    const auto found = CollectionMissionList_.find(MissionType);
    return found == CollectionMissionList_.end() ? nullptr : &found->second;
}

// The map is keyed by type alone, so level and suit need a walk through it. If two missions shared
// the pair, only the one with the lower type would be found.
CollectionMissionDataTime* CollectionMissionManager::Get_CollectionMission(uint8_t Level, uint8_t Shape) {
    for (auto& [type, kept] : CollectionMissionList_) {
        if (kept.Mission_.Level_ == Level && kept.Mission_.Shape_ == Shape) return &kept;
    }
    return nullptr;
}

bool CollectionMissionManager::isRunning() const {
    return Get_Running_MissionType() != 0;
}

// Returns the lowest type that blocks a new start, or 0 for none. With type 3 succeeded and type 5
// failed the answer is 5, since a succeeded mission does not block.
uint8_t CollectionMissionManager::Get_Running_MissionType() const {
    for (const auto& [type, kept] : CollectionMissionList_) {
        if (holdsTheTable(kept.Mission_.Status_)) return type;
    }
    return 0;
}

// Turns a refusal into a message. Results without a case of their own end silently, and two
// different refusals share the text about a running mission.
void CollectionMissionManager::ErrorMessage(COLLECTION_MISSION_REQ_RESULT Result) {
    switch (Result) {
        using enum COLLECTION_MISSION_REQ_RESULT;
        case FAILED_CHIP: return tell(STRING_NUMBER::CM_FAILED_CHIPS);
        case FAILED_GEM: return tell(STRING_NUMBER::CM_FAILED_GEM);
        case FAILED_RUNNING:
        case FAILED_BEFORE_NOT_FINISHED: return tell(STRING_NUMBER::CM_FAILED_RUNNING);
        case FAILED_NOT_START: return tell(STRING_NUMBER::CM_FAILED_NOT_START);
        case FAILED_NOT_TIME: return tell(STRING_NUMBER::CM_FAILED_BEFORE_MAINTANANCE);
        case FAILED_BETED: return tell(STRING_NUMBER::CM_FAILED_BETED);
        case FAILED_UNDER_MAINTENANCE: return tell(STRING_NUMBER::CM_FAILED_MAINTANANCE);
        default: return;
    }
}

void CollectionMissionManager::Receive_CollectionMissionList(const SC_RST_COLLECTION_MISSION_LIST& record) {
    // The reply replaces the whole list, so missions the server no longer names disappear. A count
    // of zero leaves the map empty.
    Clear();
    if (record.Count_ > 0) Set_CollectionMission(record.Count_, record.MissionList_);
}

// Expects the mission to be stored already, because the redraws it starts show mission state along
// with the balances. The record holds the resulting balances, not differences, so they are
// assigned rather than added.
void CollectionMissionManager::takePaidReply(const CollectionMissionPaid& record) {
    auto& user = UserInfoManager::Instance();
    user.Chip_ = record.CurChips_;
    user.Gem_ = record.CurGem_;
    if (user.SCENE_INDEX_ == SCENE_INDEX::LOBBY) {
        if (const auto lobby = LobbyEventReceiver::GetInst()) {
            lobby->RefreshUserInfo();
            lobby->PokerGroupTable_Refresh();
        }
        refreshLobbyPanel();
    } else if (atMissionTable(user.SCENE_INDEX_)) {
        // The table is handed the new balances directly. Without an open table only the user's
        // stored values change.
        if (const Ref<CardTable> table = openTable<CardTable>())
            table->Refresh_CollectionMission_User_Chip(record.CurChips_, record.CurGem_);
    }
}

// On a refusal neither the map nor the balances are touched.
void CollectionMissionManager::Receive_CollectionMissionStart(const SC_RST_COLLECTION_MISSION_START& record) {
    stopWaiting();
    if (record.Result_ != COLLECTION_MISSION_REQ_RESULT::SUCCEED) return ErrorMessage(record.Result_);
    Set_CollectionMission(1, &record.Mission_, 1);
    takePaidReply(record);
}

void CollectionMissionManager::Receive_CollectionMissionExtend(const SC_RST_COLLECTION_MISSION_EXTEND& record) {
    stopWaiting();
    if (record.Result_ != COLLECTION_MISSION_REQ_RESULT::SUCCEED) return ErrorMessage(record.Result_);
    Set_CollectionMission(1, &record.Mission_, 1);
    takePaidReply(record);
}

void CollectionMissionManager::Receive_CollectionMissionReward(const SC_RST_COLLECTION_MISSION_REWARD& record) {
    stopWaiting();
    if (record.Result_ != COLLECTION_MISSION_REQ_RESULT::SUCCEED) return ErrorMessage(record.Result_);
    Set_CollectionMission(1, &record.Mission_, 1);
    const REWARD_TYPE kind = record.Mission_.Reward_Type_;
    // The popup is shown for chips and gems only. Other reward kinds are still stored and redrawn
    // by the lines around this.
    if (kind == REWARD_TYPE::CHIP || kind == REWARD_TYPE::GEM) {
        PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::BONUS_GET_C_MISSION), kind, record.Mission_.Reward_Value_,
                                            {}, kRewardScale, kRewardRise);
    }
    takePaidReply(record);
}

// A cancel reply brings no balances here, so this refreshes the mission views itself instead of
// going through takePaidReply().
void CollectionMissionManager::Receive_CollectionMissionCancel(const SC_RST_COLLECTION_MISSION_CANCEL& record) {
    stopWaiting();
    if (record.Result_ != COLLECTION_MISSION_REQ_RESULT::SUCCEED) return ErrorMessage(record.Result_);
    Set_CollectionMission(1, &record.Mission_, 1);
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY) return refreshLobbyPanel();
    if (const auto panel = tablePanel()) panel->Refresh_Collection();
}

// Takes no wait circle down and checks no result, unlike the replies to requests. The mission is
// stored even when no view is there to show it.
void CollectionMissionManager::Receive_CollectionMissionUpdate(const SC_RST_COLLECTION_MISSION_UPDATE& record) {
    Set_CollectionMission(1, &record.Mission_, 1);
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY) return refreshLobbyPanel();
    const auto panel = tablePanel();
    if (!panel) return;
    panel->Refresh_Collection();
    // The closing popup appears for an ended mission only, and only with a table panel present:
    // the lobby has returned earlier.
    const COLLECTION_MISSION_STATUS status = record.Mission_.Status_;
    if (status == COLLECTION_MISSION_STATUS::SUCCEED || status == COLLECTION_MISSION_STATUS::FAILED)
        PopupManager::GetInst()->Show_CollectionMission(record.Mission_.Shape_, toInt(status));
}

// Resets the kept missions in place, without removing entries or changing their status. Moving the
// deadline to now makes secondsLeft() give 0 at once and negative values after that.
void CollectionMissionManager::Receive_CollectionMissionClear() {
    const double now = engine::gameClock().unixNow();
    for (auto& [type, kept] : CollectionMissionList_) {
        COLLECTION_MISSION_DATA& mission = kept.Mission_;
        kept.LeftTime_ = now;
        mission.TodaySuccedCount_ = 0;
        mission.ExtendCount_ = 0;
        // A succeeded mission keeps its collected ranks, and its reward button with them; only its
        // deadline and counters are reset.
        if (mission.Status_ == COLLECTION_MISSION_STATUS::SUCCEED) continue;
        mission.LeftTime_ = 0;
        mission.ArrayStatus_.fill(0);
    }
}

}  // namespace zelk
