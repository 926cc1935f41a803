#pragma once

// Seven-card poker and Badugi seat five and bet alike. These are their common layouts; each game names and numbers
// them in its own protocol. Seats are the server's, 0 to 4, and so are the places of every per-seat array.

#include <limits>

#include "foundation/enums/declarations.h"
#include "games/common/protocol/playing_card.h"
#include "games/common/protocol/poker_family_records.h"
#include "games/common/protocol/record_checks.h"
#include "net/wire/shared_records.h"

namespace zelk::five_seat {

inline constexpr int kSeatCount = 5;

template <class T>
using PerSeat = std::array<T, kSeatCount>;

enum class Action : uint8_t { ANTE, CHECK, BBING, CALL, DDADANG, HALF, DIE, COUNT };
enum class BetResult : uint8_t { SUCCEED, FAILED_CHIP, FAILED_WRONG_TURN, FAILED_ETC };

// WAIT is seated but not in the current hand; LOG_OUT counts as empty.
enum class SeatState : uint8_t { NONE, SYNC, WAIT, GAMING, LOG_OUT };

// The price of each action. A negative price means that the action is not offered; 0 is a price.
using ActionPrices = std::array<int64_t, static_cast<size_t>(Action::COUNT)>;

constexpr int64_t priceOf(const ActionPrices& prices, Action action) {
    return prices.at(static_cast<size_t>(action));
}

// The positive antes add up to the pot.
inline bool antesFit(const PerSeat<int64_t>& antes) {
    return std::ranges::max(antes) <= std::numeric_limits<int64_t>::max() / kSeatCount;
}

template <class PlayState>
struct Seat : SeatOccupant {
    SeatState SeatState_{};
    PlayState PlayState_{};

    bool isTaken() const { return SeatState_ != SeatState::NONE && SeatState_ != SeatState::LOG_OUT; }
    bool valid() const {
        return SeatIndex_ < kSeatCount && SeatState_ <= SeatState::LOG_OUT && PlayState_ <= PlayState::DIE;
    }
};

// One seat's card slots in deal order.
template <class Card, size_t Count>
struct UserCards {
    std::array<Card, Count> Cards_{};

    BOOST_DESCRIBE_CLASS(UserCards, (), (Cards_), (), ())
};

// A prize for making a certain hand.
template <class Hand>
struct Mission {
    Hand Hand_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};

    BOOST_DESCRIBE_CLASS(Mission, (), (Hand_, RewardType_, RewardValue_), (), ())
};

struct BetRequest : UserOnData {
    Action Act_Index_{};
};
ZELK_RECORD(BetRequest, 13, Act_Index_);

struct ReserveExitRequest : UserOnData {
    uint8_t Reserved_{};  // 1 leave after this hand, 0 stay after all
};
ZELK_RECORD(ReserveExitRequest, 13, Reserved_);

template <class SeatRecord>
struct JoinPlayer : PacketBase2_S {
    std::array<SeatRecord, 1> UserInfo_{};
    std::array<FAMILY_REGI_INFO, 1> Family_Regi_Info_{};
    uint8_t UseCardIndex_{};  // the card-back design
    Text<DEFINE_VAL::MAX_IP_STRING_LENGTH> IP_Address_{};

    bool valid() const { return allValid(UserInfo_); }

    BOOST_DESCRIBE_CLASS(JoinPlayer, (), (UserInfo_, Family_Regi_Info_, UseCardIndex_, IP_Address_), (), ())
};

// The whole state of a table.
template <class TableState, class SeatRecord, class CardRows>
struct SyncData : PacketBase2_S {
    int64_t Chip_Pot_{};
    int64_t Chip_Call_{};
    TableState TableState_{};
    uint8_t MyIndex_{};
    uint8_t BetLeftTime_{};    // seconds left on whichever timer runs
    uint8_t Cur_Act_Index_{};  // whose turn it is; above 4: nobody's
    uint8_t ZelkIndex_{};      // the lead seat; above 4: none
    PerSeat<SeatRecord> SeatInfos_{};
    CardRows UserCardInfo_{};
    ActionPrices Bet_Amount_{};
    int64_t GameSeq_{};
    PerSeat<FAMILY_REGI_INFO> Family_Regi_Info_{};
    PerSeat<uint8_t> UseCardIndex_{};
    PerSeat<IP_ADDRESS_INFO> IP_Address_Info_{};

    bool valid() const {
        const auto isSound = [](const SeatRecord& seat) { return !seat.isTaken() || seat.valid(); };
        return TableState_ <= TableState::RESULT && MyIndex_ < kSeatCount && std::ranges::all_of(SeatInfos_, isSound);
    }

    BOOST_DESCRIBE_CLASS(SyncData, (),
                         (Chip_Pot_, Chip_Call_, TableState_, MyIndex_, BetLeftTime_, Cur_Act_Index_, ZelkIndex_,
                          SeatInfos_, UserCardInfo_, Bet_Amount_, GameSeq_, Family_Regi_Info_, UseCardIndex_,
                          IP_Address_Info_),
                         (), ())
};

// A seat is to act.
template <class TableState>
struct ChooseBet : PacketBase2_S {
    TableState TableState_{};
    uint8_t SecBet_{};
    uint8_t SeatIndex_{};
    ActionPrices Bet_Amount_{};

    bool valid() const { return TableState_ <= TableState::RESULT && SeatIndex_ < kSeatCount; }

    BOOST_DESCRIBE_CLASS(ChooseBet, (), (TableState_, SecBet_, SeatIndex_, Bet_Amount_), (), ())
};

// A seat has acted.
struct BetMade : PacketBase2_S {
    BetResult Result_{};  // unread: the action is applied whatever this says
    uint8_t SeatIndex_{};
    Action Act_Index_{};
    int64_t Bet_Chip_{};
    int64_t Left_Chip_{};  // 0 or less: all in
    int64_t Pot_Chip_{};

    bool valid() const { return SeatIndex_ < kSeatCount && Act_Index_ < Action::COUNT; }
};
ZELK_RECORD(BetMade, 37, Result_, SeatIndex_, Act_Index_, Bet_Chip_, Left_Chip_, Pot_Chip_);

// The showdown and its settlement.
template <class Cards>
struct GameResult : PacketBase2_S {
    PerSeat<Cards> UserCard_{};
    PerSeat<int64_t> BetChip_{};
    PerSeat<int64_t> GetChip_{};
    PerSeat<int64_t> CurChip_{};
    PerSeat<uint8_t> Rank_{};            // 1 the winner, 2 to 5 the places after; 0 not in the showdown
    PerSeat<REWARD_TYPE> RewardType_{};  // of a level-up prize
    PerSeat<int64_t> LevelUpReward_{};
    PerSeat<int64_t> ResultGem_{};
    PerSeat<uint8_t> ResultLevel_{};
    PerSeat<int32_t> ResultExp_{};
    PerSeat<int32_t> MaxExp_{};
    PerSeat<UserNick> UserNick_{};
    PerSeat<int64_t> WinChip_Daily_{};

    bool valid() const { return std::ranges::max(Rank_) <= kSeatCount; }

    BOOST_DESCRIBE_CLASS(GameResult, (),
                         (UserCard_, BetChip_, GetChip_, CurChip_, Rank_, RewardType_, LevelUpReward_, ResultGem_,
                          ResultLevel_, ResultExp_, MaxExp_, UserNick_, WinChip_Daily_),
                         (), ())
};

struct LeavePlayer : PacketBase2_S {
    uint8_t SeatIndex_{};

    bool valid() const { return SeatIndex_ < kSeatCount; }
};
ZELK_RECORD(LeavePlayer, 11, SeatIndex_);

struct StartCount : PacketBase2_S {
    uint8_t LeftCount_{};  // seconds until the next hand
};
ZELK_RECORD(StartCount, 11, LeftCount_);

struct ExitReserved : PacketBase2_S {
    uint8_t Reserved_{};  // 1 reserved, 0 cancelled; anything else changes nothing
};
ZELK_RECORD(ExitReserved, 11, Reserved_);

}  // namespace zelk::five_seat
