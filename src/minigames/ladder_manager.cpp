/*
 * Keeps the last ladder info and passes on the outcome of each play. A success goes to onCallBack_
 * and returns, while every other result ends at onPlayRefused_, so one reply never reaches both.
 * Info is stored whatever the scene, but the lobby is told only when it is the current one.
 */
#include "minigames/ladder_manager.h"

#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"

namespace zelk {

bool LadderManager::paysInTickets() const {
    return UseRewardType() == toInt(REWARD_TYPE::LADDER_COUNT);
}

void LadderManager::Receive_Ladder_Info(const SC_RST_LADDER_INFO& record) {
    // The record is overwritten in place, so MyLadderCount, a reference into it, stays valid and
    // reads the new count.
    SC_RST_LADDER_INFO_ = record;
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->CheckEventLadder();
}

void LadderManager::Receive_Ladder_Use(const SC_RST_LADDER_USE& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    // Taken before the result is looked at, so a refused play updates it too, and the handlers
    // find it already current.
    SC_RST_LADDER_INFO_.FeverLeft_ = record.FeverLeftCount_;
    switch (record.Result_) {
        case LADDER_GAME_RESULT::SUCCEED_NORMAL:
        case LADDER_GAME_RESULT::SUCCEED_FEVER_SUDDEN:
        case LADDER_GAME_RESULT::SUCCEED_FEVER:
            if (onCallBack_) onCallBack_(record);
            return;
        case LADDER_GAME_RESULT::FAILED_NO_POINT: {
            // The message names what the plays are paid in.
            const STRING_NUMBER currency = paysInTickets() ? STRING_NUMBER::WORD_LADDER : STRING_NUMBER::WORD_ZELKPOINT;
            PopupManager::GetInst()->AddPopupVOID(
                BUTTON_TYPE::NORMAL, formatWithParticles(tr(STRING_NUMBER::NOT_ENOUGH_SOMETHING), tr(currency)));
            break;
        }
        default: break;
    }
    if (onPlayRefused_) onPlayRefused_();
}

}  // namespace zelk
