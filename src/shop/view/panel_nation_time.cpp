/*
 * Opens a notice whose confirm button, hooked up in bind, plays the click and hides it; the window
 * adds no state of its own.
 */
#include "shop/view/panel_nation_time.h"

#include "foundation/sounds/sound_manager.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

void Panel_NationTime::bind(const ui::Layout& view) {
    view.onClick("BTN_Ok", this, &Panel_NationTime::OnBTN_Ok);
}

void Panel_NationTime::Show() {
    open();
}

void Panel_NationTime::refresh() {
    view().find<ui::Label>("Label_Ok_")->setKey("WORD_CONFIRM");
}

void Panel_NationTime::OnBTN_Ok() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
