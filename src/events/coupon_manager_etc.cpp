/*
 * Keeps the state of the period event: the server's last event record, the coupon count inside it
 * and the list of issued coupon numbers. Replies update that state first and then redraw the lobby
 * and the goals window, which are touched only while the lobby scene is on. The coupon count lives
 * both in the record and in the user's properties, so replies that carry a count go through
 * CouponCount() to set the two together.
 */
#include "events/coupon_manager_etc.h"

#include <algorithm>
#include <string>

#include "events/panel_user_goal.h"
#include "foundation/app_signals.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "net/command.h"

namespace zelk {
namespace {

using CouponManager = CouponManager_ETC;
using Execute_SC_RST_PERIOD_EVENT = Command<SC_RST_PERIOD_EVENT, &CouponManager::Receive_PeriodEvent>;
using Execute_SC_PERIOD_EVENT_CHANGE_TO_ISSUED =
    Command<SC_PERIOD_EVENT_CHANGE_TO_ISSUED, &CouponManager::Receive_ChangeToIssued>;
using Execute_SC_PERIOD_EVENT_ISSUED_LIST =
    Command<SC_PERIOD_EVENT_ISSUED_LIST, &CouponManager::Receive_PeriodEventIssuedList>;
using Execute_SC_GET_PERIOD_EVENT_COUPON =
    Command<SC_GET_PERIOD_EVENT_COUPON, &CouponManager::Receive_GetPeriodEventCoupon>;
using Execute_SC_RST_MY_COUPON_COUNT = Command<SC_RST_MY_COUPON_COUNT, &CouponManager::Receive_MyCouponCount>;

// Serves both as a helper for the replies below and, through the alias after it, as the complete
// handler of the record that reports no issued list.
void waitCircleOff() {
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
}
using Execute_SC_PERIOD_EVENT_ISSUED_LIST_NONE = Command<SC_PERIOD_EVENT_ISSUED_LIST_NONE, &waitCircleOff>;

constexpr int kCouponRewardScale = 2;
constexpr int kCouponRewardRise = 300;

// Empty outside the lobby scene, so one test by the caller covers both the scene and a missing
// receiver.
Ref<LobbyEventReceiver> couponLobby() {
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return {};
    return LobbyEventReceiver::GetInst();
}

// Redraws the user's balances and the table list from stored values, so counts and gems must be
// assigned before the call.
void refreshLobby() {
    if (const auto lobby = couponLobby()) {
        lobby->UserInfo_->RefreshInfo();
        lobby->PokerGroupTable_Refresh();
    }
}

// The goals window, while the lobby shows.
Ref<Panel_UserGoal> goalsWindow() {
    if (!couponLobby()) return {};
    return ifOpen<Panel_UserGoal>();
}

void couponMessage(const std::string& text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, text);
}

}  // namespace

// Six records are routed here. Five go to methods of the manager and one to the plain function
// waitCircleOff().
RouteTable periodEventRoutes() {
    return routesOf<Execute_SC_RST_PERIOD_EVENT, Execute_SC_PERIOD_EVENT_CHANGE_TO_ISSUED,
                    Execute_SC_PERIOD_EVENT_ISSUED_LIST, Execute_SC_PERIOD_EVENT_ISSUED_LIST_NONE,
                    Execute_SC_GET_PERIOD_EVENT_COUPON, Execute_SC_RST_MY_COUPON_COUNT>();
}

void SendFunctions::ETC_Send_Period_Event() {
    SendPacket(CS_REQ_PERIOD_EVENT{});
}

// Does not raise the wait circle, although the reply takes it down; a caller who wants one shows
// it.
void SendFunctions::ETC_Send_ChangeCouponToIssued(int eventSeq) {
    SendPacket(CS_REQ_CHANGE_COUPON_TO_ISSUED{.EventSeq_ = eventSeq});
}

void SendFunctions::ETC_Send_MyIssuedList() {
    SendPacket(CS_REQ_MY_ISSUED_LIST{});
}

void SendFunctions::ETC_Send_MyCouponCount() {
    SendPacket(CS_REQ_MY_COUPON_COUNT{});
}

// The record holds the number in one byte, so it has to lie within 0 to 255; 256 would be sent as
// 0.
void SendFunctions::ETC_Send_EventFrontNumberUpdate(int FrontNumber) {
    SendPacket(CS_REQ_PERIOD_EVENT_FRONT_NUMBER_UPDATE{.FrontNumber_ = static_cast<uint8_t>(FrontNumber)});
}

// Puts the language number as a folder in front of the last path part. With language 1,
// "a/b/c.png" becomes "a/b/1/c.png", and "c.png", which has no slash, becomes "1/c.png".
std::string withLanguageFolder(std::string_view url) {
    const size_t cut = url.rfind('/');
    const size_t at = cut == std::string_view::npos ? 0 : cut + 1;
    const auto language = static_cast<int>(SettingInfoManager::Instance().GetLanguage());
    return std::string(url.substr(0, at)) + std::to_string(language) + "/" + std::string(url.substr(at));
}

// Follows count changes made elsewhere. The callback writes the record's copy only and does not
// use CouponCount(), which would set the user's property again.
CouponManager_ETC::CouponManager_ETC() {
    // Quest, mail, slot and box rewards set the count through the user's properties.
    appSignals().couponCountChanged.connect(*this,
                                            [this](int32_t count) { SC_RST_PERIOD_EVENT_.CouponCount_ = count; });
}

// The one place that writes both copies of the count; setting just one would let the event views
// and the user's properties disagree.
void CouponManager_ETC::CouponCount(int32_t count) {
    SC_RST_PERIOD_EVENT_.CouponCount_ = count;
    UserInfoManager::Instance().SetProperty(REWARD_TYPE::COUPON_1, count);
}

// Adds at the front, so the latest number comes first. Duplicates are not looked for, and the
// result is true in each case.
bool CouponManager_ETC::AddIssuedNumber(int32_t number) {
    IssuedNumber_List_.push_front(number);
    return true;
}

// Empties the numbers, the event state and the URLs. The coupon count and the record's other
// fields keep their values.
void CouponManager_ETC::Clear() {
    IssuedNumber_List_.clear();
    SC_RST_PERIOD_EVENT_.Result_ = PERIOD_EVENT_STATE::NONE;
    SC_RST_PERIOD_EVENT_.URL_Button_.clear();
    SC_RST_PERIOD_EVENT_.URL_Main_.clear();
    SC_RST_PERIOD_EVENT_.URL_Detail_.clear();
}

// Replaces the entire record, coupon count included, before the lobby redraws its event button
// from the new URLs.
void CouponManager_ETC::Receive_PeriodEvent(const SC_RST_PERIOD_EVENT& record) {
    SC_RST_PERIOD_EVENT_ = record;
    if (const auto lobby = couponLobby()) lobby->Refresh_EventButton_URL();
}

// Handles the exchange of coupons for an issued number. The circle goes first, so that refusals,
// which return early, release the screen too.
void CouponManager_ETC::Receive_ChangeToIssued(const SC_PERIOD_EVENT_CHANGE_TO_ISSUED& record) {
    waitCircleOff();
    using enum PERIOD_EVENT_CHANGE_RESULT;
    switch (record.Result_) {
        case SUCCEED:
            // Count, number and gems are all stored before the first redraw; the goals window then
            // adds a single item instead of rebuilding its list.
            CouponCount(record.CurCouponCount_);
            AddIssuedNumber(record.IssuedNumber_);
            UserInfoManager::Instance().Gem_ = record.CurGemCount_;
            refreshLobby();
            if (const auto goals = goalsWindow()) goals->Add_CouponNumberListItem();
            return;
        case FAILED_COUPON_COUNT: return couponMessage(tr(STRING_NUMBER::PERIOD_EVENT_NO_COUPON));
        case FAILED_MAX: return couponMessage(tr(STRING_NUMBER::PERIOD_EVENT_OVER_LIMIT_ISSUED));
        case FAILED_MAX_PER_ONE: return couponMessage(tr(STRING_NUMBER::PERIOD_EVENT_OVER_LIMIT_ISSUED_ONE));
        case FAILED_PERIOD:
            // This refusal also tells that issuing has ended, so the kept state is moved on and
            // the window's text redrawn before the message appears.
            SC_RST_PERIOD_EVENT_.Result_ = PERIOD_EVENT_STATE::FINISH_ISSUED;
            if (const auto goals = goalsWindow()) goals->Refresh_CouponText();
            return couponMessage(tr(STRING_NUMBER::PERIOD_EVENT_STATE_FINISH_ISSUED));
        case FAILED_GEM_COUNT: return couponMessage(tr(STRING_NUMBER::PERIOD_EVENT_NO_GEM, NeedGemCount()));
    }
    couponMessage({});
}

void CouponManager_ETC::Receive_PeriodEventIssuedList(const SC_PERIOD_EVENT_ISSUED_LIST& record) {
    // The record is a full list, so the old numbers go first; otherwise they would stay behind the
    // new ones.
    IssuedNumber_List_.clear();
    // The record has room for so many numbers; a larger count says no more than that.
    const int count = std::clamp(record.IssuedCount_, 0, DEFINE_VAL::PERIOD_EVENT_ISSUED_COUNT);
    // Walks backwards because AddIssuedNumber() puts each number at the front. For 7, 8, 9 it adds
    // 9, then 8, then 7, and the list reads 7, 8, 9 as in the record. A count of 0 adds nothing.
    for (int i = 0; i < count; ++i) AddIssuedNumber(record.IssuedList_[count - 1 - i]);
    if (const auto goals = goalsWindow()) goals->Rebuild_CouponNumberListItem();
    waitCircleOff();
}

// The count is taken over even when nothing was gained; the reward popup needs a gain of at least
// 1.
void CouponManager_ETC::Receive_GetPeriodEventCoupon(const SC_GET_PERIOD_EVENT_COUPON& record) {
    CouponCount(record.CurCount_);
    if (record.GetCount_ < 1) return;
    PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::RECVED_PRESENT), REWARD_TYPE::COUPON_1, record.GetCount_,
                                        {0, 0, 0}, kCouponRewardScale, kCouponRewardRise);
}

// Stores the count before the redraw, and shows no popup.
void CouponManager_ETC::Receive_MyCouponCount(const SC_RST_MY_COUPON_COUNT& record) {
    CouponCount(record.CurCount_);
    refreshLobby();
}

}  // namespace zelk
