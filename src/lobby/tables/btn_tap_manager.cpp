#include "lobby/tables/btn_tap_manager.h"

#include "foundation/enums/game_type.h"
#include "foundation/resource_manager.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/touchable.h"

namespace zelk {
namespace {

constexpr float kStripPadding = 12;

}  // namespace

void BTN_Tap_Manager::showRoom(const ui::Layout& tab, int /*position*/, const RoomSummary& room, bool locked) {
    // The stake wears the colour of its chip, as on the felt and in the tray.
    const Color Button_TAP_Color_ = ResourceManager::ChipColour(room.stake);
    tab.setText("Label_Button_", stakeText(room.stake));
    tab.find<ui::Label>("Label_Button_")->setColor(Button_TAP_Color_);
    tab.find<ui::Sprite>("Rim")->setColor(Button_TAP_Color_);
    tab.setText("Label_Minimum", stakeText(room.minimum) + "~");
    tab.show("Lock", locked);

    const auto Sprite_Button_ = tab.find<ui::Sprite>("Sprite_Button_");
    Sprite_Button_->setSprite(locked ? "Common_Circle_Full50" : "Common_Circle_shadow50");
    Sprite_Button_->setColor(ui::color(locked ? "tab-shade" : "tab-gloss"));
}

void BTN_Tap_Manager::finishButtons() {
    // This form is where the token tables are, so it offers only the way back to chips.
    view_.show("Parent_Use_Chip_Or_Token_", isPokerGame(REM_gametype) || REM_gametype == GAME_TYPE::GOSTOP);
    view_.find<ui::Touchable>("BTN_Use_Token")->setEnabled(playsWithTokens(REM_gametype));

    const float width = (view_.find<ui::Widget>("Strip")->width() - kStripPadding) / std::max(shownCount(), 1);
    view_.find<ui::Grid>("UIGrid_")->cell.x = width;
    TapSelect_Texture_->get<ui::Widget>()->setWidth(width);
    for (const ui::Layout& tab : Tap_) tab.root().get<ui::Widget>()->setWidth(width);
}

// A caption is dark for as long as the gold highlight lies under it.
void BTN_Tap_Manager::lateUpdate() {
    const float reach = TapSelect_Texture_->get<ui::Widget>()->width() / 2;
    for (const ui::Layout& tab : Tap_) {
        const bool lit = std::abs(tab.root().position().x - TapSelect_Texture_->position().x) < reach;
        tab.find<ui::Label>("Label_Entry")->setColor(ui::color(lit ? "on-gold" : "mist"));
        tab.find<ui::Label>("Label_Minimum")->setColor(ui::color(lit ? "on-gold" : "ivory"));
    }
}

}  // namespace zelk
