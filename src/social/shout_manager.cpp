/*
 * Takes in the server's two shout records. Receive_Shout_Info stores the settings whole, and
 * Receive_Shout_User then updates the daily count inside that same copy, so settings that arrive
 * later overwrite it. A shout record first passes the two refusals, which end in a popup; a sent
 * one becomes a ticker line, and the player's own also sets the balance and refreshes the lobby.
 */
#include "social/shout_manager.h"

#include <algorithm>
#include <cctype>

#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "social/panel_shout.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

// Letters match whatever their case, and ids of different length never match. The unsigned char
// parameters keep std::tolower within its allowed range for bytes above 127.
bool sameId(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The balance that the shout was paid from; none for a money that the player does not hold.
int64_t* paidBalance(REWARD_TYPE money) {
    // The pointer leads into UserInfoManager itself, so writing through it changes the balance
    // held there.
    UserInfoManager& user = UserInfoManager::Instance();
    switch (money) {
        case REWARD_TYPE::CHIP: return &user.Chip_;
        case REWARD_TYPE::GEM: return &user.Gem_;
        case REWARD_TYPE::ZELKPOINT: return &user.ZelkPoint_;
        case REWARD_TYPE::CHIP_2: return &user.Chip2_;
        default: return nullptr;
    }
}

void say(STRING_NUMBER text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(text));
}

}  // namespace

void Shout_Manager::Receive_Shout_Info(const SC_RST_SHOUT_INFO& record) {
    SC_RST_SHOUT_INFO_ = record;
}

void Shout_Manager::Receive_Shout_User(const SC_RST_USER_SHOUT& record) {
    if (record.Result_ == toInt(SHOUT_RESULT::NOT_ENOUGH_MONEY)) return say(STRING_NUMBER::NEED_CHIP);
    if (record.Result_ != toInt(SHOUT_RESULT::SENT)) {
        // Every refusal but lack of money counts as the day's limit reached.
        SC_RST_SHOUT_INFO_.CurDailyUseCount_ = SC_RST_SHOUT_INFO_.MaxDailyUseCount_;
        if (const auto window = ifOpen<Panel_Shout>()) window->Clear();
        return say(STRING_NUMBER::WORD_DAILY_USAGE_EXCEED_MAXIMUM);
    }
    SC_RST_SHOUT_INFO_.CurDailyUseCount_ = record.CurDailyUseCount_;
    // Names and lines of other players are shown as they were written: the ticker reads no markup.
    std::string line = ui::format("{0} : {1}", std::string(record.Nick_), std::string(record.Message_));
    UserInfoManager& user = UserInfoManager::Instance();
    if (!sameId(record.UserID_, user.UserID_)) return PopupManager::GetInst()->Show_Notice_Message(std::move(line));

    say(STRING_NUMBER::SHOUT_SUCCEED);
    // CurChip_ is the new balance in whichever money RewardType_ names, and it replaces the old
    // one instead of being subtracted. It is set before the lobby refresh, so that the refresh
    // finds it in place.
    if (int64_t* balance = paidBalance(record.RewardType_)) *balance = record.CurChip_;
    if (user.SCENE_INDEX_ == SCENE_INDEX::LOBBY) {
        if (const auto lobby = LobbyEventReceiver::GetInst()) {
            lobby->RefreshUserInfo();
            lobby->PokerGroupTable_Refresh();
        }
        if (const auto window = ifOpen<Panel_Shout>()) window->Clear();
    }
    PopupManager::GetInst()->Show_Notice_Message(std::move(line));
}

}  // namespace zelk
