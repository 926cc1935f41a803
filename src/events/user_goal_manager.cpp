/*
 * Takes the server's goal messages, stores them in UserGoalManager and brings the screens up to
 * date. The routes tie each message to its Receive_ method, which changes the kept goals first and
 * then calls refreshQuestLists, so the lists are redrawn from the new state. Outside the lobby the
 * state still changes, but no list is redrawn.
 */
#include "events/user_goal_manager.h"

#include <algorithm>

#include "events/panel_user_goal.h"
#include "events/protocol/attendance_records.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "net/command.h"

namespace zelk {
namespace {

using GoalManager = UserGoalManager;
using Execute_SC_RST_USERGOAL_INFO = Command<SC_RST_USERGOAL_INFO, &GoalManager::Receive_UserGoalInfo>;
using Execute_SC_UPDATE_USERGOAL_INFO = Command<SC_UPDATE_USERGOAL_INFO, &GoalManager::Receive_UserGoalUpdate>;
using Execute_SC_RST_USERGOAL_PRIZE = Command<SC_RST_USERGOAL_PRIZE, &GoalManager::Receive_UserGoalPrize>;

constexpr int kGoalRewardScale = 2;
constexpr int kGoalRewardRise = 400;

bool goalInLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// With the window closed there is nothing to redraw.
void refreshQuestLists() {
    if (!goalInLobby()) return;
    if (const auto goals = ifOpen<Panel_UserGoal>()) {
        goals->Refresh_Qusest_List();
        goals->Refresh_WeeklyQusest_List();
    }
}

}  // namespace

RouteTable userGoalRoutes() {
    return routesOf<Execute_SC_RST_USERGOAL_INFO, Execute_SC_UPDATE_USERGOAL_INFO, Execute_SC_RST_USERGOAL_PRIZE>();
}

void SendFunctions::Req_UserGoalInfo_List() {
    SendPacket(CS_REQ_USERGOAL_INFO{});
}

void SendFunctions::Req_UserGoalInfo_Get_Prize(int GoalType) {
    SendPacket(CS_REQ_USERGOAL_GET_PRIZE{.GoalType_ = static_cast<GOAL_TYPE>(GoalType)});
}

double progressOf(int64_t now, int64_t goal) {
    // Keeps the division from meeting a zero goal. Otherwise 3 of 4 gives 0.75, 15 of 10 gives 1
    // and a negative count gives 0.
    if (goal <= 0) return 0;
    return std::clamp(static_cast<double>(now) / static_cast<double>(goal), 0.0, 1.0);
}

// The pointer leads into the map, so writing through it changes the kept goal. An unknown type
// gives null and adds no entry.
GOAL_DATA* UserGoalManager::Get_Goal(int GoalType) {
    const auto found = UserGoalList_.find(GoalType);
    return found == UserGoalList_.end() ? nullptr : &found->second;
}

void UserGoalManager::Receive_UserGoalInfo(const SC_RST_USERGOAL_INFO& record) {
    Set_Goal(record.GoalData_);
    refreshQuestLists();
    // The goals are the cue to ask for the attendance days, in any scene.
    SendFunctions::Req_DailyEventList();
}

void UserGoalManager::Receive_UserGoalUpdate(const SC_UPDATE_USERGOAL_INFO& record) {
    Update_Goal(record.GoalData_);
    refreshQuestLists();
}

void UserGoalManager::Receive_UserGoalPrize(const SC_RST_USERGOAL_PRIZE& record) {
    // A refused prize changes neither balance nor goal and shows no message.
    if (record.Result_ != 0) return;
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL,
                                          formatWithParticles(tr(STRING_NUMBER::GOAL_REWARD_MESSAGE_COUNT),
                                                              ConstFunctions::GetChipsString(record.RewardCount_)));
    auto& user = UserInfoManager::Instance();
    // These are the balances after the prize, so they are assigned, not added; adding RewardCount_
    // as well would count the prize twice.
    user.Chip_ = record.ResultChip_;
    user.Gem_ = record.ResultGem_;
    // Marked before the lists are redrawn below, so that they show the prize as taken. A goal that
    // is not kept is skipped, yet the balances still count.
    if (GOAL_DATA* goal = Get_Goal(record.GoalType_)) goal->Goal_State_ = GOAL_STATE::GIVEN;
    PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::BONUS_GET_QUEST), record.RewardType_, record.RewardCount_, {},
                                        kGoalRewardScale, kGoalRewardRise);
    // The messages above appear in any scene; only the lobby has the top bar and tables to
    // refresh.
    if (!goalInLobby()) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) {
        if (lobby->UserInfo_) lobby->UserInfo_->RefreshInfo();
        lobby->PokerGroupTable_Refresh();
    }
    refreshQuestLists();
}

}  // namespace zelk
