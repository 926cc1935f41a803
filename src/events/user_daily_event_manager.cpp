/*
 * Keeps the attendance days by their index, together with the current day, and shows the daily
 * bonus. Requests go out through SendFunctions, and each answer is stored first and only then
 * shown, if the player is in the lobby with the matching window open. The list record fills the
 * map, and a status record changes days that are already in it.
 */
#include "events/user_daily_event_manager.h"

#include "engine/core/log.h"
#include "events/panel_attendance_week.h"
#include "events/panel_user_goal.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/command.h"

namespace zelk {
namespace {

constexpr int kBonusScale = 2;
constexpr int kBonusRise = 300;

bool dailyEventInLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// Leaves out DayIndex_, the key under which the entry is kept.
void copyDay(DAILYEVENT_DATA& kept, const DAILYEVENT_DATA& day) {
    kept.RewardChip_ = day.RewardChip_;
    kept.RewardGem_ = day.RewardGem_;
    kept.SucceedType_ = day.SucceedType_;
    kept.SucceedCount_ = day.SucceedCount_;
    kept.CurCount_ = day.CurCount_;
}

void receiveList(const SC_RST_DAILY_EVENT_LIST& record) {
    UserDailyEventManager::Instance().Set(record);
    if (!dailyEventInLobby()) return;
    // The window may be open on another tab; then nothing is redrawn here, but the days are
    // already stored.
    if (const auto goals = ifOpen<Panel_UserGoal>(); goals && goals->isDailyShown()) goals->Refesh_Daily_Event_List();
}

void receiveStatus(const SC_NOTIFY_DAILY_EVENT_STATUS& record) {
    UserDailyEventManager::Instance().Set(record);
    if (!dailyEventInLobby()) return;
    if (const auto popup = ifOpen<Panel_AttendanceWeek>()) {
        popup->Refesh();
        popup->Receive_Today();
    }
}

using Execute_SC_RST_DAILY_EVENT_LIST = Command<SC_RST_DAILY_EVENT_LIST, &receiveList>;
using Execute_SC_NOTIFY_DAILY_EVENT_STATUS = Command<SC_NOTIFY_DAILY_EVENT_STATUS, &receiveStatus>;
using Execute_SC_RST_DAILY_BONUS = Command<SC_RST_DAILY_BONUS, &Receive_DailyBonus>;

}  // namespace

RouteTable attendanceRoutes() {
    return routesOf<Execute_SC_RST_DAILY_EVENT_LIST, Execute_SC_NOTIFY_DAILY_EVENT_STATUS,
                    Execute_SC_RST_DAILY_BONUS>();
}

void SendFunctions::Req_DailyEventList() {
    SendPacket(CS_REQ_DAILY_EVENT_LIST{});
}

void SendFunctions::Send_Req_DailyEventCheck() {
    log::debug(">>>>>>>>>>> 일일 출석 이벤트 체크 요청");
    SendPacket(CS_REQ_DAILY_EVENT_CHECK{});
}

void UserDailyEventManager::Set(const SC_RST_DAILY_EVENT_LIST& record) {
    CurPos_ = record.CurPos_;
    for (const DAILYEVENT_DATA& day : record.List_) {
        // A new day is stored whole, and a known one takes over the fields of copyDay. Days that
        // the record lacks stay as they are until Clear.
        const auto [kept, added] = List_.try_emplace(day.DayIndex_, day);
        if (!added) copyDay(kept->second, day);
    }
}

void UserDailyEventManager::Set(const SC_NOTIFY_DAILY_EVENT_STATUS& record) {
    CurPos_ = record.EventData_.DayIndex_;
    // A day that is not in the map is not added, but CurPos_ points to it all the same, and
    // day(CurPos_) then gives null.
    if (const auto kept = List_.find(CurPos_); kept != List_.end()) copyDay(kept->second, record.EventData_);
    // Days after today lose their state.
    const int days = static_cast<int>(List_.size());
    // Walks the indexes from 0 to the number of days less one, and a gap among them is skipped.
    // With seven days and today at 2, a count above 0 on days 3 to 6 goes back to 0.
    for (int k = 0; k < days; ++k) {
        const auto kept = List_.find(k);
        if (kept != List_.end() && k > CurPos_ && kept->second.CurCount_ > 0) kept->second.CurCount_ = 0;
    }
}

bool UserDailyEventManager::isDailyEventCheck() const {
    // Before a list has come, or when the current day is not in it, there is no entry and the
    // answer is false.
    const DAILYEVENT_DATA* today = day(CurPos_);
    return today && today->CurCount_ == toInt(DAILY_EVENT_STATE::NOT);
}

// The pointer leads into List_. Later records change the entry in place, so it stays good until
// Clear.
const DAILYEVENT_DATA* UserDailyEventManager::day(int index) const {
    const auto found = List_.find(index);
    return found == List_.end() ? nullptr : &found->second;
}

void UserDailyEventManager::Clear() {
    CurPos_ = 0;
    List_.clear();
}

void Receive_DailyBonus(const SC_RST_DAILY_BONUS& record) {
    // While it stays 0 the lobby asks again the next time it starts.
    UserInfoManager::Instance().DailyBonus_ = record.Result_;
    // The result is stored above even when it is a failure. Only a result of 0 with chips to give
    // opens the popup, which announces the chips; no balance is changed here.
    if (record.Result_ != 0 || record.BonusChip_ <= 0) return;
    PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::PRESENT_WILL_SEND), REWARD_TYPE::CHIP, record.BonusChip_, {},
                                        kBonusScale, kBonusRise);
}

}  // namespace zelk
