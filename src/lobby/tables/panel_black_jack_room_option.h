#pragma once

#include <functional>

#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

// Asks for the size of the shoe before a Blackjack start.
class Panel_BlackJack_RoomOption : public Window {
public:
    Panel_BlackJack_RoomOption() : Window("rooms/panel_black_jack_room_option") {}

    // The window stays open until the caller hides it.
    void Show(bool alone, std::function<void(int decks)> onStartGame);

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;

    std::function<void(int decks)> onStartGame_;
    bool alone_ = false;
};

}  // namespace zelk
