/*
 * Handles a turn in which a card could take either of two floor cards. holdForChoice() parks the
 * play in Choice_, Proc_Notify_Choose_TwoCard() puts the question to the seat, and
 * _DO_Choose_Card_Two() settles the turn from the answer. captureFor() works out what is taken
 * without changing the table, so a refused answer leaves floor, piles and question as they were.
 * Auto-play and a time-out come through the same path with the answer from firstCandidates().
 */
#include "engine/core/log.h"
#include "games/gostop_engine/capture.h"
#include "games/gostop_engine/card_lists.h"
#include "games/gostop_engine/gostop_table.h"

namespace zelk {
namespace {

using enum GOSTOP_SELECT_TWO_TYPE;

// The played side of a turn in which only the turned card had a choice.
void takeUnchosenPlay(Capture& capture, const FlowerCards& played, const GoStop_Board& floor) {
    // An empty turn has no played card. A single card is matched against the floor by meet(). More
    // than one is a bomb, which takes the floor cards of its month.
    if (played.empty()) return;
    if (played.size() == 1) {
        capture.meet(played.front());
        return;
    }
    capture.take(floor.Get_Same_Number(played.front().Number_));
    capture.take(played);
    // A bomb adds one junk here, and captureFor() adds one for each turned bonus card: a bomb with
    // two of those adds 1 + 2 = 3.
    ++capture.junkOwed;
}

// What the turn takes with this answer; nothing when it names a card that was not offered.
std::optional<Capture> captureFor(const GoStop_PendingChoice& choice, const FlowerCardArray<2>& answer,
                                  const GoStop_Board& floor, int seatIndex) {
    // Slot 0 answers for the played card and slot 1 for the turned one. A side that was not asked
    // has an empty list, so whatever its slot holds finds nothing and is ignored.
    const auto forPlayed = card_lists::find(choice.Temp_Select_Draw_, answer[0].Identifier_);
    const auto forTurned = card_lists::find(choice.Temp_Select_Turn_, answer[1].Identifier_);
    if (choice.Select_Status_ != TURN && !forPlayed) return std::nullopt;
    if (choice.Select_Status_ != DRAW && !forTurned) return std::nullopt;

    Capture capture(floor, seatIndex);
    if (forPlayed) {
        // All played cards go with the chosen one; the other offered card stays on the floor.
        capture.take(choice.Temp_Draw_);
        capture.take(*forPlayed);
    } else {
        takeUnchosenPlay(capture, choice.Temp_Draw_, floor);
    }

    // The month card is last, after any bonus cards, so Temp_Trun_ must not be empty here.
    const FLOWER_CARD& turned = choice.Temp_Trun_.back();
    const auto bonusCards = turnedBonusCards(choice.Temp_Trun_);
    if (choice.Select_Status_ == DRAW) {
        // Only the played card had a choice, so the turned card still has to be matched against
        // the floor.
        capture.meet(turned, {}, bonusCards);
    } else if (choice.Select_Status_ == TURN) {
        capture.take(turned);
        capture.take(*forTurned);
        capture.take(bonusCards);
    } else {
        capture.take(*forTurned);
        capture.take(choice.Temp_Trun_);
    }

    // Here only the turned bonus cards cost junk, not those stuck on a ppeok.
    capture.junkOwed += static_cast<int>(bonusCards.size());
    return capture;
}

}  // namespace

GoStop_Table::PlayOutcome GoStop_Table::holdForChoice(const Play& play, FlowerCards forPlayed, FlowerCards forTurned) {
    // Starts from both sides and narrows: no offer for the turned card makes it DRAW, none for the
    // played card makes it TURN. At least one list must hold cards, or no answer could be
    // accepted.
    GOSTOP_SELECT_TWO_TYPE kind = DRAW_TURN;
    if (forTurned.empty()) kind = DRAW;
    if (forPlayed.empty()) kind = TURN;
    // The lists are moved only after the kind is known, since the tests above need them full.
    Choice_ = {kind, play.type, play.result, play.played, play.turned, std::move(forPlayed), std::move(forTurned)};
    return PlayOutcome::MustChoose;
}

void GoStop_Table::Proc_Notify_Choose_TwoCard(int seatIndex) {
    // Choice_ must be set by now, as the time limit depends on its kind, and the question below
    // passes that limit on.
    ask(seatIndex, GOSTOP_TABLE_STATUS::GAMING_CHOOSE_TWO);
    SC_GOSTOP_ASK_CHOOSE_CARD_TWO question{.SeatIndex_ = static_cast<uint8_t>(seatIndex),
                                           .GiveSec_ = TimeForWait_,
                                           .DrawType_ = Choice_.Draw_Type_,
                                           .Select_Two_Type_ = Choice_.Select_Status_};
    fillCards(question.DrawCard_, Choice_.Temp_Draw_);
    fillCards(question.TurnCard_, Choice_.Temp_Trun_);
    fillCards(question.TwoCards1_, Choice_.Temp_Select_Draw_);
    fillCards(question.TwoCards2_, Choice_.Temp_Select_Turn_);
    reports_.post(&GoStopListener::Receive_AskChooseCardTwo, question);
}

// Its cards come from the offered lists themselves, so captureFor() accepts them. A side without
// an offer keeps its default card.
CS_GOSTOP_CHOOSE_CARD_TWO GoStop_Table::firstCandidates() const {
    CS_GOSTOP_CHOOSE_CARD_TWO answer{.SelectType_ = Choice_.Select_Status_};
    if (!Choice_.Temp_Select_Draw_.empty()) answer.Choose_Card_[0] = Choice_.Temp_Select_Draw_.front();
    if (!Choice_.Temp_Select_Turn_.empty()) answer.Choose_Card_[1] = Choice_.Temp_Select_Turn_.front();
    return answer;
}

// No sweep is judged: one card of each pair stays on the floor.
void GoStop_Table::_DO_Choose_Card_Two(int seatIndex, const CS_GOSTOP_CHOOSE_CARD_TWO& request) {
    const auto capture = captureFor(Choice_, request.Choose_Card_, Board_, seatIndex);
    if (!capture) {
        log::debug("GoStopTable._DO_Choose_Card_Two: seat {} chose a card that was not offered", seatIndex);
        // The question stays open and its time keeps running, so the seat can answer again.
        return;
    }
    // The capture goes in first, then the stolen junk, and only then are both seats scored, so the
    // reported scores include both.
    apply(seatIndex, *capture);
    const FlowerCards stolen = stealJunk(seatIndex, capture->junkOwed);
    const PerGoStopSeat<int32_t> scores = rescore();

    const GoStop_Record& record = Record_[seatIndex];
    SC_GOSTOP_RST_CHOOSE_CARD_TWO report;
    report.SeatIndex_ = seatIndex;
    report.ChooseCard_ = request.Choose_Card_;
    fillCards(report.GotCard_, capture->taken);
    fillCards(report.StealCard_, stolen);

    // The table laid the played and turned cards down for the question, so all that is taken leaves its floor.
    report.DelBoardCard_ = report.GotCard_;
    report.Cur_Empty_ = record.BomeTurnCount_;
    report.GoCount_ = record.GoCount_;
    report.ShakeCount_ = record.ShakeCount_;
    report.FuckCount_ = record.FuckCount_;
    report.Score_ = scores[seatIndex];
    report.TurnResult_ = Choice_.Turn_Result_;
    report.Score_Other_ = scores[GetOtherIndex(seatIndex)];
    reports_.post(&GoStopListener::Receive_ChooseCardTwo, report);
    // Comes last because finishing the turn clears Choice_, which the report reads for its turn
    // result.
    Proc_Finish_Turn(seatIndex, PlayOutcome::Resolved);
}

}  // namespace zelk
