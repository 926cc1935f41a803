/*
 * Keeps a game's last results in the preferences, one line of text a slot, and a copy in a map for
 * reading. load() fills the map and add() writes both. The templates are defined here, so each
 * entry type needs an instantiation at the end.
 */
#include "profile/history/history_ring.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/preferences.h"

namespace zelk {

using platform::preferences;

template <class Entry>
void HistoryRing<Entry>::load() {
    nextSlot_ = preferences().getInt(nextSlotKey());
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string line = preferences().getString(slotKey(slot));
        if (line.empty()) continue;
        const std::optional<Entry> entry = Entry::parse(line);
        if (!entry) {
            log::warning("{} is damaged, so that game's history is deleted", slotKey(slot));
            // The number of the next slot is not removed, so new entries go on from there.
            for (int stored = 0; stored < kSlots; ++stored) preferences().remove(slotKey(stored));
            return;
        }
        entries_[slot] = *entry;
    }
}

template <class Entry>
void HistoryRing<Entry>::add(Entry entry) {
    entry.GameTime_ = HistoryEntry::now();
    // Slot 29 leaves 30 as the next slot, which is brought back to 0 here, over the oldest entry.
    const int slot = nextSlot_ >= 0 && nextSlot_ < kSlots ? nextSlot_ : 0;
    preferences().setString(slotKey(slot), entry.GetStringData());
    entries_[slot] = std::move(entry);
    nextSlot_ = slot + 1;
    preferences().setInt(nextSlotKey(), nextSlot_);
}

template <class Entry>
const Entry* HistoryRing<Entry>::at(int64_t slot) const {
    const auto found = entries_.find(slot);
    return found == entries_.end() ? nullptr : &found->second;
}

template <class Entry>
std::string HistoryRing<Entry>::slotKey(int slot) const {
    return fmt::format("{}{:03}", prefix_, slot);
}

template class HistoryRing<HistoryData>;
template class HistoryRing<HistoryData_BJ>;
template class HistoryRing<HistoryData_PK>;

}  // namespace zelk
