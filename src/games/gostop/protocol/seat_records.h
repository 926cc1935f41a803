#pragma once

#include "games/gostop/protocol/enums.h"
#include "games/gostop/protocol/limits.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

// One entry for each seat, by the server's seat index.
template <class T>
using PerGoStopSeat = std::array<T, DEFINE_VAL::GOSTOP_SEAT_COUNT>;

constexpr bool isGoStopSeat(int seatIndex) {
    return seatIndex >= 0 && seatIndex < DEFINE_VAL::GOSTOP_SEAT_COUNT;
}

// One seated player.
struct SEAT_INFO_GOSTOP {
    uint8_t SeatIndex_{};
    uint8_t Level_{};
    GOSTOP_SEAT_STATUS SeatState_{};  // NONE marks an empty seat
    uint8_t UploadPic_{};             // 0 no picture, 1 an uploaded photo, 21 to 42 a built-in avatar
    int32_t FolderName_{};
    int64_t CurChip_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    GOSTOP_OUT_RESERVE_TYPE Out_Reserved_{};
};
ZELK_RECORD(SEAT_INFO_GOSTOP, 213, SeatIndex_, Level_, SeatState_, UploadPic_, FolderName_, CurChip_, UserName_,
            UserID_, Out_Reserved_);

// More about a seated player, for the user details window.
struct SEAT_INFO_GOSTOP_ADD {
    int64_t GemCount_{};
    uint8_t NationCode_{};
    std::array<uint8_t, 7> Reserved_{};
    std::array<int64_t, 2> Reserved2_{};
};
ZELK_RECORD(SEAT_INFO_GOSTOP_ADD, 32, GemCount_, NationCode_, Reserved_, Reserved2_);

}  // namespace zelk
