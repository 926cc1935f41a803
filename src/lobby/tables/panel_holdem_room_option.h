#pragma once

#include "foundation/base_singleton.h"
#include "foundation/window.h"
#include "lobby/tables/room_catalog.h"
#include "ui/layout.h"

namespace zelk {

// Asks for limit or no limit, and six or nine seats, before a Hold'em start.
class Panel_Holdem_RoomOption : public Window {
public:
    // Kept for the whole run.
    struct Choice : BaseSingleton<Choice> {
        // Limit in the Korean editions, no limit elsewhere.
        void resetLimit();

        LimitKind BetLimit_ = LimitKind::Limited;
        int Player_ = kHoldemShortTable;
    };

    Panel_Holdem_RoomOption() : Window("rooms/panel_holdem_room_option") {}

    // Starts at once, unseen, unless there are tables of both sizes.
    void Show(int64_t LimitChip);

    Signal<> startPressed;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void CheckRoomPlayNum();
    void OnBTN_StartGame();

    int64_t limitChip_ = 0;
    bool IsRoom6 = false;
    bool IsRoom9 = false;
};

}  // namespace zelk
