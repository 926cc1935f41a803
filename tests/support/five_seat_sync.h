#pragma once

#include <cstdint>

namespace zelk::test {

// A five-seat table's sync with the player in seat `me` and one other player waiting beside, 10,000 chips each; a hand
// is under way unless the table is `ready`.
template <class Sync, class State, class SeatState>
Sync twoSeatSync(State state, State ready, SeatState waiting, uint8_t me, uint8_t other) {
    Sync sync;
    sync.TableState_ = state;
    sync.MyIndex_ = me;
    sync.GameSeq_ = state == ready ? 0 : 5;
    for (const uint8_t seat : {me, other}) {
        sync.SeatInfos_[seat].SeatIndex_ = seat;
        sync.SeatInfos_[seat].SeatState_ = waiting;
        sync.SeatInfos_[seat].CurChip_ = 10'000;
    }
    return sync;
}

}  // namespace zelk::test
