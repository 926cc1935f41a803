#pragma once

// The last steps of every way from the lobby to a table.

#include <functional>
#include <string>

#include "foundation/enums/declarations.h"

namespace zelk {

struct EnterRequest {
    static constexpr int kAlone = 0;
    static constexpr int kShared = 1;
    // What is sent when the game, or the way in, has no option to choose.
    static constexpr int kNoOption = 3;

    GAME_TYPE game{};
    int multiType = kShared;  // for Hold'em, the number of seats
    int roomType = 0;
    int tableIndex = 0;
    int option1 = kNoOption;
    int option2 = 0;

    void send() const;
};

// Closes the door and calls `send` half a second later, whatever has become of the caller.
void enterBehindDoor(std::function<void()> send);
void enterBehindDoor(const EnterRequest& request);
bool isDoorShowing();

// Whether the game's money reaches the room's minimum. If not, the player is told so and offered the shop.
bool checkMoney(GAME_TYPE game, int roomType, bool nameTheMoney = true);
void showNeedMore(const std::string& amount);
void showRoomIsFull();

}  // namespace zelk
