#pragma once

// What the client and the server say to each other at a Baccarat table.

#include "foundation/enums/card_open_type.h"
#include "foundation/enums/declarations.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "games/common/protocol/table_chat_records.h"

namespace zelk {

enum class INGAME_MSG_C2S : uint8_t {
    READY_GAME = 1,
    BETTING = 2,
    DEAL = 3,
    FINISH_ANI = 4,
    CARD_OPEN = 5,
    GOTO_LOBBY = 6,
    CHAT = 7,
    EMOTICON = 8,
    REQ_SYNC = 9,
    CHANGE_OPEN_TYPE = 10,
    REQ_SHUFFLE = 11,
};

enum class INGAME_MSG_S2C : uint8_t {
    BURN_CARD = 0,
    RESULT_GAME = 1,
    RESULT_GOTO_LOBBY = 2,
    JOIN_PLAYER = 3,
    LEAVE_PLAYER = 4,
    DRIVER_CHANGE = 5,
    RESULT_BETTING = 6,
    RESULT_DEAL = 7,
    RESULT_CARD_OPEN = 8,
    CUR_TABLE_STATE = 9,
    SYNC_TABLE_DATA = 10,
    RESULT_CHAT = 11,
    RESULT_EMOTICON = 12,
    RESULT_SYNC = 13,
    RESULT_CHANGE_OPEN_TYPE = 14,
    CHANGE_USER_CHIP = 15,
    START_BET = 16,
    RESULT_SHUFFLE = 17,
    POSSIBLE_SHUFFLE = 18,
};

template <INGAME_MSG_C2S Number, class Record = UserOnData>
using BaccaratRequest = As<Record, Domain::Baccarat, Number>;

template <INGAME_MSG_S2C Number, class Record = PacketBase2_S>
using BaccaratReply = As<Record, Domain::Baccarat, Number>;

template <INGAME_MSG_S2C Number, class Record>
using FromBaccaratSeat = FromSeat<Record, Domain::Baccarat, Number, DEFINE_VAL::SEAT_COUNT>;

// Requests

using CS_BC_READY_GAME = BaccaratRequest<INGAME_MSG_C2S::READY_GAME, CS_READY_INGAME>;
using CS_BETTING = BaccaratRequest<INGAME_MSG_C2S::BETTING, banked::BetRequest>;
using CS_DEAL = BaccaratRequest<INGAME_MSG_C2S::DEAL, banked::DealRequest>;
using CS_BC_FINISH_ANI = BaccaratRequest<INGAME_MSG_C2S::FINISH_ANI, CS_FINISH_ANI>;
using CS_BC_GOTO_LOBBY = BaccaratRequest<INGAME_MSG_C2S::GOTO_LOBBY>;
using CS_BC_CHAT = BaccaratRequest<INGAME_MSG_C2S::CHAT, CS_CHAT>;
using CS_BC_EMOTICON = BaccaratRequest<INGAME_MSG_C2S::EMOTICON, CS_EMOTICON>;
using CS_BC_REQ_SYNC = BaccaratRequest<INGAME_MSG_C2S::REQ_SYNC>;
using CS_BC_REQ_SHUFFLE = BaccaratRequest<INGAME_MSG_C2S::REQ_SHUFFLE, banked::ShuffleRequest>;

struct CS_CARD_OPEN : BaccaratRequest<INGAME_MSG_C2S::CARD_OPEN> {
    CARD_STATE OpenState_{};  // UP while squeezing, then OPEN
    CARD_POSITION CardIndex_{};
    SqueezeVector Position_{};  // the bend's angle, position and rotation
    SqueezeVector Rotation_{};  // the card's angles, in degrees
};
ZELK_RECORD(CS_CARD_OPEN, 38, OpenState_, CardIndex_, Position_, Rotation_);

struct CS_CHANGE_OPEN_TYPE : BaccaratRequest<INGAME_MSG_C2S::CHANGE_OPEN_TYPE> {
    CARD_OPEN_TYPE OpenType_{};
};
ZELK_RECORD(CS_CHANGE_OPEN_TYPE, 13, OpenType_);

// Replies and notices

using SC_RST_LEAVE_TABLE = BaccaratReply<INGAME_MSG_S2C::RESULT_GOTO_LOBBY, LeaveTableReply>;
using SC_LEAVE_PLAYER = FromBaccaratSeat<INGAME_MSG_S2C::LEAVE_PLAYER, banked::SeatLeft>;
using SC_RST_BETTING = BaccaratReply<INGAME_MSG_S2C::RESULT_BETTING, banked::BetReply<DEFINE_VAL::SEAT_COUNT>>;
using SC_RST_DEAL = BaccaratReply<INGAME_MSG_S2C::RESULT_DEAL, banked::DealReply<DEFINE_VAL::SEAT_COUNT>>;
using SC_BC_RST_CHAT = FromBaccaratSeat<INGAME_MSG_S2C::RESULT_CHAT, SC_RST_CHAT>;
using SC_BC_RST_EMOTICON = FromBaccaratSeat<INGAME_MSG_S2C::RESULT_EMOTICON, SC_RST_EMOTICON>;
using SC_BC_RESULT_SHUFFLE =
    BaccaratReply<INGAME_MSG_S2C::RESULT_SHUFFLE, banked::ShuffleReply<DEFINE_VAL::SEAT_COUNT>>;
using SC_BC_POSSIBLE_SHUFFLE = BaccaratReply<INGAME_MSG_S2C::POSSIBLE_SHUFFLE, banked::ShuffleOffer>;

static_assert(SizeHelper::SizeOf<SC_RST_BETTING>() == 68);
static_assert(SizeHelper::SizeOf<SC_RST_DEAL>() == 69);
static_assert(SizeHelper::SizeOf<SC_BC_RESULT_SHUFFLE>() == 62);

// A shoe begins: the card turned up says how many are burned.
struct SC_BURNNING_INFO : BaccaratReply<INGAME_MSG_S2C::BURN_CARD> {
    GAMECARD Card_{};
    int32_t CardPos_{};  // after burning

    bool valid() const { return Card_.valid(); }
};
ZELK_RECORD(SC_BURNNING_INFO, 17, Card_, CardPos_);

// The round's cards and its outcome for every seat.
struct SC_RST_GAME : BaccaratReply<INGAME_MSG_S2C::RESULT_GAME> {
    int64_t GameSeq_{};
    PerBaccaratSeat<CHIPS_INFO> BetChip_{};
    PerBaccaratSeat<CHIPS_INFO> GetChip_{};
    PerBaccaratSeat<int64_t> CurChip_{};
    WinMarks WinLoseArea_{};
    PerBaccaratSeat<int32_t> Exp_{};
    PerBaccaratSeat<int32_t> MaxExp_{};
    PerBaccaratSeat<uint8_t> Level_{};
    RoundCards Card_{};
    int32_t CardPos_{};     // of the shoe, after the round
    int32_t RedCardPos_{};  // the CARD_POSITION before which the cut card shows; any other number for none
    PerBaccaratSeat<REWARD_TYPE> RewardType_{};
    PerBaccaratSeat<int64_t> LevelUpReward_{};
    PerBaccaratSeat<int64_t> WinChip_Daily_{};

    bool valid() const { return allValid(BetChip_) && allValid(GetChip_) && allValid(Card_); }
};
ZELK_RECORD(SC_RST_GAME, 700, GameSeq_, BetChip_, GetChip_, CurChip_, WinLoseArea_, Exp_, MaxExp_, Level_, Card_,
            CardPos_, RedCardPos_, RewardType_, LevelUpReward_, WinChip_Daily_);

struct SC_JOIN_PLAYER : BaccaratReply<INGAME_MSG_S2C::JOIN_PLAYER> {
    SEAT_INFO SeatInfos_{};
    FAMILY_REGI_INFO Family_Regi_Info_{};
    Text<DEFINE_VAL::MAX_IP_STRING_LENGTH> IP_Address_{};

    bool valid() const { return SeatInfos_.valid(); }
};
ZELK_RECORD(SC_JOIN_PLAYER, 430, SeatInfos_, Family_Regi_Info_, IP_Address_);

// A side's driver is the seat that opens its cards.
struct SC_DRIVER_CHANGE : BaccaratReply<INGAME_MSG_S2C::DRIVER_CHANGE> {
    int32_t SeatIndex_{};  // negative for nobody
    BET_AREA BetType_{};   // the side

    bool valid() const { return SeatIndex_ < DEFINE_VAL::SEAT_COUNT && BetType_ <= BET_AREA::BA_BANKER; }
};
ZELK_RECORD(SC_DRIVER_CHANGE, 15, SeatIndex_, BetType_);

// Lets every seat follow a squeeze. The vectors mean nothing when two cards are opened at once.
struct SC_RST_CARD_OPEN : BaccaratReply<INGAME_MSG_S2C::RESULT_CARD_OPEN> {
    CARD_STATE OpenState_{};
    CARD_POSITION CardIndex_{};
    SqueezeVector Position_{};
    SqueezeVector Rotation_{};

    bool valid() const { return CardIndex_ <= CARD_POSITION::BANKER_1_2 && CardIndex_ != CARD_POSITION::COUNT; }
};
ZELK_RECORD(SC_RST_CARD_OPEN, 36, OpenState_, CardIndex_, Position_, Rotation_);

// The seat and the time mean something in the squeeze states only.
struct SC_TABLE_STATE : BaccaratReply<INGAME_MSG_S2C::CUR_TABLE_STATE> {
    TABLE_STATE TableState_{};
    int32_t SeatIndex_{};  // who opens; negative for nobody
    int32_t GivenTime_{};
    uint8_t AutoOpen_{};  // unread

    bool valid() const;
};
ZELK_RECORD(SC_TABLE_STATE, 20, TableState_, SeatIndex_, GivenTime_, AutoOpen_);

// The whole table, on entering and on resuming.
struct SC_TABLE_SYNC_DATA : BaccaratReply<INGAME_MSG_S2C::SYNC_TABLE_DATA> {
    TABLE_STATE Status_{};
    int32_t BetLeftTime_{};  // of betting, or of opening in a squeeze state
    uint8_t MyIndex_{};
    int32_t Player_Driver_{};  // negative for nobody
    int32_t Banker_Driver_{};
    int32_t CurPos_{};  // cards used from the shoe
    PerBaccaratSeat<SEAT_INFO> SeatInfos_{};
    WinMarks WinLoseArea_{};
    SCORE_BOARD_ARRAY ScoreBoard_{};
    RoundCards GameCard_{};
    int32_t RedCardPos_{};  // as in SC_RST_GAME
    PerBaccaratSeat<FAMILY_REGI_INFO> Family_Regi_Info_{};
    PerBaccaratSeat<IP_ADDRESS_INFO> IP_Address_Info_{};

    bool valid() const;
};
ZELK_RECORD(SC_TABLE_SYNC_DATA, 2357, Status_, BetLeftTime_, MyIndex_, Player_Driver_, Banker_Driver_, CurPos_,
            SeatInfos_, WinLoseArea_, ScoreBoard_, GameCard_, RedCardPos_, Family_Regi_Info_, IP_Address_Info_);

// The table cannot be resumed. Other card tables are told so under this number too.
struct SC_RST_SYNC_FAILED : BaccaratReply<INGAME_MSG_S2C::RESULT_SYNC> {
    uint8_t Result_{};  // unread
};
ZELK_RECORD(SC_RST_SYNC_FAILED, 11, Result_);

struct SC_RST_CHANGE_OPEN_TYPE : BaccaratReply<INGAME_MSG_S2C::RESULT_CHANGE_OPEN_TYPE> {
    CARD_OPEN_TYPE OpenType_{};

    bool valid() const { return OpenType_ <= CARD_OPEN_TYPE::SQUEEZE; }
};
ZELK_RECORD(SC_RST_CHANGE_OPEN_TYPE, 11, OpenType_);

struct SC_CHANGE_USER_CHIP : BaccaratReply<INGAME_MSG_S2C::CHANGE_USER_CHIP> {
    uint8_t SeatIndex_{};
    int64_t CurChip_{};
    CHIPS_INFO Chiinfo_{};  // the seat's bets

    bool valid() const { return SeatIndex_ < DEFINE_VAL::SEAT_COUNT && Chiinfo_.valid(); }
};
ZELK_RECORD(SC_CHANGE_USER_CHIP, 67, SeatIndex_, CurChip_, Chiinfo_);

struct SC_START_BET : BaccaratReply<INGAME_MSG_S2C::START_BET> {
    PerBaccaratSeat<int64_t> CurChip_{};
    PerBaccaratSeat<int64_t> CurGem_{};
    int32_t GivenTime_{};
};
ZELK_RECORD(SC_START_BET, 94, CurChip_, CurGem_, GivenTime_);

}  // namespace zelk
