/*
 * Applies the server's answer to an offer wall claim: each balance is overwritten with the
 * server's total, while the popup shows only the amount gained.
 */
#include "purchase/free_chip_replies.h"

#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"

namespace zelk::FreeChipReplies {

void Receive_AdPopcorn(const SC_RST_ADPOPCORN& record) {
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false);
    if (record.Result_ == 0) {
        UserInfoManager& user = UserInfoManager::Instance();
        // Chips and gems are tested apart, so one reply can show two rewards; a gain of 0 leaves
        // that balance as it was.
        if (record.GetChip_ > 0) {
            user.Chip_ = record.ResultChip_;
            popups->ShowReward(tr(STRING_NUMBER::BONUS_GET_AD_REWARD), REWARD_TYPE::CHIP, record.GetChip_);
        }
        if (record.GetGem_ > 0) {
            user.Gem_ = record.ResultGem_;
            popups->ShowReward(tr(STRING_NUMBER::BONUS_GET_AD_REWARD), REWARD_TYPE::GEM, record.GetGem_);
        }
    }
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
}

}  // namespace zelk::FreeChipReplies
