// The result. Its record comes before the first card, and is only stored; the showing waits for TS_RESULT.

#include <algorithm>

#include "foundation/const_functions.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/model/baccarat_score.h"
#include "games/baccarat/model/card_phases.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/in_game_controls.h"
#include "games/baccarat/view/panel_result.h"
#include "games/baccarat/view/panel_score_board_new.h"
#include "games/baccarat/view/table_view.h"
#include "games/common/view/card_animation.h"
#include "profile/history/history_info_manager.h"

namespace zelk {
namespace {

constexpr double kCallSeconds = 1.6;
constexpr double kNaturalCallExtra = 0.5;
constexpr float kCollectSeconds = 0.3f;
constexpr double kBetweenCollected = 0.1;
constexpr double kAfterCollecting = 0.5;
constexpr double kAfterPayouts = 1;
constexpr double kClosingPause = 1;

constexpr int kBlinks = 4;
constexpr double kBlinkSeconds = 0.5;

// The dealer's voice for one side's total.
struct Calls {
    SOUND_NUMBER zero;
    SOUND_NUMBER naturalEight;
    SOUND_NUMBER naturalNine;
};
constexpr Calls kPlayerCalls{SOUND_NUMBER::PLAYER_NO_0, SOUND_NUMBER::PLAYER_NATURAL_8, SOUND_NUMBER::PLAYER_NATURAL_9};
constexpr Calls kBankerCalls{SOUND_NUMBER::BANKER_NO_0, SOUND_NUMBER::BANKER_NATURAL_8, SOUND_NUMBER::BANKER_NATURAL_9};

// Two cards totalling 8 or 9 are a natural and have a voice of their own; everything else is read
// out as a plain number. Three cards totalling 8 play zero + 8, two cards totalling 8 play
// naturalEight and take half a second longer. The addition needs a side's number sounds to stand
// in unbroken order from 0 to 9 in SOUND_NUMBER.
Routine callHand(Calls calls, int score, int cardCount) {
    if (cardCount > 2 || score < kLowestNatural) {
        playSound(calls.zero + score);
        co_return;
    }
    playSound(score == kHighestScore ? calls.naturalNine : calls.naturalEight);
    co_await seconds(kNaturalCallExtra);
}

}  // namespace

// The totals have to be worked out from the new cards before Add_A, which takes the higher one,
// and the seats have to be filled in before bookOwnResult reads the own winnings back from play_.
// _Proc_Result calls DrawScore only after the winner has been named.
void InGameManager::Receive_GameResult(const SC_RST_GAME& record) {
    play_.SetCard(record.Card_);
    play_.SetWinMark(record.WinLoseArea_);
    play_.CurCardPos_ = record.CardPos_;
    play_.RedCardPos_ = record.RedCardPos_;
    play_.NowCalcScore();
    Panel_ScoreBoard_New_->Add_A(play_.WinMark_,
                                 static_cast<uint8_t>(std::max(play_.Player_Number_, play_.Banker_Number_)));

    for (int seat = 0; seat < seatCount(); ++seat) takeSeatResult(seat, record);
    bookOwnResult(record);
    putControlsAway(kSlideSeconds);
}

void InGameManager::takeSeatResult(int seat, const SC_RST_GAME& record) {
    play_.SetBetChip(seat, record.BetChip_[seat].Chips_);
    play_.SetGetChip(seat, record.GetChip_[seat].Chips_);
    play_.SetCurChip(seat, record.CurChip_[seat]);
    play_.Level_[seat] = record.Level_[seat];
    play_.RewardType_[seat] = record.RewardType_[seat];
    play_.LevelUpReward_[seat] = record.LevelUpReward_[seat];
    play_.UpExp_[seat] = record.Exp_[seat];
    play_.MaxExp_[seat] = record.MaxExp_[seat];
}

// The net is what came back less what was staked: a stake of 100 books +100 if 200 came back, and
// -100 if nothing did. Rvenue_ changes here at once, but SetRvenue is not called before
// _Proc_Result.
void InGameManager::bookOwnResult(const SC_RST_GAME& record) {
    auto& user = UserInfoManager::Instance();
    const int own = play_.SeatIndex_;
    const int64_t net = play_.GetTotalGetChip(own) - ownTotalBet();
    // A push counts as a win.
    int64_t& count = net < 0 ? user.LoseCount_ : user.WinCount_;
    count = saturatingAdd(count, 1);
    Rvenue_ = saturatingAdd(Rvenue_, net);
    WinChip_Daily_ = record.WinChip_Daily_[own];
    play_.SaveBeforeTotalBet();

    if (ownTotalBet() <= 0) return;
    HistoryInfoManager::Instance().AddGame(record.GameSeq_, ownTotalBet(), play_.GetTotalGetChipShow(own),
                                           play_.GetCardString(BET_AREA::BA_PLAYER),
                                           play_.GetCardString(BET_AREA::BA_BANKER));
}

// Each co_await holds back the next step, so the order is fixed. TS_RESULT is reported as finished
// only after the payouts and levels have been applied.
Routine InGameManager::_Proc_Result() {
    CardRefresh();
    // A card whose opening was missed during a pause counts all the same.
    play_.NowCalcScore();
    ETCInfo_->SetNumber();
    if (play_.IsGetS6()) {
        ETCInfo_->ShowSuper6();
        tableView_->ParticleSystem_S6_->play();
    }
    co_await callHands();
    co_await announceWinner();
    // Somebody who only watched has nothing to read there: the banner has named the winner.
    if (ownTotalBet() > 0) {
        co_await Panel_Result_->Show();
    } else {
        SetRvenue();
    }
    Panel_ScoreBoard_New_->DrawScore();
    co_await collectCards();

    // seatsInGame is asked again for the levels, so a seat that has emptied during the pause
    // between is passed over.
    for (const int seat : seatsInGame()) payOut(seat);
    co_await seconds(kAfterPayouts);
    for (const int seat : seatsInGame()) levelUp(seat);
    co_await ownCelebration();
    SendFunctions::Send_FinishAni(TABLE_STATE::TS_RESULT);

    // Before the pause, which a quick server's next game cuts short.
    if (const auto won = std::exchange(WinChip_Daily_, {})) UserInfoManager::Instance().WinChip_Daily_ = *won;
    co_await seconds(kClosingPause);
    if (wallet() >= play_.Min_Bet_[toInt(BET_AREA::BA_PLAYER)]) Panel_ScoreBoard_New_->ShowIfAutoUse();
    Chance_Item_Use(false);
}

// The calls take 3.2 seconds, or 4.2 when both hands are naturals. The dragon comes after the
// banker's call, since it would give the banker's total away.
Routine InGameManager::callHands() {
    int playerCards = 0;
    int bankerCards = 0;
    play_.GetCardCount(playerCards, bankerCards);

    co_await callHand(kPlayerCalls, play_.Player_Number_, playerCards);
    co_await seconds(kCallSeconds);
    co_await callHand(kBankerCalls, play_.Banker_Number_, bankerCards);
    if (earnsDragon()) {
        ETCInfo_->ShowDragonEffect();
        tableView_->ParticleSystem_Dragon_->play();
    }
    co_await seconds(kCallSeconds);
}

// The dragon salutes a maximum bet that has won in style.
bool InGameManager::earnsDragon() const {
    const auto atMaximum = [this](BET_AREA side) { return ownBet(side) >= play_.Max_Bet_[toInt(side)]; };
    const int player = play_.Player_Number_;
    const int banker = play_.Banker_Number_;
    int playerCards = 0;
    int bankerCards = 0;
    play_.GetCardCount(playerCards, bankerCards);

    // On the player's side the dragon needs a three-card 8 or 9 that beats the banker: 8 against 7
    // earns it, 9 against 9 does not. On the banker's it needs a two-card 9 over a two-card 8.
    // With the maximum on both sides only the player's condition is looked at.
    if (atMaximum(BET_AREA::BA_PLAYER)) return playerCards == 3 && player >= kLowestNatural && player > banker;
    return atMaximum(BET_AREA::BA_BANKER) && playerCards == 2 && bankerCards == 2 && player == kLowestNatural &&
           banker == kHighestScore;
}

Routine InGameManager::announceWinner() {
    const int lead = play_.Player_Number_ - play_.Banker_Number_;
    const auto [text, call] = lead > 0   ? std::pair(STRING_NUMBER::PLAYER_WIN, SOUND_NUMBER::PLAYER_WIN)
                              : lead < 0 ? std::pair(STRING_NUMBER::BANKER_WIN, SOUND_NUMBER::BANKER_WIN)
                                         : std::pair(STRING_NUMBER::TIE, SOUND_NUMBER::TIE);
    playSound(call);
    // The marks blink alongside the banner instead of delaying it. The handle is kept so that
    // OnOffAllWinMark can stop them.
    blinking_ = startRoutine(OnOffWinMark());
    co_await ShowCurTest(tr(text));
}

Routine InGameManager::collectCards() {
    // The cards leave a tenth of a second apart, and each needs 0.3 seconds to reach the shoe, so
    // several are under way at once. After the last start 0.1 + 0.5 seconds pass, enough for that
    // card to arrive before returnCards.
    for (const CARD_POSITION position : kCardPositions) {
        if (!List_Card_.contains(position)) continue;
        // A card that was turned where it lay hangs from a root that is not at the origin.
        const Ref<Node> card = List_Card_[position];
        animationOf(card).TweenMove(kShoeSpot - card->position(), kCollectSeconds);
        co_await seconds(kBetweenCollected);
    }
    Panel_Result_->makeWayForPayouts();
    co_await seconds(kAfterCollecting);
    returnCards();
}

// The seat is credited with GetTotalGetChip, but the floating text shows GetTotalGetChipShow, a
// separate figure that may be negative. A zero is shown in the style of a win.
void InGameManager::payOut(int seat) {
    play_.AddCurChip(seat, play_.GetTotalGetChip(seat));
    seatWidget(seat).SetMoney(play_.GetSeatInfo(seat).CurChip_);
    const int64_t shown = play_.GetTotalGetChipShow(seat);
    floatOverSeat(seat, ConstFunctions::GetChipsString(shown), shown < 0 ? "seat-loss" : "seat-win");
}

void InGameManager::levelUp(int seat) {
    if (isOwnSeat(seat)) wallet() = play_.OwnChip_;
    // The reward is taken out as it is passed on, so a second call hands over 0 until the next
    // record sets a new one.
    applyProgress(seat, {.level = play_.Level_[seat],
                         .exp = play_.UpExp_[seat],
                         .maxExp = play_.MaxExp_[seat],
                         .rewardType = play_.RewardType_[seat],
                         .reward = std::exchange(play_.LevelUpReward_[seat], 0)});
}

std::vector<int> InGameManager::seatsInGame() const {
    std::vector<int> seats;
    for (int seat = 0; seat < seatCount(); ++seat) {
        // The seat must still be taken and have staked something. With nobody in the game the list
        // is empty, and the loops for payouts and levels do nothing.
        if (play_.SeatTaken_[seat] && play_.GetTotalBet(seat) != 0) seats.push_back(seat);
    }
    return seats;
}

void InGameManager::SetRvenue() {
    InGameControls_->SetRvenue(Rvenue_);
}

// Four blinks of half a second lit and half a second dark last 4 seconds and leave the marks dark.
Routine InGameManager::OnOffWinMark() {
    for (int blink = 0; blink < kBlinks; ++blink) {
        lightWinMarks(true);
        co_await seconds(kBlinkSeconds);
        lightWinMarks(false);
        co_await seconds(kBlinkSeconds);
    }
}

void InGameManager::OnOffAllWinMark(bool on) {
    // A blink still running would overwrite the requested state at its next step, so it is stopped
    // first.
    blinking_.stop();
    lightWinMarks(on);
}

// Without Super 6, the tie area also fills the place of that one.
void InGameManager::lightWinMarks(bool on) {
    for (const BET_AREA area : kBetAreas) {
        const BET_AREA decides = area == BET_AREA::BA_SUPER6 && play_.Super6_ != 1 ? BET_AREA::BA_TIE : area;
        tableView_->WinMark_[toInt(area)]->setActive(on && play_.WinMark_[toInt(decides)] != 0);
    }
}

}  // namespace zelk
