/*
 * Turns the games' different room and table records into RoomSummary and TableSummary, so that the
 * panels can treat all games alike. readRooms and readTables choose the map for a game and pass it
 * to a generic lambda, in which the overloads of summary convert each record by its type. The
 * questions about money belong here too, because the poker games keep separate tables for chips
 * and tokens.
 */
#include "lobby/tables/room_catalog.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"

namespace zelk {
namespace {

// The limit itself counts: an ante or small blind of 1,000,000 gives double experience, and
// 999,999 doesn't.
constexpr int64_t kDoubleExpStake = 1'000'000;
constexpr int kBaccaratSeats = 5;
constexpr int kBlackjackSeats = 3;
constexpr int kPokerSeats = 5;

RoomSummary summary(const TABLE_INFO& room) {
    // Only the first entry of each bet list reaches the summary. doubleExp isn't set and so stays
    // false.
    return {.stake = room.MinBets_[0], .minimum = room.MinMoney_, .maxBet = room.MaxBets_[0]};
}

RoomSummary summary(const PK_TABLE_INFO& room) {
    return {.stake = room.Ante_, .minimum = room.MinEnter_, .doubleExp = room.Ante_ >= kDoubleExpStake};
}

RoomSummary summary(const HD_TABLE_INFO& room) {
    // The small blind serves as the stake and the least buy-in as the money needed to enter.
    return {.stake = room.SB_, .minimum = room.MinBuyIn_, .doubleExp = room.SB_ >= kDoubleExpStake};
}

RoomSummary summary(const GOSTOP_TABLE_INFO& room) {
    return {.stake = room.Jum_, .minimum = room.MinEnter_};
}

// Fills the part that the table records share; the callers add what is special to their game. The
// values go in by position, so their order has to match the members of TableSummary.
template <class Table>
TableSummary withSeats(const Table& table, int seats) {
    return {table.TableIndex_, table.RoomType_, table.PlayerCount_, seats};
}

TableSummary summary(const TableDataInfo& table) {
    TableSummary result = withSeats(table, kBaccaratSeats);
    result.OpenType_ = static_cast<CARD_OPEN_TYPE>(table.OpenType_);
    result.Super6_ = table.Super6_ == 1;
    return result;
}

TableSummary summary(const TableDataInfo_BJ& table) {
    TableSummary result = withSeats(table, kBlackjackSeats);
    // The record carries the number of decks in SpeedType_.
    result.decks = table.SpeedType_;
    return result;
}

TableSummary summary(const TableDataInfo_PK& table) {
    TableSummary result = withSeats(table, kPokerSeats);
    result.BetLimit_ = table.BetLimit_;
    return result;
}

TableSummary summary(const TableDataInfo_HD& table) {
    // Hold'em has tables of different sizes, so the seats come from the record and not from a
    // constant.
    TableSummary result = withSeats(table, table.Player_);
    result.BetLimit_ = table.BetLimit_;
    return result;
}

// These two call `read` with the game's map, if it has one.
template <class Read>
void readRooms(GAME_TYPE game, Read read) {
    auto& rooms = RoomInfoManager::Instance();
    // The maps hold different record types, so no single return type would fit them all. The
    // caller passes a generic lambda instead, which is compiled for each map.
    switch (game) {
        case GAME_TYPE::BACCARAT: return read(rooms.GetTableList_BC());
        case GAME_TYPE::BLACKJACK: return read(rooms.GetTableList_BJ());
        case GAME_TYPE::POKER: return read(rooms.GetTableList_PK());
        case GAME_TYPE::BADUGI: return read(rooms.GetTableList_BD());
        case GAME_TYPE::HOLDEM: return read(rooms.GetTableList_HD());
        case GAME_TYPE::GOSTOP: return read(rooms.GetTableList_GS());
        // For a game without rooms the lambda never runs, and the caller's result stays as it
        // began: a count of 0 or no room.
        default: return;
    }
}

template <class Read>
void readTables(GAME_TYPE game, Read read) {
    auto& lists = TableListManager::Instance();
    // Matters only for the poker games; Baccarat and Blackjack have one list for both kinds of
    // money.
    const bool tokens = playsWithTokens(game);
    switch (game) {
        case GAME_TYPE::BACCARAT: return read(lists.TableList_);
        case GAME_TYPE::BLACKJACK: return read(lists.TableList_BJ_);
        case GAME_TYPE::POKER: return read(tokens ? lists.TableList_PK_Token_ : lists.TableList_PK_);
        case GAME_TYPE::BADUGI: return read(tokens ? lists.TableList_BD_Token_ : lists.TableList_BD_);
        case GAME_TYPE::HOLDEM: return read(tokens ? lists.TableList_HD_Token_ : lists.TableList_HD_);
        // Go-Stop ends here although it has rooms, so tablesOf is empty for it and findTable finds
        // nothing.
        default: return;
    }
}

}  // namespace

bool isPokerGame(GAME_TYPE game) {
    return game == GAME_TYPE::POKER || game == GAME_TYPE::BADUGI || game == GAME_TYPE::HOLDEM;
}

bool isBankedGame(GAME_TYPE game) {
    return game == GAME_TYPE::BACCARAT || game == GAME_TYPE::BLACKJACK;
}

bool hasRooms(GAME_TYPE game) {
    return isBankedGame(game) || isPokerGame(game) || game == GAME_TYPE::GOSTOP;
}

int roomCount(GAME_TYPE game) {
    int count = 0;
    readRooms(game, [&](const auto& rooms) { count = static_cast<int>(rooms.size()); });
    return count;
}

std::optional<RoomSummary> findRoom(GAME_TYPE game, int roomType) {
    std::optional<RoomSummary> found;
    readRooms(game, [&](const auto& rooms) {
        for (const auto& [type, room] : rooms) {
            // Compares the key and not the position. A number without a room leaves the result
            // empty, which the panels use to hide or skip an entry.
            if (type == roomType) found = summary(room);
        }
    });
    return found;
}

std::vector<TableSummary> tablesOf(GAME_TYPE game) {
    std::vector<TableSummary> all;
    readTables(game, [&](const auto& tables) {
        for (const auto& [index, table] : tables) all.push_back(summary(table));
    });
    return all;
}

std::optional<TableSummary> findTable(GAME_TYPE game, int tableIndex) {
    std::optional<TableSummary> found;
    readTables(game, [&](const auto& tables) {
        // The maps are keyed by table index, so one lookup does it.
        if (const auto entry = tables.find(tableIndex); entry != tables.end()) found = summary(entry->second);
    });
    return found;
}

bool playsWithTokens(GAME_TYPE game) {
    const auto& user = UserInfoManager::Instance();
    // Baccarat and Blackjack are each asked for by game, while the others share one setting.
    // Switching Hold'em to tokens therefore switches Badugi too.
    return isBankedGame(game) ? user.playsForTokens(game) : user.REWARD_TYPE_PHBG_ == REWARD_TYPE::CHIP_2;
}

int64_t balanceFor(GAME_TYPE game) {
    const auto& user = UserInfoManager::Instance();
    return playsWithTokens(game) ? user.Chip2_ : user.Chip_;
}

std::string moneyWord(GAME_TYPE game) {
    return tr(playsWithTokens(game) ? STRING_NUMBER::WORD_TOKEN : STRING_NUMBER::WORD_CHIP_2);
}

bool explainsTokens(GAME_TYPE game) {
    return ConstValues::IsKoreanEdition() && playsWithTokens(game);
}

LimitKind permittedLimits(GAME_TYPE game) {
    // All three conditions have to hold. In a Korean edition Hold'em for chips gives Limited,
    // while Hold'em for tokens, or Baccarat, gives Any.
    const bool restricted = isPokerGame(game) && ConstValues::IsKoreanEdition() && !playsWithTokens(game);
    return restricted ? LimitKind::Limited : LimitKind::Any;
}

std::string stakeText(int64_t amount) {
    return (ConstValues::IsKoreanEdition() ? "" : "$") + ConstFunctions::GetChipsShortStringForMark(amount);
}

}  // namespace zelk
