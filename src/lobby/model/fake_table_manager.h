#pragma once

#include <map>
#include <vector>

#include "foundation/base_singleton.h"
#include "lobby/protocol/lobby_records.h"

namespace zelk {

// The listed tables that the server has marked as fake.
class FakeTableManager : public BaseSingleton<FakeTableManager> {
public:
    // Replaces the whole list.
    void Receive_FakeTableList(const SC_FAKETABLE_LIST& record);

    bool isFakeTable(GAME_TYPE GameType, int TableIndex) const;
    uint8_t IsUse() const { return IsUse_; }

private:
    std::map<GAME_TYPE, std::vector<FAKETABLE_DATA>> FakeTableData_List_;
    uint8_t IsUse_ = 0;
};

}  // namespace zelk
