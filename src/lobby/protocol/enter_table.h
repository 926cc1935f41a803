#pragma once

// The one way into a table, of whatever game.
#include "foundation/enums/declarations.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number ENTER_TABLE_NEW{67};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_ENTER_TABLE{9};
// These three have no route: the client drops them.
inline constexpr Number RESULT_TABLE_DETAIL{26};
inline constexpr Number GAME_LIMIT_BET_AMOUNT{81};
inline constexpr Number RESULT_ENTER_TABLE_METHOD{97};
}  // namespace LOBBY_MSG_S2C

// Baccarat: the card-open type and Super 6. Blackjack: the number of decks. A listed table sends 3, 0, 0.
using TableOptions = std::array<uint8_t, 3>;

struct CS_REQ_ENTER_TABLE_NEW : Request<Domain::Lobby, LOBBY_MSG_C2S::ENTER_TABLE_NEW> {
    GAME_TYPE GameType_{};
    uint8_t MultiTable_{};  // 0 for a game alone, 1 for a listed table; Hold'em sends its seat count
    uint8_t MinMaxType_{};  // the room type
    uint16_t TableIndex_{};
    TableOptions Options_{};
    std::array<int64_t, 3> Reserved_{};
};
ZELK_RECORD(CS_REQ_ENTER_TABLE_NEW, 44, GameType_, MultiTable_, MinMaxType_, TableIndex_, Options_, Reserved_);

enum class EnterResult : uint8_t {
    Entered,
    NotEnoughMoney,
    TableNotAvailable,
    RoomFull,
    DailyLossLimit,
    AlreadyPlaying,
    MoneyOutOfRange,
    Maintenance,
};

struct SC_RST_ENTER_TABLE : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_ENTER_TABLE> {
    EnterResult Result_{};
    GAME_TYPE GameType_{};
    uint8_t MuiltiType_{};
    uint8_t MinMaxType_{};
    int32_t TableIndex_{};  // for Baccarat alone, the card-open type
    int32_t LeftTick_{};    // seconds until the daily loss limit lifts
    int64_t DailyLossLimit_{};
    TableOptions Options_{};
};
ZELK_RECORD(SC_RST_ENTER_TABLE, 33, Result_, GameType_, MuiltiType_, MinMaxType_, TableIndex_, LeftTick_,
            DailyLossLimit_, Options_);

namespace SendFunctions {

void Enter_Table_New(GAME_TYPE GameType, uint8_t MultiType, uint8_t MinMaxType, uint16_t TableIndex,
                     uint8_t Option_1 = 3, uint8_t Option_2 = 0, uint8_t Option_3 = 0);

}  // namespace SendFunctions
}  // namespace zelk
