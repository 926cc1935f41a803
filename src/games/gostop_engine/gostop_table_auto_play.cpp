#include "games/gostop_engine/auto_play.h"
#include "games/gostop_engine/gostop_table.h"

namespace zelk {

using enum GOSTOP_TABLE_STATUS;

void GoStop_Table::Proc_Change_To_AutoPlay(int seatIndex, uint8_t autoPlay) {
    if (std::exchange(Record_[seatIndex].AutoPlay_, autoPlay) == autoPlay) return;
    reports_.post(&GoStopListener::Receive_Auto_Play_Status,
                  {.SeatIndex_ = static_cast<uint8_t>(seatIndex), .Status_ = autoPlay});
}

// The robot does not hurry the table: the deal waits for it, and so does the result unless its player is away.
void GoStop_Table::AutoProcess(int seatIndex) {
    GoStop_Record& record = Record_[seatIndex];
    if (TableStatus_ == FIRST_CARD_DRAW) {
        // The local seat's mark is left to its table, whose notice would otherwise go unheard and play never begin.
        if (seatIndex != localSeat_) record.FinishAni_ = true;
        if (IsFinishAni()) beginPlay();
    } else if (TableStatus_ == RESULT) {
        record.FinishAni_ = true;
        if (Record_[localSeat_].AutoPlay_ != 0 || IsFinishAni()) Proc_AfterGame();
    } else if (isAsked(seatIndex, TableStatus_)) {
        answerQuestion(seatIndex, auto_play::pickGoOrStop(record, Record_[GetOtherIndex(seatIndex)].Get_Total_Score()));
    }
}

// Auto-play and a time-out give the same answers, except to go or stop.
void GoStop_Table::answerQuestion(int seatIndex, GOSTOP_RESULT goOrStop) {
    switch (TableStatus_) {
        case GAMING: _DO_Draw_Card_Auto(seatIndex); break;
        case GAMING_CHOOSE_TWO: _DO_Choose_Card_Two(seatIndex, firstCandidates()); break;
        case GAMING_GOSTOP: _DO_Choose_GoStop(seatIndex, goOrStop); break;
        case GAMING_CHOOSE_KUKSSANG: _DO_Choose_KukSsang(seatIndex, KUKSSANG_TYPE::SELECT_PEE); break;
        case GAMING_CHOOSE_CHONGTONG: _DO_Choose_ChongTong(seatIndex, GOSTOP_CHONGTONG_CHOOSE::STOP); break;
        default: break;
    }
}

void GoStop_Table::_DO_Draw_Card_Auto(int seatIndex) {
    const auto pick = auto_play::pickPlay(Record_[seatIndex], Board_);
    if (!pick) return;
    if (!pick->shaken.empty()) {
        CS_GOSTOP_SHAKE shake;
        fillCards(shake.Cards_, pick->shaken);
        _DO_Shake(seatIndex, shake);
    }
    CS_GOSTOP_DRAW_CARD request{.DrawType_ = pick->type};
    fillCards(request.DrawCard_, pick->cards);
    _DO_Draw_Card(seatIndex, request);
}

}  // namespace zelk
