#include "games/holdem/protocol/holdem_records.h"

#include <algorithm>

namespace zelk {

bool SC_HD_SYNC_DATA::valid() const {
    const auto isSound = [](const HD_SEAT_INFO& seat) { return !seat.isTaken() || seat.valid(); };
    return TableState_ <= HD_TABLE_STATE::RESULT && std::ranges::all_of(SeatInfos_, isSound);
}

bool SC_HD_SYNC_DATA_GAME::valid() const {
    // The table skips a board slot without a number or a shape, and takes any other as a card.
    const auto isSound = [](HD_GAMECARD card) { return card.valid() || card.Shape_ >= HD_GAMECARD::kShapeCount; };
    return std::ranges::max(PlayState_) <= HD_PLAY_STATE::RESULT && std::ranges::all_of(CommunityCard_, isSound);
}

bool SC_HD_GAME_RESULT::valid() const {
    // Taking a negative rake off a pot could overflow.
    const auto isSound = [](const HD_POT_INFO& pot) { return !pot.isUsed() || (pot.valid() && pot.Rake_ >= 0); };
    return std::ranges::all_of(PotInfo_, isSound) && std::ranges::max(Rank_) <= DEFINE_VAL::HD_SEAT_COUNT;
}

}  // namespace zelk
