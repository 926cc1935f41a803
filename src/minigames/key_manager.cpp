/*
 * Holds the key gauge of the player and of the user whose profile is shown, and redraws the views
 * that show it. New key info is stored before Refresh, because the views are told only that
 * something changed. Both records are emptied on logout, so the next account does not start with
 * the last one's keys.
 */
#include "minigames/key_manager.h"

#include "foundation/app_signals.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/shared_window.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "net/active_table.h"
#include "profile/panel_user_info_manager.h"

namespace zelk {

KeyManager::KeyManager() {
    appSignals().loggedOut.connect(this, &KeyManager::forgetAccount);
}

void KeyManager::forgetAccount() {
    SC_RST_KEY_INFO_ = {};
    SC_RST_KEY_INFO_USER_INFO_ = {};
}

float KeyManager::gageOf(const SC_RST_KEY_INFO& info) {
    // Guards the division while no maximum is known. Otherwise 30 of 120 gives 0.25; a gauge above
    // its maximum gives more than 1.
    if (info.MaxGuage_ < 1) return 0;
    return static_cast<float>(info.CurGuage_) / static_cast<float>(info.MaxGuage_);
}

void KeyManager::setShownUser(int32_t count, int32_t gauge) {
    SC_RST_KEY_INFO_USER_INFO_.KeyCount_ = count;
    SC_RST_KEY_INFO_USER_INFO_.CurGuage_ = gauge;
    // The caller passes no maximum, so the player's own is used for the other user;
    // Receive_Key_Info should have run before.
    SC_RST_KEY_INFO_USER_INFO_.MaxGuage_ = SC_RST_KEY_INFO_.MaxGuage_;
}

void KeyManager::Receive_Key_Info(const SC_RST_KEY_INFO& info) {
    SC_RST_KEY_INFO_ = info;
    Refresh();
}

void KeyManager::Refresh() {
    // An open profile is refreshed in any scene, a card table only in the scenes listed below.
    if (const auto profile = ifOpen<Panel_UserInfoManager>()) profile->Refresh_KeyInfo();
    switch (UserInfoManager::Instance().SCENE_INDEX_) {
        case SCENE_INDEX::INGAME_BACCARAT:
        case SCENE_INDEX::INGAME_BLACKJACK:
        case SCENE_INDEX::INGAME_POKER:
        case SCENE_INDEX::INGAME_BADUGI:
        case SCENE_INDEX::INGAME_HOLDEM:
        case SCENE_INDEX::INGAME_BLACKJACK_SOLO:
        case SCENE_INDEX::INGAME_GOSTOP:
            if (const auto table = openTable<CardTable>()) table->Refresh_KeyInfo();
            break;
        default: break;
    }
}

}  // namespace zelk
