#pragma once

#include "games/blackjack/model/game_info_bj.h"
#include "games/blackjack/protocol/blackjack_round_records.h"
#include "games/common/model/entered_table.h"

namespace zelk {

// What the shared and the solo table both know of a round, and how the player's stakes are built up before they are
// sent. The table's controller owns it; what lasts from one visit to the next it hands to the lobby and takes back. A
// "seat" is the server's, 0 to 2; at the solo table it is a box.
class BlackjackModel {
public:
    virtual ~BlackjackModel() = default;

    // As the scene starts: the lobby's record of the table, and what the last visit left.
    void enter(const EnteredTable& entry, const TableKeepsake& kept);
    // As the player leaves: the mutes and the previous stakes.
    virtual void keep(TableKeepsake& kept) const;

    // On entering, leaving and resuming: empties the table, and no round record may run until the next sync. The
    // table's identity and limits, the chosen chip, the mutes and the previous bets stay.
    virtual void ClearGame();
    // Between rounds: clears the hands and the turn.
    void InitAfterGame();
    void SetMinMax(const AreaAmounts& minimums, const AreaAmounts& maximums);

    GameInfo_BJ& GetGameInfo(int seat) { return HandInfo_.at(seat); }
    const GameInfo_BJ& GetGameInfo(int seat) const { return HandInfo_.at(seat); }
    void ChangeSeatState(int seat, SEAT_STATE_BJ state);
    SEAT_STATE_BJ GetSeatState(int seat) const { return SeatInfo_.at(seat).SeatState_; }
    // A seat's chips are those that are not on the felt.
    void SetCurChip(int seat, int64_t chips) { SeatInfo_.at(seat).CurChip_ = chips; }
    int64_t GetCurChip(int seat) const { return SeatInfo_.at(seat).CurChip_; }
    void SetCurGem(int seat, int64_t gems) { SeatInfo_.at(seat).CurGem_ = gems; }
    void AddCurGem(int seat, int64_t gems);

    // Whether the player's own money lies on that seat's areas.
    virtual bool isOwnBox(int seat) const = 0;
    int64_t GetTotalBet(int seat) const { return GetGameInfo(seat).Get_TotalBet(); }
    // Everything that the player has on the felt.
    int64_t ownTotalBet() const;
    virtual int64_t GetBeforeTotalBet() const = 0;
    int64_t Get_BetAmount(int seat, int hand, BET_AREA_BJ area) const;

    // Takes back all of the player's stakes, or those on one area.
    void InitBet();
    void Clear_MyBet(int seat, BET_AREA_BJ area);
    void Clear_MyBet(BET_AREA_BJ area) { Clear_MyBet(MySeatIndex_, area); }
    // Stake on the player's seat, or on any box. Both return the amount added: 0 when refused.
    int64_t Bet(int64_t amount, BET_AREA_BJ area);
    int64_t Bet_MultiHand(int seat, int64_t amount, BET_AREA_BJ area);

    // From the lobby's record of the table.
    int32_t MinMaxType_ = 0;  // the room's Type_
    int32_t TableIndex_ = 0;
    int32_t IsMultiPlay_ = 0;

    bool InGameFinishedSync_ = false;
    TABLE_STATE_BJ TABLE_STATE_BJ_ = TABLE_STATE_BJ::WAIT;
    AreaAmounts Min_Bet_{};
    AreaAmounts Max_Bet_{};

    PerBlackjackSeat<GameInfo_BJ> HandInfo_{};
    BJ_Hand DealerHand_;
    int ActionIndex_ = 0;  // whose turn it is
    int ActionHand_ = 0;

    PerBlackjackSeat<SEAT_INFO_BJ> SeatInfo_{};
    PerBlackjackSeat<FAMILY_REGI_INFO> Family_Regi_Info_{};
    PerBlackjackSeat<bool> SeatTaken_{};
    PerBlackjackSeat<bool> ChatOnOff_{true, true, true};

    int MySeatIndex_ = 0;
    int64_t SelectChip_ = 0;  // what one tap stakes

protected:
    virtual void recall(const TableKeepsake& kept);
    // The part of a sync that is not about seats. It clears the hands first.
    void syncRound(const blackjack::RoundSync& sync);
    // Also takes the player's balance from the own seat.
    void syncSeat(int seat, const SEAT_INFO_BJ& player, const FAMILY_REGI_INFO& family);
    void takeSeat(int seat, const SEAT_INFO_BJ& player, const FAMILY_REGI_INFO& family);

private:
    // What the limits let the player add to an area; 0 when it would stay below its minimum.
    int64_t allowedRaise(int seat, int64_t amount, BET_AREA_BJ area) const;
    int64_t unstakedChips() const;
};

}  // namespace zelk
