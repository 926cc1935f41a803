/*
 * Files tables by index and finds them again, with separate lists for chips and tokens in the
 * poker family. Adding goes by the table's own RewardType_, looking up by the money the player has
 * chosen, and listFor() decides both. A listed table is therefore not found while the other money
 * is chosen.
 */
#include "lobby/model/table_list_manager.h"

#include "foundation/enums/game_type.h"
#include "foundation/user_info_manager.h"

namespace zelk {
namespace {

// Null for any other kind of money, which callers must check: adding then drops the table, and a
// lookup finds nothing.
template <class List>
List* listFor(REWARD_TYPE money, List& forChips, List& forTokens) {
    if (money == REWARD_TYPE::CHIP) return &forChips;
    return money == REWARD_TYPE::CHIP_2 ? &forTokens : nullptr;
}

template <class Table>
void addByMoney(const Table& table, std::map<int, Table>& forChips, std::map<int, Table>& forTokens) {
    if (auto* list = listFor(table.RewardType_, forChips, forTokens)) (*list)[table.TableIndex_] = table;
}

// The pointer leads into the map. It stays valid while other tables are added, but adding the same
// index again overwrites the table it points to.
template <class Table>
Table* findIn(std::map<int, Table>& list, int index) {
    const auto found = list.find(index);
    return found == list.end() ? nullptr : &found->second;
}

template <class Table>
Table* findInChosenMoney(int index, std::map<int, Table>& forChips, std::map<int, Table>& forTokens) {
    auto* list = listFor(UserInfoManager::Instance().REWARD_TYPE_PHBG_, forChips, forTokens);
    return list ? findIn(*list, index) : nullptr;
}

}  // namespace

void TableListManager::AddTable_PK(const TableDataInfo_PK& table) {
    addByMoney(table, TableList_PK_, TableList_PK_Token_);
}

void TableListManager::AddTable_BD(const TableDataInfo_BD& table) {
    addByMoney(table, TableList_BD_, TableList_BD_Token_);
}

void TableListManager::AddTable_HD(const TableDataInfo_HD& table) {
    addByMoney(table, TableList_HD_, TableList_HD_Token_);
}

TableDataInfo* TableListManager::FindTable_BC(int TableIndex) {
    return findIn(TableList_, TableIndex);
}

TableDataInfo_BJ* TableListManager::FindTable_BJ(int TableIndex) {
    return findIn(TableList_BJ_, TableIndex);
}

TableDataInfo_PK* TableListManager::FindTable_PK(int TableIndex) {
    return findInChosenMoney(TableIndex, TableList_PK_, TableList_PK_Token_);
}

TableDataInfo_BD* TableListManager::FindTable_BD(int TableIndex) {
    return findInChosenMoney(TableIndex, TableList_BD_, TableList_BD_Token_);
}

TableDataInfo_HD* TableListManager::FindTable_HD(int TableIndex) {
    return findInChosenMoney(TableIndex, TableList_HD_, TableList_HD_Token_);
}

ListedTable* TableListManager::findTable(GAME_TYPE game, int TableIndex) {
    switch (game) {
        case GAME_TYPE::BACCARAT: return FindTable_BC(TableIndex);
        case GAME_TYPE::BLACKJACK: return FindTable_BJ(TableIndex);
        case GAME_TYPE::POKER: return FindTable_PK(TableIndex);
        case GAME_TYPE::BADUGI: return FindTable_BD(TableIndex);
        case GAME_TYPE::HOLDEM: return FindTable_HD(TableIndex);
        // Solo Blackjack has no case of its own, so it gets null here.
        default: return nullptr;
    }
}

}  // namespace zelk
