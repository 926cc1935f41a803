#pragma once

#include <array>
#include <span>

#include "net/route.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_S2C {
inline constexpr Number USER_MARK_INGAME{95};
}  // namespace LOBBY_MSG_S2C

enum class USER_MARK_TYPE : uint8_t { NONE, FIRE, FIRE_BLACK, COUNT };

// `marks` has one flag for each USER_MARK_TYPE.
inline bool hasMark(std::span<const uint8_t> marks, USER_MARK_TYPE type) {
    const auto index = static_cast<size_t>(type);
    return index < marks.size() && marks[index] != 0;
}

// The marks of a player at the table have changed. Only the table knows how many seats it has, so it checks the index.
struct SC_USER_MARK_INGAME : Reply<Domain::Lobby, LOBBY_MSG_S2C::USER_MARK_INGAME> {
    uint8_t SeatIndex_{};
    std::array<uint8_t, 10> Marks_{};
};
ZELK_RECORD_FIELDS(SC_USER_MARK_INGAME, SeatIndex_, Marks_);

RouteTable seatRoutes();

}  // namespace zelk
