#pragma once

#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_USER_DATA_DETAIL{91};
inline constexpr Number REQ_USER_INFO{107};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_USER_DATA_DETAIL{111};
inline constexpr Number RESULT_USER_INFO{127};
}  // namespace ETC_MSG_S2C

struct CS_REQ_USER_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_USER_INFO> {
    uint8_t ReqType_{};  // 0 looks the player up by the id in ReqValueString_
    int32_t ReqValueInt_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> ReqValueString_{};
};
ZELK_RECORD(CS_REQ_USER_INFO, 147, ReqType_, ReqValueInt_, ReqValueString_);

// A player's profile.
struct SC_RST_USER_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_USER_INFO> {
    int32_t UserIndex_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    uint8_t UploadPic_{};
    int32_t FolderName_{};
    uint8_t Nation_{};
    uint8_t Level_{};
    FAMILY_REGI_INFO Family_Regi_Info_{};
    uint16_t NotUse_{};
    uint8_t IsNeedToShow_{};
    int64_t Chip_{};
    int64_t Token_{};
    int64_t Gem_{};
    std::array<uint8_t, 104> Reserved_{};
};
ZELK_RECORD(SC_RST_USER_INFO, 389, UserIndex_, UserID_, UserName_, UploadPic_, FolderName_, Nation_, Level_,
            Family_Regi_Info_, NotUse_, IsNeedToShow_, Chip_, Token_, Gem_, Reserved_);

struct CS_REQ_USER_DATA_DETAIL : Request<Domain::Etc, ETC_MSG_C2S::REQ_USER_DATA_DETAIL> {
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
};
ZELK_RECORD(CS_REQ_USER_DATA_DETAIL, 142, UserID_);

struct WINNING_AVERAGE_DATA {
    int32_t WinCount_{};
    int32_t LoseCount_{};
};
ZELK_RECORD(WINNING_AVERAGE_DATA, 8, WinCount_, LoseCount_);

// A player's results, by GAME_TYPE.
struct SC_RST_USER_DATA_DETAIL : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_USER_DATA_DETAIL> {
    uint8_t IsUse_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    std::array<WINNING_AVERAGE_DATA, 7> WinningAveerage_{};
};
ZELK_RECORD(SC_RST_USER_DATA_DETAIL, 197, IsUse_, UserID_, WinningAveerage_);

}  // namespace zelk
