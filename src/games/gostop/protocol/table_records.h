/*
 * Fixes the byte layout of the replies that act on the table as a whole. Each record pairs its
 * fields with a ZELK_RECORD line that gives the wire order and the total size, so a changed field
 * means a change in both places. A reply's total includes a 10-byte header, while a nested record
 * such as GOSTOP_MISSION_DATA counts its fields alone. Seat numbers arrive as raw bytes, and
 * valid() is where a record states what it requires of them before they index a per-seat array.
 */
#pragma once

// The Go-Stop replies that seat players, start, re-synchronise and end a game, and carry its mission.

#include "foundation/enums/declarations.h"
#include "games/common/protocol/poker_family_records.h"
#include "games/common/protocol/table_chat_records.h"
#include "games/gostop/protocol/flower_card.h"
#include "games/gostop/protocol/messages.h"
#include "games/gostop/protocol/seat_records.h"
#include "net/wire/shared_records.h"

namespace zelk {

// Robot_GS::Send_JoinPlayer also builds this record locally and fills only SeatInfos_, so a reader
// must cope with default values in the other three parts.
struct SC_GOSTOP_JOIN_PLAYER : GoStopReply<GOSTOP_MSG_S2C::PLAYER_JOIN> {
    SEAT_INFO_GOSTOP SeatInfos_{};
    FAMILY_REGI_INFO Family_Regi_Info_{};
    SEAT_INFO_GOSTOP_ADD SeatInfo_Add_{};
    Text<DEFINE_VAL::MAX_IP_STRING_LENGTH> IP_Address_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_JOIN_PLAYER, 330, SeatInfos_, Family_Regi_Info_, SeatInfo_Add_, IP_Address_);

struct SC_GOSTOP_LEAVE_PLAYER : GoStopReply<GOSTOP_MSG_S2C::LEAVE_PLAYER> {
    uint8_t SeatIndex_{};

    // The byte can hold 0 to 255 but a table has two seats, so 2 and above are refused.
    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_LEAVE_PLAYER, 11, SeatIndex_);

using SC_GOSTOP_RST_LEAVE_TABLE = As<LeaveTableReply, Domain::GoStop, GOSTOP_MSG_S2C::RESULT_GOTO_LOBBY>;

// The table's seats. An entry belongs to its own SeatIndex_, whatever its position in the arrays.
struct SC_GOSTOP_SYNC : GoStopReply<GOSTOP_MSG_S2C::SYNC_TABLE> {
    GOSTOP_TABLE_STATUS TableStatus_{};
    uint8_t MyIndex_{};
    std::array<SEAT_INFO_GOSTOP, DEFINE_VAL::GOSTOP_SEAT_COUNT> SeatInfo_{};
    std::array<FAMILY_REGI_INFO, DEFINE_VAL::GOSTOP_SEAT_COUNT> Family_Regi_Info_{};
    // These entries carry no seat number and pair with SeatInfo_ by position: if
    // SeatInfo_[0].SeatIndex_ is 1, SeatInfo_Add_[0] describes seat 1.
    std::array<SEAT_INFO_GOSTOP_ADD, DEFINE_VAL::GOSTOP_SEAT_COUNT> SeatInfo_Add_{};
    std::array<IP_ADDRESS_INFO, DEFINE_VAL::GOSTOP_SEAT_COUNT> IP_Address_Info_{};

    bool valid() const;
};
// 10 for the header, 2 for the leading bytes, then 320 for each of two seats: 213 + 32, and 75 for
// the family and address entries together.
ZELK_RECORD(SC_GOSTOP_SYNC, 652, TableStatus_, MyIndex_, SeatInfo_, Family_Regi_Info_, SeatInfo_Add_, IP_Address_Info_);

// A game in progress. While the first player is still being chosen, the two leading fields may name no seat
// (a value above 4), so test them with isGoStopSeat before indexing.
struct SC_GOSTOP_SYNC_GAME : GoStopReply<GOSTOP_MSG_S2C::SYNC_TABLE_GAME> {
    uint8_t FirstUserIndex_{};
    uint8_t ActionUserIndex_{};
    // The only hand in the record. For the other seat there are just the counts in DrawCount_ and
    // Cur_Empty_.
    FlowerCardArray<DEFINE_VAL::GOSTOP_HAND_CARD_COUNT> MyHandCard_{};
    PerGoStopSeat<uint8_t> DrawCount_{};  // cards played from the hand
    FlowerCardArray<DEFINE_VAL::GOSTOP_BOARD_CARD_MAX> BoardCard_{};
    // This list and the three after it have the same capacities as the card lists of
    // SC_GOSTOP_ASK_CHOOSE_CARD_TWO, so a turn halted at that question fits here.
    FlowerCardArray<DEFINE_VAL::GOSTOP_DRAW_CARD_MAX> ThisTurn_DrawCards_{};
    FlowerCardArray<5> ThisTurn_TurnCards_{};
    FlowerCardArray<2> ThisTurn_Choose_Cards_Draw_{};
    FlowerCardArray<2> ThisTurn_Choose_Cards_Trun_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_BASE_CARD_COUNT> GotCard_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_BASE_CARD_COUNT> GotCard_Other_{};
    PerGoStopSeat<uint8_t> GoCount_{};
    PerGoStopSeat<uint8_t> ShakeCount_{};
    PerGoStopSeat<uint8_t> FuckCount_{};
    PerGoStopSeat<uint8_t> Cur_Empty_{};  // placeholder cards in the hand
    uint8_t Left_Sec_{};
    PerGoStopSeat<int32_t> Score_{};
    int64_t GameSEq_{};
    PerGoStopSeat<uint8_t> IsAuto_{};
    uint8_t NagariCount_{};  // drawn games just before this one

    bool valid() const;
};
// 10 for the header, 32 for the numbers and 1242 for 138 cards of 9 bytes each.
ZELK_RECORD(SC_GOSTOP_SYNC_GAME, 1284, FirstUserIndex_, ActionUserIndex_, MyHandCard_, DrawCount_, BoardCard_,
            ThisTurn_DrawCards_, ThisTurn_TurnCards_, ThisTurn_Choose_Cards_Draw_, ThisTurn_Choose_Cards_Trun_,
            GotCard_, GotCard_Other_, GoCount_, ShakeCount_, FuckCount_, Cur_Empty_, Left_Sec_, Score_, GameSEq_,
            IsAuto_, NagariCount_);

// The seconds come first here, but second in SC_GOSTOP_ASK_DRAW_CARD. Swapping the two fields
// would read a time as a seat number.
struct SC_GOSTOP_ASK_START_GAME : GoStopReply<GOSTOP_MSG_S2C::ASK_GAME_START> {
    uint8_t GiveSec_{};
    uint8_t SeatIndex_{};

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_ASK_START_GAME, 12, GiveSec_, SeatIndex_);

// The first player is chosen by drawing cards.
struct SC_GOSTOP_ASK_CHOOSE_CARD : GoStopReply<GOSTOP_MSG_S2C::ASK_CHOOSE_CARD> {
    uint8_t GiveSec_{};
    uint8_t CardCount_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_ASK_CHOOSE_CARD, 12, GiveSec_, CardCount_);

struct SC_GOSTOP_RST_CHOOSE_FIRST : GoStopReply<GOSTOP_MSG_S2C::RESULT_CHOOSE_CARD_FOR_FIRST> {
    uint8_t SeatIndex_{};
    uint8_t Choose_Index_{};
    FLOWER_CARD Card_{};

    bool valid() const;
};
// 10 + 1 + 1 leaves 9 bytes for the card, the size that the other totals build on.
ZELK_RECORD(SC_GOSTOP_RST_CHOOSE_FIRST, 21, SeatIndex_, Choose_Index_, Card_);

struct SC_GOSTOP_FIRST_ACTION : GoStopReply<GOSTOP_MSG_S2C::FIRST_ACTION> {
    uint8_t SeatIndex_{};

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_FIRST_ACTION, 11, SeatIndex_);

// The deal.
struct SC_GOSTOP_START_GAME : GoStopReply<GOSTOP_MSG_S2C::GAME_START> {
    FlowerCardArray<DEFINE_VAL::GOSTOP_BOARD_CARD_COUNT> BoardCards_{};
    FlowerCardArray<5> BonusCards_{};  // dealt to the floor, and taken by the first player
    FlowerCardArray<DEFINE_VAL::GOSTOP_HAND_CARD_COUNT> MyHandCard_{};
    uint8_t FirstActionIndex_{};
    uint8_t CardCount_{};  // the whole deck, before the deal
    int64_t GameSeq_{};
    uint8_t NagariCount_{};

    bool valid() const;
};
// 10 for the header, 207 for 23 cards in the three lists, and 11 for the four numbers after them.
ZELK_RECORD(SC_GOSTOP_START_GAME, 228, BoardCards_, BonusCards_, MyHandCard_, FirstActionIndex_, CardCount_, GameSeq_,
            NagariCount_);

using SC_GS_CANCEL_START = GoStopReply<GOSTOP_MSG_S2C::CANCEL_GAME>;

struct SC_GOSTOP_GAME_RESULT : GoStopReply<GOSTOP_MSG_S2C::GAME_RESULT> {
    // Read GameResult_ first: after a drawn game this must not be used as an index.
    uint8_t WinnerIndex_{};  // any value in a drawn game
    GOSTOP_GAME_RESULT GameResult_{};
    int32_t TotalScore_{};
    uint8_t GoCount_{};
    uint8_t Multiply_{};
    PerGoStopSeat<int64_t> WinChip_{};
    PerGoStopSeat<int64_t> CurChip_{};
    PerGoStopSeat<uint8_t> ResultLevel_{};
    PerGoStopSeat<int32_t> ResultExp_{};
    PerGoStopSeat<int32_t> MaxExp_{};
    // This list and the next have equal lengths but different enums as their index, so one
    // position means different things in the two.
    std::array<uint16_t, DEFINE_VAL::GOSTOP_SCORE_COUNT> ScoreList_{};      // by GOSTOP_SCORE_TYPE
    std::array<uint16_t, DEFINE_VAL::GOSTOP_SCORE_COUNT> Multiply_List_{};  // by GOSTOP_MULTIPLY_TYPE
    // 150 stands for 1.50.
    int32_t AccumRate_{};                                                   // in hundredths
    // Twelve entries always travel, 96 bytes, though only the first two belong to seats.
    std::array<int64_t, 12> WinChip_Daily_{};                               // by seat; the rest is unused

    bool valid() const;
};
// 10 for the header, 8 for the five leading fields, 50 for the per-seat arrays, 48 for the two
// lists of 12, then 4 and 96.
ZELK_RECORD(SC_GOSTOP_GAME_RESULT, 216, WinnerIndex_, GameResult_, TotalScore_, GoCount_, Multiply_, WinChip_, CurChip_,
            ResultLevel_, ResultExp_, MaxExp_, ScoreList_, Multiply_List_, AccumRate_, WinChip_Daily_);

struct SC_GOSTOP_AUTO_PLAY_STATUS : GoStopReply<GOSTOP_MSG_S2C::USER_PLAY_STATUS> {
    uint8_t SeatIndex_{};
    // Comparing with 1 alone would show a seat at 2 as off.
    uint8_t Status_{};  // 1 or 2 on, anything else off

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_AUTO_PLAY_STATUS, 12, SeatIndex_, Status_);

struct SC_GOSTOP_RST_OUT_RESERVE : GoStopReply<GOSTOP_MSG_S2C::RESULT_OUT_RESERVE> {
    uint8_t SeatIndex_{};
    GOSTOP_OUT_RESERVE_TYPE Out_Reserve_{};

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_RST_OUT_RESERVE, 12, SeatIndex_, Out_Reserve_);

struct GOSTOP_MISSION_DATA {
    uint8_t Number_{};
    GOSTOP_MISSION_TYPE Type_{};
    uint16_t Multiply_{};
    GOSTOP_MISSION_STATUS Status_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_MISSION_CARD_COUNT> NeedCards_{};
};
// No header, as it travels inside SC_GOSTOP_MISSION_START: 5 bytes of numbers and five cards of 9.
ZELK_RECORD(GOSTOP_MISSION_DATA, 50, Number_, Type_, Multiply_, Status_, NeedCards_);

struct SC_GOSTOP_MISSION_START : GoStopReply<GOSTOP_MSG_S2C::MISSION_START> {
    GOSTOP_MISSION_DATA Mission_{};
    // Mask before use: 0x0103 counts as 3.
    PerGoStopSeat<uint16_t> Succeed_{};  // only the low byte counts
    FlowerCardArray<DEFINE_VAL::GOSTOP_MISSION_CARD_COUNT> HaveCards_0_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_MISSION_CARD_COUNT> HaveCards_1_{};
    uint8_t IsSync_{};

    bool valid() const;
};
// 10 + 50 for the mission, 4 for the two counts, 45 for each card list and 1 for the flag.
ZELK_RECORD(SC_GOSTOP_MISSION_START, 155, Mission_, Succeed_, HaveCards_0_, HaveCards_1_, IsSync_);

struct SC_GOSTOP_MISSION_UPDATE : GoStopReply<GOSTOP_MSG_S2C::MISSION_UPDATE> {
    uint8_t SeatIndex_{};
    uint8_t Succeed_Count_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_MISSION_CARD_COUNT> HaveCards_{};
    REWARD_TYPE Reward_Type_{};
    int64_t Reward_Value_{};
    std::array<int64_t, 2> CurValue_{};
    GOSTOP_MISSION_STATUS MissionStatus_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_MISSION_UPDATE, 83, SeatIndex_, Succeed_Count_, HaveCards_, Reward_Type_, Reward_Value_,
            CurValue_, MissionStatus_);

using SC_GS_RST_EMOTICON =
    FromSeat<SC_RST_EMOTICON, Domain::GoStop, GOSTOP_MSG_S2C::RESULT_EMOTICON, DEFINE_VAL::GOSTOP_SEAT_COUNT>;

}  // namespace zelk
