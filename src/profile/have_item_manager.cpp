/*
 * Keeps the account's card backs by index, each with its seconds left as of the moment it was
 * received.
 */
#include "profile/have_item_manager.h"

#include "engine/core/clock.h"
#include "foundation/app_signals.h"
#include "profile/protocol/item_records.h"

namespace zelk {

// 60 seconds received at time 100 leave 20 at time 140, and a negative number after 160.
double ITEM_CARD::secondsLeft() const {
    return static_cast<double>(LeftSec_) - (gameClock().realNow() - fRecevedTime_);
}

HaveItemManager::HaveItemManager() {
    appSignals().loggedOut.connect(this, [this] { Item_List_.clear(); });
}

bool HaveItemManager::AddItem(const ITEM_CARD_DATA_INFO& item, double fcurTime) {
    if (item.ItemIndex_ == 0) return false;
    // An index already listed is overwritten, time of receipt included.
    Item_List_[item.ItemIndex_] = {.fRecevedTime_ = fcurTime, .ItemIndex_ = item.ItemIndex_, .LeftSec_ = item.LeftSec_};
    return true;
}

const ITEM_CARD* HaveItemManager::GetItem(int32_t ItemIndex) const {
    const auto found = Item_List_.find(ItemIndex);
    return found == Item_List_.end() ? nullptr : &found->second;
}

}  // namespace zelk
