/*
 * Sends the chosen way of opening cards to the server and marks the one in force. A click does not
 * move the mark: while the window is open, each update reads the type from the play model again.
 */
#include "games/baccarat/view/panel_change_open.h"

#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/table_host.h"

namespace zelk {

void Panel_ChangeOpen::bind(const ui::Layout& view) {
    chosen_ = view.findAll("Chosen_");
    view.onClick("Background", this, &Panel_ChangeOpen::OnClick_Background);
    view.onClick("BTN_Auto", this, &Panel_ChangeOpen::OnBTN_Auto);
    view.onClick("BTN_Slide", this, &Panel_ChangeOpen::OnBTN_Slide);
    view.onClick("BTN_Squeeze", this, &Panel_ChangeOpen::OnBTN_Squeeze);
}

void Panel_ChangeOpen::refresh() {
    // The distance from AUTO is the index of the mark; a type outside the list matches no index,
    // so no mark shows.
    const int chosen = toInt(openTable<TableHost>()->play().CARD_OPEN_TYPE_) - toInt(CARD_OPEN_TYPE::AUTO);
    for (int i = 0; i < std::ssize(chosen_); ++i) chosen_[i]->setActive(i == chosen);
}

void Panel_ChangeOpen::update() {
    if (isOpen()) refresh();
}

void Panel_ChangeOpen::onClosed() {
    // tapMayBet heeds this, so the closing tap does not also bet.
    ETCInfo::ignoreTapsBriefly();
}

void Panel_ChangeOpen::ask(CARD_OPEN_TYPE type) {
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::Send_Change_OpenType(type);
}

}  // namespace zelk
