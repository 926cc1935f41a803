/*
 * Turns messages about the three-seat table into changes of the play model and calls on
 * BlackjackTable, which does the drawing and the timing. A round goes from the start of betting
 * through bets and deals to the first cards, perhaps an insurance question, and the result, whose
 * per-seat arrays are gathered into one outcome for each seat. Chips are shown as the messages
 * give them and not worked out here. A sync clears the table, fills the model and only then draws,
 * because the drawing reads the model.
 */
#include "games/blackjack/in_game_manager_bj.h"

#include "engine/core/log.h"
#include "foundation/enums/game_type.h"
#include "games/blackjack/model/play_manager_bj.h"
#include "games/blackjack/view/in_game_controls_bj.h"
#include "games/blackjack/view/in_game_ui_bj.h"
#include "games/blackjack/view/player_bj.h"

namespace zelk {

// play_ belongs to the OwnPlayModel base, which is listed first and so is built before
// BlackjackTable receives it.
InGameManagerBJ::InGameManagerBJ()
    : BlackjackTable(GAME_TYPE::BLACKJACK, SCENE_INDEX::INGAME_BLACKJACK, "BlackJack", play_) {}

void InGameManagerBJ::sendStakes(bool isDeal, BET_TYPE betType) {
    const AreaAmounts& stakes = model().GetGameInfo(ownSeatIndex()).GetHand(0).BetChips_;
    // The type goes out only with a deal; a bet carries just the stakes of the own seat's first
    // hand.
    if (isDeal) {
        SendFunctions::BJ_Send_Deal(stakes, betType);
    } else {
        SendFunctions::BJ_Send_Bet(stakes);
    }
}

// The box number is ignored because one set of earlier stakes serves the whole table.
AreaAmounts& InGameManagerBJ::previousStakes(int) {
    return play_.BeforBet_;
}

void InGameManagerBJ::ClearInGameForReady() {
    BlackjackTable::ClearInGameForReady();
    Chance_Item_Use(false);
}

void InGameManagerBJ::Receive_SyncTable(const SC_BJ_TABLE_SYNC_DATA& sync) {
    ClearInGameForWaitSync();
    play_.Sync(sync);
    showSynced(sync);
}

void InGameManagerBJ::Receive_JoinPlayer(const SC_BJ_JOIN_PLAYER& joined) {
    // A join that the model turns down leaves the seat as drawn.
    if (play_.JoinUser(joined)) showSeat(joined.SeatInfos_.SeatIndex_);
}

void InGameManagerBJ::Receive_LeavePlayer(const SC_BJ_LEAVE_PLAYER& left) {
    const int seat = left.SeatIndex_;
    play_.LeaveUser(seat);
    showSeat(seat);
    boxView(seat).ClearAllChip();
    boxView(seat).PushUsingCard();
    for (int hand = 0; hand < DEFINE_VAL::HAND_COUNT_BJ; ++hand) InGameUI_BJ_->HideStatus(placeOf(seat), hand);
}

void InGameManagerBJ::Receive_StartBet(const SC_BJ_START_BETTING& start) {
    ClearInGameForReady();
    for (int seat = 0; seat < kBoxCount; ++seat) showChips(seat, start.CurChip_[seat]);
    _Proc_Betting(start.Time_);
}

void InGameManagerBJ::Receive_Player_Bet(const SC_BJ_RST_BETTING& reply) {
    // The reply's chips and stakes are shown afterwards whatever the result says.
    explainBetResult(reply.Result_);
    Receive_Player_Bet_Solo(reply);
}

void InGameManagerBJ::Receive_Player_Bet_Solo(const blackjack::BetReply& reply) {
    showChips(reply.SeatIndex_, reply.LeftChip_);
    showStakes(reply.SeatIndex_, reply.BetChip_);
    if (isOwnSeat(reply.SeatIndex_)) InGameControls_BJ_->ChangeSameBetOrClear(totalOf(reply.BetChip_) <= 0);
}

void InGameManagerBJ::Receive_Player_Deal(const SC_BJ_RST_DEAL& reply) {
    const int seat = reply.SeatIndex_;
    if (reply.Result_ != BET_RESULT::SUCCEED) {
        log::warning("Deal refused with {}: seat {}, type {}, left {}, bet {}", toInt(reply.Result_), seat,
                     toInt(reply.BetType_), reply.LeftChip_, reply.BetChip_.front());
        // A refused deal leaves the seat's betting open, since endSeatBetting is not reached.
        return;
    }
    if (reply.BetType_ == BET_TYPE::DEAL) {
        confirmStakes(seat, reply.BetChip_);
        seatDealt(seat);
    } else {
        seatPassed(seat);
    }
    endSeatBetting(seat, reply.LeftChip_);
}

void InGameManagerBJ::Receive_Player_Deal_Solo(const SC_BJ_RST_DEAL_SOLO& reply) {
    const int seat = reply.SeatIndex_;
    if (reply.Result_ != BET_RESULT::SUCCEED) {
        log::warning("Deal on three boxes refused with {}", toInt(reply.Result_));
        return;
    }
    if (reply.BetType_ == BET_TYPE::DEAL) {
        model().ChangeSeatState(seat, SEAT_STATE_BJ::DEAL);
        // The reply's order is not that of the boxes: its first stakes go to box 1, its second to
        // box 2 and its third to box 0.
        stackStakes(1, reply.BetChip0_);
        stackStakes(2, reply.BetChip1_);
        stackStakes(0, reply.BetChip2_);
        if (isOwnSeat(seat)) {
            InGameControls_BJ_->ShowHide_Upper(false, kSlideSeconds);
            showBettingBars(false);
        }
    } else {
        seatPassed(seat);
    }
    endSeatBetting(seat, reply.LeftChip_);
}

void InGameManagerBJ::Receive_FirstCardInfo(const SC_BJ_FIRST_CARD_INFO& cards) {
    for (int seat = 0; seat < kBoxCount; ++seat) {
        // A seat nobody has taken keeps what it shows, whatever amount the message gives for it.
        if (model().SeatTaken_[seat]) showChips(seat, cards.CurChip_[seat]);
    }
    dealFirstCards(cards);
}

void InGameManagerBJ::Receive_Insurance(const SC_BJ_RST_INSURANCE& reply) {
    showChips(reply.SeatIndex_, reply.LeftChip_);
    // Any other choice places no insurance stake, but the question is closed all the same.
    if (reply.Selection_ == InsuranceChoice::Insurance) insure(reply.SeatIndex_, reply.InsuranceChip_);
    closeQuestion(reply.SeatIndex_);
}

void InGameManagerBJ::Receive_GameResult(const SC_BJ_GAME_RESULT& result) {
    std::vector<SeatOutcome> outcomes;
    // Empty seats get an outcome too; bookResult later books nothing for a seat without a dealt
    // box.
    for (int seat = 0; seat < kBoxCount; ++seat) {
        outcomes.push_back({.seat = seat,
                            .chips = result.ResultChip_[seat].LeftChip_,
                            .gems = result.ResultGem_[seat],
                            .wonToday = result.WinChip_Daily_[seat],
                            .progress = {.level = result.ResultLevel_[seat],
                                         .exp = result.ResultExp_[seat],
                                         .maxExp = result.MaxExp_[seat],
                                         .rewardType = result.RewardType_[seat],
                                         .reward = result.LevelUpReward_[seat]}});
    }
    showResult(result, std::move(outcomes));
}

}  // namespace zelk
