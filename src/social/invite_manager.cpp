/*
 * Decides when to ask the player for a recruiter's code, sends that code once, and shares the
 * player's own. The answers live in the preferences; isCode and isMyCode copy them into the
 * members while they check, so a caller runs the check before it reads the member. The server's
 * settings enter through Receive_InviteUrl_NEW, which sends a code that was waiting and fetches
 * the own code if the device has none.
 */
#include "social/invite_manager.h"

#include <boost/describe/enum_to_string.hpp>
#include <charconv>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/runtime_platform.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/command.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/question_dialog.h"
#include "social/social_routes.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

constexpr std::string_view kCodeKey = "InviteCode";
// Read as a flag: whatever text is stored here, sendOnce stays quiet once it is not empty.
constexpr std::string_view kWrittenKey = "InviteCode_Write";
constexpr std::string_view kMyCodeKey = "MyInviteCode";
constexpr std::string_view kCountKey = "GamePlayCount";
constexpr std::string_view kWritten = "OK";

platform::Preferences& store() {
    return platform::preferences();
}

uint8_t osType() {
    switch (ConstValues::Platform_) {
        case RuntimePlatform::Android: return 1;
        case RuntimePlatform::IPhone: return 2;
        default: return 0;
    }
}

using Execute_SC_RST_INVITE_URL_NEW = Command<SC_RST_INVITE_URL_NEW, &InviteManager::Receive_InviteUrl_NEW>;
using Execute_SC_RST_INVITE_CODE = Command<SC_RST_INVITE_CODE, &InviteManager::Receive_InviteCode>;
using Execute_SC_RST_INVITE_CODE_INPUT = Command<SC_RST_INVITE_CODE_INPUT, &InviteManager::Receive_InviteCodeInput>;

}  // namespace

RouteTable inviteRoutes() {
    return routesOf<Execute_SC_RST_INVITE_URL_NEW, Execute_SC_RST_INVITE_CODE, Execute_SC_RST_INVITE_CODE_INPUT>();
}

// std::from_chars takes no leading plus, so one is dropped first. The whole text must be used up:
// +123 passes, 12a stops at the a and fails, 3000000000 is out of range for int32_t, and a lone +
// leaves nothing and fails.
bool InviteManager::isNumericCode(std::string_view code) {
    if (!code.empty() && code.front() == '+') code.remove_prefix(1);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    return !code.empty() && error == std::errc() && end == code.data() + code.size();
}

std::string InviteManager::shareText(std::string_view link, std::string_view code) {
    const bool dezedi =
        ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::DEZEDI || ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::Quindle;
    return tr(dezedi ? STRING_NUMBER::INVITE_STRING_DEZEDI : STRING_NUMBER::INVITE_STRING, link, code);
}

// Besides testing, it loads the stored code into InviteCode_. The marker of an empty entry counts
// as a code too, so a player who confirmed one is not prompted again.
bool InviteManager::isCode() {
    const std::string stored = store().getString(kCodeKey);
    if (stored.empty()) return false;
    InviteCode_ = stored;
    return true;
}

bool InviteManager::isMyCode() const {
    const std::string stored = store().getString(kMyCodeKey);
    if (stored.empty()) return false;
    MyInviteCode_ = stored;
    return true;
}

void InviteManager::sendOnce(std::string_view code) {
    // A text that is no number returns before the mark is set.
    if (!store().getString(kWrittenKey).empty() || !isNumericCode(code)) return;
    // Marked before the packet leaves, so that a later call, such as the one on the next settings
    // reply, finds the mark and sends nothing.
    store().setString(kWrittenKey, kWritten);
    SendFunctions::ETC_Send_Invite_CODE_INPUT(code);
}

void InviteManager::SetCode(std::string_view str_code) {
    if (str_code.empty()) {
        InviteCode_ = kEmptyCode;
        store().setString(kCodeKey, kEmptyCode);
        // The marker is never sent. Setting the mark as well closes the matter for sendOnce.
        store().setString(kWrittenKey, kWritten);
        return;
    }
    InviteCode_ = str_code;
    store().setString(kCodeKey, str_code);
    sendOnce(str_code);
}

bool InviteManager::isShow_Invite() {
    if (!IsUse() || isCode()) return false;
    switch (ConditionType()) {
        case 0: return true;
        // With a value of 5, a count of 4 gives false and 5 gives true.
        case 1: GamePlayCount_ = store().getInt(kCountKey, 0); return GamePlayCount_ >= ConditionValue();
        case 2: return UserInfoManager::Instance().Level_ >= ConditionValue();
        default: return false;
    }
}

// The count is read from the device each time, so that it is this device's and never one held from another account.
void InviteManager::Add_GamePlayCount() {
    if (isCode()) return;
    GamePlayCount_ = store().getInt(kCountKey, 0) + 1;
    store().setInt(kCountKey, GamePlayCount_);
}

// The amount of the first chip reward in the recommender's list. It is 0 when invitations are off
// or the list holds no chips; rewards of other types are passed over.
int64_t InviteManager::RewardValue() const {
    if (!IsUse()) return 0;
    for (const REWARD_INFO& reward : SC_RST_INVITE_URL_NEW_.Reward_List_Recommend_) {
        if (reward.RewardType_ == REWARD_TYPE::CHIP) return reward.RewardValue_;
    }
    return 0;
}

// With the keys gone isMyCode is false, so the next share fetches the own code again.
void InviteManager::Clear() {
    InviteCode_.clear();
    for (const std::string_view key : {kCodeKey, kWrittenKey, kMyCodeKey, kCountKey}) store().remove(key);
}

void InviteManager::BTN_Share() {
    playSound(SOUND_NUMBER::CLICK);
    if (!IsUse()) return;
    if (!isMyCode()) {
        PopupManager::GetInst()->OnOffWaitCircle(true, 60);
        // Tells Receive_InviteCode to go on with the share once the code is stored.
        BTN_Share_OK_ = true;
        SendFunctions::ETC_Send_Invite_CODE();
        return;
    }
    // isMyCode has just filled MyInviteCode_, which the share text needs.
    const std::string link = ui::format("{0}{1}&clienttype={2}", Url(), "buddy",
                                        boost::describe::enum_to_string(ConstValues::CLIENT_TYPE_, ""));
    platform::shareText(shareText(link, MyInviteCode_));
}

void InviteManager::Receive_InviteUrl_NEW(const SC_RST_INVITE_URL_NEW& record) {
    SC_RST_INVITE_URL_NEW_ = record;
    // A numeric code stored before the settings came goes out now.
    if (IsUse() && isCode()) sendOnce(InviteCode_);
    if (!isMyCode()) {
        // This fetch runs in the background: with the flag down, the reply stores the code and
        // opens no share dialog.
        BTN_Share_OK_ = false;
        SendFunctions::ETC_Send_Invite_CODE();
    }
}

void InviteManager::Receive_InviteCode(const SC_RST_INVITE_CODE& record) {
    // Lifted before the result is looked at, or a refused request would leave the player behind
    // the wait circle.
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (record.Result_ != 0) return;
    MyInviteCode_ = record.InviteCode_;
    store().setString(kMyCodeKey, MyInviteCode_);
    if (BTN_Share_OK_) platform::shareText(shareText(ui::format("{0}{1}", Url(), MyInviteCode_), MyInviteCode_));
}

void InviteManager::Receive_InviteCodeInput(const SC_RST_INVITE_CODE_INPUT& record) {
    if (record.Result_ == 0)
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::INVITE_SUCCEED));
}

void SendFunctions::ETC_Send_Invite_URL() {
    SendPacket(CS_REQ_INVITE_URL{.OSType_ = osType()});
}

void SendFunctions::ETC_Send_Invite_CODE() {
    SendPacket(CS_REQ_INVITE_CODE{.UDID_ = platform::device().uniqueId(), .OSType_ = osType()});
}

void SendFunctions::ETC_Send_Invite_CODE_INPUT(std::string_view str_code) {
    SendPacket(CS_REQ_INVITE_CODE_INPUT{.InviteCode_ = std::string(str_code), .UDID_ = platform::device().uniqueId()});
}

}  // namespace zelk
