/*
 * Shows the player's items as rows in a window. RebuildList makes the rows anew and runs at each
 * Show; Refresh only calls RefreshData on the rows already there, so it adds no row for an item
 * gained since.
 */
#include "shop/panel_bag.h"

#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "lobby/menu/panel_menu.h"
#include "lobby/menu/panel_menu_tab.h"
#include "profile/bag_item_list_data.h"
#include "profile/have_item_manager.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk {

void Panel_Bag::Show() {
    open();
    RebuildList();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("메뉴_아이템");
}

void Panel_Bag::bind(const ui::Layout& view) {
    view.node("Panel_Menu_Tab_").add<Panel_Menu_Tab>(Panel_Menu_Tab::Tab::Bag);
}

// The tabs to the menu's other windows show while the menu stands beneath.
void Panel_Bag::refresh() {
    Panel_Menu_Tab::showIn(view(), isWindowOpen<Panel_Menu>());
    view().find<ui::Label>("Label_Bag_")->setKey("WORD_ITEM");
}

void Panel_Bag::RebuildList() {
    Node& grid = view().node("Grid_List_");
    // Without this the rows of the last opening would stay and the new ones would be added to
    // them.
    grid.destroyChildren();
    const auto addRow = [&](int index) {
        ui::Layout row = view().instantiate("BagCardItemData", grid);
        row.root().setName(fmt::format("Item_{:02}", index));
        row.root().add<BagItemListData>(row).SetData(index);
    };
    // Row 0 is added whatever the player holds, so the list has a row even when Item_List_ is
    // empty.
    addRow(0);
    for (const auto& [index, card] : HaveItemManager::Instance().Item_List_) addRow(index);
    // The scroll position and the grid are set once all the rows are in.
    view().find<ui::ScrollView>("List_")->resetPosition();
    view().find<ui::Grid>("Grid_List_")->reposition();
}

void Panel_Bag::Refresh() {
    for (const auto& child : view().node("Grid_List_").children()) {
        if (const auto row = child->get<BagItemListData>()) row->RefreshData();
    }
}

void Panel_Bag::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
