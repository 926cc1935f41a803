#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

// The enumerations that travel in Go-Stop records. In these names FUCK is a ppeok: three cards of a month left
// stuck on the floor.
namespace zelk {

BOOST_DEFINE_FIXED_ENUM_CLASS(GOSTOP_TABLE_STATUS, uint8_t, WAIT, WAIT_GAME, CHOOSE_CARD, WAIT_SHAKE_CARD,
                              FIRST_CARD_DRAW, GAMING, GAMING_CHOOSE_TWO, GAMING_GOSTOP, GAMING_CHOOSE_KUKSSANG,
                              GAMING_CHOOSE_CHONGTONG, RESULT)

enum class GOSTOP_SEAT_STATUS : uint8_t {
    NONE,
    WAIT,
    CHOOSE_CARD,
    CHOOSE_CARD_DONE,
    CHOOSE_DRAW_CARD,
    CHOOSE_DRAW_CARD_DONE,
    CHOOSE_GOSTOP,
    CHOOSE_CARD_TWO,
    CHOOSE_KUKSSANG,
    CHOOSE_CHONGTONG,
};

enum class GOSTOP_TURN_RESULT : uint8_t { NOTHING, FIRST, SECOND, BOTH, JJOK, FUCK, FUCK_FIRST, DDA_DDAK, R_ERROR };

// EMPTY plays one of the placeholder cards that a bomb leaves in the hand.
enum class GOSTOP_DRAW_TYPE : uint8_t { NORMAL, BOMB, EMPTY };

// Which card met two floor cards: the played one (DRAW), the one turned from the deck (TURN) or both.
enum class GOSTOP_SELECT_TWO_TYPE : uint8_t { NONE, DRAW, TURN, DRAW_TURN };

enum class GOSTOP_GAME_RESULT : uint8_t { NORMAL, NAGARI, CHONGTONG_WIN, CHONGTONG_NAGARI, FUCK3_WIN };

constexpr bool isDrawnGame(GOSTOP_GAME_RESULT result) {
    return result == GOSTOP_GAME_RESULT::NAGARI || result == GOSTOP_GAME_RESULT::CHONGTONG_NAGARI;
}

enum class GOSTOP_RESULT : uint8_t { STOP, GO };

enum class GOSTOP_SCORE_TYPE : uint8_t {
    NONE,
    KWANG,
    PEE,
    CHUNGDAN,
    HONGDAN,
    CHODAN,
    DDI,
    GURIM,
    GO,
    GODORI,
    TOTAL,
    COUNT,
};

enum class GOSTOP_MULTIPLY_TYPE : uint8_t {
    NONE,
    KWANG_BAK,
    PEE_BAK,
    SHAKE,
    NAGARI,
    GO_BAK,
    GO,
    MUNG_BAK,
    MILGI,
    MISSION,
    TOTAL,
    COUNT,
};

// How a seat counts the September animal: not held, undecided, as an animal, as double junk.
enum class KUKSSANG_TYPE : uint8_t { NONE, NO_SELECT, SELECT_GURIM, SELECT_PEE };

enum class GOSTOP_CHONGTONG_CHOOSE : uint8_t { NONE, STOP, GO };

enum class GOSTOP_CHONGTONG_TYPE : uint8_t { NONE, CHONGTONG_BOARD, CHONGTONG_ONE, CHONGTONG_TWO };

enum class GOSTOP_MISSION_TYPE : uint8_t {
    NONE,
    NO_CONDITION,
    KOONG_ZZAK,
    PER_ONE_CARD,
    COLLECT_RANDOM,
    COLLECT_SPECIFIC,
};

enum class GOSTOP_MISSION_STATUS : uint8_t { NONE, GOING, BROKE, SUCCEED };

enum class GOSTOP_OUT_RESERVE_TYPE : uint8_t { NONE, RESERVE };

// A card's month, 1 to 12.
BOOST_DEFINE_FIXED_ENUM_CLASS(FLOWER_CARD_NUMBER, uint8_t, NONE, SONGHAK, MEJO, BUTKKOT, HUK_SSARI, NANCHO, MOLAN,
                              HONG_SSARI, KONG_SAN, KUKWHA, DANPUNG, ODONG, BE, BONUS, EMPTY, COUNT)

// The bits of FLOWER_CARD::Attribution_.
enum class FLOWER_CARD_ATTRI : int32_t {
    PEE = 1,         // junk
    DDI = 2,         // ribbon
    GURIM = 4,       // animal
    KWANG = 8,       // bright
    GODORI = 16,     // one of the three birds
    CHODAN = 32,     // grass ribbon
    HONGDAN = 64,    // red poem ribbon
    KUKSSANG = 256,  // the animal that may count as double junk
    CHUNGDAN = 512,  // blue ribbon
    BONUS = 1024,
    TAKE = 4096,  // takes a junk card from the opponent
};

}  // namespace zelk
