#pragma once

#include "foundation/enums/declarations.h"
#include "lobby/tables/table_chooser.h"
#include "ui/layout.h"

namespace zelk {

// One table in the classic list. Rows are pooled, so a row shows one table after another.
class TableListRow : public Component {
public:
    // Gives the node the row of that game.
    static void addTo(Node& row, GAME_TYPE game);

    explicit TableListRow(GAME_TYPE game) : game_(game) {}

    void SetIndex(int TableIndex, int TableType);
    int GetTableIndex() const { return TableIndex_; }
    void Refresh();

protected:
    virtual void showDetails(const TableSummary& table) = 0;
    virtual void OnBTN_ReqInfo() = 0;

    // The start button's work for the table shown now, which stays right when the row moves on to another.
    std::function<void()> startAction() const;

    ui::Layout view_;

private:
    void awake() override;

    GAME_TYPE game_;
    int TableIndex_ = 0;
    int TableType_ = 0;
    std::vector<Ref<Node>> Sprite_Player_;
};

}  // namespace zelk
