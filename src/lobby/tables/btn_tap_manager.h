#pragma once

#include "lobby/tables/room_tabs.h"

namespace zelk {

// The strip of room tabs over the classic list.
class BTN_Tap_Manager : public RoomTabs {
private:
    void showRoom(const ui::Layout& tab, int position, const RoomSummary& room, bool locked) override;
    void finishButtons() override;
    void lateUpdate() override;
};

}  // namespace zelk
