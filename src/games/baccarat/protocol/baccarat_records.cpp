/*
 * Checks the table state and sync records for values outside their ranges, such as unknown states
 * or seat numbers that are too high.
 */
#include "games/baccarat/protocol/baccarat_records.h"

namespace zelk {
namespace {

bool isTableState(TABLE_STATE state) {
    return state >= TABLE_STATE::TS_WAIT && state <= TABLE_STATE::TS_RESULT;
}

bool isSeatOrNobody(int32_t seat) {
    // Negative numbers pass as nobody, so test for them before using the value as an index.
    return seat < DEFINE_VAL::SEAT_COUNT;
}

bool isEmptyOrValid(const SEAT_INFO& seat) {
    return !seat.isTaken() || seat.valid();
}

}  // namespace

bool SC_TABLE_STATE::valid() const {
    // SeatIndex_ is checked only in squeeze states; in others it may hold anything.
    return isTableState(TableState_) && (!isSqueezeState(TableState_) || isSeatOrNobody(SeatIndex_));
}

bool SC_TABLE_SYNC_DATA::valid() const {
    return isTableState(Status_) && MyIndex_ < DEFINE_VAL::SEAT_COUNT && isSeatOrNobody(Player_Driver_) &&
           isSeatOrNobody(Banker_Driver_) && std::ranges::all_of(SeatInfos_, isEmptyOrValid) && ScoreBoard_.valid() &&
           allValid(GameCard_);
}

}  // namespace zelk
