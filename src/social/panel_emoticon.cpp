/*
 * Builds a picker of emoticon buttons in two tabs and sends the tapped one to the table being
 * played. MakeList creates a button per emoticon and gives it its type, its index and a reference
 * back to the picker. A tap then runs in the button itself: it checks the shared interval, sends
 * by game type, and hides the picker only when a request went out.
 */
#include "social/panel_emoticon.h"

#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/badugi/protocol/badugi_requests.h"
#include "games/blackjack/protocol/blackjack_requests.h"
#include "games/gostop/protocol/send_functions_gs.h"
#include "games/holdem/protocol/holdem_requests.h"
#include "games/poker/protocol/poker_requests.h"
#include "social/send_gap.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/toggle.h"
#include "widgets/table/emoticon_manaer.h"

namespace zelk {
namespace {

// Whether the open table's domain carries emoticons; the solo table's has none.
bool sendEmoticon(GAME_TYPE game, uint8_t type, uint8_t index) {
    switch (game) {
        case GAME_TYPE::BACCARAT: SendFunctions::Send_Emoticon(type, index); return true;
        case GAME_TYPE::BLACKJACK: SendFunctions::BJ_Send_Emoticon(type, index); return true;
        case GAME_TYPE::POKER: SendFunctions::PK_Send_Emoticon(type, index); return true;
        case GAME_TYPE::BADUGI: SendFunctions::BD_Send_Emoticon(type, index); return true;
        case GAME_TYPE::HOLDEM: SendFunctions::HD_Send_Emoticon(type, index); return true;
        case GAME_TYPE::GOSTOP: SendFunctions::GS_Send_Emoticon(type, index); return true;
        default: return false;
    }
}

}  // namespace

void EmoticonListItem::SetEmoticon(uint8_t type, uint8_t index) {
    EmoticonType_ = type;
    EmoticonIndex_ = index;
    // MakeList sets only the sprite or only the label, depending on the tab, so the widget is
    // tested before use.
    if (type == EmoticonManaer::kPictureType) {
        if (Sprite_Emoticon_) Sprite_Emoticon_->setSprite(EmoticonManaer::GetEmoticonSpriteName(type, index));
    } else if (UILabel_) {
        UILabel_->setText(EmoticonManaer::GetEmoticon_ABC(0, index));
    }
}

bool EmoticonListItem::isTimeSecondCheck(float seconds) {
    // The member pointer chooses which stored time is used. The lobby chat passes another member,
    // so its lines and the emoticons do not hold each other up.
    return passesSendGap(&SendGaps::emoticon_check_realtime_, seconds);
}

void EmoticonListItem::OnBTN_Click() {
    // A refused tap leaves the picker open.
    if (!isTimeSecondCheck(kSendSeconds)) return;
    if (!sendEmoticon(UserInfoManager::Instance().GAME_TYPE_(), EmoticonType_, EmoticonIndex_)) return;
    if (picker_) picker_->Hide();
}

Panel_Emoticon::Panel_Emoticon() : Window("social/panel_emoticon", {.dims = false}) {}

void Panel_Emoticon::bind(const ui::Layout& view) {
    Scroll_ = view.find<ui::ScrollView>("Scroll_");
    Grid_List_ = {view.find<ui::Grid>("Grid_List_0"), view.find<ui::Grid>("Grid_List_1")};
    Tabs_ = {view.find<ui::Toggle>("Tab_01"), view.find<ui::Toggle>("Tab_02")};
    view.onClick("Tab_01", this, &Panel_Emoticon::OnBTN_Tap_01);
    view.onClick("Tab_02", this, &Panel_Emoticon::OnBTN_Tap_02);
    view.onClick("BTN_CloseEmoticon", this, &Panel_Emoticon::OnBTN_Close);
}

void Panel_Emoticon::MakeList() {
    // Without this guard each opening would add the whole set of buttons to the grids again.
    if (bLoaded_) return;
    bLoaded_ = true;
    const auto add = [this](int tab, uint8_t type, uint8_t index, int order) {
        const ui::Layout button = view().instantiate(Pref_ListItem_[tab], Grid_List_[tab]->node());
        // The grids are arranged by name, so the number is padded to four digits: "0002" comes
        // before "0010", while a plain "10" would come before "2".
        button.root().setName(ui::format("{0:D4}", order));
        auto& item = button.root().add<EmoticonListItem>();
        if (tab == 0) item.Sprite_Emoticon_ = button.find<ui::Sprite>("Sprite_Emoticon_");
        if (tab == 1) item.UILabel_ = button.find<ui::Label>("UILabel_");
        item.picker_ = this;
        item.SetEmoticon(type, index);
        // The clickable node is the button's root, found by the name it was given above, so the
        // renaming has to come first.
        button.onClick(button.root().name(), &item, &EmoticonListItem::OnBTN_Click);
    };
    // The place in the array decides the place in the grid, not the emoticon's number: the first
    // entry, 2, is named "0001", and the fourth, 1, is named "0004".
    for (size_t i = 0; i < EmoticonIndex_.size(); ++i)
        add(0, EmoticonManaer::kPictureType, EmoticonIndex_[i], static_cast<int>(i) + 1);
    // Words use their own number as both index and order. The counter is a uint8_t, so kWordCount
    // has to stay below 255 or the loop would wrap to 0 and not end.
    for (uint8_t n = 1; n <= EmoticonManaer::kWordCount; ++n) add(1, 2, n, n);
    for (const Ref<ui::Grid>& grid : Grid_List_) {
        grid->order = ui::Arrangement::byName;
        grid->reposition();
    }
}

// The tabs are built the first time the picker opens.
void Panel_Emoticon::Show() {
    MakeList();
    open();
    for (const Ref<ui::Grid>& grid : Grid_List_) grid->reposition();
}

void Panel_Emoticon::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Emoticon::OnBTN_Tap_01() {
    playSound(SOUND_NUMBER::CLICK);
    showTab(0);
}

void Panel_Emoticon::OnBTN_Tap_02() {
    playSound(SOUND_NUMBER::CLICK);
    showTab(1);
}

// Sets both grids and both toggles on each call, so exactly one tab is on whatever the state
// before. Show does not call it, so reopening does not itself change the tab.
void Panel_Emoticon::showTab(int tab) {
    for (int each = 0; each < 2; ++each) {
        Grid_List_[each]->node().setActive(each == tab);
        Tabs_[each]->setOn(each == tab);
    }
    // One scroll view serves both tabs; without the reset, the offset reached in one would carry
    // over to the other.
    Scroll_->resetPosition();
}

}  // namespace zelk
