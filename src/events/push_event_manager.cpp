/*
 * Keeps the push event's latest state and answers whether its reward is due. The info reply
 * replaces the stored record; a status notice that pays updates it, shows the reward, sets the
 * balance and refreshes the lobby. The next reward time is held twice, as raw Unix seconds whose
 * sign has a meaning and as a Korean calendar time for comparing, so the two must be set together.
 */
#include "events/push_event_manager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "net/command.h"
#include "social/panel_shout.h"

namespace zelk {
namespace {

using Manager = PushEventManager;
using Execute_SC_NOTIFY_PUSH_EVENT_INFO = Command<SC_PUSH_EVENT_INFO, &Manager::Receive_PushEvent_Info>;
using Execute_SC_NOTIFY_PUSH_EVENT_STATUS = Command<SC_NOTIFY_PUSH_EVENT_STATUS, &Manager::Receive_PushEventStatus>;

constexpr int64_t kKoreaOffset = 9 * 3600;
constexpr int64_t kLastSecond = 253'402'300'799;  // 9999-12-31 23:59:59
constexpr int kRewardScale = 2;
constexpr int kRewardRise = 350;

// Reads the calendar fields as they stand, with no time zone. The result is therefore good for
// differences between two times of the same zone, not as a Unix time.
int64_t secondsOf(const DateTime& at) {
    using namespace std::chrono;
    // The type needs its full name here because the variable being declared is also called day and
    // already hides it.
    const sys_days day = year_month_day(year(at.Year), month(static_cast<unsigned>(at.Month)),
                                        std::chrono::day(static_cast<unsigned>(at.Day)));
    return day.time_since_epoch().count() * 86400 + at.Hour * 3600 + at.Minute * 60 + at.Second;
}

DateTime koreanNow() {
    return koreanTime(engine::gameClock().unixSeconds());
}

}  // namespace

RouteTable pushEventRoutes() {
    return routesOf<Execute_SC_NOTIFY_PUSH_EVENT_INFO, Execute_SC_NOTIFY_PUSH_EVENT_STATUS>();
}

void SendFunctions::Send_PushEvent_Info() {
    SendPacket(CS_REQ_PUSH_EVENT_INFO{});
}

void SendFunctions::Send_PushEvent_Check() {
    SendPacket(CS_REQ_PUSH_EVENT_CHECK{});
}

// Adds nine hours, so 0 becomes 1970-01-01 09:00:00. The limit is applied before the offset is
// added, which keeps a huge server value from overflowing.
DateTime koreanTime(int64_t unixSeconds) {
    // A time past the calendar's last day reads as that day.
    const int64_t shown = std::min(unixSeconds, kLastSecond - kKoreaOffset) + kKoreaOffset;
    return ConstFunctions::UnixTime(static_cast<double>(shown));
}

// Adds up the days, hours and minutes as plain numbers, not as total minutes: a span of 90061
// seconds gives 1 + 1 + 1 = 3. Division drops towards zero, so a span under a minute either way
// gives 0.
int64_t spanDaysHoursMinutes(const DateTime& then, const DateTime& now) {
    const int64_t span = secondsOf(then) - secondsOf(now);
    return span / 86400 + (span % 86400) / 3600 + (span % 3600) / 60;
}

// Negative once the time has passed. Both sides are Korean times, so the offset cancels; the
// answer has meaning only while the stored raw time is positive.
int64_t secondsUntilPushReward() {
    return secondsOf(PushEventManager::Instance().NextRewardTime_) - secondsOf(koreanNow());
}

bool PushEventManager::IsReward() const {
    if (!IsUse()) return false;
    if (SC_PUSH_EVENT_INFO_.NextRewardTime_ == 0) return true;
    if (SC_PUSH_EVENT_INFO_.NextRewardTime_ < 0) return false;
    // With the time 119 seconds past the span is -1 and the reward still waits; at 120 seconds it
    // is -2 and the reward is due.
    return spanDaysHoursMinutes(NextRewardTime_, koreanNow()) < -1;
}

void PushEventManager::Receive_PushEvent_Info(const SC_PUSH_EVENT_INFO& record) {
    SC_PUSH_EVENT_INFO_ = record;
    // 0 and negative values are signals, not times; IsReward settles them from the raw field
    // before it reads the calendar copy.
    if (record.NextRewardTime_ > 0) NextRewardTime_ = koreanTime(record.NextRewardTime_);
}

void PushEventManager::Receive_PushEventStatus(const SC_NOTIFY_PUSH_EVENT_STATUS& record) {
    log::debug("Receive_PushEventStatus 푸쉬 이벤트 현재 상태");
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    // A payment is told by this time and not by Result_. IsUse_ and Days_ are not in the notice
    // and keep their values from the last info reply.
    if (record.NextRewardTime_ >= 0) {
        SC_PUSH_EVENT_INFO_.NextRewardTime_ = record.NextRewardTime_;
        SC_PUSH_EVENT_INFO_.RewardType_ = record.RewardType_;
        SC_PUSH_EVENT_INFO_.RewardValue_ = record.RewardValue_;
        NextRewardTime_ = koreanTime(record.NextRewardTime_);
        log::debug("NextRewardTime_ : {}-{:02}-{:02} {:02}:{:02}:{:02}", NextRewardTime_.Year, NextRewardTime_.Month,
                   NextRewardTime_.Day, NextRewardTime_.Hour, NextRewardTime_.Minute, NextRewardTime_.Second);
        const auto kind = static_cast<REWARD_TYPE>(record.RewardType_);
        PopupManager::GetInst()->ShowReward({}, kind, record.RewardValue_, {}, kRewardScale, kRewardRise);
        switch (kind) {
            case REWARD_TYPE::ZELKPOINT:
            case REWARD_TYPE::CHIP_2:
            case REWARD_TYPE::CHIP:
            // CurValue_ replaces the balance instead of being added to it, so a repeated notice
            // does not count the reward twice.
            case REWARD_TYPE::GEM: UserInfoManager::Instance().SetProperty(kind, record.CurValue_); break;
            default: break;
        }
        if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY) {
            if (const auto lobby = LobbyEventReceiver::GetInst()) {
                lobby->UserInfo_->RefreshInfo();
                lobby->PokerGroupTable_Refresh();
                if (const auto shout = ifOpen<Panel_Shout>()) shout->Clear();
            }
        }
    }
    // Runs even when nothing was paid. Calling a local copy lets the callback replace or clear the
    // member while it runs.
    if (const auto redraw = onPushEventStatus_) redraw();
}

}  // namespace zelk
