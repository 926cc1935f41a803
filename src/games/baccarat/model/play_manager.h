#pragma once

#include <string>
#include <vector>

#include "foundation/enums/card_open_type.h"
#include "foundation/enums/declarations.h"
#include "games/baccarat/protocol/baccarat_records.h"
#include "games/common/model/address_groups.h"
#include "games/common/model/entered_table.h"

namespace zelk {

// The Baccarat table as the server has told it, and the few rules that the client applies without asking: scores and
// whether a bet may be placed. The table's controller owns it, and so it goes with the table scene; what the lobby
// knows of the table it takes from the lobby's TableEntry. Seats are the server's, 0 to 4.
class PlayManager {
public:
    static constexpr int kNobody = -1;
    static constexpr int kNoRedCard = -1;

    // What IsPossibleSameBet and IsPossibleDoubleBet answer.
    enum class Repeat : int8_t { NoPreviousBet = -1, NotEnoughChips = 0, Possible = 1 };

    // As the table scene starts.
    void enter(const TableEntry& entry);
    // Until the table's sync, no record may run.
    void awaitSync() { InGameFinishedSync_ = false; }
    // Before every game.
    void Init();
    // Once for each table.
    void InitBeforeBet();
    void SetMinMax(const AreaAmounts& minimums, const AreaAmounts& maximums);
    void SyncTable(const SC_TABLE_SYNC_DATA& sync);
    void InitBetGetChips();

    // Seats
    void JoinPlayer(const SC_JOIN_PLAYER& joined);
    void LeavePlayer(const SC_LEAVE_PLAYER& left);
    void ChangeSeatState(int seat, SEAT_STATE state);
    SEAT_STATE GetSeatState(int seat) const;
    SEAT_INFO& GetSeatInfo(int seat) { return SEAT_INFO_.at(seat); }
    const SEAT_INFO& GetSeatInfo(int seat) const { return SEAT_INFO_.at(seat); }
    void Set_IP_Type() { IP_Type_List_ = groupByAddress(SeatTaken_, IP_Address_); }
    uint8_t Get_IP_Type(int seat) const { return addressGroupOf(IP_Type_List_, seat); }

    // Cards and scores
    void SetCard(std::span<const GAMECARD> cards) { CardList_.assign(cards.begin(), cards.end()); }
    // Null when the position is not in the list.
    GAMECARD* GetCard(int position);
    GAMECARD* GetCard(CARD_POSITION position) { return GetCard(toInt(position)); }
    const GAMECARD* GetCard(int position) const;
    const GAMECARD* GetCard(CARD_POSITION position) const { return GetCard(toInt(position)); }
    void OpenCard(CARD_POSITION position);
    // Scores the open cards.
    void CalcScore();
    // Scores all cards, open or not.
    void NowCalcScore();
    void GetCardCount(int& player, int& banker) const;
    bool IsAllCardOpen() const;
    // A side's three cards for the play history: shape and number of each, two digits apiece.
    std::string GetCardString(BET_AREA side) const;

    void SetWinMark(const WinMarks& marks) { WinMark_ = marks; }
    bool IsGetPP() const { return hasWon(BET_AREA::BA_PP); }
    bool IsGetBP() const { return hasWon(BET_AREA::BA_BP); }
    bool IsGetTie() const { return hasWon(BET_AREA::BA_TIE); }
    bool IsGetS6() const { return hasWon(BET_AREA::BA_SUPER6); }

    // The bets and the money of any seat
    int64_t GetBetAmount(int seat, BET_AREA area) const { return GetSeatInfo(seat).BetChip_.at(toInt(area)); }
    int64_t GetTotalBet(int seat) const { return totalOf(GetSeatInfo(seat).BetChip_); }
    void SetBetChip(int seat, const AreaAmounts& bets) { GetSeatInfo(seat).BetChip_ = bets; }
    // Refunds nothing.
    void ClearBet(int seat) { SetBetChip(seat, {}); }
    // Refunds the own seat.
    void ClearBet(int seat, BET_AREA area);
    int64_t GetGetChip(int seat, BET_AREA area) const { return GetSeatInfo(seat).GetChip_.at(toInt(area)); }
    int64_t GetTotalGetChip(int seat) const { return totalOf(GetSeatInfo(seat).GetChip_); }
    void SetGetChip(int seat, const AreaAmounts& wins) { GetSeatInfo(seat).GetChip_ = wins; }
    // What the result window shows: the win, or else the lost bet as a negative amount.
    int64_t GetGetChip_Show(int seat, BET_AREA area) const;
    int64_t GetTotalGetChipShow(int seat) const;
    void SetCurChip(int seat, int64_t chips);
    void AddCurChip(int seat, int64_t chips);
    void SetCurGem(int seat, int64_t gems) { GetSeatInfo(seat).CurGem_ = gems; }
    void AddCurGem(int seat, int64_t gems);

    // The own betting. Bet returns the amount that it added, or 0 when it refuses.
    int64_t Bet(BET_AREA area, int64_t betvalue);
    bool IsPossibleDeal() const;
    // BA_CNT when neither side is backed.
    BET_AREA IsBet_PlayerOrBanker() const;
    void SaveBeforeTotalBet() { BeforeBetChips_ = GetSeatInfo(SeatIndex_).BetChip_; }
    int64_t GetBeforeTotalBet() const { return totalOf(BeforeBetChips_); }
    Repeat IsPossibleSameBet() const { return canStake(GetBeforeTotalBet()); }
    Repeat IsPossibleDoubleBet() const { return canStake(2 * GetBeforeTotalBet()); }

    // From the lobby's record of the table.
    int32_t TableIndex_ = 0;
    int32_t TableType_ = 0;    // the room's Type_
    int32_t IsMultiPlay_ = 0;  // 1: squeezes are streamed to the other players
    uint8_t Super6_ = 0;
    CARD_OPEN_TYPE CARD_OPEN_TYPE_ = CARD_OPEN_TYPE::SLIDE;

    bool InGameFinishedSync_ = false;
    TABLE_STATE TABLE_STATE_ = TABLE_STATE::TS_WAIT;
    AreaAmounts Min_Bet_{};
    AreaAmounts Max_Bet_{};

    // The shoe
    GAMECARD BurnCard_{};
    int32_t CurCardPos_ = 0;
    int32_t Dis_CurCardPos_ = 0;  // what the card counters show, which follows the dealing on the table
    SCORE_BOARD_ARRAY ScoreBoard_{};
    bool IsNeedAddScore_ = false;  // the game in progress is not on the scoreboard yet

    // The game
    std::vector<GAMECARD> CardList_;                         // by CARD_POSITION
    int32_t RedCardPos_ = kNoRedCard;                        // the CARD_POSITION before which the cut card shows
    std::array<int32_t, 2> Driver_Index_{kNobody, kNobody};  // who opens the Player's and the Banker's cards
    WinMarks WinMark_{};
    int32_t Player_Number_ = 0;
    int32_t Banker_Number_ = 0;

    // The seats
    PerBaccaratSeat<SEAT_INFO> SEAT_INFO_{};
    PerBaccaratSeat<FAMILY_REGI_INFO> Family_Regi_Info_{};
    PerBaccaratSeat<bool> SeatTaken_{};
    PerBaccaratSeat<uint8_t> Level_{};
    PerBaccaratSeat<int32_t> UpExp_{};
    PerBaccaratSeat<int32_t> MaxExp_{};
    PerBaccaratSeat<REWARD_TYPE> RewardType_{};  // of a level-up in the last result
    PerBaccaratSeat<int64_t> LevelUpReward_{};
    PerBaccaratSeat<bool> ChatOnOff_{true, true, true, true, true};
    PerBaccaratSeat<std::string> IP_Address_{};
    AddressGroups IP_Type_List_;

    // The player
    int32_t SeatIndex_ = 0;
    int64_t OwnChip_ = 0;       // what is left to bet
    int64_t SelectChips_ = 10;  // what one tap puts down
    AreaAmounts BeforeBetChips_{};

private:
    void syncSeat(int seat, const SC_TABLE_SYNC_DATA& sync);
    void score(std::span<const GAMECARD> cards);
    bool hasWon(BET_AREA area) const { return WinMark_.at(toInt(area)) == 1; }

    int64_t BetPlayer(int64_t betvalue);
    int64_t BetBanker(int64_t betvalue);
    int64_t BetOutSide(int64_t betvalue, BET_AREA area);
    int64_t addBet(BET_AREA area, int64_t betvalue, int64_t unit, int64_t minimum);
    int64_t ownBet(BET_AREA area) const { return GetBetAmount(SeatIndex_, area); }
    Repeat canStake(int64_t total) const;
};

}  // namespace zelk
