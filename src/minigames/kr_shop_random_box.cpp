/*
 * Fills the random-box tab with a cell for each box in use and keeps the key gauge current.
 * Showing the tab calls Refresh, which starts EM_Refresh when the table is empty and otherwise has
 * the existing cells refresh themselves. The flags that say which boxes are in use are read here
 * only while the table is being built. Each frame, update asks for box info and compares the key
 * state with what was last drawn.
 */
#include "minigames/kr_shop_random_box.h"

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "minigames/key_manager.h"
#include "minigames/kr_shop_item_limit_random_box.h"
#include "minigames/kr_shop_item_random_box.h"
#include "minigames/kr_shop_item_random_box_ondra.h"
#include "minigames/ondra_random_box_manager.h"
#include "minigames/panel_ladder.h"
#include "minigames/random_box_manager.h"
#include "shop/panel_shop_korean.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/progress_bar.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// The time the table takes to settle before its scroll view starts over.
constexpr double kSettleSeconds = 0.1;
// The track of a scroll bar: black at about a third.
constexpr Color kBarTrack{0, 0, 0, 83.0f / 255.0f};

// Clones a template under the table and hands the clone's layout over to the new cell. The cell is
// added before the layout is moved, since root() is reached through that layout. It has no box
// yet: the caller must follow with SetData.
template <class Cell>
Cell& addCell(const ui::Layout& view, Node& table, const char* templateName) {
    ui::Layout cellView = view.instantiate(templateName, table);
    Cell& cell = cellView.root().add<Cell>();
    cell.bind(std::move(cellView));
    return cell;
}

}  // namespace

const char* KR_Shop_RandomBox::limitTemplate(int index) {
    return index == 0 ? kLimitTemplate : nullptr;
}

const char* KR_Shop_RandomBox::normalTemplate(int index) {
    switch (index) {
        case 0: return "KR_ShopItem_RandomBox";
        case 1: return "KR_ShopItem_RandomBox_Green";
        default: return nullptr;
    }
}

void KR_Shop_RandomBox::awake() {
    view_ = ui::Layout::load(node(), "minigames/kr_shop_random_box");
    UITable_List_ = view_.find<ui::Arrangement>("UITable_List_");
    scroll_ = view_.find<ui::ScrollView>("Scroll_RandomBox_");
    Progress_Key_ = view_.find<ui::ProgressBar>("Progress_Key_");
    Label_Key_Rate_ = view_.find<ui::Label>("Label_Key_Rate_");
    Label_Key_Count_ = view_.find<ui::Label>("Label_Key_Count_");
    view_.onClick("BTN_Ladder_", this, &KR_Shop_RandomBox::Panel_Ladder_Show);
}

void KR_Shop_RandomBox::onEnable() {
    Refresh();
}

// Empties the manager's three handlers, as the manager goes on while the tab is hidden. Whatever
// was registered there must be registered again after the next showing.
void KR_Shop_RandomBox::onDisable() {
    RandomBoxManager& boxes = RandomBoxManager::Instance();
    boxes.onRandomBox_Info.clear();
    boxes.onLimit_Change_Event = {};
    boxes.onLimitRandomBox_Info = {};
}

void KR_Shop_RandomBox::update() {
    RandomBoxManager::Instance().Send_RandomBox_Info();
    refreshKeys();
}

void KR_Shop_RandomBox::refreshKeys() {
    const KeyManager& keys = KeyManager::Instance();
    view_.node("KeyGauge_").setActive(keys.isUse());
    const int32_t gauge = keys.SC_RST_KEY_INFO_.CurGuage_;
    if (keys.keyCount() == keysShown_ && gauge == gaugeShown_) return;
    keysShown_ = keys.keyCount();
    gaugeShown_ = gauge;
    const float fill = keys.GetGageValue();
    // The bar is held to 0..1 but the label is not: a fill of 0.256 reads 25.6%, and one of 1.2
    // would put 120.0% beside a full bar.
    Progress_Key_->setValue(std::clamp(fill, 0.0f, 1.0f));
    Label_Key_Rate_->setText(ui::format("{0:N1}%", fill * 100));
    Label_Key_Count_->setText(tr("RANDOM_BOX_KEY_COUNT", ui::format("{0:N0}", keysShown_)));
}

void KR_Shop_RandomBox::Refresh() {
    // A player cannot hold -1 keys, so the comparison in refreshKeys fails and the gauge is drawn
    // afresh.
    keysShown_ = -1;
    refreshKeys();
    Node& table = UITable_List_->node();
    if (table.children().empty()) {
        // building_ keeps a second Refresh in the same frame from starting a second build, which
        // would add the cells twice. On an inactive node nothing starts; onEnable calls Refresh
        // again when the tab shows.
        if (!building_ && node().activeInHierarchy()) {
            building_ = true;
            startRoutine(EM_Refresh());
        }
        return;
    }
    for (const auto& child : table.children()) {
        if (const auto cell = child->get<KR_ShopItem_RandomBox>()) {
            cell->RefreshData();
        } else if (const auto limited = child->get<KR_ShopItem_LimitRandomBox>()) {
            limited->RefreshData();
        } else if (const auto ondra = child->get<KR_ShopItem_RandomBox_Ondra>()) {
            ondra->RefreshData();
        } else {
            child->setActive(false);
        }
    }
}

Routine KR_Shop_RandomBox::EM_Refresh() {
    co_await nextFrame();
    // Cleared with no wait before the cells are added: from here on, the table's children are what
    // stops another build. If no box is in use the table stays empty, and the next Refresh builds
    // again.
    building_ = false;
    Node& table = UITable_List_->node();
    const RandomBoxManager& boxes = RandomBoxManager::Instance();
    int count = 0;
    // A box at an index that has no template of its own gets no cell.
    if (boxes.IsUse_Limit()) {
        for (int i = 0; i < DEFINE_VAL::LIMIT_RANDOM_BOX_INFO_COUNT; ++i) {
            if (boxes.LimitRandom_Box_Info_()[i].IsUse_ != 1 || !limitTemplate(i)) continue;
            auto& cell = addCell<KR_ShopItem_LimitRandomBox>(view_, table, limitTemplate(i));
            ++count;
            cell.SetData(i);
            // The count runs on into the normal boxes: with one limited box, the mascot's box and
            // both normal ones, the names are 01, 1_Ondra, 2_02 and 2_03, which sort as text in
            // the order the cells are added.
            cell.node().setName(ui::format("{0:D2}", count));
        }
    }
    if (OndraRandomBoxManager::Instance().SC_RST_ONDRA_RANDOM_BOX_INFO_.IsUse_ == 1) {
        auto& cell = addCell<KR_ShopItem_RandomBox_Ondra>(view_, table, kOndraTemplate);
        cell.SetData(1);
        cell.node().setName("1_Ondra");
    }
    for (int i = 0; i < DEFINE_VAL::RANDOM_BOX_INFO_COUNT; ++i) {
        if (boxes.Random_Box_Info_()[i].IsUse_ != 1 || !normalTemplate(i)) continue;
        auto& cell = addCell<KR_ShopItem_RandomBox>(view_, table, normalTemplate(i));
        // The normal boxes lie on the popup layer; the others keep the table's.
        cell.node().setLayer(toInt(GAME_LAYER::POPUP_LAYER));
        ++count;
        cell.SetData(i);
        cell.node().setName(ui::format("2_{0:D2}", count));
    }
    UITable_List_->reposition();
    co_await seconds(kSettleSeconds);
    if (const Ref<Node> bar = scroll_->node().find("ScrollBar")) {
        if (const auto track = bar->get<ui::Sprite>()) track->setColor(kBarTrack);
    }
    scroll_->resetPosition();
}

void KR_Shop_RandomBox::Panel_Ladder_Show() {
    // The ladder belongs to the scene, under the shop's sheet: the shop makes way for it.
    sharedWindow<Panel_Shop_Korean>().Hide();
    sharedWindow<Panel_Ladder>().Show();
}

}  // namespace zelk
