/*
 * Keeps the special missions in step with the server's four records and announces success and
 * payment. The switch record asks for the list, the list record refills the map, a status record
 * replaces one mission, and a reward record removes the paid one. The handlers change the kept
 * data before they touch any window, since the mission rows read it back from the manager.
 */
#include "events/special_mission_manager.h"

#include "events/coupon_manager_etc.h"
#include "events/panel_user_goal.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "net/command.h"

namespace zelk {
namespace {

using MissionManager = SpecialMissionManager;
using Execute_SC_RST_SPECIAL_MISSION_LIST =
    Command<SC_RST_SPECIAL_MISSION_LIST, &MissionManager::Receive_SpecialMissionList>;
using Execute_SC_RST_SPECIAL_MISSION_STATUS =
    Command<SC_RST_SPECIAL_MISSION_STATUS, &MissionManager::Receive_SpecialMissionStatus>;
using Execute_SC_RST_SPECIAL_MISSION_REWARD =
    Command<SC_RST_SPECIAL_MISSION_REWARD, &MissionManager::Receive_SpecialMissionReward>;
using Execute_SC_SPECIAL_MISSION_USING =
    Command<SC_SPECIAL_MISSION_USING, &MissionManager::Receive_SpecialMissionUsing>;

constexpr int kRewardScale = 2;
constexpr int kRewardRise = 400;

}  // namespace

RouteTable specialMissionRoutes() {
    return routesOf<Execute_SC_RST_SPECIAL_MISSION_LIST, Execute_SC_RST_SPECIAL_MISSION_STATUS,
                    Execute_SC_RST_SPECIAL_MISSION_REWARD, Execute_SC_SPECIAL_MISSION_USING>();
}

void SendFunctions::ETC_Send_SpecialMissionList() {
    SendPacket(CS_REQ_SPECIAL_MISSION_LIST{});
}

void SendFunctions::ETC_Send_SpecialMissionReward(int64_t MissionSeq) {
    SendPacket(CS_REQ_SPECIAL_MISSION_REWARD{.MissionSeq_ = MissionSeq});
}

std::string specialMissionText(uint8_t type) {
    const std::string& text = StringManager::Instance().GetStringData_SpecialMission(type);
    return text.empty() ? "MISSION!" : text;
}

void SpecialMissionManager::Set_SpecialMission(int32_t nCnt, std::span<const SPECIAL_MISSION_DATA> missions) {
    if (nCnt < 1 || std::ssize(missions) < nCnt) return;
    for (const SPECIAL_MISSION_DATA& mission : missions.first(static_cast<size_t>(nCnt))) {
        if (mission.Seq_ != 0) SpecialMissionList_.insert_or_assign(mission.Seq_, mission);
    }
}

// The pointer leads into the map. It stays good while other missions are added or this one is
// overwritten, and ends when its entry is removed or the map is cleared.
const SPECIAL_MISSION_DATA* SpecialMissionManager::Get_SpecialMission(int64_t seq) const {
    const auto found = SpecialMissionList_.find(seq);
    return found == SpecialMissionList_.end() ? nullptr : &found->second;
}

void SpecialMissionManager::Receive_SpecialMissionUsing(const SC_SPECIAL_MISSION_USING& record) {
    // Only a 1 switches the feature on. Switching it off leaves the missions already kept in the
    // map.
    bSpecialMissionEnable_ = record.USING_ == 1;
    if (bSpecialMissionEnable_) SendFunctions::ETC_Send_SpecialMissionList();
}

void SpecialMissionManager::Receive_SpecialMissionList(const SC_RST_SPECIAL_MISSION_LIST& record) {
    // Cleared first, so a mission that the new list lacks goes away and a count of 0 empties the
    // map.
    Clear();
    // A count above the record's 50 leaves the list empty.
    if (record.Count_ > 0) Set_SpecialMission(record.Count_, record.MissionList_);
}

// The map is updated in every scene; the scene and the state decide only about the banner. The
// scene test compares enum numbers, so it rests on the order of SCENE_INDEX, and a scene numbered
// below INGAME_BACCARAT gets no banner.
void SpecialMissionManager::Receive_SpecialMissionStatus(const SC_RST_SPECIAL_MISSION_STATUS& record) {
    Set_SpecialMission(1, record.Mission_);
    const SPECIAL_MISSION_DATA& mission = record.Mission_[0];
    // Only the tables and the slot machine announce it.
    if (toInt(UserInfoManager::Instance().SCENE_INDEX_) < toInt(SCENE_INDEX::INGAME_BACCARAT)) return;
    if (mission.Status_ != SPECIAL_MISSION_STATUS::SUCCEED) return;
    PopupManager::GetInst()->Show_SpecialMission(mission.RewardType_, specialMissionText(mission.Type_));
}

void SpecialMissionManager::Receive_SpecialMissionReward(const SC_RST_SPECIAL_MISSION_REWARD& record) {
    // A refused claim leaves the mission in the map and its row in the window, so it can be
    // claimed again.
    if (record.Result_ != 0) return;
    Remove_SpecialMission(record.Seq_);
    const auto kind = static_cast<REWARD_TYPE>(record.RewardType_);
    // Coupons are counted by their own manager and other kinds by the user's properties. Both take
    // Sum_Value_, while the popup below shows RewardCount_.
    if (kind == REWARD_TYPE::COUPON_1) {
        CouponManager_ETC::Instance().CouponCount(static_cast<int32_t>(record.Sum_Value_));
    } else {
        UserInfoManager::Instance().SetProperty(kind, record.Sum_Value_);
    }
    PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::BONUS_GET_SP_MISSION), kind, record.RewardCount_, {},
                                        kRewardScale, kRewardRise);
    // The reward is booked and shown in any scene. What follows only redraws lobby windows, which
    // need the lobby to be there.
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby) return;
    lobby->UserInfo_->RefreshInfo();
    lobby->PokerGroupTable_Refresh();
    if (const auto goals = ifOpen<Panel_UserGoal>()) goals->Remove_SpecialMission_List(record.Seq_);
}

}  // namespace zelk
