/*
 * Fits the shared Blackjack table to a game in which one seat plays several boxes. Stakes go out
 * for all boxes in one request, while an action names the single box whose turn it is. Replies are
 * taken apart box by box, but chips and the end of betting belong to the one own seat.
 */
#include "games/blackjack_solo/in_game_manager_bj_solo.h"

#include "engine/core/log.h"
#include "family/family_manager.h"
#include "foundation/enums/game_type.h"
#include "foundation/user_info_manager.h"
#include "games/blackjack/view/in_game_controls_bj.h"
#include "games/blackjack_solo/model/play_manager_bj_solo.h"

namespace zelk {

// Base classes are constructed before members, so play_ is not yet alive when it is passed on. The
// base constructor may keep a reference to it but must not use it.
InGameManagerBJ_SOLO::InGameManagerBJ_SOLO()
    : BlackjackTable(GAME_TYPE::BLACKJACK_SOLO, SCENE_INDEX::INGAME_BLACKJACK_SOLO, "BlackJack_SOLO", play_) {}

void InGameManagerBJ_SOLO::sendStakes(bool isDeal, BET_TYPE betType) {
    const BoxStakes stakes = play_.stakes();
    // The bet type goes out only with a deal; a plain bet carries the stakes alone.
    if (isDeal) {
        SendFunctions::BJ_SOLO_Send_Deal(stakes, betType);
    } else {
        SendFunctions::BJ_SOLO_Send_Bet(stakes);
    }
}

void InGameManagerBJ_SOLO::sendAction(ACTION_BJ action) {
    SendFunctions::BJ_SOLO_Send_Action(static_cast<uint8_t>(model().ActionIndex_), action);
}

void InGameManagerBJ_SOLO::Receive_SyncTable(const SC_BJ_SOLO_TABLE_SYNC_DATA& sync) {
    // The old display is cleared first and the model filled before anything is drawn from it.
    ClearInGameForWaitSync();
    play_.Sync(sync, FamilyManager::Instance().ownTag());
    showSynced(sync);
}

void InGameManagerBJ_SOLO::Receive_StartBet(const SC_BJ_SOLO_START_BETTING& start) {
    ClearInGameForReady();
    showChips(ownSeatIndex(), start.CurChip_);
    _Proc_Betting(start.Time_);
}

void InGameManagerBJ_SOLO::Receive_Player_Bet(const SC_BJ_SOLO_RST_BETTING& reply) {
    // The result is only explained here. Chips and stakes are drawn from the reply even after a
    // refusal, which brings the display back to the server's figures.
    explainBetResult(reply.Result_);
    showChips(ownSeatIndex(), reply.LeftChip_);
    int64_t total = 0;
    for (int box = 0; box < kBoxCount; ++box) {
        showStakes(box, reply.Bets_[box].Chips_);
        total += totalOf(reply.Bets_[box].Chips_);
    }
    InGameControls_BJ_->ChangeSameBetOrClear(total <= 0);
}

void InGameManagerBJ_SOLO::Receive_Player_Deal(const SC_BJ_SOLO_RST_DEAL& reply) {
    // A refusal leaves the seat's betting as it was, since nothing below runs.
    if (reply.Result_ != BET_RESULT::SUCCEED) {
        log::warning("Deal refused with {}", toInt(reply.Result_));
        return;
    }
    // Any type other than DEAL counts as a pass and confirms no stakes.
    if (reply.BetType_ == BET_TYPE::DEAL) {
        for (int box = 0; box < kBoxCount; ++box) confirmStakes(box, reply.Bets_[box].Chips_);
        seatDealt(ownSeatIndex());
    } else {
        seatPassed(ownSeatIndex());
    }
    endSeatBetting(ownSeatIndex(), reply.LeftChip_);
}

// It answers for every box, so a question that the server has timed out closes too.
void InGameManagerBJ_SOLO::Receive_Insurance_EvenMoney(const SC_BJ_SOLO_RST_INSURANCE_EVEN& reply) {
    showChips(ownSeatIndex(), reply.LeftChip_);
    for (int box = 0; box < kBoxCount; ++box) {
        // Another choice adds no insurance, and its question is just closed.
        if (reply.Selection_[box] == InsuranceChoice::Insurance) insure(box, reply.InsuranceChip_[box]);
        closeQuestion(box);
    }
}

void InGameManagerBJ_SOLO::Receive_GameResult(const SC_BJ_SOLO_GAME_RESULT& result) {
    // One entry is enough because all boxes belong to one seat. Its chips are read from the first
    // element of ResultChip_.
    showResult(result, {{.seat = ownSeatIndex(),
                         .chips = result.ResultChip_.front().LeftChip_,
                         .gems = result.ResultGem_,
                         .wonToday = result.WinChip_Daily_,
                         .progress = {.level = result.ResultLevel_,
                                      .exp = result.ResultExp_,
                                      .maxExp = result.MaxExp_,
                                      .rewardType = result.RewardType_,
                                      .reward = result.LevelUpReward_}}});
}

// The lobby knows only one Blackjack.
void InGameManagerBJ_SOLO::Receive_LeaveTable(const SC_BJ_SOLO_RST_LEAVE_TABLE& reply) {
    // Set before the base class handles the reply, so the type is already right when it acts. A
    // refused leave keeps the solo type.
    if (reply.Result_ == 0) UserInfoManager::Instance().Set_GAME_TYPE(GAME_TYPE::BLACKJACK);
    BankedTable::Receive_LeaveTable(reply);
}

}  // namespace zelk
