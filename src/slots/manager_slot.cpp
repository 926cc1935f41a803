/*
 * Holds what the server last told about each slot, keyed by slot index, and answers the lobby from
 * it. Each slot keeps its jackpot twice, the current one and the one last shown, and the
 * difference is the growth to count up. Receive_SlotInfo must list a slot before jackpot updates
 * reach it, and Setting_New must bring its winner lists before live winners can be added. A free
 * spin is taken off when sent and settled by the next spin reply.
 */
#include "slots/manager_slot.h"

#include <utility>

#include "foundation/const_functions.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/send_functions.h"

namespace zelk {
namespace {

bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

WonPlayer_New winnerOf(const EVENT_WON_USER& entry) {
    return {.UserNick_ = entry.UserID_,
            .RegDate_ = entry.RegDate_,
            .Multiplication_ = entry.Multiplication_,
            .RewardType_ = entry.RewardType_,
            .RewardValue_ = entry.RewardValue_};
}

}  // namespace

// Cuts the list to nine so that the entry added next makes ten at most: from ten entries the last
// is dropped, while nine stay as they are.
void WonPlayerList_New::makeRoom() {
    if (List_.size() > kMost - 1) List_.erase(List_.begin() + (kMost - 1), List_.end());
}

// Appends, for lists read in the order they arrive. On a full list the new entry takes the place
// of the last one, so an eleventh would replace the tenth.
void WonPlayerList_New::AddList(WonPlayer_New winner) {
    makeRoom();
    List_.push_back(std::move(winner));
}

// Puts a live winner in front; on a full list the one at the back falls out.
void WonPlayerList_New::InsertList(WonPlayer_New winner) {
    makeRoom();
    List_.push_front(std::move(winner));
}

// The pointer leads into the map, so it holds until Clear; a new record for the same slot rewrites
// what it points to.
const Manager_Slot::SlotInfo* Manager_Slot::find(uint8_t SlotIndex) const {
    const auto found = SlotInfoList_.find(SlotIndex);
    return found == SlotInfoList_.end() ? nullptr : &found->second;
}

void Manager_Slot::Receive_SlotInfo(const SC_RST_SLOT_INFO& record) {
    for (const SLOT_INFO_DATA& entry : record.SlotInfo_) {
        // The payout ranges and live jackpots have ten places: a slot past them is not one the lobby can show.
        const SLOT_JACKPOT_INFO* range = record.jackpotInfoOf(entry.SlotIndex_);
        if (entry.SlotIndex_ == 0 || !range) continue;
        // The whole entry is replaced and both jackpots start equal, so the first GetAddJackpot
        // after this returns 0 unless an update comes between.
        SlotInfoList_[entry.SlotIndex_] = {
            .Jackpot_Old_ = entry.Jackpot_, .SlotInfoData_ = entry, .JackpotInfo_ = *range};
        SendFunctions::ETC_Send_SlotWinnerList(entry.SlotIndex_);
    }
}

// The record counts slots from 0 and the map from 1, so Jackpots_[0] belongs to slot 1. SetJackpot
// passes over slots that are not listed.
void Manager_Slot::Receive_SlotJackpot(const SC_SLOT_JACKPOT& record) {
    for (int slot = 1; slot <= slots::MAX_SLOT_COUNT; ++slot) {
        SetJackpot(static_cast<uint8_t>(slot), record.Jackpots_[slot - 1]);
    }
    // Away from the lobby the old value follows at once. Otherwise the growth of the whole absence
    // would be counted up in one go on the return.
    if (!inLobby()) {
        SetJackpot_Old();
        return;
    }
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->SetJackpot();
}

void Manager_Slot::Receive_Slot_Enter(const SC_RST_SLOT_ENTER& record) {
    if (onSlotEnter) onSlotEnter(record.CurUser_Count_);
}

void Manager_Slot::TakeFreeSpin() {
    auto& user = UserInfoManager::Instance();
    if (user.Free_Spin_Count_ <= 0) return;
    --user.Free_Spin_Count_;
    FreeSpinOut_ = true;
}

void Manager_Slot::Receive_SlotSpin(const SC_RST_SLOT_SPIN& record) {
    auto& user = UserInfoManager::Instance();
    // The exchange has to stand first: it clears the mark on every reply, so one spin is given
    // back once at most. Were the result tested first, a success would leave the mark set, and a
    // later refusal of a paid spin would add a free one.
    if (std::exchange(FreeSpinOut_, false) && record.Result_ != SLOT_SPIN_RESULT::SUCCEED) ++user.Free_Spin_Count_;
    user.SetProperty(REWARD_TYPE::COUPON_1, record.CurCoupon_);
    user.Chip2_ = record.CurToken_;
    user.Gem_ = record.CurGem_;
    user.Chip_ = record.CurChip_;
    // The balances are written before this, so the lobby redraws from the new ones.
    if (inLobby()) {
        if (const auto lobby = LobbyEventReceiver::GetInst()) {
            lobby->RefreshUserInfo();
            lobby->Receive_SlotSipn(record);
        }
    }
    const auto popups = PopupManager::GetInst();
    if (record.Result_ == SLOT_SPIN_RESULT::OVER_LOSE_LIMIT) {
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("OVER_ONE_DAY_LOSE"));
    } else if (record.Result_ == SLOT_SPIN_RESULT::NOT_ENOUGH_VALUE) {
        // Every bet type other than gems is named as the second chip in this message.
        const char* what = record.BetType_ == REWARD_TYPE::GEM ? "WORD_GEM" : "WORD_CHIP_2";
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, formatWithParticles(tr("NOT_ENOUGH_SOMETHING"), tr(what)));
    }
}

const SLOT_INFO_DATA* Manager_Slot::GetItemData(uint8_t SlotIndex) const {
    const SlotInfo* info = find(SlotIndex);
    return info ? &info->SlotInfoData_ : nullptr;
}

const SLOT_JACKPOT_INFO* Manager_Slot::GetJackpotInfo(uint8_t SlotIndex) const {
    const SlotInfo* info = find(SlotIndex);
    return info ? &info->JackpotInfo_ : nullptr;
}

REWARD_TYPE Manager_Slot::GetBetType(uint8_t SlotIndex) const {
    const SlotInfo* info = find(SlotIndex);
    return info ? info->SlotInfoData_.BetType_ : REWARD_TYPE{};
}

int64_t Manager_Slot::GetBetValue(uint8_t SlotIndex) const {
    const SlotInfo* info = find(SlotIndex);
    return info ? info->SlotInfoData_.BetValue_ : 0;
}

// Rank counts from 0 here, unlike the ranks in winner records, which start at 1.
REWARD_TYPE Manager_Slot::GetPrizeType(uint8_t SlotIndex, int Rank) const {
    const SlotInfo* info = find(SlotIndex);
    if (!info || Rank < 0 || Rank >= slots::MAX_SLOT_PRIZE) return REWARD_TYPE{};
    return info->SlotInfoData_.PrizeType_[Rank];
}

int64_t Manager_Slot::GetPrizeValues(uint8_t SlotIndex, int Rank) const {
    const SlotInfo* info = find(SlotIndex);
    if (!info || Rank < 0 || Rank >= slots::MAX_SLOT_PRIZE) return 0;
    return info->SlotInfoData_.PrizeValues_[Rank];
}

int64_t Manager_Slot::GetJackpot(uint8_t SlotIndex) const {
    const SlotInfo* info = find(SlotIndex);
    return info ? info->SlotInfoData_.Jackpot_ : 0;
}

void Manager_Slot::SetJackpot(uint8_t SlotIndex, int64_t Jackpot) {
    if (const auto found = SlotInfoList_.find(SlotIndex); found != SlotInfoList_.end())
        found->second.SlotInfoData_.Jackpot_ = Jackpot;
}

int64_t Manager_Slot::GetJackpot_Old(uint8_t SlotIndex) const {
    const SlotInfo* info = find(SlotIndex);
    return info ? info->Jackpot_Old_ : 0;
}

// With 1000 shown and 1500 current it returns 500 and moves the old value to 1500, so a second
// call returns 0. A fall comes out negative: from 1500 to 200 it returns -1300.
int64_t Manager_Slot::GetAddJackpot(uint8_t SlotIndex) {
    const auto found = SlotInfoList_.find(SlotIndex);
    if (found == SlotInfoList_.end()) return 0;
    SlotInfo& info = found->second;
    int64_t growth = 0;
    // A forged jump too large to count up is shown at once, as a fall is.
    if (__builtin_sub_overflow(info.SlotInfoData_.Jackpot_, info.Jackpot_Old_, &growth)) growth = 0;
    info.Jackpot_Old_ = info.SlotInfoData_.Jackpot_;
    return growth;
}

// Levels the two values without handing the growth to anyone, so it will not be counted up later.
void Manager_Slot::SetJackpot_Old() {
    for (auto& [index, info] : SlotInfoList_) info.Jackpot_Old_ = info.SlotInfoData_.Jackpot_;
}

void Manager_Slot::SetJackpot_Old(uint8_t SlotIndex) {
    if (const auto found = SlotInfoList_.find(SlotIndex); found != SlotInfoList_.end())
        found->second.Jackpot_Old_ = found->second.SlotInfoData_.Jackpot_;
}

// The lists are built aside and then replace the slot's former ones whole, so a repeated record
// does not double its winners.
void Manager_Slot::Setting_New(const SC_RST_SLOT_WON_USER_LIST& record) {
    if (record.SlotIndex_ == 0) return;
    WonUser lists;
    for (int rank = 0; rank < slots::PRIZE_RANKS; ++rank) {
        for (const EVENT_WON_USER& entry : record.WonUserList_[rank].WonUserList_) {
            // Rank 0 marks the end of the filled entries, so the rest of this rank's list is not
            // read.
            if (entry.Rank_ == 0) break;
            lists.List_[rank].AddList(winnerOf(entry));
        }
    }
    WonUserList_[record.SlotIndex_] = std::move(lists);
}

// Looks the slot up without creating it: a winner for a slot whose lists have not come yet is
// dropped, and so is one with a rank out of range.
void Manager_Slot::SetWinner_New(uint8_t SlotIndex, int Rank, WonPlayer_New winner) {
    const auto found = WonUserList_.find(SlotIndex);
    if (Rank < 0 || Rank >= slots::PRIZE_RANKS || found == WonUserList_.end()) return;
    found->second.List_[Rank].InsertList(std::move(winner));
}

const WonPlayerList_New* Manager_Slot::GetWinnerList_New(uint8_t SlotIndex, int Rank) const {
    const auto found = WonUserList_.find(SlotIndex);
    if (Rank < 0 || Rank >= slots::PRIZE_RANKS || found == WonUserList_.end()) return nullptr;
    return &found->second.List_[Rank];
}

// Works from the record alone and reads the language when called, so the amount's form fits the
// language of that moment.
std::string Manager_Slot::winnerNotice(const SC_RST_SLOT_WON_USER& record) {
    const EVENT_WON_USER& winner = record.WonUser_;
    const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
    const std::string amount = korean ? ConstFunctions::GetChips_Shop_KR(winner.RewardValue_)
                                      : "$ " + ConstFunctions::GetStringWith3Dot(winner.RewardValue_);
    return tr("NOTIFIY_MINISLOT_NOTIFY", winner.UserID_, std::to_string(record.SlotIndex_), amount,
              ConstFunctions::GetRewardTypeString(winner.RewardType_));
}

void Manager_Slot::Receive_SlotWinner(const SC_RST_SLOT_WON_USER& record) {
    // A win changes the jackpot for good, so the old value is levelled with it and the step is not
    // counted up.
    if (inLobby()) {
        SetJackpot(record.SlotIndex_, record.Jackpot_);
        SetJackpot_Old(record.SlotIndex_);
    }
    const EVENT_WON_USER& winner = record.WonUser_;
    // Ranks 1 and up become list indexes from 0. Rank 0 turns into -1, which SetWinner_New turns
    // away.
    if (winner.Rank_ <= slots::PRIZE_RANKS) SetWinner_New(record.SlotIndex_, winner.Rank_ - 1, winnerOf(winner));
    // The record is captured by value, so the text can still be made after this call has returned.
    PopupManager::GetInst()->Show_Notice_Message([record] { return winnerNotice(record); });
}

void Manager_Slot::Clear() {
    onSlotEnter = {};
    SlotInfoList_.clear();
    WonUserList_.clear();
    SC_RST_INGAMESLOT_INFO_.reset();
    // Without this, a refusal that arrives after the log-out would add a free spin to the next
    // account.
    FreeSpinOut_ = false;
}

}  // namespace zelk
