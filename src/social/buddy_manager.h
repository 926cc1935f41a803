#pragma once

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The player's buddies.
class BuddyManager : public BaseSingleton<BuddyManager> {
public:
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
};

}  // namespace zelk
