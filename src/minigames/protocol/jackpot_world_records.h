#pragma once

// Jackpot world: its state, the tickets, the entry, the capsule machines, their plays and the recent winners, and the
// lobby's jackpot notice.

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "minigames/protocol/random_box_records.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_JACKPOTWORLD_INFO{92};
inline constexpr Number REQ_JACKPOTWORLD_TICKET_BUY{93};
inline constexpr Number REQ_JACKPOTWORLD_TICKET_USE{94};
inline constexpr Number REQ_JACKPOT_RANDOM_BOX_INFO{95};
inline constexpr Number REQ_JACKPOT_RANDOM_BOX_USE{96};
inline constexpr Number REQ_JACKPOTWORLD_HIGHSCORE{108};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_JACKPOTWORLD_INFO{112};
inline constexpr Number RESULT_JACKPOTWORLD_TICKET_BUY{113};
inline constexpr Number RESULT_JACKPOTWORLD_TICKET_USE{114};
inline constexpr Number RESULT_JACKPOT_RANDOM_BOX_INFO{115};
inline constexpr Number RESULT_JACKPOT_RANDOM_BOX_USE{116};
inline constexpr Number RESULT_JACKPOTWORLD_HIGHSCORE{128};
}  // namespace ETC_MSG_S2C

namespace LOBBY_MSG_S2C {
inline constexpr Number JACKPOT_VALUE{72};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int JACKPOT_RANDOM_BOX_INFO_COUNT = 3;
inline constexpr int JACKPOT_RANDOM_BOX_REWARD_COUNT = 3;
inline constexpr int JACKPOTWORLD_HIGHSCORE_COUNT = 10;
inline constexpr int JACKPOTWORLD_HIGHSCORE_LIST_COUNT = 3;
}  // namespace DEFINE_VAL

static_assert(DEFINE_VAL::JACKPOT_RANDOM_BOX_REWARD_COUNT == DEFINE_VAL::RANDOM_BOX_REWARD_COUNT);

enum class JACKPOTWORLD_BUY_RESULT : uint8_t {
    SUCCEED = 0,
    NOT_USE = 1,
    NOT_ENOUGH_ZELKPOINT = 2,
    NOT_ENOUGH_CHIPS = 3,
    NOT_ENOUGH_CHIPS2 = 4,
};

enum class JACKPOTWORLD_USE_RESULT : uint8_t {
    SUCCEED = 0,
    NOT_USE = 1,
    NOT_ENOUGH_TICKET = 2,
    OVER_DAILY = 3,
    IN_USE = 4
};

enum class JACKPOT_RANDOM_BOX_USE_RESULT : uint8_t {
    SUCCEED = 0,
    NOT_ENOUGHT = 1,
    NOT_USE = 2,
    NOT_ENOUGHT_TICKET = 3
};

using CS_REQ_JACKPOTWORLD_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_JACKPOTWORLD_INFO>;
using CS_REQ_JACKPOTWORLD_TICKET_USE = Request<Domain::Etc, ETC_MSG_C2S::REQ_JACKPOTWORLD_TICKET_USE>;
using CS_REQ_JACKPOTWORLD_HIGHSCORE = Request<Domain::Etc, ETC_MSG_C2S::REQ_JACKPOTWORLD_HIGHSCORE>;

// RewardType_ is the money that pays: chips, ZelkPoint or tokens.
struct CS_REQ_JACKPOTWORLD_TICKET_BUY : Request<Domain::Etc, ETC_MSG_C2S::REQ_JACKPOTWORLD_TICKET_BUY> {
    uint8_t RewardType_{};
};
ZELK_RECORD(CS_REQ_JACKPOTWORLD_TICKET_BUY, 13, RewardType_);

struct CS_REQ_JACKPOT_RANDOM_BOX_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_JACKPOT_RANDOM_BOX_INFO> {
    int64_t Reserved_{};
    int64_t Reserved2_{};
};
ZELK_RECORD(CS_REQ_JACKPOT_RANDOM_BOX_INFO, 28, Reserved_, Reserved2_);

// RandomBoxIndex_ is the machine, 0 to 2.
struct CS_REQ_JACKPOT_RANDOM_BOX_USE : Request<Domain::Etc, ETC_MSG_C2S::REQ_JACKPOT_RANDOM_BOX_USE> {
    int32_t RandomBoxIndex_{};
    int32_t Reserved_Int_{};
    int64_t Reserved2_Int64{};
};
ZELK_RECORD(CS_REQ_JACKPOT_RANDOM_BOX_USE, 28, RandomBoxIndex_, Reserved_Int_, Reserved2_Int64);

// A price of 0 or less is not sold in that money. The player is inside while CurSlotUsableCount_ is above 0; an
// entry is allowed while CurEntryAvailableCount_ is below MaxEntryAvailableCount_.
struct SC_RST_JACKPOTWORLD_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_JACKPOTWORLD_INFO> {
    uint8_t IsUse_{};
    int32_t BuyTicketByZelkPoint_{};
    int64_t BuyTicketByChips_{};
    int64_t BuyTicketByChips2_{};
    int32_t TicketCount_{};
    int32_t MaxEntryAvailableCount_{};
    int32_t CurEntryAvailableCount_{};
    int32_t MaxSlotUsableCount_{};
    int32_t CurSlotUsableCount_{};
};
ZELK_RECORD(SC_RST_JACKPOTWORLD_INFO, 51, IsUse_, BuyTicketByZelkPoint_, BuyTicketByChips_, BuyTicketByChips2_,
            TicketCount_, MaxEntryAvailableCount_, CurEntryAvailableCount_, MaxSlotUsableCount_, CurSlotUsableCount_);

// The balances are those after the purchase, the prices those of now.
struct SC_RST_JACKPOTWORLD_TICKET_BUY : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_JACKPOTWORLD_TICKET_BUY> {
    JACKPOTWORLD_BUY_RESULT Result_{};
    int32_t CurZelkPoint_{};
    int64_t CurChips_{};
    int64_t CurChips2_{};
    int32_t BuyTicketByZelkPoint_{};
    int64_t BuyTicketByChips_{};
    int64_t BuyTicketByChips2_{};
    int32_t TicketCount_{};
};
ZELK_RECORD(SC_RST_JACKPOTWORLD_TICKET_BUY, 55, Result_, CurZelkPoint_, CurChips_, CurChips2_, BuyTicketByZelkPoint_,
            BuyTicketByChips_, BuyTicketByChips2_, TicketCount_);

// NextInitDate_ is the server's next daily reset; it is not read.
struct SC_RST_JACKPOTWORLD_TICKET_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_JACKPOTWORLD_TICKET_USE> {
    JACKPOTWORLD_USE_RESULT Result_{};
    int32_t TicketCount_{};
    int32_t NextInitDate_{};
    int32_t MaxEntryAvailableCount_{};
    int32_t CurEntryAvailableCount_{};
    int32_t MaxSlotUsableCount_{};
    int32_t CurSlotUsableCount_{};
};
ZELK_RECORD(SC_RST_JACKPOTWORLD_TICKET_USE, 35, Result_, TicketCount_, NextInitDate_, MaxEntryAvailableCount_,
            CurEntryAvailableCount_, MaxSlotUsableCount_, CurSlotUsableCount_);

// The three machines in order; IsUse_ of the whole is not read.
struct SC_RST_JACKPOT_RANDOM_BOX_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_JACKPOT_RANDOM_BOX_INFO> {
    uint8_t IsUse_{};
    std::array<RANDOM_BOX_REWARD_DATA_SHOW, DEFINE_VAL::JACKPOT_RANDOM_BOX_INFO_COUNT> Random_Box_Info_{};
};
ZELK_RECORD(SC_RST_JACKPOT_RANDOM_BOX_INFO, 194, IsUse_, Random_Box_Info_);

// One play: what it cost and the balance of that money after, the plays left, and the prize with its balance after.
struct SC_RST_JACKPOT_RANDOM_BOX_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_JACKPOT_RANDOM_BOX_USE> {
    JACKPOT_RANDOM_BOX_USE_RESULT Result_{};
    uint8_t UseType_{};
    int64_t UseValue_{};
    int64_t UseResultValue_{};
    int32_t SlotUsableCount_{};
    std::array<BONUS_DATA, 1> BonusArray_{};
};
ZELK_RECORD(SC_RST_JACKPOT_RANDOM_BOX_USE, 49, Result_, UseType_, UseValue_, UseResultValue_, SlotUsableCount_,
            BonusArray_);

// A winner's name; an empty one is an empty row.
struct JACKPOTWORLD_HIGH_SCORE {
    Text<32> UserName_;
};
ZELK_RECORD(JACKPOTWORLD_HIGH_SCORE, 66, UserName_);

struct JACKPOTWORLD_HIGH_SCORE_LIST {
    uint8_t JackpotWorldIndex_{};
    std::array<JACKPOTWORLD_HIGH_SCORE, DEFINE_VAL::JACKPOTWORLD_HIGHSCORE_COUNT> Data_{};
};
ZELK_RECORD(JACKPOTWORLD_HIGH_SCORE_LIST, 661, JackpotWorldIndex_, Data_);

struct SC_RST_JACKPOTWORLD_HIGHSCORE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_JACKPOTWORLD_HIGHSCORE> {
    std::array<JACKPOTWORLD_HIGH_SCORE_LIST, DEFINE_VAL::JACKPOTWORLD_HIGHSCORE_LIST_COUNT> HighScoreList_{};
};
ZELK_RECORD(SC_RST_JACKPOTWORLD_HIGHSCORE, 1993, HighScoreList_);

// Carried and dropped: the lobby's jackpot figure is its own.
struct SC_JACKPOT_VALUE : Reply<Domain::Lobby, LOBBY_MSG_S2C::JACKPOT_VALUE> {
    int64_t BaseValue_{};
    int64_t Jackpot_{};
};
ZELK_RECORD(SC_JACKPOT_VALUE, 26, BaseValue_, Jackpot_);

namespace SendFunctions {

inline void ETC_Send_JackpotWorld_Info() {
    SendPacket(CS_REQ_JACKPOTWORLD_INFO{});
}

inline void ETC_Send_JackpotWorld_Buy(uint8_t RewardType) {
    SendPacket(CS_REQ_JACKPOTWORLD_TICKET_BUY{.RewardType_ = RewardType});
}

inline void ETC_Send_JackpotWorld_Use() {
    SendPacket(CS_REQ_JACKPOTWORLD_TICKET_USE{});
}

inline void ETC_Send_Jackpot_Random_Box_Info() {
    SendPacket(CS_REQ_JACKPOT_RANDOM_BOX_INFO{});
}

inline void ETC_Send_Jackpot_Random_Box_Use(int32_t RandomBoxIndex) {
    SendPacket(CS_REQ_JACKPOT_RANDOM_BOX_USE{.RandomBoxIndex_ = RandomBoxIndex});
}

inline void ETC_Send_JackpotWorld_HighScoreInfo() {
    SendPacket(CS_REQ_JACKPOTWORLD_HIGHSCORE{});
}

}  // namespace SendFunctions
}  // namespace zelk
