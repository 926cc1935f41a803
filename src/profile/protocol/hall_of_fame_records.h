#pragma once

// The hall of fame: up to ten winners of one period, each with the title won and the prizes.

#include <array>

#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_HOF_WINNER_LIST{62};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_HOF_WINNER_LIST{86};
}  // namespace LOBBY_MSG_S2C

inline constexpr int HOF_WINNER_COUNT = 10;
inline constexpr int MAX_HOF_DATE_LENGTH = 30;

// The titles; a higher value stands for the last.
enum class HOF_WINNER_TYPE : uint8_t {
    RANKING,
    SUPER_JACKPOT,
    DEVOTION,
    COLLECTION_WINNER,
    GAMBLER_POKER,
    GAMBLER_BADUGI,
    GAMBLER_HOLDEM,
    COUNT
};

struct HOF_WINNER_DATA {
    uint8_t WinnerType_{};
    int64_t Prize_Chip_{};
    int64_t Prize_Gem_{};
    int64_t Prize_Token_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserNick_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    uint16_t FolderName_{};  // not 0: the winner has a photo
    uint8_t IsPhotoUpload_{};
    uint8_t Reserved_{};

    // Only a winner who received something is shown.
    bool hasPrize() const { return Prize_Chip_ > 0 || Prize_Gem_ > 0 || Prize_Token_ > 0; }
};
ZELK_RECORD(HOF_WINNER_DATA, 225, WinnerType_, Prize_Chip_, Prize_Gem_, Prize_Token_, UserNick_, UserID_, FolderName_,
            IsPhotoUpload_, Reserved_);

// Period 0 is the latest.
struct CS_REQ_HOF_WINNER : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_HOF_WINNER_LIST> {
    int32_t Where_{};
    int64_t Reserved_{};
};
ZELK_RECORD(CS_REQ_HOF_WINNER, 24, Where_, Reserved_);

struct SC_RST_HOF_WINNER : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_HOF_WINNER_LIST> {
    int32_t Where_{};  // counted from 1; below 1 when the period asked for does not exist
    Text<MAX_HOF_DATE_LENGTH> Date_List_{};
    std::array<HOF_WINNER_DATA, HOF_WINNER_COUNT> Winner_List_{};
};
ZELK_RECORD(SC_RST_HOF_WINNER, 2326, Where_, Date_List_, Winner_List_);

}  // namespace zelk
