// The territories: the map, the own reservations and the families that reserved each territory.

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "family/family_manager.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"

namespace zelk {
namespace {

// Shortest gaps between two requests of the same kind, measured on gameClock().realNow().
constexpr double kTerritoryListGap = 5;
constexpr double kReservationListGap = 1;

bool territoryInLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// The popup of a refused reservation or cancellation; nothing for a result that is none of these.
void tellRefusal(TERRITORY_RESERVATION_RESULT result) {
    // Stays empty until a case fills it. The default case returns before the popup, so an unlisted
    // result shows nothing instead of an empty box.
    std::string text;
    switch (result) {
        case TERRITORY_RESERVATION_RESULT::NOT_AUTHORITY: text = tr(STRING_NUMBER::WORD_NOT_HAVE_PERMISSION); break;
        case TERRITORY_RESERVATION_RESULT::NOT_TERRITORY: text = tr(STRING_NUMBER::WORD_NOT_TERRITORY); break;
        case TERRITORY_RESERVATION_RESULT::NOT_RESERVE_TIME: text = tr(STRING_NUMBER::WORD_NOT_SCHEDULED_TIME); break;
        case TERRITORY_RESERVATION_RESULT::NOT_ENOUGH_CHIP: text = tr(STRING_NUMBER::NEED_CHIP); break;
        case TERRITORY_RESERVATION_RESULT::NOT_ENOUGH_MEMBER:
            text =
                tr(STRING_NUMBER::WORD_INSUFFICIENT_FAMILY_MEMBER, FamilyManager::Instance().MinTReserveMemberCount());
            break;
        case TERRITORY_RESERVATION_RESULT::NOT_EXIST_RESERVATION:
            text = tr(STRING_NUMBER::WORD_TERRITORY_NO_SELECTED);
            break;
        default: return;
    }
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(text));
}

// The callback given to the popup runs Territory_Reservation_Succeed, which redraws the
// reservations through the panel's handler.
void tellSuccess(STRING_NUMBER text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(text),
                                          [] { FamilyManager::Instance().Territory_Reservation_Succeed(); });
}

}  // namespace

// Starts a chain under one wait circle: the territory list arrives, the families are requested,
// their pages come in, and Receive_Territory_Reservation_Family_List_Finish ends the wait.
void FamilyManager::Send_Territory_List() {
    const double now = gameClock().realNow();
    // A call made too early is ignored silently. After a request at 100 the stored time is 105, so
    // a call at 105 is still refused and one just after it goes through.
    if (fTerritory_List_Time_ >= now) return;
    fTerritory_List_Time_ = now + kTerritoryListGap;
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::FM_Send_Family_Territory_List();
}

// Has its own, shorter gap and reports whether a request was really sent, so the caller knows
// whether to expect a reply.
bool FamilyManager::Send_Territory_Reservation_List() {
    const double now = gameClock().realNow();
    if (fTerritory_Reservation_List_Time_ >= now) return false;
    fTerritory_Reservation_List_Time_ = now + kReservationListGap;
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::FM_Send_Family_Territory_Reservation_List();
    return true;
}

void FamilyManager::FM_Send_Family_Territory_Reservation_Family_List() {
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    // Lowered before the request so that the first page of the answer clears the old table; see
    // Territory_Reservation_Family_List_Clear.
    bFM_Send_Family_Territory_Reservation_Family_List_ = false;
    SendFunctions::FM_Send_Family_Territory_Reservation_Family_List();
}

void FamilyManager::Territory_Reservation_Family_List_Clear() {
    // The first page of each request replaces the table; the later ones add to it.
    if (bFM_Send_Family_Territory_Reservation_Family_List_) return;
    // Raised by the first page. A first page of 20 families and a second of 5 thus leave 25, not
    // 5.
    bFM_Send_Family_Territory_Reservation_Family_List_ = true;
    Territory_Reservation_Family_List_.clear();
}

// The pointer leads into the stored record, which Receive_Territory_List overwrites, so use it at
// once and do not keep it. An unknown type gives null.
const TERRITORY_DATA* FamilyManager::GetTerritoryData(uint8_t TerritoryType) const {
    const auto& list = SC_FM_RST_TERRITORY_LIST_.TerritoryData_;
    const auto found = std::ranges::find(list, TerritoryType, &TERRITORY_DATA::TerritoryType_);
    return found == list.end() ? nullptr : &*found;
}

uint8_t FamilyManager::GetTerritoryGrade(uint8_t TerritoryType) const {
    const TERRITORY_DATA* territory = GetTerritoryData(TerritoryType);
    // Zero stands for a territory that is not in the list.
    return territory ? territory->TerritoryGrade_ : 0;
}

bool FamilyManager::isTerritoryType(uint8_t TerritoryType) const {
    // Zero marks an unused element of TerritoryType_, so it must be excluded or it would match
    // one. With 4, 0, 0 stored, asking for 4 gives true and asking for 0 gives false.
    return TerritoryType != 0 && std::ranges::find(TerritoryType_, TerritoryType) != TerritoryType_.end();
}

// Without an argument it tells whether the family has any reservation at all.
bool FamilyManager::isTerritoryType() const {
    return std::ranges::any_of(TerritoryType_, [](uint8_t type) { return type != 0; });
}

void FamilyManager::Territory_Reservation_Succeed() {
    if (territoryInLobby() && onTerritory_Reservation_List_) onTerritory_Reservation_List_();
}

void FamilyManager::Receive_Territory_List(const SC_FM_RST_TERRITORY_LIST& record) {
    SC_FM_RST_TERRITORY_LIST_ = record;
    // The panel is not told yet: onTerritory_List_ waits until the reserving families have arrived
    // too.
    FM_Send_Family_Territory_Reservation_Family_List();
}

void FamilyManager::Receive_Territory_Reservation_List(const SC_FM_RST_TERRITORY_RESERVATION_LIST& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    TerritoryType_ = record.TerritoryType_;
    if (territoryInLobby() && onTerritory_Reservation_List_) onTerritory_Reservation_List_();
}

void FamilyManager::Receive_Territory_Reservation(const SC_FM_RST_TERRITORY_RESERVATION& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    // A refusal leaves the stored reservations untouched and requests nothing more.
    if (record.Result_ != TERRITORY_RESERVATION_RESULT::SUCCEED) return tellRefusal(record.Result_);
    TerritoryType_ = record.TerritoryType_;
    tellSuccess(STRING_NUMBER::WORD_TERRITORY_HAS_BEEN_CHOSEN);
    // Fetches the table again so that it includes the new reservation; this also puts the wait
    // circle back up.
    FM_Send_Family_Territory_Reservation_Family_List();
}

void FamilyManager::Receive_Territory_Reservation_Cancel(const SC_FM_RST_TERRITORY_RESERVATION_CANCEL& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (record.Result_ != TERRITORY_RESERVATION_RESULT::SUCCEED) return tellRefusal(record.Result_);
    // A cancellation clears all own reservations at once, after which isTerritoryType() is false.
    TerritoryType_.fill(0);
    tellSuccess(STRING_NUMBER::WORD_TERRITORY_SELECTION_HAS_BEEN_CANCELED);
    FM_Send_Family_Territory_Reservation_Family_List();
}

void FamilyManager::Add_Territory_Reservation_Family_List(const SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO& record) {
    Territory_Reservation_Family_List_Clear();
    // The smaller of the two keeps the loop inside the array even when the stated count exceeds
    // it: a count of 40 with room for 30 reads 30.
    const size_t count = std::min<size_t>(record.Count_, record.Family_.size());
    for (size_t n = 0; n < count; ++n) {
        const TERRITORY_RESERVATION_FAMILY& family = record.Family_[n];
        // The first family of a territory creates its list, and later ones are appended in the
        // order received.
        Territory_Reservation_Family_List_[family.TerritoryType_].push_back(family);
    }
}

void FamilyManager::Receive_Territory_Reservation_Family_List_Finish() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    // The table is complete here, which makes this the point where the map may be drawn.
    if (territoryInLobby() && onTerritory_List_) onTerritory_List_();
}

void FamilyManager::Receive_Territory_Battle_Finish(const SC_FM_RST_TERRITORY_BATTLE_FINISH& record) {
    PopupManager::GetInst()->Familly_Effect_(true, record);
}

}  // namespace zelk
