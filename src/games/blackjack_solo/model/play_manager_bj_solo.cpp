/*
 * Fills the solo model from a server sync, carries the previous stakes from one visit to the next,
 * and adds up or packs stakes for betting. All of it works on HandInfo_, which has one entry for
 * each box.
 */
#include "games/blackjack_solo/model/play_manager_bj_solo.h"

namespace zelk {

void PlayManager_BJ_SOLO::Sync(const SC_BJ_SOLO_TABLE_SYNC_DATA& sync, const FAMILY_REGI_INFO& ownFamily) {
    syncRound(sync);
    // With an empty seat record the boxes stay as they were, but the sync still counts as
    // finished.
    if (sync.SeatInfos_.isTaken()) {
        syncSeat(MySeatIndex_, sync.SeatInfos_, ownFamily);
        for (int box = 0; box < DEFINE_VAL::SEAT_COUNT_BJ; ++box) HandInfo_[box].load(sync.GameInfos_[box]);
    }
    InGameFinishedSync_ = true;
}

void PlayManager_BJ_SOLO::keep(TableKeepsake& kept) const {
    BlackjackModel::keep(kept);
    for (size_t box = 0; box < HandInfo_.size(); ++box) kept.previousStakes.at(box) = HandInfo_[box].BeforBet_;
}

void PlayManager_BJ_SOLO::recall(const TableKeepsake& kept) {
    BlackjackModel::recall(kept);
    for (size_t box = 0; box < HandInfo_.size(); ++box) HandInfo_[box].BeforBet_ = kept.previousStakes.at(box);
}

// Previous stakes of 100, 0 and 50 give 150.
int64_t PlayManager_BJ_SOLO::GetBeforeTotalBet() const {
    int64_t total = 0;
    for (const GameInfo_BJ& box : HandInfo_) total += totalOf(box.BeforBet_);
    return total;
}

BoxStakes PlayManager_BJ_SOLO::stakes() const {
    BoxStakes stakes;
    // Only the first hand of each box is packed.
    for (int box = 0; box < DEFINE_VAL::SEAT_COUNT_BJ; ++box) stakes[box].Chips_ = HandInfo_[box].GetHand(0).BetChips_;
    return stakes;
}

}  // namespace zelk
