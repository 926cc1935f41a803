// The territory war's state: the switch, the map, the turn's outcomes and the schedule.

#include <algorithm>

#include "engine/core/log.h"
#include "family/family_manager.h"
#include "foundation/app_signals.h"
#include "foundation/enums/reward_type.h"
#include "foundation/saturating.h"
#include "foundation/user_info_manager.h"

namespace zelk {
namespace {

// An unset hook is skipped and the record dropped, so the chat and union receivers need no check
// of their own.
template <class Hook, class Record>
void call(const Hook& hook, const Record& record) {
    if (hook) hook(record);
}

// Takes over seven fields from a turn's record. The area's index, name index, neighbours, rewards,
// landmark and lucky-box mark stay as the full war record set them.
void copyOwnership(CITYWAR_AREA_DATA& kept, const CITYWAR_AREA_DATA& now) {
    kept.OwnerChangeHow_ = now.OwnerChangeHow_;
    kept.Owner_ = now.Owner_;
    kept.AreaStatus_ = now.AreaStatus_;
    kept.FamilyName_ = now.FamilyName_;
    kept.UnionID_ = now.UnionID_;
    kept.CurSoldier_ = now.CurSoldier_;
    kept.ResMoveSoldier_ = now.ResMoveSoldier_;
}

// FromAreaIndex_ keeps its old value, so a reserved move is told by its count or Seq_, not by its
// source.
void clearReservedMove(CITYWAR_MOVE_DATA& move) {
    move.SoldierCount_ = 0;
    move.Seq_ = 0;
    move.ToAreaIndex_ = 0;
}

}  // namespace

void FamilyManager::Receive_CW_Info(const SC_CW_RST_INFO& record) {
    SC_CW_RST_INFO_ = record;
}

// Replaces the whole kept war, whereas the turn and status receivers merge into it. The three
// clock fields are derived from the same record and must change along with it.
void FamilyManager::Receive_CW_CurrentInfo(const SC_CW_CURRENT_INFO& record) {
    CW_Start_Time_ = koreanTime(record.Schedule_[0].StartUnix_);
    CW_End_Time_ = koreanTime(record.Schedule_[0].EndUnix_);
    CW_NextTurn_Time_ = koreanTime(record.NextTurnUnix_);
    SC_CW_CURRENT_INFO_ = record;
}

// Reckons the player's outcomes by comparing the kept map with the new one, then merges the turn
// into the kept state. WarDataList_ holds the latest turn alone and is emptied even for a player
// without a family.
void FamilyManager::Receive_CW_TurnInfo(const SC_CW_RST_TURN_INFO& record) {
    SC_CW_CURRENT_INFO& current = SC_CW_CURRENT_INFO_;
    const int32_t own = ownFamily().FamilyID_;
    WarDataList_.clear();
    const auto result = [&](size_t area, CITYWAR_WAR_RESULT outcome) {
        WarDataList_.push_back(
            {.Seq_ = record.NextTurn_, .AreaIndex_ = static_cast<uint8_t>(area), .WarResult_ = outcome});
    };
    for (size_t area = 0; area < current.AreaData_.size(); ++area) {
        // A reference into the kept map: it shows the previous turn until copyOwnership below
        // overwrites it, so the outcomes have to be worked out first.
        CITYWAR_AREA_DATA& before = current.AreaData_[area];
        const CITYWAR_AREA_DATA& after = record.AreaData_[area];
        // Without a family the player has no outcome: an area that nobody holds is no one's win.
        if (own != 0) {
            switch (after.OwnerChangeHow_) {
                case CITYWAR_AREA_OWNER_CHANGE_HOW::CWGAH_MOVE:
                    if (after.Owner_ == own) result(area, CITYWAR_WAR_RESULT::CWWR_SUCCEED_NOWAR);
                    break;
                // After a battle the old and new owners decide. For own family 7: 7 to 7 is a
                // successful defence, 7 to 0 a defence that still lost the area, 7 to 9 a failed
                // defence, and 9 to 7 a successful attack. 9 to 9 adds no entry.
                case CITYWAR_AREA_OWNER_CHANGE_HOW::CWGAH_AFTER_WAR:
                    if (before.Owner_ == own) {
                        result(area, after.Owner_ == 0     ? CITYWAR_WAR_RESULT::CWWR_SUCCEED_DEFEND_BUT_LOST
                                     : after.Owner_ == own ? CITYWAR_WAR_RESULT::CWWR_SUCCEED_DEFEND
                                                           : CITYWAR_WAR_RESULT::CWWR_FAILED_DEFEND);
                    } else if (after.Owner_ == own) {
                        result(area, CITYWAR_WAR_RESULT::CWWR_SUCCEED_ATTACK);
                    }
                    break;
                default: break;
            }
            // Tested apart from the switch, so one area can give two entries: a move that wins an
            // area which turns into a battle yields both CWWR_SUCCEED_NOWAR and
            // CWWR_BECOME_BATTLE_AREA.
            if (before.AreaStatus_ != CITYWAR_AREA_STATUS::CWAS_WAR &&
                after.AreaStatus_ == CITYWAR_AREA_STATUS::CWAS_WAR && after.Owner_ == own) {
                result(area, CITYWAR_WAR_RESULT::CWWR_BECOME_BATTLE_AREA);
            }
        }
        copyOwnership(before, after);
        current.UnionID_ = record.UnionInfo_[0].UnionID_;
    }
    ownFamily().Budget_ = record.Budget_;
    current.MySoldier_ = record.SoldierCount_;
    current.CurTurn_ = record.NextTurn_;
    SC_CW_RST_AREA_INFO_SOLDIER_.AreaIndex_ = 0;
    SC_CW_RST_AREA_INFO_SOLDIER_.SoldierCount_ = 0;
    CW_NextTurn_Time_ = koreanTime(record.NextTurnUnix_);
    clearReservedMove(current.ReservedMove_[0]);
}

// The server has paid the turn's chips to every player of the family; the reply names them but carries no balance,
// so they are added here, whether or not the result is ever counted up on screen.
void FamilyManager::creditTurnChips(const SC_CW_RST_TURN_INFO& record) {
    int64_t& chips = UserInfoManager::Instance().Chip_;
    const int64_t before = chips;
    for (const CITYWAR_AREA_REWARD_DATA& reward : record.Rewards_) {
        if (reward.RewardType_ == REWARD_TYPE::CHIP && reward.RewardValue_ > 0) {
            chips = saturatingAdd(chips, reward.RewardValue_);
        }
    }
    // Silent when no chips were added or the balance already stood at its ceiling.
    if (chips != before) appSignals().moneyChanged.emit();
}

void FamilyManager::Receive_CW_StatusChage(const SC_CW_STATUS_CHANGE& record) {
    SC_CW_CURRENT_INFO& current = SC_CW_CURRENT_INFO_;
    const CITYWAR_SCHEDULE_DATA& schedule = record.Schedule_[0];
    current.WarSeq_ = schedule.WarSeq_;
    current.Schedule_[0] = schedule;
    current.Status_ = record.Status_;
    CW_Start_Time_ = koreanTime(schedule.StartUnix_);
    CW_End_Time_ = koreanTime(schedule.EndUnix_);
    // A new war starts from an empty map; the soldiers stand where they stood.
    if (record.Status_ == CITYWAR_STATUS::CWS_RUNNING) {
        for (CITYWAR_AREA_DATA& area : current.AreaData_) {
            area.Owner_ = 0;
            area.AreaStatus_ = CITYWAR_AREA_STATUS::CWAS_EMPTY;
            area.FamilyName_.clear();
        }
    }
    clearReservedMove(current.ReservedMove_[0]);
}

void FamilyManager::Receive_CW_Chat(const SC_CW_CHAT_SEND& record) {
    call(onCW_Chat_, record);
}

void FamilyManager::Receive_CW_ChatLog(const SC_CW_RST_CHAT_LOG& record) {
    call(onCW_ChatLog_, record);
}

void FamilyManager::Receive_CW_RST_UNION(const SC_CW_RST_UNION& record) {
    call(onCW_RstUnion_, record);
}

// Indexes 0 to 49 give a pointer into the kept map itself, so writes through it change the war
// state; 50 and above give nullptr.
CITYWAR_AREA_DATA* FamilyManager::Get_CW_AreaData(uint8_t AreaIndex) {
    auto& areas = SC_CW_CURRENT_INFO_.AreaData_;
    return AreaIndex < areas.size() ? &areas[AreaIndex] : nullptr;
}

int32_t FamilyManager::Get_CW_FamilyAreaCnt(int32_t FamilyID) const {
    // Areas that nobody holds have Owner_ 0, so without this an ID of 0 would count them all.
    if (FamilyID < 1) return 0;
    return static_cast<int32_t>(
        std::ranges::count(SC_CW_CURRENT_INFO_.AreaData_, FamilyID, &CITYWAR_AREA_DATA::Owner_));
}

bool FamilyManager::IsMyFamily(int32_t tCheckFamilyID) const {
    // A player without a family has ID 0, as has an area without an owner; the first test keeps
    // the two from matching.
    return tCheckFamilyID != 0 && tCheckFamilyID == ownFamily().FamilyID_;
}

bool FamilyManager::IsMyFamily(std::string_view tCheckFamilyName) const {
    return !tCheckFamilyName.empty() && tCheckFamilyName == ownFamily().FamliyName_;
}

// Needs the union list to have been requested beforehand; until it is there, the answer is false
// with a warning in the log.
bool FamilyManager::IsMyUnion(int32_t tCheckFamilyID) const {
    if (!pSC_CW_RST_UNION_LIST) {
        log::warning("에러!!! pSC_CW_RST_UNION_LIST null이다.미리 리퀘스트해둬야함");
        return false;
    }
    // All five slots are compared whatever UnionCount_ says, and an unfilled slot has ID 0.
    if (tCheckFamilyID == 0) return false;
    return std::ranges::any_of(pSC_CW_RST_UNION_LIST->UnionData_,
                               [&](const CITYWAR_UNION_DATA_INLIST& each) { return each.FamilyID_ == tCheckFamilyID; });
}

bool FamilyManager::IsMyUnion(std::string_view tCheckFamilyName) const {
    // Compares with the current union's name in the war record, so this form works without the
    // union list.
    return !tCheckFamilyName.empty() && tCheckFamilyName == SC_CW_CURRENT_INFO_.UnionInfo_[0].UnionName_;
}

}  // namespace zelk
