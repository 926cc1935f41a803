// The betting phase: the player's stakes, and everyone's as the server confirms them.

#include "foundation/popup/tell.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/in_game_controls_bj.h"
#include "games/blackjack/view/in_game_ui_bj.h"
#include "games/blackjack/view/player_bj.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk {
namespace {

constexpr BannerStyle kBettingBanner{.fWaitTime = 0.5f};

}  // namespace

void BlackjackTable::Receive_Burning() {
    ClearInGameForReady();
}

// The phase is set first because isTakingBets and takesChanceItemNow read it. Empty seats are
// passed over, so they get neither a timer nor the BETTING state, which isInRound needs to count a
// box in.
void BlackjackTable::_Proc_Betting(int bettingSeconds) {
    model_.TABLE_STATE_BJ_ = TABLE_STATE_BJ::BETTING;
    InGameControls_BJ_->ShowHide_Upper(true, kSlideSeconds);
    showBettingBars(true);
    playSound(SOUND_NUMBER::BET_DOWN);
    startRoutine(ShowCurTest(tr(STRING_NUMBER::START_BET), kBettingBanner));
    for (int seat = 0; seat < kBoxCount; ++seat) {
        if (!model_.SeatTaken_[seat]) continue;
        seatWidget(seat).StartTimer(static_cast<float>(bettingSeconds));
        model_.ChangeSeatState(seat, SEAT_STATE_BJ::BETTING);
    }
    Display_CardCount();
}

void BlackjackTable::showBettingBars(bool show, float slideSeconds) {
    InGameControls_BJ_->ShowHide_Deals(show, slideSeconds);
    InGameControls_BJ_->ShowHide_Wallet(show, slideSeconds);
}

// Without a stake the upper controls stay where they are; the deal bar and the wallet go away in
// either case.
void BlackjackTable::putControlsAway(float slideSeconds) {
    showBettingBars(false, slideSeconds);
    if (model_.ownTotalBet() > 0) InGameControls_BJ_->ShowHide_Upper(false, slideSeconds);
}

// The stacks are redrawn from hand 0 of the player's boxes, so a caller must have changed the
// model's stakes before this runs.
void BlackjackTable::SendBet(bool isDeal, BET_TYPE BetType) {
    for (const int box : ownBoxes()) stackStakes(box, handAt(box, 0).BetChips_);
    ownWidget().SetMoney(model_.GetCurChip(ownSeatIndex()));
    sendStakes(isDeal, BetType);
}

// The total is read again after the change, so the flag is true when nothing is left on the table
// and false after a repeat.
void BlackjackTable::ClearSameBet() {
    if (!clearOrRepeatStakes(1, STRING_NUMBER::CANT_SAMEBAET)) return;
    InGameControls_BJ_->ChangeSameBetOrClear(model_.ownTotalBet() <= 0);
}

void BlackjackTable::DoubleBet() {
    if (!clearOrRepeatStakes(2, STRING_NUMBER::CANT_DOUBLE_BET)) return;
    if (model_.ownTotalBet() <= 0) InGameControls_BJ_->ChangeSameBetOrClear(true);
}

// The whole sum is checked before the first chip is placed, so a repeat is not left half done for
// want of chips. With 300 staked last round and a factor of 2, wanted is 600: a balance of 599 is
// refused with tooPoor, one of 600 goes through. When a stake already lies on the table, wanted
// plays no part and the stakes are cleared.
bool BlackjackTable::clearOrRepeatStakes(int64_t factor, STRING_NUMBER tooPoor) {
    const int64_t wanted = factor * model_.GetBeforeTotalBet();
    if (model_.ownTotalBet() > 0) {
        model_.InitBet();
    } else if (wanted <= 0) {
        return false;
    } else if (model_.GetCurChip(ownSeatIndex()) < wanted) {
        tell(tooPoor);
        return false;
    } else {
        for (const int box : ownBoxes()) {
            const AreaAmounts& previous = previousStakes(box);
            for (const BET_AREA_BJ area : kBetAreasBJ) model_.Bet_MultiHand(box, factor * previous[toInt(area)], area);
        }
    }
    // A clear is sent just like a repeat, so that the server hears of it too. isDeal is false,
    // which leaves the player's betting open.
    SendBet(false, BET_TYPE::DEAL);
    return true;
}

void BlackjackTable::explainBetResult(BET_RESULT result) {
    if (result == BET_RESULT::OVER_LOSE) explainRefusal(result);
}

// Stacks are drawn for any box, but the amount marks belong to the player's own boxes. A zero
// amount hides its mark, so passing empty stakes also removes the old ones.
void BlackjackTable::showStakes(int box, const AreaAmounts& stakes) {
    stackStakes(box, stakes);
    if (!model_.isOwnBox(box)) return;
    for (const BET_AREA_BJ area : kBetAreasBJ) showBetAmount(box, area, 0, stakes[toInt(area)]);
}

void BlackjackTable::showBetAmount(int box, BET_AREA_BJ area, int hand, int64_t chips) {
    if (chips > 0) {
        InGameUI_BJ_->Show_BetAmount(box, area, hand, chips);
    } else {
        InGameUI_BJ_->Hide_BetAmount(box, area, hand);
    }
}

void BlackjackTable::stackStakes(int box, const AreaAmounts& stakes) {
    for (const BET_AREA_BJ area : kBetAreasBJ) StackChips(box, area, 0, stakes[toInt(area)]);
}

// Insurance and pair stakes belong to the box as a whole, so they are drawn for hand 0 and a call
// for a later hand does nothing. The main stack exists for each hand.
void BlackjackTable::StackChips(int box, BET_AREA_BJ area, int HandSeq, int64_t Chips) {
    Player_BJ& view = boxView(box);
    switch (area) {
        case BET_AREA_BJ::BET: view.SetBetChipStack(HandSeq, Chips); break;
        // DOUBLEDOWN shares the hand's main stack with BET, so a zero must be skipped. stackStakes
        // passes zeros as well, and one arriving here after a BET of 500 would redraw that stack
        // as empty.
        case BET_AREA_BJ::DOUBLEDOWN:
            if (Chips != 0) view.SetBetChipStack(HandSeq, Chips);
            break;
        case BET_AREA_BJ::INSURANCE:
            if (HandSeq == 0) view.SetInsuracneChipStack(Chips);
            break;
        case BET_AREA_BJ::PAIR_PP:
        case BET_AREA_BJ::PAIR_COLOR:
        case BET_AREA_BJ::PAIR_BAR:
            if (HandSeq == 0) view.SetPairBetChipStack(Chips, area);
            break;
        case BET_AREA_BJ::COUNT: break;
    }
}

// Other players' stakes go into the model too, or their double would show only its added half.
void BlackjackTable::confirmStakes(int box, const AreaAmounts& stakes) {
    handAt(box, 0).BetChips_ = stakes;
    showStakes(box, stakes);
    // clearOrRepeatStakes reads these amounts, so a repeat follows what the server confirmed.
    if (model_.isOwnBox(box)) previousStakes(box) = stakes;
}

void BlackjackTable::seatDealt(int seat) {
    model_.ChangeSeatState(seat, SEAT_STATE_BJ::DEAL);
    if (!isOwnSeat(seat)) return;
    // Taken as the seat's betting closes, so the balance mark for counting winnings already has
    // this round's stakes behind it.
    Old_Chip_ = wallet();
    InGameControls_BJ_->ShowHide_Upper(false, kSlideSeconds);
    showBettingBars(false);
    GamePlayCount();
    InGameControls_BJ_->Timer_Button_Shuffle_->IsShuffleDone = false;
}

// Boxes are matched by owner, not by index: alone, the player's one seat empties all three, while
// at the shared table a seat empties its own. This uses showStakes and not confirmStakes, which
// would overwrite previousStakes with zeros and leave nothing to repeat next round.
void BlackjackTable::seatPassed(int seat) {
    model_.ChangeSeatState(seat, SEAT_STATE_BJ::PASS);
    for (int box = 0; box < kBoxCount; ++box) {
        if (ownerOf(box) != seat) continue;
        handAt(box, 0).BetChips_ = {};
        showStakes(box, {});
    }
    if (isOwnSeat(seat)) Chance_Item_Use(false);
}

void BlackjackTable::endSeatBetting(int seat, int64_t leftChips) {
    seatWidget(seat).StopTimer();
    showChips(seat, leftChips);
}

}  // namespace zelk
