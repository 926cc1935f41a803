// The end of a round: the dealer's hand, the scoreboard, the result panel, and then money and levels.

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/model/score_info_manager_bj.h"
#include "games/blackjack/view/card_animator_bj.h"
#include "games/blackjack/view/card_base_bj.h"
#include "games/blackjack/view/dealer_bj.h"
#include "games/blackjack/view/in_game_ui_bj.h"
#include "games/blackjack/view/panel_result_bj.h"
#include "games/blackjack/view/panel_score_board_bj.h"
#include "games/blackjack/view/table_view_bj.h"
#include "profile/history/history_info_manager.h"

namespace zelk {
namespace {

// The dealer's open card must have landed before the other is turned.
constexpr double kLeastSecondsAfterDeal = 0.6;
constexpr double kOpenSeconds = 1.2;
constexpr double kDealerFlightSeconds = 0.5;
constexpr double kDealerRestSeconds = 0.5;
constexpr double kBeforePanelSeconds = 1.5;
constexpr double kPanelSeconds = 2;
constexpr double kBeforeLevelsSeconds = 1;

// The first two cards have indexes 0 and 1, so the dealer's further cards start at index 2.
constexpr int kFirstDealCards = 2;

}  // namespace

// The model takes the whole result at once, while the view catches up step by step in
// _Show_Result. The outcomes wait in unbooked_, so the round's chips and levels are booked only
// after the panel has closed.
void BlackjackTable::showResult(const blackjack::RoundResult& result, std::vector<SeatOutcome> outcomes) {
    model_.TABLE_STATE_BJ_ = TABLE_STATE_BJ::RESULT;
    BJ_Hand& dealer = model_.DealerHand_;
    dealer.Clear();
    dealer.addCards(result.DealerCards_);
    // The deal put kHoleCard at index 0, so that node gets its real face before playDealerHand
    // turns it over.
    if (const Ref<Node> hole = view_->Dealer_BJ_->GetCard(0); hole && dealer.CardCount() > 0) {
        const GAMECARD_BJ card = dealer.GameCards_.front();
        hole->getInChildren<CardBase_BJ>()->ChangeTexture(
            ResourceManager::Instance().GetCardTexture(card.Shape_, card.Number_));
    }

    // Both hands of a box are written before recordHistory, which reads the box's totals and the
    // dealer's hand back from the model.
    for (int box = 0; box < kBoxCount; ++box) {
        const CHIP_INFO_BJ& chips = result.ResultChip_[box];
        handAt(box, 0).BetChips_ = chips.BetChip_H1_;
        handAt(box, 0).GetChips_ = chips.GetChip_H1_;
        handAt(box, 1).BetChips_ = chips.BetChip_H2_;
        handAt(box, 1).GetChips_ = chips.GetChip_H2_;
        if (model_.isOwnBox(box) && model_.GetTotalBet(box) > 0) recordHistory(box, result.GameSeq_);
    }
    unbooked_ = std::move(outcomes);
    // Only the number is passed on, since a coroutine would keep a mere reference to result, which
    // may end before the routine does.
    startRoutine(_Show_Result(result.RedCardPos_));
}

void BlackjackTable::recordHistory(int box, int64_t gameSeq) const {
    const GameInfo_BJ& play = model_.GetGameInfo(box);
    const auto total = [](const BJ_Hand& hand) { return std::to_string(hand.CalNumber()); };
    HistoryInfoManager::Instance().AddGame_BJ(gameSeq, play.Get_TotalBet(), play.Get_TotalGet(), total(play.GetHand(0)),
                                              total(play.GetHand(1)), total(model_.DealerHand_));
}

// The score column waits for the dealer's last card so that it gives nothing away, and the server
// hears that the result was shown only after the felt is cleared.
Routine BlackjackTable::_Show_Result(int RedCardPos) {
    co_await playDealerHand(RedCardPos);
    addScoreColumn();
    co_await seconds(kBeforePanelSeconds);
    // The window lies over the player's stakes, whose tags would show in part round its edge. A player who sat the
    // round out reads it too: no hands, and nothing won or lost.
    for (const int box : ownBoxes()) {
        for (const BET_AREA_BJ area : kBetAreasBJ) {
            for (int hand = 0; hand < DEFINE_VAL::HAND_COUNT_BJ; ++hand) showBetAmount(box, area, hand, 0);
        }
    }
    co_await Panel_Result_BJ_->Show();
    co_await seconds(kPanelSeconds);
    Panel_Result_BJ_->Hide();
    // This writes the new wallet, so it must run before Old_Chip_ is copied from it.
    const std::vector<SeatOutcome> levelled = bookResult();
    // The panel has counted the round; a level's prize is no revenue.
    Old_Chip_ = wallet();
    co_await seconds(kBeforeLevelsSeconds);
    for (const SeatOutcome& outcome : levelled) celebrateLevel(outcome.seat, outcome.progress);
    co_await ownCelebration();

    Display_CardCount();
    clearFelt();
    sendFinished(TABLE_STATE_BJ::RESULT);
    // The scoreboard may come up by itself only while the wallet still covers the smallest main
    // bet.
    if (wallet() >= model_.Min_Bet_[toInt(BET_AREA_BJ::BET)]) Panel_ScoreBoard_BJ_->ShowIfAutoUse();
    Chance_Item_Use(false);
}

// The model already holds all the dealer's cards, so each total is counted only up to the card
// that has landed. With 10, 6 and 9 the hand shows 16 first, then 25 with BUST.
Routine BlackjackTable::playDealerHand(int RedCardPos) {
    const double sinceDeal = gameClock().realNow() - Dealer_Open_Wait_Time_;
    // If 0.2 seconds have passed since the deal, 0.4 more are waited; from 0.6 on there is no
    // wait.
    if (sinceDeal < kLeastSecondsAfterDeal) co_await seconds(kLeastSecondsAfterDeal - sinceDeal);
    const double opened = gameClock().now();
    std::vector<Ref<CardAnimator_BJ>> turned = view_->Dealer_BJ_->OpenCard();
    playOneOf(SOUND_NUMBER::CARD_SLIDE1, SOUND_NUMBER::CARD_SLIDE4);
    co_await CardAnimator_BJ::landing(std::move(turned), kOpenSeconds);

    BJ_Hand& dealer = model_.DealerHand_;
    const int firstTwo = dealer.CalNumber_Until(kFirstDealCards - 1);
    if (dealer.IsBlackJack()) dealer.SetHandState(HAND_STATE_BJ::BLACKJACK);
    Call_Number_Sount(dealer.IsBlackJack(), firstTwo);
    InGameUI_BJ_->SetStatus(dealer.HAND_STATE_BJ_, kDealerPlace, 0, firstTwo);
    co_await seconds(opened + kOpenSeconds - gameClock().now());

    for (int index = kFirstDealCards; index < dealer.CardCount(); ++index) {
        const GAMECARD_BJ card = dealer.GameCards_[index];
        // RedCardPos is an index into the dealer's hand here, so a value below 2 or past the last
        // card shows no burn. The start time is read after the burn, which therefore does not
        // shorten the card's own pause.
        if (index == RedCardPos) co_await _Show_Burn();
        const double dealt = gameClock().now();
        co_await CardAnimator_BJ::landing({DrawCard(card, kDealerPlace, 0, 1, index)}, kDealerFlightSeconds);
        Add_Display_CardCount();

        const int total = dealer.CalNumber_Until(index);
        if (total > BJ_Hand::kBestTotal) {
            playSound(SOUND_NUMBER::DEALER_BUST);
            dealer.SetHandState(HAND_STATE_BJ::BUST);
            playSound(SOUND_NUMBER::CARTOON_LAUGH);
        } else {
            Call_Number_Sount(false, total);
        }
        InGameUI_BJ_->SetStatus(dealer.HAND_STATE_BJ_, kDealerPlace, 0, total);
        co_await seconds(dealt + kDealerFlightSeconds + kDealerRestSeconds - gameClock().now());
    }
}

const ScoreInfoManager_BJ& BlackjackTable::scores() const {
    return Panel_ScoreBoard_BJ_->scores();
}

void BlackjackTable::addScoreColumn() {
    // A split box is scored by its first hand alone, and a box without a deal gets kNotPlayed.
    const auto score = [this](int box) { return isDealt(box) ? handAt(box, 0).score() : GAME_HISTORY_BJ::kNotPlayed; };
    ScoreInfoManager_BJ& scores = Panel_ScoreBoard_BJ_->scores();
    scores.AddScoreInfo(model_.DealerHand_.score(), score(0), score(1), score(2));
    Panel_ScoreBoard_BJ_->Refresh(scores.GameIndex_);
}

std::vector<BlackjackTable::SeatOutcome> BlackjackTable::bookResult() {
    std::vector<SeatOutcome> levelled;
    // The list is emptied as it is taken, so a second call books nothing twice.
    for (const SeatOutcome& outcome : std::exchange(unbooked_, {})) {
        // This comes before the check of net, so the day's winnings are taken over even when the
        // own seat sat the round out.
        if (isOwnSeat(outcome.seat)) UserInfoManager::Instance().WinChip_Daily_ = outcome.wonToday;
        const std::optional<int64_t> net = netOf(outcome.seat);
        if (!net) continue;
        // The levels are compared before bookSeat, which overwrites the stored one.
        if (seatLevel(outcome.seat) != outcome.progress.level) levelled.push_back(outcome);
        bookSeat(outcome, *net);
    }
    return levelled;
}

// No value means that the seat had no dealt box; 0 means that it broke even and is still booked.
// Two boxes that staked 100 each and got 200 and 0 give 100 - 100 = 0.
std::optional<int64_t> BlackjackTable::netOf(int seat) const {
    std::optional<int64_t> net;
    for (int box = 0; box < kBoxCount; ++box) {
        if (ownerOf(box) != seat || !isDealt(box)) continue;
        net = net.value_or(0) + model_.GetGameInfo(box).Get_TotalGet() - model_.GetTotalBet(box);
    }
    return net;
}

void BlackjackTable::bookSeat(const SeatOutcome& outcome, int64_t net) {
    const int seat = outcome.seat;
    model_.SetCurGem(seat, outcome.gems);
    storeProgress(seat, outcome.progress);
    seatWidget(seat).RefreshLevel();
    showChips(seat, outcome.chips);
    // An even round still floats its amount, in the win style, at a shared table, but nothing in
    // solo play.
    if (net != 0 || !isSolo()) {
        floatOverSeat(seat, ConstFunctions::GetChipsString(net), net >= 0 ? "seat-win" : "seat-loss");
    }
    // The account is set from the outcome's own amounts, not by adding net to the old wallet.
    if (!isOwnSeat(seat)) return;

    auto& user = UserInfoManager::Instance();
    wallet() = outcome.chips;
    user.Gem_ = outcome.gems;
    user.Level_ = outcome.progress.level;
    user.Exp_ = outcome.progress.exp;
    user.MaxExp_ = outcome.progress.maxExp;
}

}  // namespace zelk
