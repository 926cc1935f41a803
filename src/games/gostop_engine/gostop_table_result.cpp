#include <algorithm>
#include <limits>
#include <numeric>

#include "games/gostop_engine/gostop_table.h"

namespace zelk {
namespace {

using Multiplier = GOSTOP_MULTIPLY_TYPE;
using Kind = GOSTOP_SCORE_TYPE;

constexpr int kBakFactor = 2;
constexpr int kNagariFactor = 2;
constexpr int kGosWithoutFactor = 2;
constexpr int kMostGoDoublings = 6;
constexpr int kMostShakeDoublings = 7;  // more than a hand allows, and the total still fits its byte
constexpr int kMungBakAnimals = 7;
constexpr int kPeeBakWinnerJunk = 10;
constexpr int kPeeBakLoserJunk = 6;
constexpr int kKwangBakBrights = 3;
constexpr int64_t kChipsPerFeeChip = 10000;
constexpr int32_t kAccumRate = 500;

// A factor that does not apply is 0, since the factors are added.
int doubled(int times, int most) {
    return times < 1 ? 0 : 1 << std::min(times, most);
}

void addBak(MultiplyFigures& factors, Multiplier bak, bool applies, bool& mark) {
    if (!applies) return;
    factors[bak] = kBakFactor;
    mark = true;
}

// The factors of an ordinary win. Also marks the seats with the baks that count.
MultiplyFigures judgeFactors(GoStop_Record& winner, GoStop_Record& loser, bool afterDrawnGame) {
    const ScoreFigures& won = winner.Count_List_;
    const ScoreFigures& lost = loser.Count_List_;

    MultiplyFigures factors;
    factors[Multiplier::GO] = doubled(winner.GoCount_ - kGosWithoutFactor, kMostGoDoublings);
    factors[Multiplier::SHAKE] = doubled(winner.ShakeCount_, kMostShakeDoublings);
    if (afterDrawnGame) factors[Multiplier::NAGARI] = kNagariFactor;
    addBak(factors, Multiplier::MUNG_BAK, won[Kind::GURIM] >= kMungBakAnimals, winner.IsMungDDa_);
    addBak(factors, Multiplier::PEE_BAK, won[Kind::PEE] >= kPeeBakWinnerJunk && lost[Kind::PEE] <= kPeeBakLoserJunk,
           loser.IsPeeBak_);
    addBak(factors, Multiplier::KWANG_BAK, won[Kind::KWANG] >= kKwangBakBrights && lost[Kind::KWANG] == 0,
           loser.IsKwangBak_);
    addBak(factors, Multiplier::GO_BAK, loser.GoCount_ > 0, loser.IsGoBak_);
    factors[Multiplier::TOTAL] = std::accumulate(factors.entries.begin(), factors.entries.end(), 0);
    return factors;
}

}  // namespace

void GoStop_Table::Proc_GameResult(GOSTOP_GAME_RESULT result, int winnerIndex) {
    Change_TableStatus(GOSTOP_TABLE_STATUS::RESULT);

    // After a chongtong the marks of the deal are still set, and the end of the result would go unheard.
    setBothFinished(false);
    GameResult_ = result;
    WinnerIndex_ = winnerIndex;
    if (isGoStopSeat(winnerIndex)) {
        Record_[winnerIndex].TotalScore_With_Multiply_ = _Proc_Cal_Total_Score(result, winnerIndex);
    }
    NagariCount_ = isDrawnGame(result) ? NagariCount_ + 1 : 0;
    _Proc_Cal_GameResult();
    _Proc_Notify_GameResult();
}

// Fills the winner's factors and returns the score with them.
int GoStop_Table::_Proc_Cal_Total_Score(GOSTOP_GAME_RESULT result, int winnerIndex) {
    GoStop_Record& winner = Record_[winnerIndex];
    if (result == GOSTOP_GAME_RESULT::NORMAL) {
        winner.Multiply_List_ = judgeFactors(winner, Record_[GetOtherIndex(winnerIndex)], NagariCount_ > 0);
    } else {
        // A chongtong or a third ppeok is worth a bare stop.
        winner.Score_List_[Kind::TOTAL] = DEFINE_VAL::GOSTOP_STOP_SCORE;
        winner.Multiply_List_ = {};
        winner.Multiply_List_[Multiplier::TOTAL] = 1;
    }
    return winner.Get_Total_Score() * std::max<int>(winner.Multiply_List_[Multiplier::TOTAL], 1);
}

int64_t GoStop_Table::chipsFor(int score) const {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    return score > 0 && JumChip_ > most / score ? most : JumChip_ * score;
}

// Only the gain and the loss are worked out; the balances stay as they are.
void GoStop_Table::_Proc_Cal_GameResult() {
    for (GoStop_Record& record : Record_) record.EndChip_ = record.Balance_;
    if (!isGoStopSeat(WinnerIndex_)) return;

    GoStop_Record& winner = Record_[WinnerIndex_];
    GoStop_Record& loser = Record_[GetOtherIndex(WinnerIndex_)];
    const int64_t affordable = std::min({chipsFor(winner.Get_Stop_Score()), loser.Balance_, winner.StartChip_});
    const int64_t amount = std::max<int64_t>(affordable, 0);
    winner.GetChip_ = amount - amount / kChipsPerFeeChip;
    loser.GetChip_ = -amount;
}

void GoStop_Table::_Proc_Notify_GameResult() {
    SC_GOSTOP_GAME_RESULT report{.GameResult_ = GameResult_, .AccumRate_ = kAccumRate};
    if (isGoStopSeat(WinnerIndex_)) {
        const GoStop_Record& winner = Record_[WinnerIndex_];
        report.WinnerIndex_ = WinnerIndex_;
        report.GoCount_ = winner.GoCount_;
        report.TotalScore_ = winner.Get_Total_Score();
        report.Multiply_ = winner.Multiply_List_[Multiplier::TOTAL];
        report.Multiply_List_ = winner.Multiply_List_.entries;
        report.ScoreList_ = winner.Score_List_.entries;
    }
    for (std::size_t seat = 0; seat < Record_.size(); ++seat) {
        report.WinChip_[seat] = Record_[seat].GetChip_;
        report.CurChip_[seat] = Record_[seat].Balance_;
        report.ResultLevel_[seat] = Record_[seat].Level_;
    }
    reports_.post(&GoStopListener::Receive_GameResult, report);
}

void GoStop_Table::Proc_AfterGame() {
    clearGame();
    Change_TableStatus(GOSTOP_TABLE_STATUS::WAIT);
    if (!IsPossibleStartGame()) {
        FirstUserIndex_ = kNoSeat;
        return;
    }
    Change_TableStatus(GOSTOP_TABLE_STATUS::WAIT_GAME);
    FirstUserIndex_ = isGoStopSeat(WinnerIndex_) ? WinnerIndex_ : localSeat_;
}

// The winner and the count of drawn games are kept for the next game.
void GoStop_Table::clearGame() {
    Board_.Clear_ForGame();
    for (std::size_t seat = 0; seat < Record_.size(); ++seat) {
        if (Seats_[seat].pUser_) {
            Record_[seat].InitForGame();
            Record_[seat].Status_ = GOSTOP_SEAT_STATUS::WAIT;
        } else {
            Record_[seat].Init();
        }
    }
    RoundInit();
    GameSeq_ = 0;
    DrawCardCount_ = 0;
}

}  // namespace zelk
