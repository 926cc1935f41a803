#pragma once

#include "foundation/window.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

// Offers the stake levels of Baccarat or Blackjack, and leaves the choice of a table to the server.
class Panel_SelectTable : public Window {
public:
    Panel_SelectTable() : Window("rooms/panel_select_table") {}

    void Show() { open(); }
    void Select(int level) { SelectTable(0, level, 0); }
    void SelectTable(int MultiType, int MinMaxType, int TableIndex);

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void OnBTN_Exit();

    std::vector<Ref<ui::Label>> Labels_;
};

}  // namespace zelk
