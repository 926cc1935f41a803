#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "profile/history/history_data.h"

namespace zelk {

// One game's last results: thirty slots in the preferences, written in turn.
template <class Entry>
class HistoryRing {
public:
    static constexpr int kSlots = 30;

    // The keys are this prefix followed by the slot's three digits, or by "_Seq" for the next slot.
    explicit HistoryRing(std::string_view prefix) : prefix_(prefix) {}

    // A damaged line deletes all that are stored; those read before it stay for this run.
    void load();
    // Stamps the entry with the present time.
    void add(Entry entry);

    const std::map<int64_t, Entry>& bySlot() const { return entries_; }
    // The slot that the next entry takes; the one before it holds the newest.
    int32_t nextSlot() const { return nextSlot_; }
    // Null for an empty slot.
    const Entry* at(int64_t slot) const;

private:
    std::string slotKey(int slot) const;
    std::string nextSlotKey() const { return prefix_ + "_Seq"; }

    std::string prefix_;
    int32_t nextSlot_ = 0;
    std::map<int64_t, Entry> entries_;
};

}  // namespace zelk
