#pragma once

// The records that seven-card poker, Badugi and Hold'em all use. Baccarat and Blackjack seat and leave alike.

#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

// The player on a seat. Each game's seat record adds its own states and gives the wire order.
struct SeatOccupant {
    uint8_t SeatIndex_{};
    uint8_t Level_{};
    int32_t RankPoint_{};
    int64_t WinCount_{};
    int64_t LoseCount_{};
    int32_t MaxEXP_{};
    int32_t CurEXP_{};
    uint8_t UploadPic_{};  // 0 the default avatar, 1 an uploaded photo, 21 to 42 a built-in avatar
    uint8_t NationCode_{};
    int32_t FolderName_{};  // part of the uploaded photo's address
    int64_t CurChip_{};     // at the table
    int64_t CurGem_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
};

struct UserNick {
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
};
ZELK_RECORD_FIELDS(UserNick, UserName_);

// The answer to the player's own request to leave, with what the player takes back to the lobby.
struct LeaveTableReply : PacketBase2_S {
    uint8_t Result_{};  // anything but 0: still seated
    int64_t Chip_{};
    uint8_t Level_{};
    int32_t Exp_{};
    int32_t MaxExp_{};
};
ZELK_RECORD(LeaveTableReply, 28, Result_, Chip_, Level_, Exp_, MaxExp_);

}  // namespace zelk
