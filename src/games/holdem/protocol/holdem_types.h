#pragma once

// The limits, value sets and nested records of the Hold'em protocol. Seats are the server's, 0 to 8, also at a table
// that offers only six, and so are the places of every per-seat array.

#include "foundation/enums/declarations.h"
#include "games/common/model/poker_hand_rank.h"
#include "games/common/protocol/playing_card.h"
#include "games/common/protocol/poker_family_records.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int HD_SEAT_COUNT = 9;
inline constexpr int HD_POCKET_CARD_COUNT = 2;
inline constexpr int HD_COMMUNITY_CARD_COUNT = 5;
inline constexpr int MAX_POT_COUNT = 9;
}  // namespace DEFINE_VAL

template <class T>
using PerHoldemSeat = std::array<T, DEFINE_VAL::HD_SEAT_COUNT>;

constexpr bool isHoldemSeat(uint8_t seat) {
    return seat < DEFINE_VAL::HD_SEAT_COUNT;
}

enum class HD_TABLE_STATE : uint8_t { WAIT = 1, WAIT_START, BLIND, PRE_FLOP, FLOP, TURN, RIVER, SHOWDOWN, RESULT };

// NONE is an empty seat; the three after it take no part in a hand.
enum class HD_SEAT_STATE : uint8_t {
    NONE,
    NOT_BUYIN,
    MUST_BREAK,
    SIT_OUT,
    RESERVATION,
    JOINED_TABLE,
    JOINED_TABLE_AND_LEAVE
};

// In BLIND and BET the seat's decision is awaited.
enum class HD_PLAY_STATE : uint8_t {
    NONE,
    BLIND,
    BLIND_DONE,
    BET,
    BET_DONE,
    FOLDED,
    ALL_IN,
    SHOWDOWN,
    SHOWDOWN_SELECT,
    RESULT
};

// A seat's actions, and the kinds of blind.
enum class HD_BETTYPE : uint8_t {
    FOLD,
    CHECK,
    ANTE,
    BLIND_SB,
    BLIND_BB,
    BLIND_LSB,  // this and the next two make up for missed blinds
    BLIND_LBB,
    BLIND_LSBB,
    CALL,
    BET,
    RAISE,
    COUNT,
};

// DONT_SHOW is the muck of a player who wins because all others have folded.
enum class HD_SHOW_CARD_OPTION : uint8_t { MUCK, SHOW_BOTH, SHOW_FIRST, SHOW_SECOND, DONT_SHOW, ALLIN_SHOW, COUNT };

using HD_RANK = HandClass;
using HD_GAMECARD = PlayingCard;
using HD_USER_NICK = UserNick;

// A seat's hole cards. One that the receiver may not see can be anything but a known card.
struct HD_POCKET_CARD {
    std::array<HD_GAMECARD, DEFINE_VAL::HD_POCKET_CARD_COUNT> Cards_{};
};
ZELK_RECORD(HD_POCKET_CARD, 4, Cards_);

struct HD_SEAT_INFO : SeatOccupant {
    HD_SEAT_STATE SeatState_{};

    bool isTaken() const { return SeatState_ != HD_SEAT_STATE::NONE; }
    bool valid() const { return isHoldemSeat(SeatIndex_) && SeatState_ <= HD_SEAT_STATE::JOINED_TABLE_AND_LEAVE; }
};
ZELK_RECORD(HD_SEAT_INFO, 249, SeatIndex_, Level_, RankPoint_, WinCount_, LoseCount_, MaxEXP_, CurEXP_, SeatState_,
            UploadPic_, NationCode_, FolderName_, CurChip_, CurGem_, UserName_, UserID_);

// The main pot or a side pot.
struct HD_POT_INFO {
    uint8_t Priority_{};  // its slot on the table
    int64_t PotChip_{};
    int64_t Rake_{};                  // in a result: what the house keeps of it
    PerHoldemSeat<uint8_t> Title_{};  // in a result: 1 for each seat that has a share

    bool isUsed() const { return PotChip_ > 0; }
    bool valid() const { return Priority_ < DEFINE_VAL::MAX_POT_COUNT; }
};
ZELK_RECORD(HD_POT_INFO, 26, Priority_, PotChip_, Rake_, Title_);

// A prize for making a certain hand.
struct HD_MISSION_DATA {
    HD_RANK Hand_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
    int64_t Reserved_{};
};
ZELK_RECORD(HD_MISSION_DATA, 18, Hand_, RewardType_, RewardValue_, Reserved_);

}  // namespace zelk
