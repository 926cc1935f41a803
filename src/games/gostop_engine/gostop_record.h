#pragma once

#include <optional>
#include <string>

#include "games/gostop/model/pile_score.h"
#include "games/gostop/protocol/seat_records.h"
#include "games/gostop_engine/gostop_hand.h"

namespace zelk {

// Who sits in a seat.
struct Seat_GoStop {
    std::optional<SEAT_INFO_GOSTOP> pUser_;
    bool Ready_ = false;
    double Took_Tick_ = 0;

    void TakeSeat(const SEAT_INFO_GOSTOP& seatInfo, double now) { *this = {seatInfo, true, now}; }
    void LeaveSeat() { *this = {}; }
};

// The part of a seat's record that lasts for one game.
struct GoStop_GameRecord {
    GoStop_Hand Cards_Hand_;
    FlowerCards Cards_Got_;    // the captured pile, in capture order
    FlowerCards Cards_Steal_;  // what the opponent took from it
    FlowerCards Cards_Draw_;   // what the seat has played
    bool FinishAni_ = false;
    uint8_t AutoPlay_ = 0;
    int GoScore_ = 0;  // the pile score at the last go
    int GoCount_ = 0;
    int ShakeCount_ = 0;         // bombs count too
    uint16_t ShakenMonths_ = 0;  // a bit for each month shaken
    int FuckCount_ = 0;
    ScoreFigures Count_List_;
    ScoreFigures Score_List_;
    MultiplyFigures Multiply_List_;
    int TotalScore_Kuk_Pee_ = 0;  // the pile score if an undecided kukssang card were junk
    int TotalScore_With_Multiply_ = 0;
    int BomeTurnCount_ = 0;  // empty turns left by bombs
    KUKSSANG_TYPE Kukssang_Select_ = KUKSSANG_TYPE::NONE;
    bool IsPeeBak_ = false;
    bool IsKwangBak_ = false;
    bool IsMungDDa_ = false;
    bool IsGoBak_ = false;
    int64_t StartChip_ = 0;
    int64_t EndChip_ = 0;
    int64_t GetChip_ = 0;
    int64_t GetFirstFuck_ = 0;
    int Card_Draw_Count_ = 0;  // turns finished
};

// A seat's player, cards and score.
struct GoStop_Record : GoStop_GameRecord {
    std::string UserID_;
    std::string UserName_;
    uint8_t Level_ = 1;
    GOSTOP_SEAT_STATUS Status_ = GOSTOP_SEAT_STATUS::NONE;
    int ActionCount_ = 0;  // questions put to the seat
    int64_t Balance_ = 0;  // no game of the engine changes it

    void Init() { *this = {}; }
    void InitForGame();
    void Take(const SEAT_INFO_GOSTOP& seatInfo);

    // Recounts the pile and returns its score.
    int Calc_Score();

    // The pile score and a point for each go.
    int Get_Total_Score() const;
    int Get_Stop_Score() const { return TotalScore_With_Multiply_; }
    bool IsCanGoStop() const;
    bool IsUseAllCard() const { return Cards_Hand_.empty() && BomeTurnCount_ < 1; }
    bool isOnLastTurn() const { return Card_Draw_Count_ == DEFINE_VAL::GOSTOP_HAND_CARD_COUNT - 1; }

    // The lowest month that the hand holds whole, or NONE.
    FLOWER_CARD_NUMBER IsChongTong() const;

    // Moves a card from the hand to the played cards.
    void play(const FLOWER_CARD& card);
    bool AddCard_Draw(const FLOWER_CARD& card);
    bool AddCard_Got(const FLOWER_CARD& card);
    bool DelCard_Got(const FLOWER_CARD& card);

    bool holdsKukssang() const;

    // Makes the captured kukssang card an animal (SELECT_GURIM) or double junk (anything else), and rescores.
    void countKukssangAs(KUKSSANG_TYPE choice);

    // The junk that this seat would give up to pay stealScore: as near to it as the pile allows.
    FlowerCards Get_Steal_Card(int stealScore) const;
};

int junkValue(std::span<const FLOWER_CARD> cards);

}  // namespace zelk
