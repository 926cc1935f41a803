#pragma once

// The values and the nested records of both Blackjack tables. At the solo table a "seat" is one of the three boxes.
#include "foundation/enums/declarations.h"
#include "games/common/protocol/banked_table_records.h"
#include "games/common/protocol/playing_card.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int SEAT_COUNT_BJ = 3;
inline constexpr int HAND_COUNT_BJ = 2;
inline constexpr int COUNT_BET_AREA_BJ = std::tuple_size_v<AreaAmounts>;
inline constexpr int COUNT_GAME_HISTORY = 100;
inline constexpr int MAX_HAND_CARDS_BJ = 21;
inline constexpr int MISSION_COUNT_BJ = 5;
}  // namespace DEFINE_VAL

enum class ACTION_BJ : uint8_t { HIT, STAY, DOUBLEDOWN, SURRENDER, SPLIT, COUNT };

// The main bet, what play adds to it, and the side bets on a perfect, a colour and a red-black pair.
enum class BET_AREA_BJ : uint8_t { BET, INSURANCE, DOUBLEDOWN, PAIR_PP, PAIR_COLOR, PAIR_BAR, COUNT };

inline constexpr std::array kBetAreasBJ{BET_AREA_BJ::BET,     BET_AREA_BJ::INSURANCE,  BET_AREA_BJ::DOUBLEDOWN,
                                        BET_AREA_BJ::PAIR_PP, BET_AREA_BJ::PAIR_COLOR, BET_AREA_BJ::PAIR_BAR};

enum class HAND_STATE_BJ : uint8_t { NONE = 1, BETTING, WAIT_ACTION, BLACKJACK, ACTION, STAY, SURRENDER, BUST, LOSE };

using SEAT_STATE_BJ = SEAT_STATE;

enum class TABLE_STATE_BJ : uint8_t {
    WAIT = 1,
    SHUFFLE,
    BETTING,
    CARD_DRAW_FIRST,
    CHOOSE_SURRENDER,  // the insurance or even-money question
    CHOOSE_USER_ACTION,
    USER_ACTION_ANI,
    RESULT,
};

enum class BJ_MISSION_TYPE : uint8_t { NONE, M_777, OVER_7, ALL_WIN };

// The side bet that a seat's first two cards win.
enum class PairType : uint8_t { None, Perfect, Colour, RedBlack };

// What a seat is offered when the dealer shows an ace, and what it takes.
enum class InsuranceChoice : uint8_t { None, Insurance, EvenMoney };

template <class T>
using PerBlackjackSeat = std::array<T, DEFINE_VAL::SEAT_COUNT_BJ>;

using GAMECARD_BJ = PlayingCard;

// A hand in dealing order, ended by the first empty slot.
using HandSlots = std::array<GAMECARD_BJ, DEFINE_VAL::MAX_HAND_CARDS_BJ>;

// The cards before the first empty slot.
inline std::span<const GAMECARD_BJ> dealtCards(std::span<const GAMECARD_BJ> slots) {
    return {slots.begin(), std::ranges::find(slots, 0, &GAMECARD_BJ::Number_)};
}

inline bool allKnown(std::span<const GAMECARD_BJ> cards) {
    return std::ranges::all_of(cards, &GAMECARD_BJ::isKnown);
}

struct GAMEHAND_INFO_BJ {
    HandSlots Cards_{};
    AreaAmounts BetChip_{};
    AreaAmounts GetChip_{};
    HAND_STATE_BJ HandState_{};

    bool valid() const { return allKnown(dealtCards(Cards_)) && banked::amountsFit(BetChip_); }
};
ZELK_RECORD(GAMEHAND_INFO_BJ, 139, Cards_, BetChip_, GetChip_, HandState_);

// One seat's round.
struct GAME_INFO_BJ {
    std::array<GAMEHAND_INFO_BJ, DEFINE_VAL::HAND_COUNT_BJ> Hands_{};
    uint8_t IsInsurance_{};
    uint8_t IsEvenMoney_{};
    uint8_t HandCount_{};  // 2 after a split
    uint8_t ActionHand_{};

    std::span<const GAMEHAND_INFO_BJ> handsInPlay() const { return firstEntries(HandCount_, Hands_); }
    bool valid() const { return countFits(HandCount_, Hands_) && allValid(handsInPlay()); }
};
ZELK_RECORD(GAME_INFO_BJ, 282, Hands_, IsInsurance_, IsEvenMoney_, HandCount_, ActionHand_);

// One seat's money after a round: H1 is its hand, H2 the one split off.
struct CHIP_INFO_BJ {
    int64_t LeftChip_{};
    AreaAmounts BetChip_H1_{};
    AreaAmounts GetChip_H1_{};
    AreaAmounts BetChip_H2_{};
    AreaAmounts GetChip_H2_{};

    bool valid() const {
        return banked::amountsFit(BetChip_H1_) && banked::amountsFit(GetChip_H1_) && banked::amountsFit(BetChip_H2_) &&
               banked::amountsFit(GetChip_H2_);
    }
};
ZELK_RECORD(CHIP_INFO_BJ, 200, LeftChip_, BetChip_H1_, GetChip_H1_, BetChip_H2_, GetChip_H2_);

struct SEAT_INFO_BJ : banked::Seat {
    bool valid() const { return SeatIndex_ < DEFINE_VAL::SEAT_COUNT_BJ; }
};
ZELK_RECORD(SEAT_INFO_BJ, 249, SeatIndex_, Level_, RankPoint_, WinCount_, LoseCount_, MaxEXP_, CurEXP_, SeatState_,
            UploadPic_, NationCode_, FolderName_, CurChip_, CurGem_, UserName_, UserID_);

// The totals of the dealer or of one seat over the rounds of a shoe, oldest first.
struct GAME_HISTORY_BJ {
    static constexpr uint8_t kNotPlayed = 0;
    static constexpr uint8_t kBlackjack = 100;

    std::array<uint8_t, DEFINE_VAL::COUNT_GAME_HISTORY> Numberlist_{};
};
ZELK_RECORD(GAME_HISTORY_BJ, 100, Numberlist_);

struct BJ_MISSION_DATA {
    BJ_MISSION_TYPE Type_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
    int64_t Reserved_{};
};
ZELK_RECORD(BJ_MISSION_DATA, 18, Type_, RewardType_, RewardValue_, Reserved_);

}  // namespace zelk
