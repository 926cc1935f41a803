/*
 * Sets both titles on every call and then the whole node, which awake leaves inactive; a game
 * without a title therefore hides everything, even when bOn is true.
 */
#include "lobby/ui_animation_lobby.h"

namespace zelk {

void UI_Animation_Lobby::awake() {
    node().setActive(false);
    view_ = ui::Layout::load(node(), "lobby/titles");
}

void UI_Animation_Lobby::OnOffUIAni(bool bOn, GAME_TYPE gametype) {
    const bool baccarat = gametype == GAME_TYPE::BACCARAT;
    const bool blackjack = gametype == GAME_TYPE::BLACKJACK;
    view_.show("Baccarat_Title_", baccarat);
    view_.show("BlackJack_Title_", blackjack);
    node().setActive(bOn && (baccarat || blackjack));
}

}  // namespace zelk
