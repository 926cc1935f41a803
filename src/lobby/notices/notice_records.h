/*
 * Defines the wire form of the lobby's notice messages: their numbers, the panels a notice can
 * lead to, and the records. The number in each ZELK_RECORD is the record's size in bytes, so it
 * has to change along with the fields.
 */
#pragma once

#include <algorithm>
#include <span>

#include "foundation/enums/notice_type.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_S2C {
inline constexpr Number START_MAINTENANCE{28};
inline constexpr Number NOTICE_LIST{32};
inline constexpr Number END_MAINTENANCE{53};
inline constexpr Number ADMIN_NOTICE_UP{57};
inline constexpr Number NOTICE_LIST_NEW{98};
}  // namespace LOBBY_MSG_S2C

// The lobby window that a notice leads to.
enum class PANEL_INDEX : uint16_t {
    // The values arrive as numbers, so inserting one renumbers those after it. Their order counts
    // too: isAdd_Check() compares with LOTTERY.
    NONE,
    RANK,
    RANK_HOF,
    QUEST,
    MAIL,
    STORE,
    STORE_GACHA,
    STORE_AD,
    BUDDY,
    MENU,
    SLOT,
    FAMILY,
    ONDRA,
    LADDER,
    LOTTERY,
    COUNT,
};

struct NOTICE_INFO {
    int32_t NotiSeq_{};
    NOTICE_TYPE NoticeType_{};
    Text<128> Message_{};
    Text<128> LinkURL_{};
};
ZELK_RECORD(NOTICE_INFO, 521, NotiSeq_, NoticeType_, Message_, LinkURL_);

struct NOTICE_INFO_NEW {
    int32_t NotiSeq_{};
    NOTICE_TYPE NoticeType_{};
    Text<128> Message_{};
    Text<128> LinkURL_{};
    PANEL_INDEX Panel_Index_{};
};
// The 521 bytes of NOTICE_INFO and two for the panel.
ZELK_RECORD(NOTICE_INFO_NEW, 523, NotiSeq_, NoticeType_, Message_, LinkURL_, Panel_Index_);

// The old list, whose notices are not shown.
struct SC_NOTICE_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::NOTICE_LIST> {
    uint8_t NoticeCount_{};
    std::array<NOTICE_INFO, 5> Notices_{};
};
ZELK_RECORD(SC_NOTICE_LIST, 2616, NoticeCount_, Notices_);

struct SC_NOTICE_LIST_NEW : Reply<Domain::Lobby, LOBBY_MSG_S2C::NOTICE_LIST_NEW> {
    uint8_t NoticeCount_{};
    std::array<NOTICE_INFO_NEW, 7> Notices_{};

    // The count comes from the server and is held to the array: 9 gives seven entries, 0 an empty
    // span. The span looks into this record and must not outlive it.
    auto entries() const { return std::span(Notices_).first(std::min<size_t>(NoticeCount_, Notices_.size())); }
};
// 10 bytes of header, 1 of count and 7 × 523 of notices.
ZELK_RECORD(SC_NOTICE_LIST_NEW, 3672, NoticeCount_, Notices_);

// A line for the ticker.
struct SC_ADMIN_NOTICE_UP : Reply<Domain::Lobby, LOBBY_MSG_S2C::ADMIN_NOTICE_UP> {
    Text<128> Notice_{};
};
ZELK_RECORD(SC_ADMIN_NOTICE_UP, 268, Notice_);

// The server begins, and ends, its daily reckoning. Play goes on.
using SC_START_MAINTENANCE = Reply<Domain::Lobby, LOBBY_MSG_S2C::START_MAINTENANCE>;
using SC_END_MAINTENANCE = Reply<Domain::Lobby, LOBBY_MSG_S2C::END_MAINTENANCE>;

}  // namespace zelk
