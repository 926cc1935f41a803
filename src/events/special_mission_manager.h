#pragma once

// The special missions that the server set for the player, by their sequence, while the feature is on.

#include <cstdint>
#include <map>
#include <span>

#include "events/protocol/special_mission_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

class SpecialMissionManager : public BaseSingleton<SpecialMissionManager> {
public:
    // The first nCnt missions, each replacing its entry; slots with sequence 0 are skipped. Nothing when nCnt is below
    // 1 or the array is shorter.
    void Set_SpecialMission(int32_t nCnt, std::span<const SPECIAL_MISSION_DATA> missions);
    const SPECIAL_MISSION_DATA* Get_SpecialMission(int64_t seq) const;
    void Remove_SpecialMission(int64_t seq) { SpecialMissionList_.erase(seq); }
    // Also at logout; the switch keeps its last value.
    void Clear() { SpecialMissionList_.clear(); }
    const std::map<int64_t, SPECIAL_MISSION_DATA>& missions() const { return SpecialMissionList_; }

    void Receive_SpecialMissionList(const SC_RST_SPECIAL_MISSION_LIST& record);
    void Receive_SpecialMissionStatus(const SC_RST_SPECIAL_MISSION_STATUS& record);
    void Receive_SpecialMissionReward(const SC_RST_SPECIAL_MISSION_REWARD& record);
    void Receive_SpecialMissionUsing(const SC_SPECIAL_MISSION_USING& record);

    bool bSpecialMissionEnable_ = false;

private:
    std::map<int64_t, SPECIAL_MISSION_DATA> SpecialMissionList_;
};

// The mission's text in the player's language, or "MISSION!" for a type that has none.
std::string specialMissionText(uint8_t type);

}  // namespace zelk
