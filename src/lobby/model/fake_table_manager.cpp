/*
 * Keeps the received list grouped by game, so that one table number can be looked up within its
 * own game.
 */
#include "lobby/model/fake_table_manager.h"

#include <algorithm>

namespace zelk {

void FakeTableManager::Receive_FakeTableList(const SC_FAKETABLE_LIST& record) {
    IsUse_ = record.IsUse_;
    FakeTableData_List_.clear();
    for (const FAKETABLE_DATA& entry : record.TableList_) {
        // Entries whose index is zero or less are skipped, so isFakeTable() does not match them.
        if (entry.TableIndex_ > 0) FakeTableData_List_[entry.GameType_].push_back(entry);
    }
}

bool FakeTableManager::isFakeTable(GAME_TYPE GameType, int TableIndex) const {
    const auto list = FakeTableData_List_.find(GameType);
    return list != FakeTableData_List_.end() &&
           std::ranges::count(list->second, TableIndex, &FAKETABLE_DATA::TableIndex_) > 0;
}

}  // namespace zelk
