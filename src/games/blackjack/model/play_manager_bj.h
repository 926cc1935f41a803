#pragma once

#include "games/blackjack/model/blackjack_model.h"
#include "games/blackjack/protocol/blackjack_records.h"
#include "games/common/model/address_groups.h"

namespace zelk {

// The shared Blackjack table: three players, each on a seat of their own.
class PlayManager_BJ : public BlackjackModel {
public:
    void keep(TableKeepsake& kept) const override;
    void ClearGame() override;
    // The controller sets InGameFinishedSync_ once it has rebuilt the table from this.
    void Sync(const SC_BJ_TABLE_SYNC_DATA& sync);
    // False, and nothing changes, when the seat is taken.
    bool JoinUser(const SC_BJ_JOIN_PLAYER& joined);
    void LeaveUser(int seat);
    void Set_IP_Type() { IP_Type_List_ = groupByAddress(SeatTaken_, IP_Address_); }
    uint8_t Get_IP_Type(int seat) const { return addressGroupOf(IP_Type_List_, seat); }

    bool isOwnBox(int seat) const override { return seat == MySeatIndex_; }
    int64_t GetBeforeTotalBet() const override { return totalOf(BeforBet_); }

    AreaAmounts BeforBet_{};  // the player's last confirmed stakes, whichever seat they were made on
    PerBlackjackSeat<std::string> IP_Address_{};
    AddressGroups IP_Type_List_;

private:
    void recall(const TableKeepsake& kept) override;
};

}  // namespace zelk
