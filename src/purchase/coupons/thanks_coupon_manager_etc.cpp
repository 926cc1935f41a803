/*
 * Stands between the server, the stored coupon book and the windows. Requests carry one coupon
 * number each, and the answers come back through the Receive methods, which change the book, save
 * it and then refresh the window if it is open in the lobby. The count of uses left is kept here
 * in the last info record and is overwritten by later messages, while the coupons themselves live
 * in ThanksCouponDataList. The order of change, save and refresh matters, since the window reads
 * both the book and the count afresh.
 */
#include "purchase/coupons/thanks_coupon_manager_etc.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "purchase/coupons/panel_thanks_coupon_book.h"
#include "purchase/coupons/thanks_coupon_data_list.h"

namespace zelk {
namespace {

ThanksCouponDataList& book() {
    return ThanksCouponDataList::Instance();
}

bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// Does nothing outside the lobby or while the book is closed, so the receivers can call it after
// any change.
void refreshBookWindow() {
    if (!inLobby()) return;
    if (const auto window = ifOpen<Panel_ThanksCouponBook>()) window->Refresh();
}

std::string upperCasedCode(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The number that the server refused, above the reason.
void tellRefused(const std::string& number, uint8_t status) {
    // Any status but NO_COUPON reads as already used, so call it only for those two refusals.
    const auto reason = status == toInt(THANKS_COUPON_USE_RESULT::NO_COUPON) ? STRING_NUMBER::THANKS_COUPON_NO_NUMBER
                                                                             : STRING_NUMBER::THANKS_COUPON_ALREADY_USE;
    tell(ui::format("{0}\n{1}", number, tr(reason)));
}

// The title of the effect of a used coupon's reward; none for a reward that has no effect.
std::optional<std::string> rewardTitle(const REWARD_INFO& reward) {
    switch (reward.RewardType_) {
        case REWARD_TYPE::CHIP: return tr(STRING_NUMBER::WORD_CHIP_2);
        case REWARD_TYPE::GEM: return tr(STRING_NUMBER::WORD_GEM);
        case REWARD_TYPE::CARD:
            // The names of cards 0 to 9 must follow one another from WORD_ITEM_CD_1, since the
            // number is added to it: 3 gives the fourth. From 10 on, all share WORD_ITEM_CD_11.
            if (reward.SubInfo_ >= 10) return tr(STRING_NUMBER::WORD_ITEM_CD_11);
            return tr(static_cast<STRING_NUMBER>(toInt(STRING_NUMBER::WORD_ITEM_CD_1) + reward.SubInfo_));
        case REWARD_TYPE::VAULT_PERIOD: return tr(STRING_NUMBER::WORD_BANK);
        case REWARD_TYPE::ZELKPOINT: return tr(STRING_NUMBER::WORD_ZELKPOINT);
        case REWARD_TYPE::CHIP_2: return tr(STRING_NUMBER::WORD_TOKEN);
        case REWARD_TYPE::CHANGE_GOOD: return tr(STRING_NUMBER::CHANGE_GOOD);
        case REWARD_TYPE::LADDER_COUNT: return tr(STRING_NUMBER::WORD_LADDER);
        case REWARD_TYPE::THANKS_COUPON_USE_COUNT: return tr(STRING_NUMBER::WORD_THANKS_COUPON_USE_COUNT);
        default: return std::nullopt;
    }
}

// Shows the reward's effect only; it changes no balance. A kind without a title is passed over
// silently.
void showReward(const REWARD_INFO& reward) {
    const auto title = rewardTitle(reward);
    if (!title) return;
    constexpr int kScale = 2;
    constexpr int kMovement = 300;
    const auto popups = PopupManager::GetInst();
    // A card also needs its SubInfo_ to tell which card it is, so it takes the form of the call
    // that carries it.
    if (reward.RewardType_ == REWARD_TYPE::CARD) {
        popups->ShowReward_Mail(*title, reward.RewardType_, reward.SubInfo_, reward.RewardValue_, {}, kScale,
                                kMovement);
    } else {
        popups->ShowReward_Mail(*title, reward.RewardType_, reward.RewardValue_, {}, kScale, kMovement);
    }
}

}  // namespace

int32_t Thanks_CouponManager_ETC::ListCount() const {
    return book().Count();
}

// Returns a copy, which stays good when the book changes later. An index outside the book gives
// none.
std::optional<THANKS_COUPON_DATA> Thanks_CouponManager_ETC::GetData(int index) const {
    const auto* entry = book().GetData(index);
    if (!entry) return std::nullopt;
    return THANKS_COUPON_DATA{.RewardType_ = static_cast<REWARD_TYPE>(entry->RewardType_),
                              .SubInfo_ = entry->SubInfo_,
                              .SubRewardType_ = entry->SubRewardType_,
                              .RewardValue_ = entry->RewardValue_,
                              .CouponNumber_ = entry->CouponNumber_};
}

bool Thanks_CouponManager_ETC::isSearch(std::string_view number) const {
    return book().isSearch(number);
}

void Thanks_CouponManager_ETC::Sort() {
    // Unforced, so calling it at every redraw costs little: adding and deleting have already
    // sorted the book.
    book().Sort(false);
}

void Thanks_CouponManager_ETC::Delete_All() {
    book().Delete();
    // Must come before the refresh, which then counts no coupons, shows the empty state and
    // disables the delete button.
    book().DataList_.clear();
    refreshBookWindow();
}

void Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Info(const SC_RST_THANKS_COUPON_INFO& record) {
    SC_RST_THANKS_COUPON_INFO_ = record;
}

void Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Add(const SC_RST_THANKS_COUPON_ADD& record) {
    // Only the first entry of the record is read, and a reward type of NONE means that it holds no
    // coupon.
    THANKS_COUPON_DATA coupon = record.CouponList_[0];
    if (coupon.RewardType_ != REWARD_TYPE::NONE) {
        // Here the number is put in upper case before it is stored, unlike one added after a
        // check. Searches work for both, as they ignore case.
        coupon.CouponNumber_ = upperCasedCode(coupon.CouponNumber_);
        book().Add_ThanksCoupon(coupon);
    }
    book().Save();
}

// Answers one number sent from the add window. Only a success puts the coupon in the book; the
// refusals just tell the player why.
void Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Check(const SC_RST_THANKS_COUPON_CHECK& record) {
    log::info("Thanks coupon checked: status {}", record.CouponStatus_);
    // Comes before the status is looked at, so that the wait circle ends on each outcome, an
    // unknown status included.
    PopupManager::GetInst()->OnOffWaitCircle(false);
    const THANKS_COUPON_DATA& coupon = record.CouponList_[0];
    switch (static_cast<THANKS_COUPON_USE_RESULT>(record.CouponStatus_)) {
        case THANKS_COUPON_USE_RESULT::SUCCEED:
            // The number keeps the letter case that it came with.
            if (coupon.RewardType_ != REWARD_TYPE::NONE) book().Add_ThanksCoupon(coupon);
            book().Save();
            refreshBookWindow();
            return;
        case THANKS_COUPON_USE_RESULT::NO_COUPON:
        case THANKS_COUPON_USE_RESULT::ALREADY_USE: return tellRefused(coupon.CouponNumber_, record.CouponStatus_);
        case THANKS_COUPON_USE_RESULT::NOT_ALLOW: return tell(STRING_NUMBER::THANKS_COUPON_NOT_ALLOW);
        default: return;
    }
}

// Ends a use begun from a row of the book. The coupon is removed on success and also when the
// server finds it missing or already used; when the use is not allowed, it stays for another try.
void Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Use_Result(const SC_RST_THANKS_COUPON_USE_RESULT& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    switch (static_cast<THANKS_COUPON_USE_RESULT>(record.Result_)) {
        case THANKS_COUPON_USE_RESULT::SUCCEED:
            book().Delete_ThanksCoupon(record.CouponNumber_);
            book().Save();
            // The server's count replaces the old one instead of being lowered by one here. It
            // must be set before the window is refreshed below, which shows it.
            SC_RST_THANKS_COUPON_INFO_.Usable_Count_ = record.Usable_Coupon_Count_;
            showReward(record.Reward_);
            // The money itself comes with the server's own balance messages.
            if (inLobby()) {
                if (const auto lobby = LobbyEventReceiver::GetInst()) {
                    // The lobby can be there without its user info, so that is tested separately.
                    if (lobby->UserInfo_) lobby->UserInfo_->RefreshInfo();
                    lobby->PokerGroupTable_Refresh();
                }
            }
            refreshBookWindow();
            return;
        case THANKS_COUPON_USE_RESULT::NO_COUPON:
        case THANKS_COUPON_USE_RESULT::ALREADY_USE:
            tellRefused(record.CouponNumber_, record.Result_);
            // The server will not take this number, so keeping the coupon would only offer a use
            // that fails again.
            book().Delete_ThanksCoupon(record.CouponNumber_);
            book().Save();
            refreshBookWindow();
            return;
        case THANKS_COUPON_USE_RESULT::NOT_ALLOW: return tell(STRING_NUMBER::THANKS_COUPON_NOT_ALLOW);
        default: return;
    }
}

void Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Use_Count_Change(
    const SC_RST_THANKS_COUPON_USE_COUNT_CHANGE& record) {
    // Usable_Count_ is the new total and Add_Count_ only the number for the message: with 3 uses
    // and 2 more, the record brings 5 and 2, and nothing is added up here.
    SC_RST_THANKS_COUPON_INFO_.Usable_Count_ = record.Usable_Count_;
    // A use given for a purchase comes while its answers are being read.
    // It is no money, so the coupon book stands where a reward's picture would.
    PopupManager::GetInst()->ShowReward_AfterPopups(tr(STRING_NUMBER::WORD_USABLE_COUNT_ADD, record.Add_Count_),
                                                    REWARD_TYPE::NONE, 0, "rewards/Icon_Coupon_Book");
    if (!inLobby()) return;
    // Only the count has changed, so the rows are not built again and the list is left as it is.
    if (const auto window = ifOpen<Panel_ThanksCouponBook>()) window->Refresh_Usable_Count();
}

namespace {

// Shared by both requests, which differ only in their type; each call works on its own copy of the
// request.
bool sendCouponNumber(const std::string& number, auto request) {
    request.Coupon_.CouponNumber_ = number;
    // Asked after the number is assigned, because the field itself tells whether it fits. If not,
    // nothing is sent and the caller gets false.
    if (!request.Coupon_.CouponNumber_.fits()) return false;
    SendFunctions::SendPacket(request);
    return true;
}

}  // namespace

// True means only that the request was handed over for sending. Whether the coupon is good is told
// later, in Receive_Thanks_Coupon_Check.
bool SendFunctions::ETC_Send_Thanks_Coupon_Check(const std::string& number) {
    return sendCouponNumber(number, CS_REQ_THANKS_COUPON_CHECK{});
}

// The result comes in Receive_Thanks_Coupon_Use_Result, and until then the coupon remains in the
// book.
bool SendFunctions::ETC_Send_Thanks_Coupon_Use(const std::string& number) {
    return sendCouponNumber(number, CS_REQ_THANKS_COUPON_USE{});
}

}  // namespace zelk
