#pragma once
#include "foundation/enums/declarations.h"
#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

class TableListBody;

// The window of either form of the table list. It preselects a room, and covers one that the player cannot afford.
class TableListWindow : public Window {
public:
    static int GetAutoSelectTable(int pPossibleTableCnt);

    void ChangeGame(GAME_TYPE gametype);
    // Opens the current game again, with the room that was selected.
    void Show();

    // These do nothing while the window is closed.
    void Set_Panel_LimitBlock();
    void RefreshTable(GAME_TYPE gametype, int TableIndex);
    void ReLoadText();
    void PokerGroupTable_Refresh();
    void PokerGroupTable_UserCount() { PokerGroupTable_Refresh(); }

protected:
    explicit TableListWindow(std::string layout) : Window(std::move(layout), {.dims = false}) {}

    virtual TableListBody& addBody(Node& node) = 0;

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override;
    void preselectRoom(GAME_TYPE game);

    Ref<TableListBody> LobbyTableList_;
    int PossibleTableCnt = 0;
};

}  // namespace zelk
