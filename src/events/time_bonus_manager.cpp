/*
 * Keeps the state of the time bonus and books what a chest pays. An info record sets the whole
 * state, while a use record brings the payouts and the next waiting time. A successful use is
 * booked before the lobby is redrawn. The waiting time is stored as a moment on the game's clock,
 * so no countdown has to be kept running.
 */
#include "events/time_bonus_manager.h"

#include <limits>

#include "engine/core/clock.h"
#include "events/coupon_manager_etc.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"

namespace zelk {
namespace {

using BonusManager = TimeBonusManager;
using Execute_SC_RST_TIME_BONUS_INFO = Command<SC_RST_TIME_BONUS_INFO, &BonusManager::Receive_TimeBonus_Info>;
using Execute_SC_RST_TIME_BONUS_USE = Command<SC_RST_TIME_BONUS_USE, &BonusManager::Receive_TimeBonus_Use>;

constexpr int kTrackSteps = 9;
constexpr int kLastPointedCount = 28;
constexpr float kPointerLeft = -353;
constexpr float kStepWidth = 99;

Ref<LobbyEventReceiver> inLobby() {
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return {};
    return LobbyEventReceiver::GetInst();
}

}  // namespace

RouteTable timeBonusRoutes() {
    return routesOf<Execute_SC_RST_TIME_BONUS_INFO, Execute_SC_RST_TIME_BONUS_USE>();
}

void SendFunctions::ETC_Send_TimeBonus_Info() {
    SendPacket(CS_REQ_TIME_BONUS_INFO{});
}

void SendFunctions::ETC_Send_TimeBonus_Use() {
    SendPacket(CS_REQ_TIME_BONUS_USE{});
}

TreasureChestTrack treasureChestTrack(int todayCount) {
    // The track shows nine numbers at a time: counts 0 to 8 start it at 1, 9 to 17 at 10, and 18
    // or more at 19. A count of 10 is one step into the second block, so the pointer stands at
    // -353 + 99 = -254.
    const int block = todayCount >= 2 * kTrackSteps ? 2 : todayCount >= kTrackSteps ? 1 : 0;
    TreasureChestTrack track{.first = 1 + block * kTrackSteps};
    if (todayCount < kLastPointedCount)
        track.pointerX = kPointerLeft + kStepWidth * static_cast<float>(todayCount - block * kTrackSteps);
    return track;
}

int timeBonusWaitMinutes(int totalWaitSec) {
    // A missing or negative wait reads as 30 minutes. Up to a minute reads as 1, never 0, and
    // longer waits are rounded down: 119 seconds give 1, 1800 give 30.
    if (totalWaitSec < 1) return 30;
    if (totalWaitSec <= 60) return 1;
    return totalWaitSec / 60;
}

std::array<int, 2> otherChests(int picked) {
    switch (picked) {
        case 0: return {1, 2};
        case 1: return {0, 2};
        // Any value other than 0 and 1 counts as the right-hand chest.
        default: return {0, 1};
    }
}

void TimeBonusManager::setDeadline(int32_t waitSeconds) {
    // A wait of 0 or less makes the bonus due now, not in the past. With the clock at 500, a wait
    // of 90 gives 590.
    fCheck_LeapGap_TimeBonus_ = gameClock().realNow() + (waitSeconds > 0 ? waitSeconds : 0);
}

void TimeBonusManager::Receive_TimeBonus_Info(const SC_RST_TIME_BONUS_INFO& record) {
    IsUse_ = record.IsUse_;
    TotalCount_ = record.TotalCount_;
    TodayCount_ = record.TodayCount_;
    TotalWaitSec_ = record.TotalWaitSec_;
    setDeadline(record.NeedWaitSec_);
    // Today's count overrules the server's switch: once it reaches the total, the bonus is off. A
    // total of 0 switches it off too.
    if (TodayCount_ >= TotalCount_) IsUse_ = 0;
    if (const auto lobby = inLobby()) {
        lobby->CheckTreasureChest();
        lobby->Set_TimeBonusOpenCount();
    }
}

void TimeBonusManager::Receive_TimeBonus_Use(const SC_RST_TIME_BONUS_USE& record) {
    // Comes before the result is looked at, so that the early returns below also take the wait
    // circle away.
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    BonusArray_ = record.BonusArray_;
    // Set for a refused request as well, so a chest opened too early still gets the server's
    // remaining time.
    setDeadline(record.NeedWait_);
    if (record.Result_ == 1)
        return PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::WORD_TIME_BONUS_NOT_TIME));
    if (record.Result_ != 0)
        return PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::WORD_TIME_BONUS_NOT));
    // The server has paid whether or not the chests are in sight; only their opening needs the window.
    bookPayout();
    // The booking above comes first because these calls redraw the chest, the count and the user's
    // balance.
    if (const auto lobby = inLobby()) {
        lobby->TimeBonus_Show();
        lobby->CheckTreasureChest();
        lobby->Set_TimeBonusOpenCount();
        lobby->RefreshUserInfo();
    }
}

void TimeBonusManager::bookPayout() {
    // Only element 0 is paid out; elements 1 and 2 are what the chests not picked show.
    const BONUS_DATA& paid = BonusArray_[0];
    switch (paid.RewardType_) {
        case REWARD_TYPE::CHIP:
        case REWARD_TYPE::GEM:
        case REWARD_TYPE::ZELKPOINT:
        case REWARD_TYPE::CHIP_2: UserInfoManager::Instance().SetProperty(paid.RewardType_, paid.ResultValue_); break;
        case REWARD_TYPE::COUPON_1:
            CouponManager_ETC::Instance().CouponCount(static_cast<int32_t>(paid.ResultValue_));
            break;
        // Another kind changes no balance here, yet the chest still counts towards today's total
        // below.
        default: break;
    }
    // A count at its top, from a broken record, stays there.
    if (TodayCount_ < std::numeric_limits<int32_t>::max()) ++TodayCount_;
    if (TodayCount_ >= TotalCount_) IsUse_ = 0;
}

}  // namespace zelk
