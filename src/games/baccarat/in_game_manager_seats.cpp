// Players coming and going, and which of them opens each side's cards.

#include "foundation/services/qv_log_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/table.h"
#include "games/baccarat/view/table_geometry.h"

namespace zelk {
namespace {

// The record of a join does not tell how much betting time is left.
constexpr float kNewcomerTimerSeconds = 5;
constexpr float kDriverMoveSeconds = 0.3f;
// Right of the own portrait stands the chance item; the own seat's driver buttons stand further right, clear of it.
constexpr Vec3 kBesideOwnChanceItem{84, -12, 0};

}  // namespace

const SeatOccupant* InGameManager::playerAt(int seat) const {
    return play_.SeatTaken_.at(seat) ? &play_.GetSeatInfo(seat) : nullptr;
}

void InGameManager::Receive_JoinPlayer(const SC_JOIN_PLAYER& record) {
    const int seat = record.SeatInfos_.SeatIndex_;
    play_.JoinPlayer(record);
    showSeat(seat);
    if (isTakingBets()) seatWidget(seat).StartTimer(kNewcomerTimerSeconds);
}

void InGameManager::Receive_LeavePlayer(const SC_LEAVE_PLAYER& record) {
    const int seat = record.SeatIndex_;
    play_.LeavePlayer(record);
    showSeat(seat);
    Table_->ClearChips(placeOf(seat));

    const auto [player, banker] = play_.Driver_Index_;
    if (seat == player) {
        ETCInfo_->MoveDriverButton(BET_AREA::BA_PLAYER, ConstValues::DRIVER_BUTTON_HIDE_POS, kDriverMoveSeconds,
                                   !isOwnSeat(seat));
    } else if (seat == banker) {
        moveDriverButton(BET_AREA::BA_BANKER, PlayManager::kNobody, 0);
    }
}

void InGameManager::Receive_Driver_Change(const SC_DRIVER_CHANGE& record) {
    QvLogManager::ShowLog("Execute_SC_DRIVER_CHANGE");
    int32_t& driver = play_.Driver_Index_[toInt(record.BetType_)];
    if (driver == record.SeatIndex_) return;
    driver = record.SeatIndex_;
    moveDriverButton(record.BetType_, driver, kDriverMoveSeconds);
}

void InGameManager::moveDriverButton(BET_AREA side, int seat, float seconds) {
    if (seat < 0) {
        ETCInfo_->MoveDriverButton(side, ConstValues::DRIVER_BUTTON_HIDE_POS, seconds, false);
    } else {
        const bool own = isOwnSeat(seat);
        ETCInfo_->MoveDriverButton(side, seatPosition(seat) + (own ? kBesideOwnChanceItem : Vec3(0)), seconds, !own);
    }
}

}  // namespace zelk
