#pragma once

// The search for a player by id, which costs gems.

#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_USER_RECORD{48};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_USER_RECORD{63};
}  // namespace LOBBY_MSG_S2C

struct CS_REQ_USER_RECORD : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_USER_RECORD> {
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
};
ZELK_RECORD(CS_REQ_USER_RECORD, 142, UserID_);

struct SC_RST_USER_RECORD : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_USER_RECORD> {
    uint8_t Result_{};  // 0 when the player was found
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> Name_{};
    int32_t NationCode_{};
    int32_t Level_{};
    int32_t Exp_{};
    int64_t Gem_{};
    int64_t Chip_{};
    int64_t WinCount_{};
    int64_t LoseCount_{};
    uint8_t PhotoUpload_{};
    int32_t RankPoint_Total_{};
    int32_t FolderName_{};
    int64_t Send_Present_{};
    int64_t Recv_Present_{};
    int64_t MyCurGem_{};  // what the searcher has left
};
ZELK_RECORD(SC_RST_USER_RECORD, 284, Result_, UserID_, Name_, NationCode_, Level_, Exp_, Gem_, Chip_, WinCount_,
            LoseCount_, PhotoUpload_, RankPoint_Total_, FolderName_, Send_Present_, Recv_Present_, MyCurGem_);

}  // namespace zelk
