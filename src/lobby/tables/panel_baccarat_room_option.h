#pragma once

#include "foundation/base_singleton.h"
#include "foundation/enums/card_open_type.h"
#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

// Asks how the cards are to be opened, and whether with Super 6, before a Baccarat start.
class Panel_Baccarat_RoomOption : public Window {
public:
    // Kept for the whole run.
    struct Choice : BaseSingleton<Choice> {
        Choice();

        // Begins as the player's setting, and follows it.
        CARD_OPEN_TYPE OpenType_;
        bool Super6_ = false;
        bool MultiTable_ = true;
    };

    Panel_Baccarat_RoomOption() : Window("rooms/panel_baccarat_room_option") {}

    void Show() { open(); }

    Signal<> startPressed;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void OnBTN_Super6(bool on);
};

}  // namespace zelk
