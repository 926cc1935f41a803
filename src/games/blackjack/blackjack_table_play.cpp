// From the first cards to the last action: each notice goes into the model and starts the sequence that shows it.

#include "foundation/sounds/sound_manager.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/in_game_controls_bj.h"
#include "games/blackjack/view/in_game_ui_bj.h"

namespace zelk {

// The model receives the complete opening hands before the routine starts, so it is ahead of the
// screen while the cards are still being dealt.
void BlackjackTable::dealFirstCards(const blackjack::FirstCards& cards) {
    model_.TABLE_STATE_BJ_ = TABLE_STATE_BJ::CARD_DRAW_FIRST;
    showBettingBars(false);
    stopSeatTimers();

    for (int box = 0; box < kBoxCount; ++box) {
        // Asked of the owner, because at the solo table a box need not have a seat of its own that
        // is taken.
        if (!model_.SeatTaken_[ownerOf(box)]) continue;
        const bool plays = cards.IsPlay_[box] != 0;
        model_.ChangeSeatState(box, plays ? SEAT_STATE_BJ::DEAL : SEAT_STATE_BJ::PASS);
        if (!plays) continue;

        BJ_Hand& hand = handAt(box, 0);
        hand.GameCards_ = {cards.firstCard(box), cards.secondCard(box)};
        // A blackjack is settled here and gets its own state; any other opening hand is left open
        // for an action.
        hand.SetHandState(hand.IsBlackJack() ? HAND_STATE_BJ::BLACKJACK : HAND_STATE_BJ::ACTION);
        if (!isOwnSeat(box)) continue;
        previousStakes(box) = hand.BetChips_;
        InGameControls_BJ_->ShowHide_Upper(false, kSlideSeconds);
    }
    // The hole card takes index 0 and the dealer's known card index 1. PutCard relies on this
    // order when it turns index 0 face down.
    model_.DealerHand_.GameCards_ = {kHoleCard, cards.dealerCard()};
    startRoutine(_Proc_FirstCardDraw(cards));
}

void BlackjackTable::askInsurance(const blackjack::InsuranceQuestion& question) {
    model_.TABLE_STATE_BJ_ = TABLE_STATE_BJ::CHOOSE_SURRENDER;
    std::vector<int> asked;
    for (int box = 0; box < kBoxCount; ++box) {
        if (question.isAsked(box) && model_.SeatTaken_[ownerOf(box)]) asked.push_back(box);
    }
    // The notice sounds once however many boxes are asked, and not at all when the question
    // concerns other players alone.
    if (std::ranges::any_of(asked, [this](int box) { return model_.isOwnBox(box); })) {
        playSound(SOUND_NUMBER::INSURANCE_NOTICE);
    }
    showQuestions(asked, question.Time_);
}

// The count covers the player's own boxes and is the same for each question shown. With boxes 0, 1
// and 2 asked it is 3 at the solo table, but 1 at the shared table, where one of them is the
// player's.
void BlackjackTable::showQuestions(const std::vector<int>& boxes, float answerSeconds) {
    const auto answersDue = std::ranges::count_if(boxes, [this](int box) { return model_.isOwnBox(box); });
    for (const int box : boxes) {
        InGameUI_BJ_->ShowAskInsurance(placeOf(box), answerSeconds, static_cast<int>(answersDue));
    }
}

void BlackjackTable::insure(int box, int64_t stake) {
    handAt(box, 0).Set_BetChip(BET_AREA_BJ::INSURANCE, stake);
    StackChips(box, BET_AREA_BJ::INSURANCE, 0, stake);
}

void BlackjackTable::closeQuestion(int box) {
    InGameUI_BJ_->OffAskInsurance(placeOf(box));
}

// ActionIndex_ and ActionHand_ must be set before the calls below: RefreshActionButton and
// startTurnTimer read the turn from the model, not from the notice.
void BlackjackTable::Receive_Ask_Action(const blackjack::Turn& turn) {
    model_.TABLE_STATE_BJ_ = TABLE_STATE_BJ::CHOOSE_USER_ACTION;
    model_.ActionIndex_ = turn.SeatIndex_;
    model_.ActionHand_ = turn.HandSeq_;
    playSound(SOUND_NUMBER::TURN_CHANGE);
    if (model_.isOwnBox(turn.SeatIndex_)) {
        InGameControls_BJ_->ShowHide_Actions(true, kSlideSeconds);
        RefreshActionButton();
    }
    startTurnTimer(turn.SecAction_);
}

void BlackjackTable::startTurnTimer(float turnSeconds) {
    InGameUI_BJ_->SetTimer(placeOf(model_.ActionIndex_), model_.ActionHand_, turnSeconds);
}

// All buttons are switched on first, or one switched off for an earlier hand would stay off. Hit
// and stay are not tested, so they remain on. The chips are those of the player's seat, whichever
// box is acting, since one balance pays for all of the player's boxes.
void BlackjackTable::RefreshActionButton() {
    const GameInfo_BJ& play = model_.GetGameInfo(model_.ActionIndex_);
    const int64_t chips = model_.GetCurChip(ownSeatIndex());
    InGameControls_BJ_->OnAllButtons();
    for (const ACTION_BJ action : {ACTION_BJ::DOUBLEDOWN, ACTION_BJ::SPLIT, ACTION_BJ::SURRENDER}) {
        if (!play.offers(action, model_.ActionHand_, chips)) InGameControls_BJ_->OnOffButtons(false, action);
    }
}

// A reply with a non-zero result is dropped before anything changes. Otherwise the model is
// brought up to date first and the matching routine then shows it, so the routines find the new
// card and stake already in the hand.
void BlackjackTable::Receive_Action(const blackjack::ActionReply& reply) {
    if (reply.Result_ != 0) return;
    const int box = reply.SeatIndex_;
    const int index = reply.HandSeq_;

    model_.TABLE_STATE_BJ_ = TABLE_STATE_BJ::USER_ACTION_ANI;
    showChips(ownerOf(box), reply.LeftChip_);
    InGameUI_BJ_->SetTimer(placeOf(box), index, 0);
    if (model_.isOwnBox(box)) {
        InGameControls_BJ_->ShowHide_Actions(false, kSlideSeconds);
        startRoutine(EM_Mission_Reward(reply.RewardType_, reply.RewardValue_));
    }

    BJ_Hand& hand = handAt(box, index);
    const bool afterRedCard = reply.IsRedCard_ > 0;
    // A split leaves two hands, which one HandState_ cannot describe, so split() works out a state
    // for each.
    if (reply.Selection_ != ACTION_BJ::SPLIT) hand.SetHandState(reply.HandState_);
    switch (reply.Selection_) {
        case ACTION_BJ::HIT:
            hand.AddCard(reply.Cards_[0]);
            startRoutine(_Ani_Hit(afterRedCard, box, index));
            break;
        case ACTION_BJ::STAY: startRoutine(_Ani_Stay(box, index)); break;
        case ACTION_BJ::DOUBLEDOWN:
            // The added chips join the main stake under BET: 500 doubled by 500 becomes 1000
            // there. The absolute value makes the sign of AddChips_ irrelevant.
            hand.Add_BetChip(BET_AREA_BJ::BET, std::abs(reply.AddChips_));
            hand.AddCard(reply.Cards_[0]);
            startRoutine(_Ani_DoubleDown(afterRedCard, box, index));
            break;
        case ACTION_BJ::SURRENDER:
            // The amount is booked as chips received, and the hand's stake is left as it was.
            hand.Set_GetChip(BET_AREA_BJ::BET, std::abs(reply.AddChips_));
            startRoutine(_Ani_Surrender(box, index));
            break;
        case ACTION_BJ::SPLIT: split(reply); break;
        case ACTION_BJ::COUNT: break;
    }
}

// Split has to come first, because it makes the second hand that the loop then fills. For hand 1
// the first card goes to hand 1 and the second to hand 2.
void BlackjackTable::split(const blackjack::ActionReply& reply) {
    const int box = reply.SeatIndex_;
    const int first = reply.HandSeq_;
    const int64_t stake = std::abs(reply.AddChips_);

    model_.GetGameInfo(box).Split(first);
    for (int index = first; const GAMECARD_BJ card : reply.Cards_) {
        BJ_Hand& hand = handAt(box, index++);
        hand.AddCard(card);
        // A total of kBestTotal stays at once, and is not marked BLACKJACK even when two cards
        // make it. Any other hand waits to be given its turn.
        hand.SetHandState(hand.CalNumber() == BJ_Hand::kBestTotal ? HAND_STATE_BJ::STAY : HAND_STATE_BJ::WAIT_ACTION);
    }
    // The extra stake goes on the new hand alone.
    handAt(box, first + 1).Add_BetChip(BET_AREA_BJ::BET, stake);
    // IsRedCard_ is passed on as a number, unlike for hit and double down: two cards are dealt
    // here, so yes or no would not tell where the red card came.
    startRoutine(_Ani_Split(reply.IsRedCard_, box, first, stake));
}

}  // namespace zelk
