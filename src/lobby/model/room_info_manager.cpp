/*
 * Answers, for a game known only at run time, whether rooms of it are listed and what money range
 * one of them takes. Each game has its own map and record type, so a switch picks the lookup and
 * rangeOf() reads the two limits through member pointers. A game without a case has no known rooms
 * and no range.
 */
#include "lobby/model/room_info_manager.h"

#include "foundation/enums/game_type.h"

namespace zelk {
namespace {

// The member pointers may belong to a base of Room, as those of AnteRoom do for Poker and Badugi.
// A null room gives no range.
template <class Room, class Field>
std::optional<EntryRange> rangeOf(const Room* room, Field least, Field most) {
    if (!room) return std::nullopt;
    return EntryRange{room->*least, room->*most};
}

}  // namespace

bool RoomInfoManager::knowsRooms(GAME_TYPE game) const {
    switch (game) {
        case GAME_TYPE::BACCARAT: return !BaccaratInfo_List_.empty();
        case GAME_TYPE::BLACKJACK:
        case GAME_TYPE::BLACKJACK_SOLO: return !Blackjack_List_.empty();
        case GAME_TYPE::POKER: return !PokerInfo_List_.empty();
        case GAME_TYPE::BADUGI: return !BadugiInfo_List_.empty();
        case GAME_TYPE::HOLDEM: return !HoldemInfo_List_.empty();
        case GAME_TYPE::GOSTOP: return !GoStopInfo_List_.empty();
        default: return false;
    }
}

std::optional<EntryRange> RoomInfoManager::entryRange(GAME_TYPE game, int type) const {
    switch (game) {
        case GAME_TYPE::BACCARAT: return rangeOf(GetTableInfo_BC(type), &TABLE_INFO::MinMoney_, &TABLE_INFO::MaxMoney_);
        case GAME_TYPE::BLACKJACK:
        case GAME_TYPE::BLACKJACK_SOLO:
            return rangeOf(GetTableInfo_BJ(type), &TABLE_INFO_BJ::MinMoney_, &TABLE_INFO_BJ::MaxMoney_);
        case GAME_TYPE::POKER: return rangeOf(GetTableInfo_PK(type), &AnteRoom::MinEnter_, &AnteRoom::MaxEnter_);
        case GAME_TYPE::BADUGI: return rangeOf(GetTableInfo_BD(type), &AnteRoom::MinEnter_, &AnteRoom::MaxEnter_);
        case GAME_TYPE::HOLDEM:
            // For Hold'em the range is that of the buy-in.
            return rangeOf(GetTableInfo_HD(type), &HD_TABLE_INFO::MinBuyIn_, &HD_TABLE_INFO::MaxBuyIn_);
        case GAME_TYPE::GOSTOP:
            return rangeOf(GetTableInfo_GS(type), &GOSTOP_TABLE_INFO::MinEnter_, &GOSTOP_TABLE_INFO::MaxEnter_);
        default: return std::nullopt;
    }
}

}  // namespace zelk
