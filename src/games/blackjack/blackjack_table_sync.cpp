// Drawing the whole table from the play model, on entering and on resuming.

#include "foundation/popup/popup_manager.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/in_game_controls_bj.h"
#include "games/blackjack/view/in_game_ui_bj.h"

namespace zelk {
namespace {

constexpr int kFirstWalletChip = 2;
constexpr std::array kPairAreas{BET_AREA_BJ::PAIR_PP, BET_AREA_BJ::PAIR_COLOR, BET_AREA_BJ::PAIR_BAR};

// A double lies on the same stack as the bet.
int64_t mainStake(const BJ_Hand& hand) {
    // A bet of 100 with a double of 100 makes one stack of 200.
    return hand.Get_BetChip(BET_AREA_BJ::BET) + hand.Get_BetChip(BET_AREA_BJ::DOUBLEDOWN);
}

}  // namespace

// The model must have taken in the sync before this, since the cards, chips and texts are drawn
// from it. The dealer's state is set ahead of _SyncUI, whose texts read it, and the finished flag
// and the waiting circle come last, when the table is complete.
void BlackjackTable::showSynced(const blackjack::RoundSync& sync) {
    for (int seat = 0; seat < kBoxCount; ++seat) showSeat(seat);
    model_.DealerHand_.SetHandState(sync.DealerHandState_);
    _SyncCard();
    _SyncBetChip();
    _SyncUI(sync);
    selectWalletChip(kFirstWalletChip);
    if (sync.Status_ == TABLE_STATE_BJ::RESULT || sync.Status_ == TABLE_STATE_BJ::BETTING) catchUpRevenue();
    Display_CardCount();
    model_.InGameFinishedSync_ = true;
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

void BlackjackTable::_SyncCard() {
    for (int box = 0; box < kBoxCount; ++box) {
        if (!isInRound(box)) continue;
        for (int hand = 0; hand < DEFINE_VAL::HAND_COUNT_BJ; ++hand) {
            if (handAt(box, hand).HAND_STATE_BJ_ == HAND_STATE_BJ::NONE) continue;
            for (int index = 0; const GAMECARD_BJ card : handAt(box, hand).GameCards_) {
                PutCard(card, placeOf(box), hand, handCount(box), index++, true);
            }
        }
    }
    // Before the result the dealer's cards are not passed as open, and a card that is still
    // unknown is drawn as kHoleCard.
    const bool isOpen = model_.TABLE_STATE_BJ_ == TABLE_STATE_BJ::RESULT;
    for (int index = 0; const GAMECARD_BJ card : model_.DealerHand_.GameCards_) {
        PutCard(card.isKnown() ? card : kHoleCard, kDealerPlace, 0, 1, index++, isOpen);
    }
}

void BlackjackTable::_SyncBetChip() {
    for (int box = 0; box < kBoxCount; ++box) {
        if (!isInRound(box)) continue;
        for (int hand = 0; hand < DEFINE_VAL::HAND_COUNT_BJ; ++hand) {
            StackChips(box, BET_AREA_BJ::BET, hand, mainStake(handAt(box, hand)));
        }
        const BJ_Hand& first = handAt(box, 0);
        // Insurance and pair bets are kept on the box's first hand, so a split does not repeat
        // them.
        StackChips(box, BET_AREA_BJ::INSURANCE, 0, first.Get_BetChip(BET_AREA_BJ::INSURANCE));
        for (const BET_AREA_BJ area : kPairAreas) StackChips(box, area, 0, first.Get_BetChip(area));
    }
}

void BlackjackTable::_SyncUI(const blackjack::RoundSync& sync) {
    syncHandTexts();
    syncTimers(static_cast<float>(sync.BetLeftTime_));
    syncQuestions(sync);
    // The upper controls are shown unless the player's own seat is already dealt in.
    InGameControls_BJ_->ShowHide_Upper(model_.GetSeatState(ownSeatIndex()) != SEAT_STATE_BJ::DEAL, kSlideSeconds);
    syncBetAmounts();
}

void BlackjackTable::syncHandTexts() {
    for (int box = 0; box < kBoxCount; ++box) {
        for (int hand = 0; hand < DEFINE_VAL::HAND_COUNT_BJ; ++hand) {
            // Each hand is either written or hidden, so no text from before the sync is left
            // behind.
            if (isInRound(box) && handAt(box, hand).HAND_STATE_BJ_ != HAND_STATE_BJ::NONE) {
                showHandStatus(box, hand);
            } else {
                InGameUI_BJ_->HideStatus(placeOf(box), hand);
            }
        }
    }
    // The dealer's total would give away the hidden card, so it is written only in RESULT.
    if (model_.TABLE_STATE_BJ_ != TABLE_STATE_BJ::RESULT) return;
    const BJ_Hand& dealer = model_.DealerHand_;
    InGameUI_BJ_->SetStatus(dealer.HAND_STATE_BJ_, kDealerPlace, 0, dealer.CalNumber());
}

void BlackjackTable::syncTimers(float secondsLeft) {
    // In BETTING each seat that is still betting gets its own timer; in CHOOSE_USER_ACTION there
    // is one for the turn, and the buttons open only if the turn is on the player's own box. Other
    // states start none.
    if (model_.TABLE_STATE_BJ_ == TABLE_STATE_BJ::BETTING) {
        for (int seat = 0; seat < kBoxCount; ++seat) {
            if (model_.GetSeatState(seat) != SEAT_STATE_BJ::BETTING) continue;
            seatWidget(seat).StartTimer(secondsLeft);
            if (isOwnSeat(seat)) showBettingBars(true);
        }
    } else if (model_.TABLE_STATE_BJ_ == TABLE_STATE_BJ::CHOOSE_USER_ACTION) {
        if (model_.isOwnBox(model_.ActionIndex_)) {
            InGameControls_BJ_->ShowHide_Actions(true, 0);
            RefreshActionButton();
        }
        startTurnTimer(secondsLeft);
    }
}

void BlackjackTable::syncQuestions(const blackjack::RoundSync& sync) {
    std::vector<int> asked;
    for (int box = 0; box < kBoxCount; ++box) {
        const GAME_INFO_BJ& play = sync.GameInfos_[box];
        // In solo play a box in the round drops out only when both flags are 1, so 1 and 0 still
        // leave the question open; at a shared table the seat's DEAL state decides. Either way
        // SelectingInsEven_ must be 1 too.
        const bool open = isSolo() ? isInRound(box) && !(play.IsInsurance_ == 1 && play.IsEvenMoney_ == 1)
                                   : model_.GetSeatState(box) == SEAT_STATE_BJ::DEAL;
        if (open && sync.SelectingInsEven_[box] == 1) asked.push_back(box);
    }
    // The list is handed over even when it is empty.
    showQuestions(asked, static_cast<float>(sync.BetLeftTime_));
}

void BlackjackTable::syncBetAmounts() {
    for (const int box : ownBoxes()) {
        for (int hand = 0; hand < DEFINE_VAL::HAND_COUNT_BJ; ++hand) {
            // The same sum as on the stack is used, so the tag and the chips agree after a double.
            showBetAmount(box, BET_AREA_BJ::BET, hand, mainStake(handAt(box, hand)));
        }
        for (const BET_AREA_BJ area : kPairAreas) showBetAmount(box, area, 0, handAt(box, 0).Get_BetChip(area));
    }
}

}  // namespace zelk
