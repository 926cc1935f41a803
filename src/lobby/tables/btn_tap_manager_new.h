#pragma once

#include "lobby/tables/room_tabs.h"

namespace zelk {

// The room buttons of the current form, each dressed as a city.
class BTN_Tap_Manager_NEW : public RoomTabs {
public:
    void Refersh_UserCount() const;

private:
    void showRoom(const ui::Layout& tab, int position, const RoomSummary& room, bool locked) override;
    void finishButtons() override;
    void Refersh_UseMoneyType() const;
    void EM_TapAnim() const;
};

}  // namespace zelk
