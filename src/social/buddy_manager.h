#pragma once

#include <string>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// A buddy, or a request on the way.
struct BUDDY_DATA {
    uint8_t Status_ = 0;  // 1 the player's request waits, 2 the other's waits for the player, 3 buddies
    uint8_t BuddyIndex_ = 0;
};

// The player's buddies.
class BuddyManager : public BaseSingleton<BuddyManager> {
public:
    static constexpr int kMaxBuddies = 30;

    void Clear() { Unbuilt("buddies", Toast::Never); }
    // No reply sets it yet. On, so that a tap gets as far as the toast.
    uint8_t IsUse_ = 1;

    void BuddyCount_Button_Refesh() { Unbuilt("buddies"); }
    // Enters the table of the buddy that the player has chosen to follow, if any.
    void GoTo_GameRoom() {
        if (isFollowingBuddy()) Unbuilt("buddies");
    }
    bool isFollowingBuddy() const { return false; }
    bool isBuddyWaitAllowMe() const { return false; }

    // By the id in any case; null for none.
    const BUDDY_DATA* Get_BuddyInfoData(const std::string& /*UserID*/) const { return nullptr; }
    bool isBuddy(const std::string& UserID) const { return Get_BuddyInfoData(UserID) != nullptr; }
    // 0 for none.
    int Get_BuddyIndex(const std::string& UserID) const {
        const BUDDY_DATA* buddy = Get_BuddyInfoData(UserID);
        return buddy ? buddy->BuddyIndex_ : 0;
    }
    // Of every status.
    int BuddyInfoListCount() const { return 0; }
};

namespace SendFunctions {

// Asks that player to be a buddy. Sends nothing for an id of 4 characters or fewer, the own id, one with a 4-byte
// character, or when the list is full.
inline void ETC_Send_BuddyAdd(const std::string& /*UserID*/) {
    Unbuilt("buddies");
}
inline void ETC_Send_BuddyCancel(int /*BuddyIndex*/) {
    Unbuilt("buddies");
}

}  // namespace SendFunctions

}  // namespace zelk
