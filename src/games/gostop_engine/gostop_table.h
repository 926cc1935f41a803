#pragma once

#include <functional>

#include "games/gostop/protocol/request_records.h"
#include "games/gostop/protocol/room_records.h"
#include "games/gostop_engine/gostop_board.h"
#include "games/gostop_engine/gostop_record.h"
#include "games/gostop_engine/report_queue.h"

namespace zelk {

class Capture;

// A play that waits for the seat to choose between two floor cards. Its cards have left the hand and the deck, but
// the floor and the piles are as they were.
struct GoStop_PendingChoice {
    GOSTOP_SELECT_TWO_TYPE Select_Status_{};
    GOSTOP_DRAW_TYPE Draw_Type_{};
    GOSTOP_TURN_RESULT Turn_Result_{};
    FlowerCards Temp_Draw_;         // played: one card, a bomb, or none in an empty turn
    FlowerCards Temp_Trun_;         // turned: any bonus cards, then a month card
    FlowerCards Temp_Select_Draw_;  // offered for the played card
    FlowerCards Temp_Select_Turn_;  // offered for the turned card
};

// A two-seat Matgo table that deals, judges and scores in place of the game server; see docs/gostop.md.
// One seat is the local player's, the other is played by auto-play.
class GoStop_Table {
public:
    static constexpr int kNoSeat = -1;

    // Seconds on any clock that never goes back.
    using Clock = std::function<double()>;

    // The listener must outlive the table, and must not destroy it from inside a report.
    GoStop_Table(GoStopListener& listener, Clock clock, RandomRange random);

    void InitTable(const GOSTOP_TABLE_INFO& tableInfo);
    void TakeSeat(const SEAT_INFO_GOSTOP& seatInfo);

    // The local player's seat: the one whose hand is reported, and that gets the longer time limits.
    void setLocalSeat(int seatIndex);
    // Both seats are people, as at a server's table: neither is put on auto-play at the deal, and both have a
    // person's time to decide.
    void setBothPeople(bool both) { bothPeople_ = both; }

    void Change_TableStatus(GOSTOP_TABLE_STATUS status);

    // Call every frame: answers for a seat on auto-play, and for one whose time has run out.
    void OnCheckTableStatus();

    // Abandons the game without a word, and drops the reports that were still to go out.
    void GameEndInit();

    // A seat's requests. One that does not answer the open question of that very seat is dropped.
    void DO_StartGame();
    void DO_Finish_Ani(int seatIndex, const CS_GOSTOP_FINISH_ANI& request);
    void DO_Draw_Card(int seatIndex, const CS_GOSTOP_DRAW_CARD& request);
    void DO_Shake(int seatIndex, const CS_GOSTOP_SHAKE& request);
    void DO_Choose_Card_Two(int seatIndex, const CS_GOSTOP_CHOOSE_CARD_TWO& request);
    void DO_Choose_GoStop(int seatIndex, const CS_GOSTOP_CHOOSE_GOSTOP& request);
    void DO_Choose_KukSsang(int seatIndex, const CS_GOSTOP_CHOOSE_KUKSSANG& request);
    void DO_Choose_AutoPlay(int seatIndex, const CS_GOSTOP_CHOOSE_AUTO_PLAY& request);
    void DO_Choose_ChongTong(int seatIndex, const CS_GOSTOP_CHOOSE_CHONGTONG& request);

    static int GetOtherIndex(int seatIndex) { return seatIndex == 0 ? 1 : 0; }
    bool IsFinishAni() const { return Record_[0].FinishAni_ && Record_[1].FinishAni_; }
    bool IsUseAllCards() const { return Record_[0].IsUseAllCard() && Record_[1].IsUseAllCard(); }
    bool IsPossibleStartGame() const;

    int64_t ChangeStatusTick_ = 0;  // the clock at the last change of status, in whole seconds
    uint8_t TimeForWait_ = 0;       // the seconds allowed in this status; 0 is no limit
    GOSTOP_TABLE_STATUS TableStatus_{};
    int64_t GameSeq_ = 0;
    int64_t JumChip_ = 0;  // chips per point
    int ActionUserIndex_ = kNoSeat;
    int FirstUserIndex_ = kNoSeat;
    int WinnerIndex_ = kNoSeat;
    int DrawCardCount_ = 0;  // turns finished by both seats together
    GOSTOP_GAME_RESULT GameResult_{};
    int NagariCount_ = 0;  // drawn games in a row
    PerGoStopSeat<Seat_GoStop> Seats_;
    PerGoStopSeat<GoStop_Record> Record_;
    GoStop_Board Board_;
    GoStop_PendingChoice Choice_;

private:
    enum class PlayOutcome { Resolved, MustChoose, ThirdPpeok, BonusPlayed, Refused };

    // A turn as it was played, before it is settled.
    struct Play {
        GOSTOP_DRAW_TYPE type{};
        FlowerCards played;
        FlowerCards turned;
        GOSTOP_TURN_RESULT result{};
    };

    // Statuses, time limits and the order of turns: gostop_table.cpp
    bool isAsked(int seatIndex, GOSTOP_TABLE_STATUS status) const;
    void ask(int seatIndex, GOSTOP_TABLE_STATUS status);
    uint8_t secondsAllowed() const;
    void checkTimer();
    void TimerProcess();
    void answerForLateSeat();
    void _DO_Finish_Ani(int seatIndex, GOSTOP_TABLE_STATUS status);
    void setBothFinished(bool finished);
    void Proc_Notify_Draw(bool send);
    void Proc_Finish_Turn(int seatIndex, PlayOutcome outcome);
    void continueAfterTurn(int seatIndex);
    bool Proc_KukSsang_After_FinishTurn(int seatIndex) const;
    void RoundInit();

    // gostop_table_dealing.cpp
    void GameStartInit();
    void Proc_StartGame();
    void dealToFloor(std::size_t count);
    FlowerCards replaceFloorBonusCards();
    void beginPlay();
    bool Proc_Check_ChongTong();
    void Proc_GameCancel();
    void Proc_Notify_Choose_Card_For_FirstUser();
    void _DO_Choose_Card_For_First();

    // gostop_table_turn.cpp
    void _DO_Draw_Card(int seatIndex, const CS_GOSTOP_DRAW_CARD& request);
    PlayOutcome resolvePlay(int seatIndex, const CS_GOSTOP_DRAW_CARD& request);
    PlayOutcome _Draw_Card_Normal(int seatIndex, const FLOWER_CARD& card);
    PlayOutcome resolveSameMonth(int seatIndex, Play& play);
    PlayOutcome resolvePpeok(int seatIndex, Play& play);
    PlayOutcome resolveTwoMonths(int seatIndex, Play& play);
    PlayOutcome _Draw_Card_Empty(int seatIndex);
    PlayOutcome _Draw_Card_Bonus(int seatIndex, const FLOWER_CARD& card);
    PlayOutcome _Draw_Card_Bome(int seatIndex, const CS_GOSTOP_DRAW_CARD& request);
    PlayOutcome settle(int seatIndex, const Play& play, const Capture& capture);
    void apply(int seatIndex, const Capture& capture);
    FlowerCards stealJunk(int seatIndex, int junkOwed);
    PerGoStopSeat<int32_t> rescore();

    // gostop_table_choice.cpp
    PlayOutcome holdForChoice(const Play& play, FlowerCards forPlayed, FlowerCards forTurned);
    void Proc_Notify_Choose_TwoCard(int seatIndex);
    CS_GOSTOP_CHOOSE_CARD_TWO firstCandidates() const;
    void _DO_Choose_Card_Two(int seatIndex, const CS_GOSTOP_CHOOSE_CARD_TWO& request);

    // gostop_table_decisions.cpp
    void Proc_Notify_GoStop(int seatIndex);
    void _DO_Choose_GoStop(int seatIndex, GOSTOP_RESULT choice);
    void Proc_Notify_Choose_KukSsange(int seatIndex);
    void _DO_Choose_KukSsang(int seatIndex, KUKSSANG_TYPE choice);
    void __DO_Choose_KukSsang(int seatIndex, KUKSSANG_TYPE choice);
    void Proc_KukSsang_After_Stop(int seatIndex);
    void Proc_Notify_Choose_ChongTong(int seatIndex, FLOWER_CARD_NUMBER month);
    void _DO_Choose_ChongTong(int seatIndex, GOSTOP_CHONGTONG_CHOOSE choice);
    void Proc_Notify_ChongTong_Result(GOSTOP_CHONGTONG_TYPE kind, int winnerIndex);
    void winByChongTong(GOSTOP_CHONGTONG_TYPE kind, int winnerIndex);
    void _DO_Shake(int seatIndex, const CS_GOSTOP_SHAKE& request);
    void Proc_First_Fuck(int seatIndex, const FLOWER_CARD& card);

    // gostop_table_result.cpp
    void Proc_GameResult(GOSTOP_GAME_RESULT result, int winnerIndex);
    int _Proc_Cal_Total_Score(GOSTOP_GAME_RESULT result, int winnerIndex);
    int64_t chipsFor(int score) const;
    void _Proc_Cal_GameResult();
    void _Proc_Notify_GameResult();
    void Proc_AfterGame();
    void clearGame();

    // gostop_table_auto_play.cpp
    void Proc_Change_To_AutoPlay(int seatIndex, uint8_t autoPlay);
    void AutoProcess(int seatIndex);
    void answerQuestion(int seatIndex, GOSTOP_RESULT goOrStop);
    void _DO_Draw_Card_Auto(int seatIndex);
    void Post_Auto() { ++Record_[ActionUserIndex_].ActionCount_; }

    GoStopReportQueue reports_;
    Clock clock_;
    int localSeat_ = 0;
    bool bothPeople_ = false;
};

}  // namespace zelk
