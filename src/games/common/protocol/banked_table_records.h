#pragma once

// Baccarat and Blackjack are played against the house, on six bet areas, from a shoe. These are their common values
// and layouts; each game names and numbers them in its own protocol.

#include <limits>
#include <numeric>

#include "games/common/protocol/poker_family_records.h"
#include "games/common/protocol/record_checks.h"
#include "net/wire/shared_records.h"

namespace zelk {

enum class BET_TYPE : uint8_t { DEAL, PASS };

enum class BET_RESULT : uint8_t {
    SUCCEED,
    FAILED_NOT_ENOUGH_CHIP,
    FAILED_BOTH,  // Player and Banker at once
    FAILED_NOT_STATE,
    FAILED_MIN_MAX,
    UNDER_MAINTENACE,
    OVER_LOSE,  // the daily loss limit is reached
};

// NONE is an empty seat; WAIT is seated but not in the round.
enum class SEAT_STATE : uint8_t { NONE = 1, SYNC, WAIT, BETTING, DEAL, PASS };

// A new shoe, or only the cards that are left in this one.
enum class SHUFFLE_TYPE : uint8_t { ST_ALL, ST_LEFTCOUNT };

enum class RESULT_SHUFFLE_TYPE : uint8_t {
    RST_SUCCEED,
    RST_FAILED_TIME,
    RST_FAILED_AUTH,
    RST_FAILED_AGAIN,
    RST_FAILED_SOMEONEDEAL,
};

// One amount for each bet area, indexed by the game's BET_AREA or BET_AREA_BJ.
using AreaAmounts = std::array<int64_t, 6>;

inline int64_t totalOf(const AreaAmounts& amounts) {
    return std::accumulate(amounts.begin(), amounts.end(), int64_t{0});
}

namespace banked {

// Far beyond any stake or win, yet small enough that all those of a table can be added up and doubled.
inline constexpr int64_t kLargestAmount = std::numeric_limits<int64_t>::max() / 256;

constexpr bool amountFits(int64_t amount) {
    return amount >= -kLargestAmount && amount <= kLargestAmount;
}

inline bool amountsFit(std::span<const int64_t> amounts) {
    return std::ranges::all_of(amounts, amountFits);
}

// The stakes or the wins of one seat or box.
struct Amounts {
    AreaAmounts Chips_{};

    bool valid() const { return amountsFit(Chips_); }
};
ZELK_RECORD_FIELDS(Amounts, Chips_);

struct Seat : SeatOccupant {
    SEAT_STATE SeatState_{};

    // For a record from the server. A play model keeps its own account of who is seated.
    bool isTaken() const { return SeatState_ != SEAT_STATE::NONE; }
};

// The whole stake on every area, not an increment.
struct BetRequest : UserOnData {
    AreaAmounts Betting_{};
};
ZELK_RECORD(BetRequest, 60, Betting_);

// Ends the player's betting. A pass carries zeros.
struct DealRequest : UserOnData {
    BET_TYPE BetType_{};
    AreaAmounts Betting_{};
};
ZELK_RECORD(DealRequest, 61, BetType_, Betting_);

struct ShuffleRequest : UserOnData {
    SHUFFLE_TYPE ShuffleType_{};
    std::array<int32_t, 2> Reserved_{};
};
ZELK_RECORD(ShuffleRequest, 21, ShuffleType_, Reserved_);

inline ShuffleRequest shuffleRequest(bool isShuffleAll) {
    return {.ShuffleType_ = isShuffleAll ? SHUFFLE_TYPE::ST_ALL : SHUFFLE_TYPE::ST_LEFTCOUNT};
}

// A seat's stakes as the server holds them, and the money that it has left.
template <int SeatCount>
struct BetReply : PacketBase2_S {
    BET_RESULT Result_{};
    uint8_t SeatIndex_{};
    AreaAmounts BetChip_{};
    int64_t LeftChip_{};

    bool valid() const { return SeatIndex_ < SeatCount && amountsFit(BetChip_); }

    BOOST_DESCRIBE_CLASS(BetReply, (), (Result_, SeatIndex_, BetChip_, LeftChip_), (), ())
};

// A seat has dealt or passed.
template <int SeatCount>
struct DealReply : PacketBase2_S {
    BET_RESULT Result_{};
    uint8_t SeatIndex_{};
    BET_TYPE BetType_{};
    AreaAmounts BetChip_{};
    int64_t LeftChip_{};

    bool valid() const { return SeatIndex_ < SeatCount && amountsFit(BetChip_); }

    BOOST_DESCRIBE_CLASS(DealReply, (), (Result_, SeatIndex_, BetType_, BetChip_, LeftChip_), (), ())
};

struct SeatLeft : PacketBase2_S {
    uint8_t SeatIndex_{};
};
ZELK_RECORD(SeatLeft, 11, SeatIndex_);

// The client reads only the result and the type.
template <int SeatCount>
struct ShuffleReply : PacketBase2_S {
    RESULT_SHUFFLE_TYPE Result_{};
    SHUFFLE_TYPE ShuffleType_{};
    uint8_t Time_{};
    std::array<int64_t, SeatCount> CurChip_{};
    uint8_t RedCardPos_{};
    std::array<int32_t, 2> Reserved_{};

    BOOST_DESCRIBE_CLASS(ShuffleReply, (), (Result_, ShuffleType_, Time_, CurChip_, RedCardPos_, Reserved_), (), ())
};

// For this long the player may ask for a shuffle.
struct ShuffleOffer : PacketBase2_S {
    int32_t LeftSec_{};
};
ZELK_RECORD(ShuffleOffer, 14, LeftSec_);

}  // namespace banked
}  // namespace zelk
