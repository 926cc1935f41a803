/*
 * Extends the common model with each seat's address and the player's last stakes. Sync rebuilds
 * the table, while JoinUser and LeaveUser change one seat. All three end in Set_IP_Type, because
 * the groups are derived from SeatTaken_ and IP_Address_ and would otherwise be out of date.
 */
#include "games/blackjack/model/play_manager_bj.h"

#include "engine/core/log.h"

namespace zelk {

void PlayManager_BJ::keep(TableKeepsake& kept) const {
    BlackjackModel::keep(kept);
    // The player has one seat here, so one set of stakes is kept, in the first entry.
    kept.previousStakes.front() = BeforBet_;
}

void PlayManager_BJ::recall(const TableKeepsake& kept) {
    BlackjackModel::recall(kept);
    BeforBet_ = kept.previousStakes.front();
}

void PlayManager_BJ::ClearGame() {
    BlackjackModel::ClearGame();
    IP_Address_ = {};
    IP_Type_List_.clear();
}

void PlayManager_BJ::Sync(const SC_BJ_TABLE_SYNC_DATA& sync) {
    // Must come before the loop: load appends to the hands that this clears, and syncSeat needs
    // the new MySeatIndex_.
    syncRound(sync);
    for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT_BJ; ++seat) {
        if (!sync.SeatInfos_[seat].isTaken()) continue;
        syncSeat(seat, sync.SeatInfos_[seat], sync.Family_Regi_Info_[seat]);
        IP_Address_[seat] = sync.IP_Address_Info_[seat].IP_Address_;
        HandInfo_[seat].load(sync.GameInfos_[seat]);
    }
    Set_IP_Type();
}

bool PlayManager_BJ::JoinUser(const SC_BJ_JOIN_PLAYER& joined) {
    const int seat = joined.SeatInfos_.SeatIndex_;
    if (SeatTaken_.at(seat)) {
        log::warning("JoinUser {}", seat);
        return false;
    }
    takeSeat(seat, joined.SeatInfos_, joined.Family_Regi_Info_);
    IP_Address_[seat] = joined.IP_Address_;
    Set_IP_Type();
    return true;
}

void PlayManager_BJ::LeaveUser(int seat) {
    if (!SeatTaken_.at(seat)) return;

    SEAT_INFO_BJ& player = SeatInfo_[seat];
    // The seat's hands are not touched, so its cards and stakes stay until the hands are next
    // cleared.
    player.Level_ = 0;
    player.UserID_.clear();
    player.UserName_.clear();
    player.CurChip_ = 0;
    player.CurEXP_ = 0;
    player.UploadPic_ = 0;
    player.NationCode_ = 0;
    Family_Regi_Info_[seat] = {};
    SeatTaken_[seat] = false;
    IP_Address_[seat].clear();
    Set_IP_Type();
}

}  // namespace zelk
