#pragma once

// The write board: a page of twelve posts at a time, and a post of the player's own for a fee in chips.
#include <array>
#include <string>

#include "net/send_functions.h"
#include "net/wire/define_val.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int MAX_COUNT_WRITE_BOARD = 12;
inline constexpr int MAX_LENGTH_WRITE_BOARD_TITLE = 32;
inline constexpr int MAX_LENGTH_WRITE_BOARD_MESSAGE = 200;
}  // namespace DEFINE_VAL

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_WRITE_LIST{34};
inline constexpr Number REQ_WRITE_BOARD{35};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_WRITE_LIST{37};
inline constexpr Number RESULT_WRITE_BOARD{38};
}  // namespace LOBBY_MSG_S2C

// One post; Seq_ 0 is a blank.
struct WRITE_DATA_INFO {
    int64_t Seq_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> Title_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserID_{};
    Text<DEFINE_VAL::MAX_LENGTH_WRITE_BOARD_MESSAGE> Message_{};
    Text<DEFINE_VAL::MAX_DATE_AND_TIME_LENGTH> RegDate_{};
    uint8_t IsAdminWrite_{};  // 1: a notice of the operators
};
ZELK_RECORD(WRITE_DATA_INFO, 595, Seq_, Title_, UserID_, Message_, RegDate_, IsAdminWrite_);

struct CS_REQ_WRITE_BOARD : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_WRITE_LIST> {
    int32_t PageSeq_{};  // from 0
};
ZELK_RECORD(CS_REQ_WRITE_BOARD, 16, PageSeq_);

struct CS_WRITE_BOARD : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_WRITE_BOARD> {
    Text<DEFINE_VAL::MAX_LENGTH_WRITE_BOARD_TITLE> Title_{};
    Text<DEFINE_VAL::MAX_LENGTH_WRITE_BOARD_MESSAGE> Message_{};
};
ZELK_RECORD(CS_WRITE_BOARD, 480, Title_, Message_);

// A page, blanks last, with the fee of a post.
struct SC_RST_WRITE_BOARD_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_WRITE_LIST> {
    int64_t NeedChipForWrite_{};
    int32_t TotalCount_{};
    int32_t PageSeq_{};
    std::array<WRITE_DATA_INFO, DEFINE_VAL::MAX_COUNT_WRITE_BOARD> Write_Data_Info_{};
};
ZELK_RECORD(SC_RST_WRITE_BOARD_LIST, 7166, NeedChipForWrite_, TotalCount_, PageSeq_, Write_Data_Info_);

struct SC_RST_WRITE_BOARD : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_WRITE_BOARD> {
    uint8_t Result_{};     // 0: written
    int64_t LeftChips_{};  // after the fee
};
ZELK_RECORD(SC_RST_WRITE_BOARD, 19, Result_, LeftChips_);

namespace SendFunctions {

inline void Send_Board_List(int32_t PageSeq) {
    SendPacket(CS_REQ_WRITE_BOARD{.PageSeq_ = PageSeq});
}

inline void Send_Write_Board(const std::string& title, const std::string& message) {
    SendPacket(CS_WRITE_BOARD{.Title_ = title, .Message_ = message});
}

}  // namespace SendFunctions
}  // namespace zelk
