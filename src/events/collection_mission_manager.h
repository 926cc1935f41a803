#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "events/protocol/collection_mission_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// A kept mission: its last record, and the local moment at which its time runs out.
struct CollectionMissionDataTime {
    double LeftTime_ = 0;  // the deadline, in calendar seconds
    COLLECTION_MISSION_DATA Mission_{};

    // Whole seconds until the deadline; negative once it has passed.
    double secondsLeft() const;
};

// The server's collection missions, by type, between its replies. It lives for the whole run; logging out keeps it.
class CollectionMissionManager : public BaseSingleton<CollectionMissionManager> {
public:
    // Keeps entries 0 to nCnt - 1; nothing when nCnt lies outside the array.
    template <size_t N>
    void Set_CollectionMission(int nCnt, const std::array<COLLECTION_MISSION_DATA, N>& missions) {
        Set_CollectionMission(nCnt, missions.data(), static_cast<int>(N));
    }
    void Set_CollectionMission(int nCnt, const COLLECTION_MISSION_DATA* missions, int length);
    void Clear() { CollectionMissionList_.clear(); }

    CollectionMissionDataTime* Get_CollectionMission(uint8_t MissionType);
    // The first mission, in type order, of that table level and suit.
    CollectionMissionDataTime* Get_CollectionMission(uint8_t Level, uint8_t Shape);
    // A mission runs, or has failed and may still be extended: no other may start.
    bool isRunning() const;
    uint8_t Get_Running_MissionType() const;
    int MissionCount() const { return static_cast<int>(CollectionMissionList_.size()); }

    void ErrorMessage(COLLECTION_MISSION_REQ_RESULT Result);

    void Receive_CollectionMissionList(const SC_RST_COLLECTION_MISSION_LIST& record);
    void Receive_CollectionMissionStart(const SC_RST_COLLECTION_MISSION_START& record);
    void Receive_CollectionMissionExtend(const SC_RST_COLLECTION_MISSION_EXTEND& record);
    void Receive_CollectionMissionReward(const SC_RST_COLLECTION_MISSION_REWARD& record);
    void Receive_CollectionMissionCancel(const SC_RST_COLLECTION_MISSION_CANCEL& record);
    void Receive_CollectionMissionUpdate(const SC_RST_COLLECTION_MISSION_UPDATE& record);
    void Receive_CollectionMissionClear();

    std::map<uint8_t, CollectionMissionDataTime> CollectionMissionList_;

private:
    // Books the balances of a paid reply and redraws what shows them.
    void takePaidReply(const CollectionMissionPaid& record);
};

// Whether a mission blocks starting another: it runs, or it failed and may still be extended.
inline bool holdsTheTable(COLLECTION_MISSION_STATUS status) {
    return status == COLLECTION_MISSION_STATUS::RUNNING || status == COLLECTION_MISSION_STATUS::FAILED;
}

}  // namespace zelk
