#pragma once

// Chat and emoticons. Every card table carries these under numbers of its own.

#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

struct CS_CHAT : UserOnData {
    Text<DEFINE_VAL::MAX_LENGTH_CHAT> Message_{};
};
ZELK_RECORD(CS_CHAT, 142, Message_);

struct CS_EMOTICON : UserOnData {
    uint8_t Type_{};   // the set
    uint8_t Index_{};  // the picture within it
};
ZELK_RECORD(CS_EMOTICON, 14, Type_, Index_);

struct SC_RST_CHAT : PacketBase2_S {
    uint8_t SeatIndex_{};
    Text<DEFINE_VAL::MAX_LENGTH_CHAT> Message_{};
};
ZELK_RECORD(SC_RST_CHAT, 141, SeatIndex_, Message_);

struct SC_RST_EMOTICON : PacketBase2_S {
    uint8_t SeatIndex_{};
    uint8_t Type_{};
    uint8_t Index_{};
};
ZELK_RECORD(SC_RST_EMOTICON, 13, SeatIndex_, Type_, Index_);

// `As` for a shared notice from one seat: only the table that receives it knows how many seats there are.
template <class Record, Domain InDomain, auto Number, int SeatCount>
struct FromSeat : As<Record, InDomain, Number> {
    bool valid() const { return this->SeatIndex_ < SeatCount; }
};

template <class Record, Domain InDomain, auto Number, int SeatCount>
struct wire::LayoutOf<FromSeat<Record, InDomain, Number, SeatCount>> : wire::LayoutOf<Record> {};

}  // namespace zelk
