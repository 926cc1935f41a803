#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/base_singleton.h"
#include "slots/protocol/mini_slot_records.h"

namespace zelk {

// What each prize rank of the lobby's mini slot pays, as the server first named it in this run.
class MiniSlotManager : public BaseSingleton<MiniSlotManager> {
public:
    void SetPrize(const SC_MINISLOT_PRIZE_INFO& record);
    const SLOT_PRIZE_DATA* GetPrize(uint8_t Rank) const;

    // The line that announces a live winner.
    std::string winnerNotice(const EVENT_WON_USER& winner) const;

    std::map<uint8_t, SLOT_PRIZE_DATA> Prize_List_;
};

}  // namespace zelk
