#pragma once

// The Go-Stop replies of a turn: its questions, and what came of each play and answer.

#include "games/gostop/protocol/flower_card.h"
#include "games/gostop/protocol/messages.h"
#include "games/gostop/protocol/seat_records.h"

namespace zelk {

// A seat is to play a hand card.
struct SC_GOSTOP_ASK_DRAW_CARD : GoStopReply<GOSTOP_MSG_S2C::ASK_DRAW_CARD> {
    uint8_t SeatIndex_{};
    uint8_t GiveSec_{};

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_ASK_DRAW_CARD, 12, SeatIndex_, GiveSec_);

// A whole turn: the play, the deck cards turned after it, and what they took.
struct SC_GOSTOP_RST_DRAW_CARD : GoStopReply<GOSTOP_MSG_S2C::RESULT_DRAW_CARD> {
    uint8_t SeatIndex_{};
    GOSTOP_DRAW_TYPE DrawType_{};
    GOSTOP_TURN_RESULT TurnResult_{};
    FlowerCardArray<4> DrawCard_{};
    FlowerCardArray<5> TurnCard_{};
    FlowerCardArray<10> GotCard_{};  // the stolen cards too, last
    FlowerCardArray<10> StealCard_{};
    FlowerCardArray<10> AddBoardCard_{};
    uint8_t Cur_Empty_{};
    uint8_t GoCount_{};
    uint8_t ShakeCount_{};
    uint8_t FuckCount_{};
    PerGoStopSeat<int32_t> Score_{};
    uint8_t IsClear_{};  // 1 when the floor was swept

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_RST_DRAW_CARD, 377, SeatIndex_, DrawType_, TurnResult_, DrawCard_, TurnCard_, GotCard_,
            StealCard_, AddBoardCard_, Cur_Empty_, GoCount_, ShakeCount_, FuckCount_, Score_, IsClear_);

// A bonus card played from the hand. The seat keeps the turn.
struct SC_GOSTOP_RST_DRAW_CARD_BONUS : GoStopReply<GOSTOP_MSG_S2C::RESULT_DRAW_CARD_BONUS> {
    uint8_t SeatIndex_{};
    uint8_t GiveSec_{};
    FLOWER_CARD NewCard_{};  // drawn into the hand in its place
    FLOWER_CARD DrawCard_{};
    FLOWER_CARD StealCard_{};
    PerGoStopSeat<int32_t> Score_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_RST_DRAW_CARD_BONUS, 47, SeatIndex_, GiveSec_, NewCard_, DrawCard_, StealCard_, Score_);

// A card met two floor cards of its month, and the seat must choose one.
struct SC_GOSTOP_ASK_CHOOSE_CARD_TWO : GoStopReply<GOSTOP_MSG_S2C::ASK_CHOOSE_CARD_TWO> {
    uint8_t SeatIndex_{};
    uint8_t GiveSec_{};
    GOSTOP_DRAW_TYPE DrawType_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_DRAW_CARD_MAX> DrawCard_{};
    FlowerCardArray<5> TurnCard_{};
    FlowerCardArray<2> TwoCards1_{};  // offered for the played card
    FlowerCardArray<2> TwoCards2_{};  // offered for the turned card
    GOSTOP_SELECT_TWO_TYPE Select_Two_Type_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_ASK_CHOOSE_CARD_TWO, 122, SeatIndex_, GiveSec_, DrawType_, DrawCard_, TurnCard_, TwoCards1_,
            TwoCards2_, Select_Two_Type_);

struct SC_GOSTOP_RST_CHOOSE_CARD_TWO : GoStopReply<GOSTOP_MSG_S2C::RESULT_CHOOSE_CARD_TWO> {
    uint8_t SeatIndex_{};
    GOSTOP_DRAW_TYPE DrawType_{};
    FlowerCardArray<2> ChooseCard_{};
    FlowerCardArray<10> GotCard_{};  // without the stolen cards
    FlowerCardArray<10> StealCard_{};
    FlowerCardArray<10> DelBoardCard_{};
    uint8_t Cur_Empty_{};
    uint8_t GoCount_{};
    uint8_t ShakeCount_{};
    uint8_t FuckCount_{};
    int32_t Score_{};
    GOSTOP_TURN_RESULT TurnResult_{};
    int32_t Score_Other_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_RST_CHOOSE_CARD_TWO, 313, SeatIndex_, DrawType_, ChooseCard_, GotCard_, StealCard_, DelBoardCard_,
            Cur_Empty_, GoCount_, ShakeCount_, FuckCount_, Score_, TurnResult_, Score_Other_);

struct SC_GOSTOP_ASK_CHOOSE_GO_STOP : GoStopReply<GOSTOP_MSG_S2C::ASK_GOSTOP> {
    uint8_t GiveSec_{};
    uint8_t SeatIndex_{};
    int64_t CanGetChip_{};  // what stopping now would win
    uint8_t GoCount_{};
    int32_t Score_{};

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_ASK_CHOOSE_GO_STOP, 25, GiveSec_, SeatIndex_, CanGetChip_, GoCount_, Score_);

struct SC_GOSTOP_RST_CHOOSE_GO_STOP : GoStopReply<GOSTOP_MSG_S2C::RESULT_GOSTOP> {
    uint8_t SeatIndex_{};
    GOSTOP_RESULT IsGoStop_{};
    uint8_t GoCount_{};
    int32_t Score_{};

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_RST_CHOOSE_GO_STOP, 17, SeatIndex_, IsGoStop_, GoCount_, Score_);

struct SC_GOSTOP_RST_SHAKE : GoStopReply<GOSTOP_MSG_S2C::RESULT_SHAKE> {
    uint8_t SeatIndex_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_SHAKE_COUNT> Cards_{};
    uint8_t ShakeCount_{};
    uint8_t GiveSec_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_RST_SHAKE, 49, SeatIndex_, Cards_, ShakeCount_, GiveSec_);

struct SC_GOSTOP_ASK_CHOOSE_KUKSSANG : GoStopReply<GOSTOP_MSG_S2C::ASK_CHOOSE_KUKSSANG> {
    uint8_t SeatIndex_{};
    uint8_t Sec_{};
    int32_t Score_{};

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_ASK_CHOOSE_KUKSSANG, 16, SeatIndex_, Sec_, Score_);

struct SC_GOSTOP_RST_CHOOSE_KUKSSANG : GoStopReply<GOSTOP_MSG_S2C::RESULT_CHOOSE_KUKSSANG> {
    uint8_t SeatIndex_{};
    KUKSSANG_TYPE Choose_{};
    int32_t Score_{};

    bool valid() const { return isGoStopSeat(SeatIndex_); }
};
ZELK_RECORD(SC_GOSTOP_RST_CHOOSE_KUKSSANG, 16, SeatIndex_, Choose_, Score_);

// A seat was dealt a whole month, and may take the win or play on.
struct SC_GOSTOP_ASK_CHOOSE_CHONGTONG : GoStopReply<GOSTOP_MSG_S2C::ASK_CHOOSE_CHONGTONG> {
    uint8_t SeatIndex_{};
    uint8_t Sec_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_CARD_SHAPE_COUNT> Card_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_ASK_CHOOSE_CHONGTONG, 48, SeatIndex_, Sec_, Card_);

struct SC_GOSTOP_RST_CHOOSE_CHONGTONG : GoStopReply<GOSTOP_MSG_S2C::RESULT_CHOOSE_CHONGTONG> {
    uint8_t WinIndex_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_CARD_SHAPE_COUNT> Card_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_RST_CHOOSE_CHONGTONG, 47, WinIndex_, Card_);

// A ppeok on a seat's first turn, which is paid at once.
struct SC_GOSTOP_RST_FIRST_FUCK : GoStopReply<GOSTOP_MSG_S2C::RESULT_FIRST_FUCK> {
    uint8_t SeatIndex_{};
    int64_t GetChip_{};
    PerGoStopSeat<int64_t> Balance_{};
    FLOWER_CARD Card_{};

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_RST_FIRST_FUCK, 44, SeatIndex_, GetChip_, Balance_, Card_);

}  // namespace zelk
