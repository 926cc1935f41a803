#pragma once

#include <vector>

#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "lobby/tables/room_catalog.h"
#include "ui/layout.h"

namespace zelk {

// What the room tabs of both forms share: a button for each room, the highlight, and the chip/token switch.
class RoomTabs : public Component {
public:
    // Rooms past the first `affordable` look locked, but can still be pressed.
    void _SetButton(GAME_TYPE gametype, int affordable);
    void Select_Tab(int TableType);

    Signal<int> roomPressed;

protected:
    void awake() override;

    virtual void showRoom(const ui::Layout& tab, int position, const RoomSummary& room, bool locked) = 0;
    // Once the tabs are filled, before the grid places them.
    virtual void finishButtons() = 0;

    int shownCount() const;

    ui::Layout view_;
    std::vector<ui::Layout> Tap_;
    GAME_TYPE REM_gametype = GAME_TYPE::COUNT;
    Ref<Node> TapSelect_Texture_;

private:
    void showMoneySide() const;
    void OnBTN_Use_Chip() { switchMoney(REWARD_TYPE::CHIP); }
    void OnBTN_Use_Token() { switchMoney(REWARD_TYPE::CHIP_2); }
    void switchMoney(REWARD_TYPE money);
};

}  // namespace zelk
