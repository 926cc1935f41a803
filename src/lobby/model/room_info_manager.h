/*
 * Stores the room records in one map for each game, keyed by the record's Type_, and hands them
 * out by type or as whole lists. The Add methods fill the maps and find() serves the typed
 * lookups, on which entryRange() builds for a game chosen at run time. The pointers and references
 * handed out lead into the maps themselves, so a later record of the same type changes what their
 * holders see.
 */
#pragma once

#include <map>
#include <optional>

#include "foundation/base_singleton.h"
#include "foundation/enums/declarations.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "games/badugi/protocol/badugi_lobby_records.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/gostop/protocol/room_records.h"
#include "games/holdem/protocol/holdem_lobby_records.h"
#include "games/poker/protocol/poker_lobby_records.h"

namespace zelk {

// How much money a player may bring into a room.
struct EntryRange {
    int64_t least = 0;
    int64_t most = 0;
};

// The rooms of every game, by room type. A later reply replaces a room; none is ever removed.
class RoomInfoManager : public BaseSingleton<RoomInfoManager> {
public:
    // The map is ordered, so a walk through a list goes from the lowest room type to the highest.
    template <class Room>
    using Rooms = std::map<uint8_t, Room>;

    void AddRoomInfo_BC(const TABLE_INFO& room) { BaccaratInfo_List_[room.Type_] = room; }
    void AddRoomInfo_BJ(const TABLE_INFO_BJ& room) { Blackjack_List_[room.Type_] = room; }
    void AddRoomInfo_PK(const PK_TABLE_INFO& room) { PokerInfo_List_[room.Type_] = room; }
    void AddRoomInfo_BD(const BD_TABLE_INFO& room) { BadugiInfo_List_[room.Type_] = room; }
    void AddRoomInfo_HD(const HD_TABLE_INFO& room) { HoldemInfo_List_[room.Type_] = room; }
    void AddRoomInfo_GS(const GOSTOP_TABLE_INFO& room) { GoStopInfo_List_[room.Type_] = room; }

    // Null for a room that the server has not listed.
    const TABLE_INFO* GetTableInfo_BC(int type) const { return find(BaccaratInfo_List_, type); }
    const TABLE_INFO_BJ* GetTableInfo_BJ(int type) const { return find(Blackjack_List_, type); }
    const PK_TABLE_INFO* GetTableInfo_PK(int type) const { return find(PokerInfo_List_, type); }
    const BD_TABLE_INFO* GetTableInfo_BD(int type) const { return find(BadugiInfo_List_, type); }
    const HD_TABLE_INFO* GetTableInfo_HD(int type) const { return find(HoldemInfo_List_, type); }
    const GOSTOP_TABLE_INFO* GetTableInfo_GS(int type) const { return find(GoStopInfo_List_, type); }

    const Rooms<TABLE_INFO>& GetTableList_BC() const { return BaccaratInfo_List_; }
    const Rooms<TABLE_INFO_BJ>& GetTableList_BJ() const { return Blackjack_List_; }
    const Rooms<PK_TABLE_INFO>& GetTableList_PK() const { return PokerInfo_List_; }
    const Rooms<BD_TABLE_INFO>& GetTableList_BD() const { return BadugiInfo_List_; }
    const Rooms<HD_TABLE_INFO>& GetTableList_HD() const { return HoldemInfo_List_; }
    const Rooms<GOSTOP_TABLE_INFO>& GetTableList_GS() const { return GoStopInfo_List_; }
    int GetTableList_Count_GS() const { return static_cast<int>(GoStopInfo_List_.size()); }

    // Solo Blackjack is played in Blackjack's rooms.
    bool knowsRooms(GAME_TYPE game) const;
    // Empty when the game has no rooms of its own here, or when the type is not listed.
    std::optional<EntryRange> entryRange(GAME_TYPE game, int type) const;

    // The whole last reply, for its arrays of table kinds and experience multipliers.
    SC_GOSTOP_RST_TABLE_INFO SC_GOSTOP_RST_TABLE_INFO_;

private:
    template <class Room>
    static const Room* find(const Rooms<Room>& rooms, int type) {
        // The key is one byte, so the cast turns a type of 257 into 1 and a type of -1 into 255.
        const auto found = rooms.find(static_cast<uint8_t>(type));
        // Comparing the key with the type as it was given rejects such a narrowed match: 257 may
        // find room 1, but 1 is not 257, so the answer is null.
        return found != rooms.end() && found->first == type ? &found->second : nullptr;
    }

    Rooms<TABLE_INFO> BaccaratInfo_List_;
    Rooms<TABLE_INFO_BJ> Blackjack_List_;
    Rooms<PK_TABLE_INFO> PokerInfo_List_;
    Rooms<BD_TABLE_INFO> BadugiInfo_List_;
    Rooms<HD_TABLE_INFO> HoldemInfo_List_;
    Rooms<GOSTOP_TABLE_INFO> GoStopInfo_List_;
};

}  // namespace zelk
