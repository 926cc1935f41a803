/*
 * Keeps the player's buddy list in step with the service and passes changes on to badges and
 * windows. Receive_ methods take the service's records, change the list through merge() or
 * Remove_BuddyInfoData(), then refresh what is open and emit changed. The first records form a
 * chain: Receive_BuddyUse asks for the list, Receive_BuddyList fetches it batch by batch, and the
 * full list sets off the chat log's load and the request for waiting lines. Buddies are filed
 * under the lowered user id, while records name them by an index in which 0 stands for nobody.
 */
#include "social/buddy_manager.h"

#include <algorithm>

#include "family/panel_family_new.h"
#include "foundation/const_functions.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/top_bar/user_info.h"
#include "platform/preferences.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/profile_requests.h"
#include "social/panel_buddy.h"

namespace zelk {
namespace {

bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// The buddy window, while it is open in the lobby: it hears of each change.
Ref<Panel_Buddy> buddyWindow() {
    return inLobby() ? ifOpen<Panel_Buddy>() : nullptr;
}

void popup(STRING_NUMBER text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(text));
}

// What the money check of a buddy's table needs of its game.
struct JoinRule {
    int64_t minimum;
    int64_t balance;
    // Picks just the unit word in the popup; it changes nothing in the comparison.
    bool tokens;
    int seats;
};

}  // namespace

// Ids that differ only in case name the same buddy: Lucky7 and LUCKY7 both become lucky7. Every
// lookup by id and every insert has to go through here, or an entry would be missed.
std::string BuddyManager::lowered(std::string_view UserID) {
    std::string key(UserID);
    // The letter is taken as unsigned char because std::tolower is undefined for most negative
    // values, which a plain char above 0x7F can be.
    std::ranges::transform(key, key.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return key;
}

bool BuddyManager::atCardTable() {
    switch (UserInfoManager::Instance().SCENE_INDEX_) {
        case SCENE_INDEX::INGAME_BACCARAT:
        case SCENE_INDEX::INGAME_BLACKJACK:
        case SCENE_INDEX::INGAME_BLACKJACK_SOLO:
        case SCENE_INDEX::INGAME_POKER:
        case SCENE_INDEX::INGAME_BADUGI:
        case SCENE_INDEX::INGAME_HOLDEM:
        case SCENE_INDEX::INGAME_GOSTOP: return true;
        default: return false;
    }
}

bool BuddyManager::isBuddy(std::string_view UserID) const {
    return BuddyInfoList_.contains(lowered(UserID));
}

const BuddyInfo* BuddyManager::Get_BuddyInfoData(std::string_view UserID) const {
    const auto found = BuddyInfoList_.find(lowered(UserID));
    return found == BuddyInfoList_.end() ? nullptr : &found->second;
}

// Walks the list, since it is filed by id and not by index. The pointer leads into the list, so it
// must not be kept past a change that erases the entry.
const BuddyInfo* BuddyManager::Get_BuddyInfoData(uint8_t BuddyIndex) const {
    for (const auto& [id, info] : BuddyInfoList_) {
        if (info.BuddyData_.BuddyIndex_ == BuddyIndex) return &info;
    }
    return nullptr;
}

uint8_t BuddyManager::Get_BuddyIndex(std::string_view UserID) const {
    const BuddyInfo* info = Get_BuddyInfoData(UserID);
    return info ? info->BuddyData_.BuddyIndex_ : 0;
}

bool BuddyManager::isBuddyWaitAllowMe() const {
    return Get_WaitAllowMe() != nullptr;
}

const BuddyInfo* BuddyManager::Get_WaitAllowMe() const {
    for (const auto& [id, info] : BuddyInfoList_) {
        if (info.BuddyData_.Status_ == BUDDY_STATUS::WAIT_ALLOW_ME) return &info;
    }
    return nullptr;
}

// Any status but NONE adds or replaces the entry, and NONE removes it. An entry of NONE whose id
// is not held changes nothing.
void BuddyManager::merge(const BUDDY_DATA& entry) {
    const std::string key = lowered(entry.UserID_);
    if (entry.Status_ != BUDDY_STATUS::NONE) {
        // Replaces the whole entry, so BuddyDetailData_ falls back to its default until the next
        // detail list.
        BuddyInfoList_[key] = BuddyInfo{.BuddyData_ = entry};
        return;
    }
    const auto held = BuddyInfoList_.find(key);
    if (held == BuddyInfoList_.end()) return;
    // The conversation goes first: Remove_BuddyChat finds its key through the list entry that is
    // erased next.
    Remove_BuddyChat(held->second.BuddyData_.BuddyIndex_);
    BuddyInfoList_.erase(key);
}

void BuddyManager::Set_BuddyList(int count, const std::array<BUDDY_DATA, DEFINE_VAL::BUDDY_LIST_SEND_COUNT>& list) {
    // Keeps the index inside the array; a count of 0 or one above its size drops the whole batch.
    if (count < 1 || count > std::ssize(list)) return;
    for (int i = 0; i < count; ++i) merge(list[i]);
}

void BuddyManager::Set_BuddyDetailList(const std::array<BUDDY_DETAIL_DATA, DEFINE_VAL::BUDDY_MAX>& list) {
    for (const BUDDY_DETAIL_DATA& presence : list) {
        if (presence.BuddyIndex_ == 0) continue;
        for (auto& [id, info] : BuddyInfoList_) {
            if (info.BuddyData_.BuddyIndex_ == presence.BuddyIndex_) {
                info.BuddyDetailData_ = presence;
                break;
            }
        }
    }
}

void BuddyManager::Remove_BuddyInfoData(uint8_t BuddyIndex) {
    for (auto entry = BuddyInfoList_.begin(); entry != BuddyInfoList_.end(); ++entry) {
        if (entry->second.BuddyData_.BuddyIndex_ != BuddyIndex) continue;
        Remove_BuddyChat(BuddyIndex);
        BuddyInfoList_.erase(entry);
        // Return at once: the erase has made the iterator invalid, and stepping it on would be
        // undefined.
        return;
    }
}

void BuddyManager::Clear() {
    // 8 lies above the limit of 3 in GoTo_GameRoom, so no jump is pending.
    Goto_GameType_ = 8;
    Goto_TableIndex_ = 0;
    BuddyListClear();
    BuddyChatListClear();
    // Comes after BuddyChatListClear, which writes an empty log under this key when the log was
    // loaded; the other way round that empty log would stay stored.
    platform::preferences().remove(kChatListKey);
    // So that the next login of the run loads the log again and fetches the lines that waited for it.
    IsBuddyChat_ = 0;
    bLoaded_ = false;
    SC_RST_BUDDY_DATA_DETAIL_.reset();
    changed.emit();
}

// The family window's badge counts both requests and unread lines, while a card table gets the
// requests alone. In other scenes the method returns before it reaches the profile.
void BuddyManager::BuddyCount_Button_Refesh() {
    const bool waiting = isBuddyWaitAllowMe();
    if (inLobby()) {
        // The family window, while it is open, carries the badge on its buddy tab; the dock's button, behind it.
        if (const auto family = ifOpen<Panel_Family_NEW>()) {
            family->BuddyCountOnOff(waiting || isBuddyChat());
        } else if (const auto lobby = LobbyEventReceiver::GetInst()) {
            lobby->FamilyCount_OnOff();
        }
    } else if (atCardTable()) {
        if (const auto table = openTable<CardTable>()) table->BuddyCountOnOff(waiting);
    } else {
        return;
    }
    if (const auto profile = ifOpen<Panel_UserInfoManager>()) profile->SetBuddyAddButton();
}

// The badges, the buddy window's row of the entry, and the profile's add or delete button follow the relation.
void BuddyManager::refreshAfterChange(const BUDDY_DATA* entry) {
    BuddyCount_Button_Refesh();
    if (const auto window = entry ? buddyWindow() : nullptr) window->Refesh_BuddyInfo(*entry);
    // Asked here as well because BuddyCount_Button_Refesh returns early outside the lobby and the
    // card tables, and would leave an open profile unchanged.
    if (const auto profile = ifOpen<Panel_UserInfoManager>()) profile->SetBuddyAddButton();
    changed.emit();
}

void BuddyManager::ErrorMessage(BUDDY_REQ_RESULT result) {
    using enum BUDDY_REQ_RESULT;
    switch (result) {
        case FAILED_MAX_BUDDY_ME: return popup(STRING_NUMBER::BUDDY_ADD_FAILED_MAX_ME);
        case FAILED_MAX_BUDDY: return popup(STRING_NUMBER::BUDDY_ADD_FAILED_MAX);
        case FAILED_ALREAY: return popup(STRING_NUMBER::BUDDY_ADD_FAILED_ALREADY);
        case FAILED_NO_ID: return popup(STRING_NUMBER::BUDDY_ADD_FAILED_NO_ID);
        case FAILED_UNKNOWN: return;
        case FAILED_NO_BUDDY: return popup(STRING_NUMBER::BUDDY_BONUS_FAILED_NO_BUDDY);
        case FAILED_ALREADY_GIVE: return popup(STRING_NUMBER::BUDDY_BONUS_ALREADY);
        default: PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, {});
    }
}

void BuddyManager::Receive_BuddyUse(const SC_RST_BUDDY_USE& record) {
    IsUse_ = record.IsUse_;
    TodayBuddyHelp_ = record.TodayBuddyHelp_;
    BonusPerOne_ = record.BonusPerOne_;
    if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && LobbyEventReceiver::IsLoaded())
        lobby->Refresh_FamilyButton();
    // Any other value ends the chain here: no list is asked for, and so neither the log's load nor
    // the waiting lines follow.
    if (IsUse_ != 1) return;
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::ETC_Send_BuddyList(0);
}

void BuddyManager::Receive_BuddyList(const SC_RST_BUDDY_LIST& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (record.Count_ != 0) {
        // Passes the full array size because record.Count_ is the total over all batches. Slots of
        // status NONE have no effect in merge() unless their id is held.
        Set_BuddyList(DEFINE_VAL::BUDDY_LIST_SEND_COUNT, record.BuddyList_);
        // With Count_ 25 and 10 buddies held after this batch, the next request carries 11, and
        // the wait circle switched off above comes back on.
        if (BuddyInfoListCount() < record.Count_ && record.IsFinish_ == 0) {
            SendFunctions::ETC_Send_BuddyList(static_cast<uint8_t>(BuddyInfoListCount() + 1));
            PopupManager::GetInst()->OnOffWaitCircle(true);
        }
    }
    // Load_BuddyChatList drops conversations of people not in the list, so it waits for the last
    // batch. IsBuddyChat_ lets this run once until Clear() sets it back to 0.
    if ((BuddyInfoListCount() == record.Count_ || record.IsFinish_ == 1) && IsBuddyChat_ == 0) {
        IsBuddyChat_ = 1;
        Load_BuddyChatList();
        SendFunctions::ETC_Send_BuddyChatList();
        PopupManager::GetInst()->OnOffWaitCircle(true);
    }
    refreshAfterChange();
    if (const auto window = buddyWindow()) window->Rebuild_BuddyInfo();
}

void BuddyManager::Receive_BuddyAdd(const SC_RST_BUDDY_ADD& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    // Handled before ErrorMessage, which has no case for this result.
    if (record.Result_ == BUDDY_REQ_RESULT::FAILED_BUDDY_DONTWANT)
        return popup(STRING_NUMBER::BUDDY_INVITE_FAIL_DONT_WANT);
    if (record.Result_ != BUDDY_REQ_RESULT::SUCCEED) return ErrorMessage(record.Result_);
    merge(record.BuddyData_);
    refreshAfterChange(&record.BuddyData_);
}

void BuddyManager::Receive_BuddyAddFrom(const SC_RST_BUDDY_ADD_FROM& record) {
    merge(record.BuddyData_);
    BuddyCount_Button_Refesh();
    // Asked after the merge, and of the whole list: the sound also plays when an earlier request
    // is still waiting.
    if (isBuddyWaitAllowMe()) playSound(SOUND_NUMBER::BUDDY_NOTIFY);
    if (const auto window = buddyWindow()) window->Refesh_BuddyInfo(record.BuddyData_);
    if (const auto profile = ifOpen<Panel_UserInfoManager>()) profile->SetBuddyAddButton();
    changed.emit();
}

void BuddyManager::Receive_BuddyAllowDeny(const SC_RST_BUDDY_ALLOW_DENY& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (record.Result_ == BUDDY_ALLOW_RESULT::FAILED) return;
    merge(record.BuddyData_);
    refreshAfterChange(&record.BuddyData_);
}

void BuddyManager::Receive_BuddyAllowDenyFrom(const SC_RST_BUDDY_ALLOW_DENY_FROM& record) {
    if (record.Result_ == BUDDY_ALLOW_RESULT::FAILED) return;
    merge(record.BuddyData_);
    refreshAfterChange(&record.BuddyData_);
}

void BuddyManager::Receive_BuddyCancel(const SC_RST_BUDDY_CANCEL& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (record.Result_ != BUDDY_REQ_RESULT::SUCCEED) return ErrorMessage(record.Result_);
    Remove_BuddyInfoData(record.BuddyIndex_);
    BuddyCount_Button_Refesh();
    if (const auto window = buddyWindow()) window->Remove_BuddyInfo(record.BuddyIndex_);
    if (const auto profile = ifOpen<Panel_UserInfoManager>()) profile->SetBuddyAddButton();
    changed.emit();
}

// The badges wait for their next refresh.
void BuddyManager::Receive_BuddyCancelFrom(const SC_RST_BUDDY_CANCEL_FROM& record) {
    Remove_BuddyInfoData(record.BuddyIndex_);
    if (const auto window = buddyWindow()) window->Remove_BuddyInfo(record.BuddyIndex_);
    if (const auto profile = ifOpen<Panel_UserInfoManager>()) profile->SetBuddyAddButton();
    changed.emit();
}

void BuddyManager::Receive_BuddyHelp(const SC_RST_BUDDY_HELP& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (record.Result_ != BUDDY_REQ_RESULT::SUCCEED) return ErrorMessage(record.Result_);
    // Takes the new balance from the record rather than adding HelpChip_, which serves for the
    // popup alone, so a repeated record cannot add the bonus twice.
    UserInfoManager::Instance().Chip_ = record.CurChip_;
    TodayBuddyHelp_ = 1;
    PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::BONUS_GET_BUDDY), REWARD_TYPE::CHIP, record.HelpChip_, {}, 2,
                                        400);
    if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && inLobby()) {
        lobby->UserInfo_->RefreshInfo();
        lobby->PokerGroupTable_Refresh();
        if (const auto window = buddyWindow()) window->Refesh_TodayBuddyHelp();
    }
    changed.emit();
}

void BuddyManager::Receive_BuddyListDetail(const SC_RST_BUDDY_LIST_DETAIL& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    Set_BuddyDetailList(record.BuddyDetailList_);
    if (const auto window = buddyWindow()) window->Refesh_BuddyInfo();
    changed.emit();
}

void BuddyManager::Receive_BuddyDataDetail(const SC_RST_BUDDY_DATA_DETAIL& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (record.Result_ != BUDDY_DATA_DETAIL_RESULT::SUCCEED) return;
    // Held until the user's own record arrives, since the window in OnUserDataDetail_NEW needs
    // both. The callback is set before the request goes out, so no answer can find it missing.
    SC_RST_BUDDY_DATA_DETAIL_ = record;
    PopupManager::GetInst()->OnOffWaitCircle(true);
    Manager_ETC::Instance().onUserDataDetail_NEW = [](const SC_RST_USER_INFO& user) {
        BuddyManager::Instance().OnUserDataDetail_NEW(user);
    };
    SendFunctions::ETC_Send_User_Data_Detail_NEW(record.BuddyDataDetail_.UserID_);
}

void BuddyManager::OnUserDataDetail_NEW(const SC_RST_USER_INFO& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    // Clear() may have dropped the first record while the answer was on its way; then there is
    // nothing to show it with.
    if (!SC_RST_BUDDY_DATA_DETAIL_) return;
    sharedWindow<Panel_UserInfoManager>().Show_BuddyDataDetail(record, SC_RST_BUDDY_DATA_DETAIL_->BuddyDataDetail_,
                                                               SC_RST_BUDDY_DATA_DETAIL_->Family_Regi_Info_);
}

void BuddyManager::GoTo_GameRoom() {
    if (Goto_TableIndex_ < 1 || Goto_GameType_ > 3) return;
    // Taking the type out puts 8 in its place, so a second call stops at the test above. The
    // attempt is used up even when a check below refuses it.
    const auto game = static_cast<GAME_TYPE>(std::exchange(Goto_GameType_, 8));
    auto& user = UserInfoManager::Instance();
    const auto& rooms = RoomInfoManager::Instance();
    auto& tables = TableListManager::Instance();

    const ListedTable* table = nullptr;
    std::optional<JoinRule> rule;
    switch (game) {
        case GAME_TYPE::BACCARAT:
            table = tables.FindTable_BC(Goto_TableIndex_);
            if (const auto* info = table ? rooms.GetTableInfo_BC(table->RoomType_) : nullptr)
                rule = JoinRule{info->MinMoney_, user.BC_Chip_(), user.isBC_Chip2(), 5};
            break;
        case GAME_TYPE::BLACKJACK:
            table = tables.FindTable_BJ(Goto_TableIndex_);
            if (const auto* info = table ? rooms.GetTableInfo_BJ(table->RoomType_) : nullptr)
                rule = JoinRule{info->MinMoney_, user.BJ_Chip_(), user.isBJ_Chip2(), 3};
            break;
        case GAME_TYPE::POKER:
            table = tables.FindTable_PK(Goto_TableIndex_);
            if (const auto* info = table ? rooms.GetTableInfo_PK(table->RoomType_) : nullptr)
                rule = JoinRule{info->MinEnter_, user.Chip_, false, 5};
            break;
        // A type that passed the test above and has no case of its own is looked up as a BD table.
        default:
            table = tables.FindTable_BD(Goto_TableIndex_);
            if (const auto* info = table ? rooms.GetTableInfo_BD(table->RoomType_) : nullptr)
                rule = JoinRule{info->MinEnter_, user.Chip_, false, 5};
            break;
    }
    // No rule means the table or its room type was not found, and the jump ends without a message.
    if (!table || !rule) return;

    // A balance equal to the minimum is enough: with a minimum of 50000, 49999 gets the shop popup
    // and 50000 goes on.
    if (rule->balance < rule->minimum) {
        const std::string& unit = tr(rule->tokens ? STRING_NUMBER::WORD_TOKEN : STRING_NUMBER::WORD_CHIP_2);
        const std::string amount = ui::format("{0} {1}", ConstFunctions::GetStringWith3Dot(rule->minimum), unit);
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::SHOP, tr(STRING_NUMBER::NEED_MORE_CHIP, amount), [] {
            if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->GoShopCallbak();
        });
        return;
    }
    // The blackjack rule has 3 seats, so a PlayerCount_ of 3 is full and 2 still lets the player
    // in.
    if (table->PlayerCount_ >= rule->seats) return popup(STRING_NUMBER::ROOM_IS_FULL);

    NaviManagerManager::GetInst()->ShowBlock();
    SendFunctions::Enter_Table_New(user.GAME_TYPE_(), 1, static_cast<uint8_t>(table->RoomType_),
                                   static_cast<uint16_t>(Goto_TableIndex_), 3, 0, 0);
}

}  // namespace zelk
