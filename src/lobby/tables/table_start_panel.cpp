/*
 * Keeps the callback given to Show until the player answers: yes runs it and then hides the
 * window, no just hides it. onOpened is called after open(), as a derived panel's hook.
 */
#include "lobby/tables/table_start_panel.h"

#include "foundation/sounds/sound_manager.h"
#include "ui/layout.h"

namespace zelk {

void TableStartPanel::Show(PopupCallBack callbak) {
    if (isOpen()) return;
    callback_ok_ = std::move(callbak);
    open();
    onOpened();
}

void TableStartPanel::bind(const ui::Layout& view) {
    view.onClick("BTN_YES", this, &TableStartPanel::OnBTN_YES);
    view.onClick("BTN_NO", this, [this] {
        playSound(SOUND_NUMBER::CLICK);
        Hide();
    });
}

void TableStartPanel::OnBTN_YES() {
    if (callback_ok_) callback_ok_();
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
