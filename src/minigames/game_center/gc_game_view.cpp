/*
 * Runs one betting game's view, from choosing an amount and a side to showing the decided game.
 * The buttons change a local choice that Refresh redraws; a bet that passes the checks leaves
 * through sendBet, and takeBetResult and takeGameResult bring the answers back. Betting_ locks the
 * choice while a bet is open, and ResultEnd releases it unless the bet belongs to a later game. A
 * non-zero fEndSec_ marks a result whose show is still running, so that onDisable can book a
 * payout that ResultEnd has not reached. The records, the sending and the animation come from the
 * derived view.
 */
#include "minigames/game_center/gc_game_view.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "minigames/game_center/game_center_manager.h"
#include "minigames/minigame_money.h"
#include "minigames/panel_game_center.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

using ConstFunctions::GetStringWith3Dot;

constexpr float kRiseFrom = -100;
constexpr float kRiseTo = 100;
constexpr Color kTabOn = Color::bytes(255, 255, 255);
constexpr Color kTabOff = Color::bytes(166, 166, 166);

}  // namespace

// Members are built in the order the class declares them, not in the order of this list. The
// widgets stand before parts_ there, so they read `parts` while it is still whole; declaring
// parts_ above them would make them read a moved-from object.
GcGameView::GcGameView(const ui::Layout& view, GcGameParts parts)
    : Rot_(&view.node("Board").add<Turning>()),
      PopupTime_(&view.node("PopupTime_").add<GC_TimeUpdate>(view.at("PopupTime_"))),
      badge_(&view.node("GC_Result_").add<GC_Result>(view.at("GC_Result_"), parts.badgeSides)),
      History_(
          &view.node("History_")
               .add<GcHistoryList>(view.at("History_"),
                                   GcHistoryList::Kind{DEFINE_VAL::GC_DART_MAX_HISTORY_COUNT, false, parts.gameSides},
                                   parts.gameRows)),
      BetHistory_(
          &view.node("BetHistory_")
               .add<GcHistoryList>(view.at("BetHistory_"),
                                   GcHistoryList::Kind{DEFINE_VAL::GC_DART_MAX_BET_HISTORY_COUNT, true, parts.betSides},
                                   parts.betRows)),
      view_(view),
      parts_(std::move(parts)) {}

float GcGameView::realNow() {
    return static_cast<float>(gameClock().realNow());
}

// The buttons' array positions 0 and 1 become sides 1 and 2 here, because BetWhere_ keeps 0 for
// "none chosen".
void GcGameView::awake() {
    view_.onClick("BTN_SetMoney", this, &GcGameView::OnBTN_SetMoney);
    view_.onClick("BTN_Plus", this, &GcGameView::OnBTN_Plus);
    view_.onClick("BTN_Minus", this, &GcGameView::OnBTN_Minus);
    view_.onClick(parts_.sideButtons[0], this, [this] { OnBTN_Side(1); });
    view_.onClick(parts_.sideButtons[1], this, [this] { OnBTN_Side(2); });
    view_.onClick("BTN_Deal", this, &GcGameView::OnBTN_Deal);
    view_.onClick("SP_History_", this, &GcGameView::OnBTN_History);
    view_.onClick("SP_BetHistory_", this, &GcGameView::OnBTN_MyHistory);
    for (int side = 0; side < 2; ++side) {
        view_.setText(side == 0 ? "LB_SideName_1" : "LB_SideName_2", tr(parts_.sideNames[side]));
    }
}

void GcGameView::notice(std::string text, float seconds) const {
    PopupManager::GetInst()->ShowNotify(ResourceManager::GetNotifyLabel(), std::move(text), seconds, kRiseFrom, kRiseTo,
                                        false);
}

// The cells must exist before RebindData, which fills cells but creates none. The own-bet list
// gets its cells later, when its tab is first opened.
void GcGameView::Show() {
    node().setActive(true);
    History_->Make_Init();
    History_->RebindData();
    Refresh();
    PopupTime_->Show(parts_.type);
    const InfoView held = info();
    // Takes up a bet already placed on the current game, so reopening the view restores the badge
    // and the lock. The test against 0 is needed because info that has not been filled yet holds 0
    // in both numbers and would pass for an open bet.
    if (held.betSeq == held.GameSeq_ && held.GameSeq_ != 0) {
        badge_->ShowIng(held.GameSeq_, held.betValue, held.betType);
        Betting_ = true;
        betGameSeq_ = held.GameSeq_;
    } else {
        badge_->Hide();
    }
}

// A view that keeps its bet only stops its motion and switches off. The other kind also drops the
// side and the lock, but only if it was shown, so hiding it twice resets nothing twice.
void GcGameView::Hide() {
    if (!hideForgetsBet()) {
        StopSpin();
        node().setActive(false);
        return;
    }
    if (!isShown()) return;
    StopSpin();
    resetThrow();
    BetWhere_ = 0;
    Betting_ = false;
    node().setActive(false);
}

// Leaves fEndSec_ alone on purpose: when Hide switches the node off next, onDisable still needs it
// to see that a payout is due.
void GcGameView::StopSpin() {
    pCoroutine_.stop();
    Rot_->setDuration(0);
}

void GcGameView::Refresh() {
    view_.setText("BTN_SetMoney/LB_SetMoney_", GetStringWith3Dot(BetAmount_[BetAmountIndex_]));
    view_.setText("BetWell/LB_BetMoney_", GetStringWith3Dot(BetMoney_));
    const InfoView held = info();
    view_.setText("LB_MinMax_", tr("GC_BET_LIMITS", GetStringWith3Dot(held.MinBet_), GetStringWith3Dot(held.MaxBet_)));

    int first = 0;
    int second = 0;
    // Only results 1 and 2 are counted, so any other outcome is left out of the total as well.
    // Three of the first and one of the second give 75% and 25%, however many other rows there
    // are.
    for (const GcHistoryRow& row : parts_.gameRows()) {
        first += row.result == 1;
        second += row.result == 2;
    }
    // With nothing counted the shares would divide zero by zero, so both labels show a dash.
    if (first + second == 0) {
        view_.setText(parts_.rateLabels[0], "-");
        view_.setText(parts_.rateLabels[1], "-");
    } else {
        const float total = static_cast<float>(first + second);
        view_.setText(parts_.rateLabels[0], ui::format("{0:N2}%", static_cast<float>(first) / total * 100.0f));
        view_.setText(parts_.rateLabels[1], ui::format("{0:N2}%", static_cast<float>(second) / total * 100.0f));
    }
    view_.setSprite(parts_.sideButtons[0], BetWhere_ == 1 ? "ondra_Buttom_02" : "ondra_Buttom_01");
    view_.setSprite(parts_.sideButtons[1], BetWhere_ == 2 ? "ondra_Buttom_02" : "ondra_Buttom_01");
    view_.show("Chosen_1", BetWhere_ == 1);
    view_.show("Chosen_2", BetWhere_ == 2);
}

void GcGameView::OnBTN_SetMoney() {
    playSound(SOUND_NUMBER::BANK_GOLDBAR);
    if (Betting_) return;
    // Steps through the seven amounts and wraps from index 6 back to 0, which keeps the index
    // valid for BetAmount_.
    BetAmountIndex_ = (BetAmountIndex_ + 1) % static_cast<int32_t>(BetAmount_.size());
    Refresh();
}

void GcGameView::OnBTN_Plus() {
    playSound(SOUND_NUMBER::BANK_GOLDBAR);
    if (Betting_) return;
    // No upper bound applies here; OnBTN_Deal compares the sum with the game's limit and the
    // balance.
    BetMoney_ += BetAmount_[BetAmountIndex_];
    Refresh();
}

void GcGameView::OnBTN_Minus() {
    playSound(SOUND_NUMBER::BANK_GOLDBAR);
    if (Betting_) return;
    // Taking 50000 from 10000 stops at 0, so the sum never goes negative.
    BetMoney_ = std::max<int64_t>(0, BetMoney_ - BetAmount_[BetAmountIndex_]);
    Refresh();
}

void GcGameView::OnBTN_Side(uint8_t side) {
    playSound(SOUND_NUMBER::CLICK);
    if (Betting_) return notice(tr(STRING_NUMBER::GC_ALREADY_BET), 1);
    BetWhere_ = side;
    Refresh();
}

// Each failed check ends the press with its own notice, so the player sees the first reason only.
// Betting_ is not set here but in betTaken, so a refused bet leaves the choice open to change.
void GcGameView::OnBTN_Deal() {
    playSound(SOUND_NUMBER::CLICK);
    if (Betting_) return notice(tr(STRING_NUMBER::GC_ALREADY_BET), 1);
    const InfoView held = info();
    // At 2 seconds left the bet is turned away; at 3 it still goes on to the other checks.
    if (gcSecondsLeft(held.UnixBetEnd_, held.ADDTIME_) <= kLastSeconds) {
        return notice(tr(STRING_NUMBER::GC_PLZ_JOIN_NEXT_GAME), 1);
    }
    log::debug("game centre bet limits {} {}", held.MinBet_, held.MaxBet_);
    if (BetMoney_ < held.MinBet_) return notice(tr(STRING_NUMBER::YOU_SHOULD_BET, held.MinBet_), 2);
    if (BetMoney_ > held.MaxBet_) return notice(tr(STRING_NUMBER::MAX_BET_ONE_TIME, held.MaxBet_), 2);
    if (BetWhere_ == 0) return notice(tr(STRING_NUMBER::GC_SELECT_BET), 1);
    const UserInfoManager& user = UserInfoManager::Instance();
    const bool tokens = user.isUseChip2();
    const int64_t balance = tokens ? user.Chip2_ : user.Chip_;
    // The test against 0 matters when the game's minimum is 0, since an empty bet would pass the
    // limits above.
    if (BetMoney_ <= 0 || BetMoney_ > balance) return notice(tr(STRING_NUMBER::GC_CANTBET_MONEY), 1);
    sendBet(BetWhere_, tokens ? REWARD_TYPE::CHIP_2 : REWARD_TYPE::CHIP, BetMoney_);
    // The waiting circle stays until bookBet takes it down, which happens for accepted and refused
    // bets alike.
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
}

// Runs before takeBetResult looks at whether the view is shown, so a hidden view still clears the
// circle and books the balance.
void GcGameView::bookBet(REWARD_TYPE kind, int64_t after) const {
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    minigames::bookBalance(kind, after);
}

// The game number kept here is what ResultEnd compares with the decided game to tell whether this
// bet is settled.
void GcGameView::betTaken(int32_t GameSeq, int64_t BetValue, uint8_t side) {
    notice(tr(STRING_NUMBER::GC_YOUR_THIS_TIME_BET, GameSeq, BetValue), 2);
    badge_->ShowIng(GameSeq, BetValue, side);
    Betting_ = true;
    betGameSeq_ = GameSeq;
}

// The limits in the notices come from the stored info at this moment, not from the refused bet.
// Every result without a case of its own gets the maintenance notice.
void GcGameView::betRefused(GC_BET_RESULT result) const {
    const InfoView held = info();
    switch (result) {
        case GC_BET_RESULT::FAILED_NOT_ENOUGH_MONEY: return notice(tr(STRING_NUMBER::GC_CANTBET_MONEY), 2);
        case GC_BET_RESULT::FAILED_MIN: return notice(tr(STRING_NUMBER::YOU_SHOULD_BET, held.MinBet_), 2);
        case GC_BET_RESULT::FAILED_MAX: return notice(tr(STRING_NUMBER::MAX_BET_ONE_TIME, held.MaxBet_), 2);
        default: return notice(tr(STRING_NUMBER::GC_CANTBET_MAINTENANCE), 2);
    }
}

// Without a stake and a payout the balance is left as it is: a lost game or one played without a
// bet must not write its ResultValue_ over it.
void GcGameView::bookResult(const ResultView& result) const {
    if (result.BetValue_ > 0 && result.GetValue_ > 0) minigames::bookBalance(result.RewardType_, result.ResultValue_);
}

bool GcGameView::takeGameResult(const ResultView& result) {
    if (!isShown()) {
        // The payout is the player's whether or not he watches.
        bookResult(result);
        return false;
    }
    Result_ = result;
    fStartSec_ = realNow();
    // From here until ResultEnd or onDisable sets it back to 0, the payout in Result_ counts as
    // not yet booked.
    fEndSec_ = fStartSec_ + static_cast<float>(result.SpinSec_);
    Rot_->setDuration(0);
    fDuration_ = 0;
    PopupTime_->Hide();
    const int32_t left = gcSecondsLeft(result.NextUnixBetEnd_, info().ADDTIME_);
    // Skips the animation when it would leave too little time to bet on the next game. A spin of
    // 10 seconds needs more than 15 seconds left: at 15 the result is shown at once, at 16 the
    // spin runs.
    if (1.5 * result.SpinSec_ >= left) {
        ResultEnd();
        return true;
    }
    // A player without a bet still sees which game is running; side 0 makes the badge show no
    // picture and an amount of 0.
    if (!Betting_) badge_->ShowIng(result.GameSeq_, 0, 0);
    pCoroutine_ = startRoutine(Spin());
    return true;
}

void GcGameView::ResultEnd() {
    // A bet on the next game, placed while this one was on show, stays open for its own result.
    const bool laterBet = Betting_ && betGameSeq_ > Result_.GameSeq_;
    // Only a bet on this game or an earlier one is settled here. With game 120 decided, a bet on
    // 120 gets its result badge, while one on 121 keeps its badge, side and lock.
    if (Betting_ && !laterBet) {
        badge_->ShowResult(Result_.BetValue_, Result_.GetValue_);
        if (Result_.GetValue_ > 0) {
            bookResult(Result_);
            PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::GC_PREDICTION_SUCCEED), Result_.RewardType_,
                                                Result_.GetValue_, {}, 2, 300);
            minigames::redrawMoney();
        }
    } else if (!laterBet) {
        badge_->Hide();
    }
    PopupTime_->Show(parts_.type);
    StopSpin();
    History_->RebindData();
    BetHistory_->RebindData();
    // Prevents a second booking when the view is hidden later: the amounts in Result_ are not
    // cleared below, so this zero alone holds onDisable back.
    fEndSec_ = 0;
    fDuration_ = 0;
    Rot_->setDuration(0);
    Result_.GameResult_ = 0;
    Result_.GameSeq_ = 0;
    Betting_ = laterBet;
    if (!laterBet) BetWhere_ = 0;
    resetThrow();
    Refresh();
}

void GcGameView::OnBTN_History() {
    playSound(SOUND_NUMBER::CLICK);
    view_.find<ui::Sprite>("SP_History_")->setColor(kTabOn);
    view_.find<ui::Sprite>("SP_BetHistory_")->setColor(kTabOff);
    BetHistory_->node().setActive(false);
    History_->node().setActive(true);
    History_->ResetToTop();
}

void GcGameView::OnBTN_MyHistory() {
    playSound(SOUND_NUMBER::CLICK);
    view_.find<ui::Sprite>("SP_History_")->setColor(kTabOff);
    view_.find<ui::Sprite>("SP_BetHistory_")->setColor(kTabOn);
    History_->node().setActive(false);
    // Must be read before Make_Init fills the list. The history is requested only on this first
    // opening, with the last bet game number known to the manager; later openings just show the
    // cells.
    const bool first = BetHistory_->RSTDataList_.empty();
    BetHistory_->node().setActive(true);
    if (first) {
        const auto& manager = GameCenterManager::Instance();
        const bool dart = parts_.type == GC_GAME_TYPE::DART;
        SendFunctions::GC_Req_BetHistory(parts_.type,
                                         dart ? manager.DartBetLastGameSeq_ : manager.DayNightBetLastGameSeq_);
        BetHistory_->Make_Init();
    }
    BetHistory_->ResetToTop();
}

// Also false while the own-bet tab covers this list, and then the shares are not redrawn either.
// ResultEnd and Show bring both up to date.
bool GcGameView::Recieve_GameHistory() {
    if (!History_->isShown()) return false;
    History_->RebindData();
    Refresh();
    return true;
}

bool GcGameView::Recieve_BetHistory() {
    if (!BetHistory_->isShown()) return false;
    BetHistory_->RebindData();
    BetHistory_->ResetToTop();
    return true;
}

// Clearing the mark after booking keeps a second disable from paying again.
void GcGameView::onDisable() {
    if (fEndSec_ == 0) return;
    bookResult(Result_);
    fEndSec_ = 0;
}

// Acts on the return only, not on going to the background. The lock is released and the game
// centre window, if open, is left through its own exit button handler.
void GcGameView::onPause(bool paused) {
    if (paused || !isShown()) return;
    if (dropsSideOnResume()) {
        resetThrow();
        BetWhere_ = 0;
    }
    Betting_ = false;
    if (const auto window = ifOpen<Panel_GameCenter>()) window->OnBTN_Exit();
}

}  // namespace zelk
