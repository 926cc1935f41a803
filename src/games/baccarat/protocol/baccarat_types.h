#pragma once

// The values and the nested records of a Baccarat table. Seats are the server's, 0 to 4.
#include "foundation/enums/enum_numbers.h"
#include "games/common/protocol/banked_table_records.h"
#include "games/common/protocol/playing_card.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int SEAT_COUNT = 5;
inline constexpr int COUNT_BET_AREA = std::tuple_size_v<AreaAmounts>;
inline constexpr int MAX_SCORE_BOARD = 100;
}  // namespace DEFINE_VAL

enum class TABLE_STATE : uint8_t {
    TS_WAIT = 1,
    TS_CUTTHEDECK,
    TS_BETTING,
    TS_CARD_DRAW_1,
    TS_SQUEEZE_PLAYER,
    TS_OPEN_PLAYER,
    TS_SQUEEZE_BANKER,
    TS_OPEN_BANKER,
    TS_CARD_DRAW_PLAYER_SECOND,
    TS_SQUEEZE_PLAYER_SECOND,
    TS_OPEN_PLAYER_SECOND,
    TS_CARD_DRAW_BANKER_SECOND,
    TS_SQUEEZE_BANKER_SECOND,
    TS_OPEN_BANKER_SECOND,
    TS_RESULT,
};

constexpr bool isSqueezeState(TABLE_STATE state) {
    using enum TABLE_STATE;
    return state == TS_SQUEEZE_PLAYER || state == TS_SQUEEZE_BANKER || state == TS_SQUEEZE_PLAYER_SECOND ||
           state == TS_SQUEEZE_BANKER_SECOND;
}

// PP and BP are the Player's and the Banker's pair. BA_CNT also stands for no area.
enum class BET_AREA : uint8_t { BA_PLAYER, BA_BANKER, BA_TIE, BA_SUPER6, BA_PP, BA_BP, BA_CNT };

inline constexpr std::array kBetAreas{BET_AREA::BA_PLAYER, BET_AREA::BA_BANKER, BET_AREA::BA_TIE,
                                      BET_AREA::BA_SUPER6, BET_AREA::BA_PP,     BET_AREA::BA_BP};

// In the order of dealing. The last two name both first cards of a side at once.
enum class CARD_POSITION : uint8_t {
    PLAYER_1,
    BANKER_1,
    PLAYER_2,
    BANKER_2,
    PLAYER_3,
    BANKER_3,
    COUNT,
    PLAYER_1_2,
    BANKER_1_2,
};

// NONE is not dealt; UP is lifted and being squeezed.
enum class CARD_STATE : uint8_t { NONE, DRAW, UP, DOWN, OPEN };

// Flags: exactly one of the first three, and a flag for each pair that came.
enum class WININFO : uint8_t { PLAYER = 1, BANKER = 2, TIE = 4, PP = 8, BP = 16 };

enum class TABLE_SPEED : uint8_t { SLOW = 1, NORMAL, FAST };

template <class T>
using PerBaccaratSeat = std::array<T, DEFINE_VAL::SEAT_COUNT>;

// By BET_AREA: not 0 where the area won.
using WinMarks = std::array<uint8_t, DEFINE_VAL::COUNT_BET_AREA>;

// A squeezed card's bend or rotation, in hundredths.
using SqueezeVector = std::array<int32_t, 3>;

struct GAMECARD : PlayingCard {
    CARD_STATE Status_{};

    // Number 0 is an empty place.
    constexpr bool valid() const { return (isKnown() || Number_ == 0) && Status_ <= CARD_STATE::OPEN; }

    bool operator==(const GAMECARD&) const = default;
};
ZELK_RECORD(GAMECARD, 3, Shape_, Number_, Status_);

// By CARD_POSITION.
using RoundCards = std::array<GAMECARD, toInt(CARD_POSITION::COUNT)>;

using CHIPS_INFO = banked::Amounts;

// One game on the scoreboard.
struct SCORE_DATA {
    uint8_t WinInfo_{};
    uint8_t WinNumber_{};  // the winning point; on a tie the common one

    constexpr bool has(WININFO flag) const { return (WinInfo_ & toInt(flag)) != 0; }
};
ZELK_RECORD(SCORE_DATA, 2, WinInfo_, WinNumber_);

// The games of a shoe, oldest first.
struct SCORE_BOARD_ARRAY {
    std::array<SCORE_DATA, DEFINE_VAL::MAX_SCORE_BOARD> Score_Array_{};
    uint8_t Count_{};

    std::span<const SCORE_DATA> entries() const { return firstEntries(Count_, Score_Array_); }
    bool valid() const { return countFits(Count_, Score_Array_); }
};
ZELK_RECORD(SCORE_BOARD_ARRAY, 201, Score_Array_, Count_);

struct SEAT_INFO : banked::Seat {
    AreaAmounts BetChip_{};
    AreaAmounts GetChip_{};

    bool valid() const {
        return SeatIndex_ < DEFINE_VAL::SEAT_COUNT && banked::amountsFit(BetChip_) && banked::amountsFit(GetChip_);
    }
};
ZELK_RECORD(SEAT_INFO, 345, SeatIndex_, Level_, RankPoint_, WinCount_, LoseCount_, MaxEXP_, CurEXP_, SeatState_,
            UploadPic_, NationCode_, FolderName_, CurChip_, CurGem_, BetChip_, GetChip_, UserName_, UserID_);

}  // namespace zelk
