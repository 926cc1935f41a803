// The betting phase. Single chips are placed by the bet areas; here are the changes to the player's bets as a whole,
// and the server's answers.

#include "foundation/enums/reward_type.h"
#include "foundation/popup/tell.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/in_game_controls.h"
#include "games/baccarat/view/table.h"

namespace zelk {

// State and chips go into the model before Proc_Betting, whose reset reads the chips back to show
// them on the seats.
void InGameManager::Receive_StartBet(const SC_START_BET& record) {
    SetRvenue();
    Chance_Item_Use(false);
    play_.TABLE_STATE_ = TABLE_STATE::TS_BETTING;
    for (int seat = 0; seat < seatCount(); ++seat) {
        play_.SetCurChip(seat, record.CurChip_[seat]);
        play_.SetCurGem(seat, record.CurGem_[seat]);
    }
    // Only the table's first sync tells which of these figures are the player's.
    if (const int own = play_.SeatIndex_; play_.SeatTaken_[own]) {
        // This is the balance before any bet of the new game, which clearOwnBets later falls back
        // on.
        wallet() = record.CurChip_[own];
        UserInfoManager::Instance().Gem_ = record.CurGem_[own];
    }
    Proc_Betting(record.GivenTime_);
}

void InGameManager::Proc_Betting(int GivenTime) {
    // Has to come first: it stops all routines, and would end the announcement started below if it
    // came after.
    InitTable_BeforeGame();
    playSound(SOUND_NUMBER::BET_DOWN);
    startRoutine(ShowCurTest(tr(STRING_NUMBER::START_BET), {.fWaitTime = 0.5f}));
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (!play_.SeatTaken_[seat]) continue;
        // A second short, so that a last bet still reaches the server in time.
        seatWidget(seat).StartTimer(static_cast<float>(GivenTime) - 1);
        play_.ChangeSeatState(seat, SEAT_STATE::BETTING);
    }
    InGameControls_->ShowHIdeUIUpper(true, kSlideSeconds);
    InGameControls_->ShowHideUIRoot(true, kSlideSeconds);
}

// Takes one area back in the model, on the table and in its label, then sends the bets that
// remain.
void InGameManager::Cancel_BetAmount(BET_AREA area) {
    play_.ClearBet(play_.SeatIndex_, area);
    Table_->ClearChips(kOwnPlace, area);
    ETCInfo_->CancelBet(area);
    // With the last bet gone the button offers the repeat again, but only if there was a bet last
    // time to repeat.
    if (ownTotalBet() == 0 && play_.GetBeforeTotalBet() > 0) AniClearSame(false);
    reportOwnBets();
}

// One button with two jobs: with bets on the table it clears them, with none it repeats the last
// game's.
void InGameManager::ClearSameBet() {
    if (ownTotalBet() > 0) {
        clearOwnBets();
    } else {
        repeatBets(1, play_.IsPossibleSameBet(), STRING_NUMBER::CANT_SAMEBAET);
    }
}

void InGameManager::DoubleBet() {
    if (ownTotalBet() > 0) {
        clearOwnBets();
    } else {
        // A last game of 1,000 on the player and 500 on the tie comes back as 2,000 and 1,000.
        repeatBets(2, play_.IsPossibleDoubleBet(), STRING_NUMBER::CANT_DOUBLE_BET);
    }
}

void InGameManager::clearOwnBets() {
    AniClearSame(false);
    play_.ClearBet(play_.SeatIndex_);
    // The seat's chips are set outright to the wallet's balance, not built up by adding each bet
    // back.
    storeOwnChips(wallet());
    Table_->ClearChips(kOwnPlace);
    reportOwnBets();
}

// Works only at a table played for chips and while the player is seated. With 10,000 in the wallet
// and 3,000 bet, the seat shows 7,000; buying 5,000 makes that 12,000, where copying the wallet
// would show 15,000 and forget the bets.
void InGameManager::takeBoughtChips(int64_t bought) {
    if (money() != REWARD_TYPE::CHIP || !occupant(ownSeatIndex())) return;
    play_.AddCurChip(play_.SeatIndex_, bought);
    ownWidget().SetMoney(play_.OwnChip_);
}

void InGameManager::repeatBets(int times, PlayManager::Repeat possible, STRING_NUMBER tooPoor) {
    if (play_.GetBeforeTotalBet() <= 0) return;
    // The answer covers the whole set, so either all areas are placed below or none is touched.
    if (possible != PlayManager::Repeat::Possible) {
        tell(tooPoor);
        return;
    }
    for (const BET_AREA area : kBetAreas) {
        play_.Bet(area, times * play_.BeforeBetChips_[toInt(area)]);
        // Draws the area's total from the model, not the amount just added.
        BettingFromUI(area, ownBet(area));
    }
    reportOwnBets();
    AniClearSame(true);
}

void InGameManager::Swap() {
    const BET_AREA from = play_.IsBet_PlayerOrBanker();
    // BA_CNT stands for no bet on either side, so there is nothing to move.
    if (from == BET_AREA::BA_CNT) return;
    const BET_AREA to = from == BET_AREA::BA_PLAYER ? BET_AREA::BA_BANKER : BET_AREA::BA_PLAYER;

    // Read before the bet is cleared, or there would be no amount left to move. With 3,000 on the
    // player and 500 on the tie, the banker gets the 3,000 and the tie stays.
    const int64_t amount = ownBet(from);
    play_.ClearBet(play_.SeatIndex_, from);
    Table_->ClearChips(kOwnPlace, from);
    play_.Bet(to, amount);
    BettingFromUI(to, ownBet(to));
    reportOwnBets();
}

// Sends the totals of all areas and not the last change, so each message stands on its own.
void InGameManager::reportOwnBets() {
    SendFunctions::Send_Bet(play_.GetSeatInfo(play_.SeatIndex_).BetChip_);
    Refresh_UI_BetChipAmount();
}

void InGameManager::Receive_Player_Bet(const SC_RST_BETTING& record) {
    if (record.Result_ == BET_RESULT::SUCCEED) {
        showBets(record.SeatIndex_, record.BetChip_, record.LeftChip_);
    } else {
        // The record's seat is not passed on: a refusal is taken to be about the player's own
        // bets.
        takeRefusal(record.Result_, record.BetChip_, record.LeftChip_);
    }
}

void InGameManager::Receive_Player_Deal(const SC_RST_DEAL& record) {
    QvLogManager::ShowLog("Execute_SC_RST_DEAL");
    if (record.Result_ != BET_RESULT::SUCCEED) {
        takeRefusal(record.Result_, record.BetChip_, record.LeftChip_);
        return;
    }
    const int seat = record.SeatIndex_;
    const bool dealt = record.BetType_ == BET_TYPE::DEAL;
    seatWidget(seat).StopTimer();
    if (dealt) play_.ChangeSeatState(seat, SEAT_STATE::DEAL);
    // An answer other than a deal empties the seat's areas, and its chips come off the table.
    showBets(seat, dealt ? record.BetChip_ : AreaAmounts{}, record.LeftChip_);
    if (!isOwnSeat(seat)) return;

    InGameControls_->ShowHideUIRoot(false, kSlideSeconds);
    // Without a deal only the lower controls go. The upper ones stay, and with them the back key's
    // way out, and the game is not counted as played.
    if (!dealt) return;
    InGameControls_->ShowHIdeUIUpper(false, kSlideSeconds);
    GamePlayCount();
}

void InGameManager::Receive_User_Chip(const SC_CHANGE_USER_CHIP& record) {
    showBets(record.SeatIndex_, record.Chiinfo_.Chips_, record.CurChip_);
}

// The model comes first, since the refresh at the end is not given the amounts.
void InGameManager::showBets(int seat, const AreaAmounts& bets, int64_t chipsLeft) {
    play_.SetBetChip(seat, bets);
    play_.SetCurChip(seat, chipsLeft);
    Table_->BetMake(placeOf(seat), bets);
    seatWidget(seat).SetMoney(chipsLeft);
    if (isOwnSeat(seat)) Refresh_UI_BetChipAmount();
}

// A refusal tells the player's bets as the server holds them.
void InGameManager::takeRefusal(BET_RESULT result, const AreaAmounts& bets, int64_t chipsLeft) {
    showBets(play_.SeatIndex_, bets, chipsLeft);
    // Must follow showBets, which has just replaced the total that is asked for here.
    AniClearSame(ownTotalBet() > 0);
    if (endsBetting(result)) Table_->ClearChips(kOwnPlace);
    explainRefusal(result);
}

// Only draws. The callers change the model and report the bets themselves.
void InGameManager::BettingFromUI(BET_AREA area, int64_t chips) {
    Table_->BetMake(kOwnPlace, area, chips);
}

void InGameManager::Refresh_UI_BetChipAmount() {
    ETCInfo_->SetBetAmount(play_.Super6_);
    InGameControls_->ShowHide_SwapBet();
}

void InGameManager::AniClearSame(bool showclear) {
    if (showclear) {
        InGameControls_->ShowClear();
    } else {
        InGameControls_->ShowSameBet();
    }
}

void InGameManager::ShowFingerHand() {
    ETCInfo_->ShowFingerHand();
}

void InGameManager::StopTimer() {
    ownWidget().StopTimer();
}

void InGameManager::putControlsAway(float seconds) {
    InGameControls_->ShowHideUIRoot(false, seconds);
    // A player without a bet keeps the upper controls and can still leave, which is what
    // mayLeaveNow allows.
    if (ownTotalBet() > 0) InGameControls_->ShowHIdeUIUpper(false, seconds);
}

}  // namespace zelk
