#pragma once

#include "lobby/tables/table_list_body.h"

namespace zelk {

class BTN_Tap_Manager_NEW;

// The body of the current form, which lists no tables: a tap on a room picks one and enters it.
class LobbyTableList_NEW : public TableListBody {
public:
    void RefreshTable() override;

private:
    void awake() override;
    void OnBTN_Select(int TableType);
    std::optional<TableSummary> chooseHoldem(TableWish wish) const override;
    LimitKind retryLimits(GAME_TYPE game) const override;
    bool fastJoin(GAME_TYPE game) override;

    Ref<BTN_Tap_Manager_NEW> cities_;
};

}  // namespace zelk
