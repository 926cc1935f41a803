/*
 * Keeps the last known state of the piggy bank and applies a hammer's reply to it. A successful
 * reply first goes to the open window's handler, then moves each payout from the bank to the
 * player's balance, and then tells the listeners and the lobby. The lobby is refreshed only while
 * its scene is the current one.
 */
#include "minigames/pig_event_manager.h"

#include "foundation/app_signals.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saturating.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"

namespace zelk {
namespace {

bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// What is left in the bank after a payout, never below nothing; a negative payout, as only a broken reply sends,
// stops at the top of the range.
int64_t takenOut(int64_t saved, int64_t paid) {
    // Saved 7,000 and paid 5,000 leaves 2,000; paid 7,000 or more leaves 0.
    return paid < saved ? saturatingSub(saved, paid) : 0;
}

}  // namespace

void PigEventManager::Receive_GoldPiggyBank_Info(const SC_RST_GOLDPIGGYBANK_INFO& info) {
    SC_RST_GOLDPIGGYBANK_INFO_ = info;
    if (!inLobby()) return;
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby) return;
    lobby->Set_BTN_PIG();
    lobby->Refresh_PIG_Chip();
}

void PigEventManager::Receive_GoldHammer_Use(const SC_RST_GOLDHAMMER_USE& reply) {
    // Lowered before the result is checked, so a refused request does not leave the wait circle
    // up.
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    if (reply.Result_ != GOLDHAMMER_ITEM_USE_RESULT::SUCCEED) return;
    // GoldHammerCount_ is a reference to ItemCount_ in the bank record, so this changes the record
    // too.
    GoldHammerCount_ = reply.LeftItemCount_;
    // Runs before moneyChanged is emitted, because the window's queued rewards hold back the
    // announcement of the same money.
    if (onGoldHammerUse_Result_) onGoldHammerUse_Result_(reply);
    if (reply.RewardType1_ != 0) SetRewardType_Value(reply.RewardType1_, reply.RewardValue1_);
    if (reply.RewardType2_ != 0) SetRewardType_Value(reply.RewardType2_, reply.RewardValue2_);
    appSignals().moneyChanged.emit();
    if (!inLobby()) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) {
        lobby->Refresh_PIG_Chip();
        lobby->RefreshUserInfo();
    }
}

void PigEventManager::SetRewardType_Value(uint8_t RewardType, int64_t Value) {
    UserInfoManager& user = UserInfoManager::Instance();
    SC_RST_GOLDPIGGYBANK_INFO& bank = SC_RST_GOLDPIGGYBANK_INFO_;
    // Chips and the second chips also leave the bank; gems and points are just added, and other
    // types change nothing.
    switch (static_cast<REWARD_TYPE>(RewardType)) {
        case REWARD_TYPE::CHIP:
            user.Chip_ = saturatingAdd(user.Chip_, Value);
            bank.Chips_ = takenOut(bank.Chips_, Value);
            break;
        case REWARD_TYPE::CHIP_2:
            user.Chip2_ = saturatingAdd(user.Chip2_, Value);
            bank.Chips2_ = takenOut(bank.Chips2_, Value);
            break;
        case REWARD_TYPE::GEM: user.Gem_ = saturatingAdd(user.Gem_, Value); break;
        case REWARD_TYPE::ZELKPOINT: user.ZelkPoint_ = saturatingAdd(user.ZelkPoint_, Value); break;
        default: break;
    }
}

}  // namespace zelk
