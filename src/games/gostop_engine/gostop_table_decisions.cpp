/*
 * Runs the decisions that interrupt ordinary play in a two-seat game: go or stop, how the kukssang
 * card counts, a dealt chongtong, a shake, and the payment for a first ppeok. A question sets the
 * table's status through ask() and posts a report; the matching _DO_ method later applies the
 * answer to the seat's entry in Record_. From there control passes to the next draw, on with the
 * turn, or to Proc_GameResult. Reports copy their values when posted and wait in a queue, so a
 * record must be up to date before its post.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "games/gostop_engine/gostop_table.h"

namespace zelk {
namespace {

constexpr int kFirstPpeokPoints = 7;
constexpr int kShakeCards = 3;
// Also keeps the month's bit inside the 16-bit ShakenMonths_: month 12 is bit 4096.
constexpr unsigned kLastMonth = 12;

}  // namespace

void GoStop_Table::Proc_Notify_GoStop(int seatIndex) {
    ask(seatIndex, GOSTOP_TABLE_STATUS::GAMING_GOSTOP);
    const GoStop_Record& record = Record_[seatIndex];
    // More than a query: this also refills the seat's Multiply_List_, so the offer is priced with
    // the same factors a stop would get.
    const int64_t chips = chipsFor(_Proc_Cal_Total_Score(GOSTOP_GAME_RESULT::NORMAL, seatIndex));
    // The offer cannot exceed what either seat holds: a hand worth 5000 chips against balances of
    // 3000 and 10000 is shown as 3000.
    reports_.post(&GoStopListener::Receive_AskChooseGoStop,
                  {.GiveSec_ = TimeForWait_,
                   .SeatIndex_ = static_cast<uint8_t>(seatIndex),
                   .CanGetChip_ = std::min({chips, Record_[GetOtherIndex(seatIndex)].Balance_, record.Balance_}),
                   .GoCount_ = static_cast<uint8_t>(record.GoCount_),
                   .Score_ = record.Get_Total_Score()});
}

void GoStop_Table::_DO_Choose_GoStop(int seatIndex, GOSTOP_RESULT choice) {
    GoStop_Record& record = Record_[seatIndex];
    const bool goes = choice == GOSTOP_RESULT::GO;
    if (goes) {
        // Raised before the report is built, so that the report carries the new count and a total
        // read after it.
        ++record.GoCount_;
        record.GoScore_ = record.Calc_Score();
    }
    // Posted ahead of both branches, so the listener hears the choice before any draw or result
    // that follows from it.
    reports_.post(&GoStopListener::Receive_ChooseGoStop, {.SeatIndex_ = static_cast<uint8_t>(seatIndex),
                                                          .IsGoStop_ = choice,
                                                          .GoCount_ = static_cast<uint8_t>(record.GoCount_),
                                                          .Score_ = record.Get_Total_Score()});
    if (goes) {
        record.Status_ = GOSTOP_SEAT_STATUS::CHOOSE_DRAW_CARD_DONE;
        Proc_Notify_Draw(true);
        return;
    }
    record.Status_ = GOSTOP_SEAT_STATUS::WAIT;
    // Has to precede Proc_GameResult, which judges the junk bak from the loser's count: against a
    // winner with 10 junk, a loser with 6 is marked and one with 7 is not.
    Proc_KukSsang_After_Stop(seatIndex);
    Proc_GameResult(GOSTOP_GAME_RESULT::NORMAL, seatIndex);
}

void GoStop_Table::Proc_Notify_Choose_KukSsange(int seatIndex) {
    ask(seatIndex, GOSTOP_TABLE_STATUS::GAMING_CHOOSE_KUKSSANG);
    reports_.post(&GoStopListener::Receive_Ask_Choose_Kukssang, {.SeatIndex_ = static_cast<uint8_t>(seatIndex),
                                                                 .Sec_ = TimeForWait_,
                                                                 .Score_ = Record_[seatIndex].Get_Total_Score()});
}

void GoStop_Table::_DO_Choose_KukSsang(int seatIndex, KUKSSANG_TYPE choice) {
    // An answer from a seat that does not hold the card cancels the whole game; it is not merely
    // ignored like a bad shake.
    if (!Record_[seatIndex].holdsKukssang()) {
        Proc_GameCancel();
        return;
    }
    __DO_Choose_KukSsang(seatIndex, choice);
    continueAfterTurn(seatIndex);
}

// Records and reports the choice without moving the turn on, because it also serves choices made
// for a seat: after a stop, and when stealJunk finds the junk short.
void GoStop_Table::__DO_Choose_KukSsang(int seatIndex, KUKSSANG_TYPE choice) {
    GoStop_Record& record = Record_[seatIndex];
    record.countKukssangAs(choice);
    reports_.post(&GoStopListener::Receive_Choose_Kukssang, {.SeatIndex_ = static_cast<uint8_t>(seatIndex),
                                                             .Choose_ = record.Kukssang_Select_,
                                                             .Score_ = record.Get_Total_Score()});
}

// The loser's undecided card counts as junk, which may save it from a junk bak.
void GoStop_Table::Proc_KukSsang_After_Stop(int seatIndex) {
    const int loserIndex = GetOtherIndex(seatIndex);
    // A choice already made stands; NO_SELECT alone means that one is still owed.
    if (Record_[loserIndex].Kukssang_Select_ != KUKSSANG_TYPE::NO_SELECT) return;
    __DO_Choose_KukSsang(loserIndex, KUKSSANG_TYPE::SELECT_PEE);
}

void GoStop_Table::Proc_Notify_Choose_ChongTong(int seatIndex, FLOWER_CARD_NUMBER month) {
    ask(seatIndex, GOSTOP_TABLE_STATUS::GAMING_CHOOSE_CHONGTONG);
    SC_GOSTOP_ASK_CHOOSE_CHONGTONG question{.SeatIndex_ = static_cast<uint8_t>(seatIndex), .Sec_ = TimeForWait_};
    fillCards(question.Card_, Record_[seatIndex].Cards_Hand_.Get_Same_Number_Hand(month));
    reports_.post(&GoStopListener::Receive_Ask_Choose_Chongtong, question);
}

void GoStop_Table::_DO_Choose_ChongTong(int seatIndex, GOSTOP_CHONGTONG_CHOOSE choice) {
    // Any value other than GO or STOP changes nothing and posts nothing.
    if (choice == GOSTOP_CHONGTONG_CHOOSE::GO) {
        Record_[seatIndex].Status_ = GOSTOP_SEAT_STATUS::WAIT;
        Proc_Notify_Draw(true);
    } else if (choice == GOSTOP_CHONGTONG_CHOOSE::STOP) {
        winByChongTong(GOSTOP_CHONGTONG_TYPE::CHONGTONG_ONE, seatIndex);
    }
}

// The cards are reported first, then the result. That result scores a bare stop with a multiplier
// of 1, so shakes and gos add nothing to it.
void GoStop_Table::winByChongTong(GOSTOP_CHONGTONG_TYPE kind, int winnerIndex) {
    Proc_Notify_ChongTong_Result(kind, winnerIndex);
    Proc_GameResult(GOSTOP_GAME_RESULT::CHONGTONG_WIN, winnerIndex);
}

void GoStop_Table::Proc_Notify_ChongTong_Result(GOSTOP_CHONGTONG_TYPE kind, int winnerIndex) {
    const GoStop_Record& winner = Record_[winnerIndex];
    SC_GOSTOP_RST_CHOOSE_CHONGTONG report{.WinIndex_ = static_cast<uint8_t>(winnerIndex)};
    // A board chongtong lies on the floor, so its cards come from there; for other kinds
    // IsChongTong() gives the month to look up in the winner's hand.
    fillCards(report.Card_, kind == GOSTOP_CHONGTONG_TYPE::CHONGTONG_BOARD
                                ? Board_.Get_Same_Number(Board_.Get_ChongTong_Card_Number())
                                : winner.Cards_Hand_.Get_Same_Number_Hand(winner.IsChongTong()));
    reports_.post(&GoStopListener::Receive_Choose_Chongtong, report);
}

// A shake doubles what the seat wins, so it counts only when it shows three or four different cards of one month from
// the seat's hand, and only once a game for each month; anything else is dropped without an answer.
void GoStop_Table::_DO_Shake(int seatIndex, const CS_GOSTOP_SHAKE& request) {
    GoStop_Record& record = Record_[seatIndex];
    std::vector<FLOWER_CARD> shown;
    for (const FLOWER_CARD& asked : request.Cards_) {
        if (asked.isEmpty()) continue;
        // The request is trusted for identifiers only; the month compared below is that of the
        // card found in the hand.
        const std::optional<FLOWER_CARD> card = record.Cards_Hand_.FindCard_InHand(asked.Identifier_);
        // Without the duplicate test, one card named three times would pass as three.
        if (!card || std::ranges::find(shown, card->Identifier_, &FLOWER_CARD::Identifier_) != shown.end()) return;
        if (!shown.empty() && card->Number_ != shown.front().Number_) return;
        shown.push_back(*card);
    }
    const auto month = static_cast<unsigned>(shown.empty() ? 0 : static_cast<uint8_t>(shown.front().Number_));
    // This also turns away an empty request, whose month was set to 0 above.
    if (static_cast<int>(shown.size()) < kShakeCards || month > kLastMonth) return;
    const auto bit = static_cast<uint16_t>(1u << month);
    // Up to here the record is untouched, so a refused shake leaves no trace.
    if ((record.ShakenMonths_ & bit) != 0) return;
    record.ShakenMonths_ |= bit;
    // Each count doubles the shake factor when the win is judged: one gives 2, two give 4. A bomb
    // raises the same count.
    ++record.ShakeCount_;

    // The seat keeps the turn and gets its time anew; the report is its cue to play.
    Proc_Notify_Draw(false);
    reports_.post(&GoStopListener::Receive_Shake, {.SeatIndex_ = static_cast<uint8_t>(seatIndex),
                                                   .Cards_ = request.Cards_,
                                                   .ShakeCount_ = static_cast<uint8_t>(record.ShakeCount_)});
}

// Called by resolvePpeok after settle, so the report of the play itself goes out first.
void GoStop_Table::Proc_First_Fuck(int seatIndex, const FLOWER_CARD& card) {
    // With a JumChip_ of 100 this is 700. chipsFor caps at the largest int64_t instead of
    // overflowing, and that value can still be negated for the other seat.
    const int64_t amount = chipsFor(kFirstPpeokPoints);
    Record_[seatIndex].GetFirstFuck_ = amount;
    Record_[GetOtherIndex(seatIndex)].GetFirstFuck_ = -amount;
    // The balances are sent as they stand; the payment is noted in GetFirstFuck_ and not applied
    // to them here.
    reports_.post(&GoStopListener::Receive_First_Fuck, {.SeatIndex_ = static_cast<uint8_t>(seatIndex),
                                                        .GetChip_ = amount,
                                                        .Balance_ = {Record_[0].Balance_, Record_[1].Balance_},
                                                        .Card_ = card});
}

}  // namespace zelk
