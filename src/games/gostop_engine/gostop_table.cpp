/*
 * Runs the table as a state machine over TableStatus_. A question is opened by ask(), which sets
 * the status, the time limit and the seat together, and a request is let through only if isAsked()
 * finds that same question still open. The handler behind it changes the game and posts reports,
 * which go out with deliver() once it has returned. OnCheckTableStatus() drives the same handlers
 * from the clock when a seat is on auto-play or late. A settled turn comes to Proc_Finish_Turn(),
 * which opens the next question or ends the game.
 */
#include "games/gostop_engine/gostop_table.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "engine/core/log.h"

namespace zelk {
namespace {

using enum GOSTOP_TABLE_STATUS;

constexpr uint8_t kStartSeconds = 3;
constexpr uint8_t kTurnSeconds = 10;
constexpr uint8_t kRobotDecisionSeconds = 7;
constexpr uint8_t kResultSeconds = 20;

// What a seat's status is while the table asks it the question of this status.
GOSTOP_SEAT_STATUS seatStatusFor(GOSTOP_TABLE_STATUS status) {
    // Statuses without a question for one seat, such as WAIT or RESULT, map to NONE, which
    // isAsked() takes as nothing to answer.
    switch (status) {
        case GAMING: return GOSTOP_SEAT_STATUS::CHOOSE_DRAW_CARD;
        case GAMING_CHOOSE_TWO: return GOSTOP_SEAT_STATUS::CHOOSE_CARD_TWO;
        case GAMING_GOSTOP: return GOSTOP_SEAT_STATUS::CHOOSE_GOSTOP;
        case GAMING_CHOOSE_KUKSSANG: return GOSTOP_SEAT_STATUS::CHOOSE_KUKSSANG;
        case GAMING_CHOOSE_CHONGTONG: return GOSTOP_SEAT_STATUS::CHOOSE_CHONGTONG;
        default: return GOSTOP_SEAT_STATUS::NONE;
    }
}

const char* nameOf(GOSTOP_TABLE_STATUS status) {
    return boost::describe::enum_to_string(status, "?");
}

}  // namespace

GoStop_Table::GoStop_Table(GoStopListener& listener, Clock clock, RandomRange random)
    : Board_(std::move(random)), reports_(listener), clock_(std::move(clock)) {}

// Seats and records are emptied here, so seats have to be taken after this call. A negative chip
// value per point counts as 0.
void GoStop_Table::InitTable(const GOSTOP_TABLE_INFO& tableInfo) {
    reports_.clear();
    Seats_ = {};
    Record_ = {};
    Board_.Init();
    NagariCount_ = 0;
    JumChip_ = std::max<int64_t>(tableInfo.Jum_, 0);
    Change_TableStatus(WAIT);
    ActionUserIndex_ = kNoSeat;
    FirstUserIndex_ = kNoSeat;
    GameStartInit();
}

void GoStop_Table::TakeSeat(const SEAT_INFO_GOSTOP& seatInfo) {
    Seats_.at(seatInfo.SeatIndex_).TakeSeat(seatInfo, clock_());
    Record_.at(seatInfo.SeatIndex_).Take(seatInfo);
}

// An index that is no seat is ignored and the previous local seat stays.
void GoStop_Table::setLocalSeat(int seatIndex) {
    if (isGoStopSeat(seatIndex)) localSeat_ = seatIndex;
}

void GoStop_Table::GameEndInit() {
    reports_.clear();
    clearGame();
    Change_TableStatus(WAIT);
}

// A game under way or a result still on show blocks a start, even with both seats ready.
bool GoStop_Table::IsPossibleStartGame() const {
    const bool betweenGames = TableStatus_ == WAIT || TableStatus_ == WAIT_GAME || TableStatus_ == WAIT_SHAKE_CARD;
    return betweenGames && Seats_[0].Ready_ && Seats_[1].Ready_;
}

void GoStop_Table::DO_StartGame() {
    Proc_StartGame();
    reports_.deliver();
}

// Either seat may report here, not just the acting one, so only the index is checked;
// _DO_Finish_Ani() compares the status.
void GoStop_Table::DO_Finish_Ani(int seatIndex, const CS_GOSTOP_FINISH_ANI& request) {
    if (!isGoStopSeat(seatIndex)) return;
    _DO_Finish_Ani(seatIndex, request.TableStatus_);
    reports_.deliver();
}

void GoStop_Table::DO_Draw_Card(int seatIndex, const CS_GOSTOP_DRAW_CARD& request) {
    if (!isAsked(seatIndex, GAMING)) {
        log::debug("Warning GoStopTable.DO_Draw_Card TableStatus_ : {}", nameOf(TableStatus_));
        return;
    }
    _DO_Draw_Card(seatIndex, request);
    reports_.deliver();
}

// A shake comes under the same open question as playing a card: auto-play shakes first and then
// plays in one go.
void GoStop_Table::DO_Shake(int seatIndex, const CS_GOSTOP_SHAKE& request) {
    if (!isAsked(seatIndex, GAMING)) {
        log::debug("Warning GoStopTable.DO_Shake Status:{}", nameOf(TableStatus_));
        return;
    }
    _DO_Shake(seatIndex, request);
    reports_.deliver();
}

void GoStop_Table::DO_Choose_Card_Two(int seatIndex, const CS_GOSTOP_CHOOSE_CARD_TWO& request) {
    if (!isAsked(seatIndex, GAMING_CHOOSE_TWO)) return;
    _DO_Choose_Card_Two(seatIndex, request);
    reports_.deliver();
}

// A seat with no cards left has nothing to go on with, and continueAfterTurn() ends the game for
// it without asking, so its answer is dropped.
void GoStop_Table::DO_Choose_GoStop(int seatIndex, const CS_GOSTOP_CHOOSE_GOSTOP& request) {
    if (!isAsked(seatIndex, GAMING_GOSTOP) || Record_[seatIndex].IsUseAllCard()) return;
    _DO_Choose_GoStop(seatIndex, request.Choose_);
    reports_.deliver();
}

void GoStop_Table::DO_Choose_KukSsang(int seatIndex, const CS_GOSTOP_CHOOSE_KUKSSANG& request) {
    if (!isAsked(seatIndex, GAMING_CHOOSE_KUKSSANG)) return;
    _DO_Choose_KukSsang(seatIndex, request.Choose_);
    reports_.deliver();
}

// Accepted in every status and from either seat, since it answers no question. Setting the value a
// seat already has posts no report.
void GoStop_Table::DO_Choose_AutoPlay(int seatIndex, const CS_GOSTOP_CHOOSE_AUTO_PLAY& request) {
    if (!isGoStopSeat(seatIndex)) return;
    Proc_Change_To_AutoPlay(seatIndex, request.Status_);
    reports_.deliver();
}

void GoStop_Table::DO_Choose_ChongTong(int seatIndex, const CS_GOSTOP_CHOOSE_CHONGTONG& request) {
    if (!isAsked(seatIndex, GAMING_CHOOSE_CHONGTONG)) return;
    _DO_Choose_ChongTong(seatIndex, request.Option_);
    reports_.deliver();
}

// The test for NONE comes first because a seat whose own status is NONE would otherwise match a
// status that asks nothing. The index is checked before Record_ is read: with no acting seat,
// kNoSeat would equal ActionUserIndex_ and index the records with -1.
bool GoStop_Table::isAsked(int seatIndex, GOSTOP_TABLE_STATUS status) const {
    const GOSTOP_SEAT_STATUS question = seatStatusFor(status);
    return question != GOSTOP_SEAT_STATUS::NONE && TableStatus_ == status && isGoStopSeat(seatIndex) &&
           seatIndex == ActionUserIndex_ && Record_[seatIndex].Status_ == question;
}

// The time allowed is fixed before the turn passes, so a chongtong holder gets the first player's.
void GoStop_Table::ask(int seatIndex, GOSTOP_TABLE_STATUS status) {
    Change_TableStatus(status);
    ActionUserIndex_ = seatIndex;
    Record_[seatIndex].Status_ = seatStatusFor(status);
    // Post_Auto() counts for the seat in ActionUserIndex_, so it has to follow the assignment
    // above.
    Post_Auto();
}

void GoStop_Table::Change_TableStatus(GOSTOP_TABLE_STATUS status) {
    // The status is stored before secondsAllowed() reads it, and the limit restarts even if the
    // status stays the same.
    TableStatus_ = status;
    ChangeStatusTick_ = static_cast<int64_t>(clock_());
    TimeForWait_ = secondsAllowed();
}

uint8_t GoStop_Table::secondsAllowed() const {
    // A decision gets 10 seconds when both seats are people or the acting seat is the local one,
    // otherwise 7.
    const uint8_t decision = bothPeople_ || ActionUserIndex_ == localSeat_ ? kTurnSeconds : kRobotDecisionSeconds;
    switch (TableStatus_) {
        case WAIT: return 0;
        case WAIT_GAME:
        case WAIT_SHAKE_CARD: return kStartSeconds;
        case CHOOSE_CARD:
        case FIRST_CARD_DRAW:
        case GAMING: return kTurnSeconds;
        case GAMING_CHOOSE_TWO:
            // Two choices in one turn get double time, 20 or 14 seconds. This reads Choice_, so
            // holdForChoice() must have filled it before the question is asked.
            return Choice_.Select_Status_ == GOSTOP_SELECT_TWO_TYPE::DRAW_TURN ? 2 * decision : decision;
        case GAMING_GOSTOP:
        case GAMING_CHOOSE_KUKSSANG:
        case GAMING_CHOOSE_CHONGTONG: return decision;
        case RESULT: return kResultSeconds;
    }
    return 0;
}

void GoStop_Table::OnCheckTableStatus() {
    checkTimer();
    reports_.deliver();
}

void GoStop_Table::checkTimer() {
    if (TimeForWait_ == 0) return;
    // Both readings are whole seconds: a status entered at 12.9 and checked at 15.0 counts as 15 -
    // 12 = 3 seconds.
    const int64_t elapsed = static_cast<int64_t>(clock_()) - ChangeStatusTick_;
    // An acting seat on auto-play never reaches TimerProcess(). It moves after half the limit in
    // whole seconds, 10 giving 5 and 7 giving 3, or after a third for the result, 20 giving 6.
    // AutoProcess() is then called on each check until the status changes.
    if (isGoStopSeat(ActionUserIndex_) && Record_[ActionUserIndex_].AutoPlay_ != 0) {
        const int thinkingTime = TableStatus_ == RESULT ? TimeForWait_ / 3 : TimeForWait_ / 2;
        if (elapsed >= thinkingTime) AutoProcess(ActionUserIndex_);
    } else if (elapsed >= TimeForWait_) {
        TimerProcess();
    }
}

void GoStop_Table::TimerProcess() {
    switch (TableStatus_) {
        case WAIT_GAME:
            // Without a first player the lead is settled before the deal; with one, the game
            // starts at once.
            if (FirstUserIndex_ == kNoSeat) {
                Proc_Notify_Choose_Card_For_FirstUser();
            } else {
                Proc_StartGame();
            }
            break;
        case CHOOSE_CARD:
            for (const GoStop_Record& record : Record_) {
                if (record.Status_ == GOSTOP_SEAT_STATUS::CHOOSE_CARD) _DO_Choose_Card_For_First();
            }
            break;
        case WAIT_SHAKE_CARD: Proc_StartGame(); break;
        case FIRST_CARD_DRAW:
            setBothFinished(true);
            beginPlay();
            break;
        case RESULT: Proc_AfterGame(); break;
        default: answerForLateSeat();
    }
}

// The switch to auto-play is reported first: on hearing of a shake, a table that thinks its player present plays on.
void GoStop_Table::answerForLateSeat() {
    // Passing the current status asks whether the acting seat has any open question at all; if
    // not, nothing is answered.
    if (!isAsked(ActionUserIndex_, TableStatus_)) return;
    Proc_Change_To_AutoPlay(ActionUserIndex_, 1);
    // STOP matters only when the open question is go or stop; the other questions ignore it.
    answerQuestion(ActionUserIndex_, GOSTOP_RESULT::STOP);
}

// Only a table reports the end of its animations, so the other seat is not waited for.
void GoStop_Table::_DO_Finish_Ani(int seatIndex, GOSTOP_TABLE_STATUS status) {
    // A second report from a seat, or one for a status already left, is dropped. A late
    // FIRST_CARD_DRAW notice during GAMING therefore cannot begin play twice. RoundInit() clears
    // the marks.
    if (Record_[seatIndex].FinishAni_ || status != TableStatus_) return;
    Record_[seatIndex].FinishAni_ = true;
    if (status == FIRST_CARD_DRAW) beginPlay();
    if (status == RESULT) Proc_AfterGame();
}

void GoStop_Table::setBothFinished(bool finished) {
    for (GoStop_Record& record : Record_) record.FinishAni_ = finished;
}

void GoStop_Table::Proc_Notify_Draw(bool send) {
    // The lead plus the finished turns gives the seat: with seat 1 leading and 3 turns done, (1 +
    // 3) % 2 = 0. A turn left uncounted thus asks the same seat again.
    const int seatIndex = (FirstUserIndex_ + DrawCardCount_) % DEFINE_VAL::GOSTOP_SEAT_COUNT;
    // Asked before the report is built, because GiveSec_ takes the time limit that ask() sets.
    ask(seatIndex, GAMING);
    if (!send) return;
    reports_.post(&GoStopListener::Receive_AskDrawCard,
                  {.SeatIndex_ = static_cast<uint8_t>(seatIndex), .GiveSec_ = TimeForWait_});
}

void GoStop_Table::Proc_Finish_Turn(int seatIndex, PlayOutcome outcome) {
    // This empties Choice_, so a caller must have copied what its report needs from it.
    RoundInit();
    // A bonus card does not use up the turn: DrawCardCount_ stays, so the same seat is asked to
    // play again.
    if (outcome == PlayOutcome::BonusPlayed) {
        Proc_Notify_Draw(true);
        return;
    }
    ++DrawCardCount_;
    ++Record_[seatIndex].Card_Draw_Count_;
    continueAfterTurn(seatIndex);
}

void GoStop_Table::continueAfterTurn(int seatIndex) {
    GoStop_Record& record = Record_[seatIndex];
    // Closes the seat's question; isAsked() refuses it until ask() opens another.
    record.Status_ = GOSTOP_SEAT_STATUS::CHOOSE_DRAW_CARD_DONE;
    record.Calc_Score();

    // The order of these tests matters. The kukssang choice can change the score, so it comes
    // before go or stop. A seat that may stop but has no cards left wins outright, and only after
    // that can two empty hands make a drawn game.
    if (Proc_KukSsang_After_FinishTurn(seatIndex)) {
        Proc_Notify_Choose_KukSsange(seatIndex);
    } else if (record.IsCanGoStop() && record.IsUseAllCard()) {
        Proc_GameResult(GOSTOP_GAME_RESULT::NORMAL, seatIndex);
    } else if (record.IsCanGoStop()) {
        Proc_Notify_GoStop(seatIndex);
    } else if (IsUseAllCards()) {
        Proc_GameResult(GOSTOP_GAME_RESULT::NAGARI, kNoSeat);
    } else {
        Proc_Notify_Draw(true);
    }
}

// The kukssang card is decided once either way of counting it would let the seat stop.
bool GoStop_Table::Proc_KukSsang_After_FinishTurn(int seatIndex) const {
    const GoStop_Record& record = Record_[seatIndex];
    // The higher of the two totals decides, so one of them reaching the stop score is enough. Once
    // a choice is recorded, the question does not come back.
    const int best = std::max<int>(record.Score_List_[GOSTOP_SCORE_TYPE::TOTAL], record.TotalScore_Kuk_Pee_);
    return record.Kukssang_Select_ == KUKSSANG_TYPE::NO_SELECT && best >= DEFINE_VAL::GOSTOP_STOP_SCORE;
}

void GoStop_Table::RoundInit() {
    setBothFinished(false);
    Choice_ = {};
}

}  // namespace zelk
