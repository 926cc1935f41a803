/*
 * Carries the player's choices from the buttons to the play manager, the table and the server. The
 * chosen chip's value is kept in SelectChips_, which the bet areas and stacks read when tapped.
 * Deal sends the bets gathered so far in the own seat, while clear, double and swap are left to
 * the InGameManager. The wallet must already exist on this node's layout when awake runs.
 */
#include "games/baccarat/view/main_event_receiver.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "foundation/app_signals.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/baccarat/view/own_bet.h"
#include "games/baccarat/view/table_host.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/chip_wallet.h"
#include "net/packet_manager.h"

namespace zelk {
namespace {

constexpr int kFirstChipChosen = 2;

InGameManager& table() {
    return *openTable<InGameManager>();
}

}  // namespace

void MainEventReceiver::awake() {
    const ui::Layout view(node());
    wallet_ = view.find<ChipWallet>("Object_Wallet_");
    Animator_Deal_ = view.find<engine::Animator>("Animator_Deal_");

    wallet_->tapped.connect(this, &MainEventReceiver::SelectChip);
    view.onClick("BTN_Deal", this, &MainEventReceiver::OnBTN_Deal);
    view.onClick("BTN_Pass", this, &MainEventReceiver::OnBTN_Pass);
    view.onClick("BTN_MaxBet_Player", this, &MainEventReceiver::OnBTN_Chip_MaxBet_Player);
    view.onClick("BTN_MaxBet_Banker", this, &MainEventReceiver::OnBTN_Chip_MaxBet_Banker);
    view.onClick("Sprite_ClearSame_", this, &MainEventReceiver::OnBTN_ClearChip);
    view.onClick("Sprite_ClearDouble_", this, &MainEventReceiver::OnBTN_DoubleBet);
}

void MainEventReceiver::start() {
    // The controller fills the wallet during this first frame.
    after(0, [this] { SelectChip(kFirstChipChosen); });
}

// The amount for later taps changes only if the wallet accepts the choice; otherwise the former
// chip stays in force.
void MainEventReceiver::SelectChip(int cindex) {
    if (wallet_->SelectChip(cindex)) openTable<TableHost>()->play().SelectChips_ = wallet_->valueAt(cindex);
}

void MainEventReceiver::OnBTN_Deal() {
    // Asked before the state of the game, so that a lost connection is reported whatever the table
    // is doing.
    if (!PacketManager::GetInst()->IsConnected()) {
        appSignals().connectionLost.emit();
        return;
    }
    const PlayManager& play = openTable<TableHost>()->play();
    if (play.TABLE_STATE_ != TABLE_STATE::TS_BETTING) return;

    // A refused deal leaves the timer running and sends nothing, so the player can still raise the
    // bet.
    if (!play.IsPossibleDeal()) {
        playSound(SOUND_NUMBER::WARNING);
        showMinimumBet(BET_AREA::BA_PLAYER);
        Animator_Deal_->play("Deal_Ani_Fail");
        return;
    }
    playSound(SOUND_NUMBER::CLICK_DEALBUTTON);
    Animator_Deal_->play("Deal_Ani");
    table().StopTimer();
    SendFunctions::DealGame(BET_TYPE::DEAL, play.GetSeatInfo(play.SeatIndex_).BetChip_);
}

void MainEventReceiver::OnBTN_Pass() {
    // A pass carries an empty set of bets, whatever lies on the table.
    SendFunctions::DealGame(BET_TYPE::PASS, {});
    table().StopTimer();
}

// Does nothing if this side is already backed, even below its limit. If the other side is backed,
// that bet is swapped over at its own amount rather than raised to the maximum.
void MainEventReceiver::betMaximum(BET_AREA side) {
    if (!ownSeatIsBetting()) return;
    const PlayManager& play = openTable<TableHost>()->play();
    const BET_AREA backed = play.IsBet_PlayerOrBanker();
    if (backed == side) return;
    if (backed != BET_AREA::BA_CNT) {
        table().Swap();
        return;
    }
    // The smaller of limit and purse: with a limit of 5000 and 3200 chips left, 3200 is bet.
    const int64_t amount = std::min(play.Max_Bet_[toInt(side)], UserInfoManager::Instance().BC_Chip_());
    if (placeOwnBet(side, amount)) table().BettingFromUI(side, ownBet(side));
}

void MainEventReceiver::OnBTN_ClearChip() {
    if (!ownSeatIsBetting()) return;
    playSound(SOUND_NUMBER::CLICK);
    table().ClearSameBet();
}

void MainEventReceiver::OnBTN_DoubleBet() {
    if (!ownSeatIsBetting()) return;
    playSound(SOUND_NUMBER::CLICK);
    table().DoubleBet();
}

}  // namespace zelk
