#pragma once

#include <cstdint>
#include <map>

#include "foundation/base_singleton.h"

namespace zelk {

struct ITEM_CARD_DATA_INFO;

// A card back that the player owns.
struct ITEM_CARD {
    // On the real-time clock, which runs on while the game is paused.
    double fRecevedTime_ = 0;
    int32_t ItemIndex_ = 0;
    int64_t LeftSec_ = 0;

    double secondsLeft() const;
    bool hasRunOut() const { return secondsLeft() <= 0; }
};

// The account's card backs. One that has run out stays listed; logging out empties the list.
class HaveItemManager : public BaseSingleton<HaveItemManager> {
public:
    HaveItemManager();

    // False for an empty slot.
    bool AddItem(const ITEM_CARD_DATA_INFO& item, double fcurTime);
    // Null for a card back that the player does not own.
    const ITEM_CARD* GetItem(int32_t ItemIndex) const;
    const ITEM_CARD* GetItem_By_Index(int32_t ItemIndex) const { return GetItem(ItemIndex); }

    std::map<int32_t, ITEM_CARD> Item_List_;
};

}  // namespace zelk
