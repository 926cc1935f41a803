/*
 * Keeps the last lottery info and turns a use's reply into either a call to onUseResult_ or a
 * popup. SUCCEED and SUCCEED_LOSS are handled alike, as uses that went through; any other result
 * leaves the kept count as it was.
 */
#include "minigames/lottery_ticket_manager.h"

#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"

namespace zelk {

void LotteryTicketManager::Receive_Lottery_Info(const SC_RST_LOTTERY_INFO& info) {
    SC_RST_LOTTERY_INFO_ = info;
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Check_Lottery();
}

void LotteryTicketManager::Receive_Lottery_Use(const SC_RST_LOTTERY_USE& reply) {
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    if (reply.Result_ == LOTTERY_GAME_RESULT::SUCCEED || reply.Result_ == LOTTERY_GAME_RESULT::SUCCEED_LOSS) {
        // Stored before the handler runs, so the handler finds the new count here, and stored even
        // when no handler is set.
        SC_RST_LOTTERY_INFO_.MyLotteryCount_ = reply.LeftItemCount_;
        if (onUseResult_) onUseResult_(reply);
        return;
    }
    std::string message = tr(STRING_NUMBER::ERROR_OCCURRED);
    if (reply.Result_ == LOTTERY_GAME_RESULT::FAILED_NO_COUNT)
        message = ui::format(message, tr(STRING_NUMBER::WORD_LOTTERY));
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(message));
}

}  // namespace zelk
