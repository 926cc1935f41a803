/*
 * Keeps the offers the player has received and shows their presence in the lobby or at the card
 * table. ScoutInfoList_ holds the known offers by sequence number, while ScoutList_Now_ holds
 * those announced one at a time, newest last. Both lists meet in Set_ScoutInfoList, which drops
 * from the second what the first no longer has and then refreshes the marks.
 */
#include "family/scout_manager.h"

#include <algorithm>
#include <array>

#include "family/panel_family_new.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "lobby/lobby_event_receiver.h"
#include "net/active_table.h"
#include "social/buddy_manager.h"

namespace zelk {

void ScoutManager::Receive_ScoutInfo(const SC_RST_SCOUT_INFO& record) {
    IsUse_ = record.IsUse_;
    Set_ScoutInfoList(record.Scout_Req_Data_, true);
}

// With NeedClear the list replaces what is kept, otherwise it is merged in. If 7 and 9 are known
// and a full list brings only 7, then 9 leaves both containers.
void ScoutManager::Set_ScoutInfoList(std::span<const SCOUT_REQ_DATA> list, bool NeedClear) {
    if (NeedClear) ScoutInfoList_.clear();
    for (const SCOUT_REQ_DATA& offer : list) {
        if (offer.ReqSeq_ != 0) ScoutInfoList_.insert_or_assign(std::to_string(offer.ReqSeq_), offer);
    }
    std::erase_if(ScoutList_Now_, [this](const SCOUT_REQ_DATA& offer) {
        return !ScoutInfoList_.contains(std::to_string(offer.ReqSeq_));
    });
    ScoutCount_Button_Refesh();
}

void ScoutManager::Add_ScoutInfoList(const SC_RST_SCOUT_RECEIVE& record) {
    for (const SCOUT_REQ_DATA& offer : record.Scout_Req_Data_) {
        if (offer.ReqSeq_ == 0) continue;
        // A repeated offer is taken out and appended again, so it counts as the newest and is not
        // held twice.
        const auto same = std::ranges::find(ScoutList_Now_, offer.ReqSeq_, &SCOUT_REQ_DATA::ReqSeq_);
        if (same != ScoutList_Now_.end()) ScoutList_Now_.erase(same);
        ScoutList_Now_.push_back(offer);
    }
    // Comes after the loop because this call refreshes the marks, which at a card table depend on
    // ScoutList_Now_.
    Set_ScoutInfoList(record.Scout_Req_Data_, false);
}

std::optional<SCOUT_REQ_DATA> ScoutManager::Get_ScoutList_Now() const {
    if (ScoutList_Now_.empty()) return std::nullopt;
    return ScoutList_Now_.back();
}

void ScoutManager::RemoveScoutItem(int32_t pSeq) {
    // ScoutList_Now_ keeps its copy until the next Set_ScoutInfoList.
    ScoutInfoList_.erase(std::to_string(pSeq));
}

void ScoutManager::Receive_ScoutChoice(const SC_RST_SCOUT_ACCEPT& record) {
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY) choiceAnswered.emit(record);
    // Sent in any scene and for any result; the reply then replaces the kept list.
    SendFunctions::FM_Send_ScoutInfo();
}

void ScoutManager::ScoutCount_Button_Refesh() {
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY) {
        if (const auto window = ifOpen<Panel_Family_NEW>()) {
            changed.emit();
            window->SetNewScoutMark(holdsOffer());
        }
        if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->FamilyCount_OnOff();
    } else if (BuddyManager::atCardTable()) {
        // Only offers announced singly light the mark here, not those known from the full list
        // alone.
        if (const auto table = openTable<CardTable>()) table->ScoutCountOn(!ScoutList_Now_.empty());
    }
}

std::string ScoutManager::GetScoutErrorMessage(int pErrorCode) const {
    static constexpr std::array kResults{STRING_NUMBER::SCOUT_REQUEST_SUCCESS,
                                         STRING_NUMBER::ALREADY_SENT_SCOUT,
                                         STRING_NUMBER::REQUEST_FAIL_NOT_AUTHORIZED,
                                         STRING_NUMBER::REQUEST_FAIL_MEMBERS_FULL,
                                         STRING_NUMBER::REQUEST_FAIL,
                                         STRING_NUMBER::SCOUT_ACCEPT_SUCCESS,
                                         STRING_NUMBER::SCOUT_ACCEPT_FAIL_ALREADY_JOINED_ANOTHER_FAMILY,
                                         STRING_NUMBER::SCOUT_ACCEPT_FAIL_FAMILY_FULL,
                                         STRING_NUMBER::SCOUT_ACCEPT_FAIL,
                                         STRING_NUMBER::SCOUT_REFUSE_SUCCESS,
                                         STRING_NUMBER::SCOUT_REFUSE_FAIL};
    if (pErrorCode >= 0 && pErrorCode < std::ssize(kResults)) return tr(kResults[pErrorCode]);
    // Reached by negative codes and those from 11 up; 11 gives the general text followed by "11".
    return tr(STRING_NUMBER::ERROR_OCCURRED) + std::to_string(pErrorCode);
}

}  // namespace zelk
