/*
 * Defines the game centre's message numbers, the records sent under them and the helpers that send
 * the requests. A request derives from Request with a number of GC_MSG_C2S, a reply from Reply
 * with one of GC_MSG_S2C. After each record, ZELK_RECORD gives its size in bytes and its fields in
 * order. The records of a game come from macros expanded once for DART and once for DAYNIGHT, so a
 * change to a macro changes both games, and its size must be changed with it.
 */
#pragma once

// The game centre's timed betting games, dart and day-night: their state, bets, results and histories. Both games
// have records of one layout, each under its own numbers.

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

// Sent as one byte and also the index into SC_RST_GC_INFO::OnOff_: DAYNIGHT is slot 1 and DART
// slot 2. A new game goes just before COUNT, as any other place would shift the values of those
// after it.
enum class GC_GAME_TYPE : uint8_t { NONE, DAYNIGHT, DART, ROCKPAPERSCISSORS, RUN, COUNT };
enum class GC_GAME_PANEL_OPEN_CLOSE : uint8_t { CLOSE, OPEN };
// SUCCEED is 0, so a bet result that was default-initialised and not yet filled reads as a
// success.
enum class GC_BET_RESULT : uint8_t {
    SUCCEED,
    FAILED_TIME,
    FAILED_MAINTENANCE,
    FAILED_NOT_ENOUGH_MONEY,
    FAILED_UNKNOWN,
    FAILED_MIN,
    FAILED_MAX
};
// The outcome of a game, and the side that a player bets on.
enum class DART_GAME_RESULT : uint8_t { NONE, BLACK, WHITE };
// Has the same values as DART_GAME_RESULT but is a type of its own, so the compiler refuses a side
// of one game in a bet on the other.
enum class DAYNIGHT_GAME_RESULT : uint8_t { NONE, DAY, NIGHT };
// Both games use it: ZELK_GC_INFO gives the dart's info record a Status_ of this type as well.
enum class DAYNIGHT_GAME_STATUS : uint8_t { NONE, BETTING, SPIN };

namespace DEFINE_VAL {
// The number of slots in OnOff_, not of games: GC_GAME_TYPE::COUNT is 5, so 15 of the 20 slots
// have no game type of their own.
inline constexpr int GC_MAX_GAMECOUNT = 20;
// ZELK_GC_HISTORIES builds this name and the next from the game's name, so the pattern
// GC_<Game>_MAX_..._COUNT must be kept.
inline constexpr int GC_DART_MAX_HISTORY_COUNT = 50;
inline constexpr int GC_DART_MAX_BET_HISTORY_COUNT = 20;
// Must equal the dart's counts, since the history macro states one size for both games. With 40
// games here, the record would hold 10 + 40 * 5 = 210 bytes and not the stated 260.
inline constexpr int GC_DAYNIGHT_MAX_HISTORY_COUNT = 50;
inline constexpr int GC_DAYNIGHT_MAX_BET_HISTORY_COUNT = 20;
}  // namespace DEFINE_VAL

namespace GC_MSG_C2S {
using Number = MessageNumber<Domain::GameCenter, Direction::ToServer>;
// Requests and replies are numbered apart, so 0 stands for REQ_GC_INFO here and for RESULT_GC_INFO
// below. The direction is part of the number's type.
inline constexpr Number REQ_GC_INFO{0};
inline constexpr Number REQ_GC_PANEL_OPEN_CLOSE{1};
inline constexpr Number REQ_GC_GAME_INFO{2};
inline constexpr Number REQ_GC_DAYNIGHT_BET{3};
inline constexpr Number REQ_GC_GAME_HISTORY{4};
inline constexpr Number REQ_GC_BET_HISTORY{5};
// The dart's bet stands at the end and not beside the day-night one; moving it up would change the
// numbers of the two history requests.
inline constexpr Number REQ_GC_DART_BET{6};
}  // namespace GC_MSG_C2S

namespace GC_MSG_S2C {
using Number = MessageNumber<Domain::GameCenter, Direction::ToClient>;
// Each game has five replies in the same order, day-night from 1 to 5 and dart from 6 to 10, so a
// dart reply is its day-night twin plus 5.
inline constexpr Number RESULT_GC_INFO{0};
inline constexpr Number RESULT_GC_DAYNIGHT_INFO{1};
inline constexpr Number RESULT_GC_DAYNIGHT_BET{2};
inline constexpr Number RESULT_GC_DAYNIGHT_GAME{3};
inline constexpr Number RESULT_GC_DAYNIGHT_BET_HISTORY{4};
inline constexpr Number RESULT_GC_DAYNIGHT_HISTORY{5};
inline constexpr Number RESULT_GC_DART_INFO{6};
inline constexpr Number RESULT_GC_DART_BET{7};
inline constexpr Number RESULT_GC_DART_GAME{8};
inline constexpr Number RESULT_GC_DART_BET_HISTORY{9};
inline constexpr Number RESULT_GC_DART_HISTORY{10};
}  // namespace GC_MSG_S2C

using CS_REQ_GC_INFO = Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_INFO>;

struct CS_REQ_GC_PANEL_OPEN_CLOSE : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_PANEL_OPEN_CLOSE> {
    GC_GAME_PANEL_OPEN_CLOSE Action_{};
};
// The sizes count the header: 12 bytes for a request and 1 for the action make 13. The fields are
// counted without padding.
ZELK_RECORD(CS_REQ_GC_PANEL_OPEN_CLOSE, 13, Action_);

struct CS_REQ_GC_GAMEINFO : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_GAME_INFO> {
    GC_GAME_TYPE GameType_{};
};
ZELK_RECORD(CS_REQ_GC_GAMEINFO, 13, GameType_);

// BetValue_ is an amount of the money that BetRewardType_ names. The limits for it come in MinBet_
// and MaxBet_ of the game's info record.
struct CS_REQ_GC_DAYNIGHT_BET : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_DAYNIGHT_BET> {
    DAYNIGHT_GAME_RESULT BetWhere_{};
    REWARD_TYPE BetRewardType_{};
    int64_t BetValue_{};
};
// 12 for the header, 1 for the side, 1 for the money and 8 for the amount make 22.
ZELK_RECORD(CS_REQ_GC_DAYNIGHT_BET, 22, BetWhere_, BetRewardType_, BetValue_);

// Differs from the day-night bet in its number and in the type of BetWhere_; the bytes are laid
// out alike.
struct CS_REQ_GC_DART_BET : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_DART_BET> {
    DART_GAME_RESULT BetWhere_{};
    REWARD_TYPE BetRewardType_{};
    int64_t BetValue_{};
};
ZELK_RECORD(CS_REQ_GC_DART_BET, 22, BetWhere_, BetRewardType_, BetValue_);

// GameSeq_ is the number of the last game (or own bet) that the client holds, 0 for none.
struct CS_REQ_GC_GAMEHISTORY : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_GAME_HISTORY> {
    GC_GAME_TYPE GameType_{};
    int32_t GameSeq_{};
};
// 12 + 1 + 4 = 17: GameSeq_ follows the one-byte game type directly, where a plain struct would
// align it to 4.
ZELK_RECORD(CS_REQ_GC_GAMEHISTORY, 17, GameType_, GameSeq_);

// Has the same fields as the request for decided games, but asks for the player's own bets; the
// message number tells the two apart.
struct CS_REQ_GC_BETHISTORY : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_BET_HISTORY> {
    GC_GAME_TYPE GameType_{};
    int32_t GameSeq_{};
};
ZELK_RECORD(CS_REQ_GC_BETHISTORY, 17, GameType_, GameSeq_);

struct SC_RST_GC_INFO : Reply<Domain::GameCenter, GC_MSG_S2C::RESULT_GC_INFO> {
    // Indexed by GC_GAME_TYPE; non-zero: that game is open.
    std::array<uint8_t, DEFINE_VAL::GC_MAX_GAMECOUNT> OnOff_{};
};
// 10 bytes for a reply's header and 20 slots make 30. All the slots are part of the record,
// including those without a game.
ZELK_RECORD(SC_RST_GC_INFO, 30, OnOff_);

// The records of one game; `Game` is DART or DAYNIGHT, `Side` its outcome type.
// A decided game. GameSeq_ 0 marks an empty slot of a list.
#define ZELK_GC_GAME_DATA(Game, Side) \
    struct GC_##Game##_GAME_DATA {    \
        int32_t GameSeq_{};           \
        Side ResultType_{};           \
    };                                \
    ZELK_RECORD(GC_##Game##_GAME_DATA, 5, GameSeq_, ResultType_)

// The player's own bet in one game, with its payout and the balance after it. GameSeq_ 0 marks an empty slot.
#define ZELK_GC_BET_DATA(Game, Side)                                                                                 \
    struct GC_##Game##_BET_DATA_CLIENT {                                                                             \
        int32_t GameSeq_{};                                                                                          \
        Side BetType_{};                                                                                             \
        Side GameResult_{};                                                                                          \
        REWARD_TYPE RewardType_{};                                                                                   \
        int64_t BetValue_{};                                                                                         \
        int64_t GetValue_{};                                                                                         \
        int64_t ResultValue_{};                                                                                      \
    };                                                                                                               \
    ZELK_RECORD(GC_##Game##_BET_DATA_CLIENT, 31, GameSeq_, BetType_, GameResult_, RewardType_, BetValue_, GetValue_, \
                ResultValue_);                                                                                       \
    struct GC_##Game##_BET_DATA {                                                                                    \
        int64_t BetSeq_{};                                                                                           \
        int64_t UserIndex_{};                                                                                        \
        int32_t GameSeq_{};                                                                                          \
        Side BetType_{};                                                                                             \
        Side GameResult_{};                                                                                          \
        REWARD_TYPE RewardType_{};                                                                                   \
        int64_t BetValue_{};                                                                                         \
        int64_t GetValue_{};                                                                                         \
    };                                                                                                               \
    ZELK_RECORD(GC_##Game##_BET_DATA, 39, BetSeq_, UserIndex_, GameSeq_, BetType_, GameResult_, RewardType_,         \
                BetValue_, GetValue_)

// The game that takes bets now; BetData_ is the player's bet on it only when its GameSeq_ equals GameSeq_.
#define ZELK_GC_INFO(Game, Number)                                                                                   \
    struct SC_GC_##Game##_INFO : Reply<Domain::GameCenter, GC_MSG_S2C::Number> {                                     \
        uint8_t OnOff_{};                                                                                            \
        DAYNIGHT_GAME_STATUS Status_{};                                                                              \
        int32_t GameSeq_{};                                                                                          \
        int64_t UnixBetEnd_{};                                                                                       \
        int64_t UnixSpinStart_{};                                                                                    \
        int32_t ADDTIME_{};                                                                                          \
        int32_t SpinSec_{};                                                                                          \
        std::array<GC_##Game##_BET_DATA_CLIENT, 1> BetData_{};                                                       \
        int64_t MinBet_{};                                                                                           \
        int64_t MaxBet_{};                                                                                           \
    };                                                                                                               \
    ZELK_RECORD(SC_GC_##Game##_INFO, 87, OnOff_, Status_, GameSeq_, UnixBetEnd_, UnixSpinStart_, ADDTIME_, SpinSec_, \
                BetData_, MinBet_, MaxBet_)

// The answer to a bet; AfterValue_ is the balance of that money after it, refused or not.
#define ZELK_GC_BET_RESULT(Game, Side, Number)                                                                     \
    struct SC_RST_GC_##Game##_BET : Reply<Domain::GameCenter, GC_MSG_S2C::Number> {                                \
        GC_BET_RESULT Result_{};                                                                                   \
        int32_t GameSeq_{};                                                                                        \
        Side BetWhere_{};                                                                                          \
        REWARD_TYPE BetRewardType_{};                                                                              \
        int64_t BetValue_{};                                                                                       \
        int64_t BeforeValue_{};                                                                                    \
        int64_t AfterValue_{};                                                                                     \
    };                                                                                                             \
    ZELK_RECORD(SC_RST_GC_##Game##_BET, 41, Result_, GameSeq_, BetWhere_, BetRewardType_, BetValue_, BeforeValue_, \
                AfterValue_)

// Pushed when a game is decided. BetData_ holds the player's bet on it with its payout; BetValue_ 0: no bet.
#define ZELK_GC_GAME_RESULT(Game, Side, Number)                                                          \
    struct SC_GC_##Game##_GAME_RESULT : Reply<Domain::GameCenter, GC_MSG_S2C::Number> {                  \
        int32_t GameSeq_{};                                                                              \
        int32_t ADDTIME_{};                                                                              \
        int32_t SpinSec_{};                                                                              \
        Side GameResult_{};                                                                              \
        int32_t NextGameSeq_{};                                                                          \
        int64_t NextUnixBetEnd_{};                                                                       \
        std::array<GC_##Game##_BET_DATA_CLIENT, 1> BetData_{};                                           \
    };                                                                                                   \
    ZELK_RECORD(SC_GC_##Game##_GAME_RESULT, 66, GameSeq_, ADDTIME_, SpinSec_, GameResult_, NextGameSeq_, \
                NextUnixBetEnd_, BetData_)

// The own bets, newer first; and the decided games, older first, after the number that the client sent.
#define ZELK_GC_HISTORIES(Game, BetNumber, GameNumber)                                                        \
    struct SC_GC_##Game##_BET_HISTORY : Reply<Domain::GameCenter, GC_MSG_S2C::BetNumber> {                    \
        std::array<GC_##Game##_BET_DATA_CLIENT, DEFINE_VAL::GC_##Game##_MAX_BET_HISTORY_COUNT> BetHistory_{}; \
    };                                                                                                        \
    ZELK_RECORD(SC_GC_##Game##_BET_HISTORY, 630, BetHistory_);                                                \
    struct SC_GC_##Game##_HISTORY : Reply<Domain::GameCenter, GC_MSG_S2C::GameNumber> {                       \
        std::array<GC_##Game##_GAME_DATA, DEFINE_VAL::GC_##Game##_MAX_HISTORY_COUNT> History_{};              \
    };                                                                                                        \
    ZELK_RECORD(SC_GC_##Game##_HISTORY, 260, History_)

// 4 bytes for the game's number and 1 for its outcome make 5. This and the next expansion must
// come before the others, which hold arrays of these types.
ZELK_GC_GAME_DATA(DART, DART_GAME_RESULT);
// Makes two records. The client one, 31 bytes, carries the balance after the bet and is the one
// that the info, result and history records hold. The other, 39 bytes, has the bet's and the
// user's numbers in place of that balance.
ZELK_GC_BET_DATA(DART, DART_GAME_RESULT);
// 10 for the header, 46 for the fields outside the bet and 31 for the bet make 87. The bet's slot
// is there even when the player has not bet, so compare its GameSeq_ with the record's own before
// using it.
ZELK_GC_INFO(DART, RESULT_GC_DART_INFO);
// AfterValue_ also holds after a refusal, so the shown balance can be set from it without looking
// at Result_: for a refused bet of 500 out of 2,000 there is nothing to subtract.
ZELK_GC_BET_RESULT(DART, DART_GAME_RESULT, RESULT_GC_DART_BET);
// Carries the number of the next game and the end of its betting with the outcome. GameSeq_ and
// NextGameSeq_ thus belong to different rounds, and BetData_ to the decided one. The size is 10 +
// 25 + 31 = 66.
ZELK_GC_GAME_RESULT(DART, DART_GAME_RESULT, RESULT_GC_DART_GAME);
// 10 + 20 * 31 = 630 bytes for the own bets and 10 + 50 * 5 = 260 for the games. The arrays have a
// fixed length, so a reader must skip the slots with GameSeq_ 0: three new games leave 47 of the
// 50 empty. The two lists also run in opposite directions, bets from the newest and games from the
// oldest.
ZELK_GC_HISTORIES(DART, RESULT_GC_DART_BET_HISTORY, RESULT_GC_DART_HISTORY);

// The same expansions in the same order, with day-night names, sides and numbers. A mix of the two
// games' arguments can compile where the types fit, so check the reply numbers with care.
ZELK_GC_GAME_DATA(DAYNIGHT, DAYNIGHT_GAME_RESULT);
ZELK_GC_BET_DATA(DAYNIGHT, DAYNIGHT_GAME_RESULT);
// Takes no side type, because in this record a side appears just inside the player's bet, whose
// type already has it.
ZELK_GC_INFO(DAYNIGHT, RESULT_GC_DAYNIGHT_INFO);
ZELK_GC_BET_RESULT(DAYNIGHT, DAYNIGHT_GAME_RESULT, RESULT_GC_DAYNIGHT_BET);
// BetValue_ 0 in BetData_ means that the player did not bet on this game; a lost bet has a
// BetValue_ above 0.
ZELK_GC_GAME_RESULT(DAYNIGHT, DAYNIGHT_GAME_RESULT, RESULT_GC_DAYNIGHT_GAME);
ZELK_GC_HISTORIES(DAYNIGHT, RESULT_GC_DAYNIGHT_BET_HISTORY, RESULT_GC_DAYNIGHT_HISTORY);

#undef ZELK_GC_GAME_DATA
#undef ZELK_GC_BET_DATA
#undef ZELK_GC_INFO
#undef ZELK_GC_BET_RESULT
#undef ZELK_GC_GAME_RESULT
#undef ZELK_GC_HISTORIES

namespace SendFunctions {

inline void GC_Info() {
    // Has no fields of its own, so the packet is a request header alone. The open games come back
    // in SC_RST_GC_INFO.
    SendPacket(CS_REQ_GC_INFO{});
}

inline void GC_PanelOpenClose(GC_GAME_PANEL_OPEN_CLOSE OpenClose) {
    // Naming the field leaves the Request base at its defaults, so the message number comes from
    // the type and not from the caller.
    SendPacket(CS_REQ_GC_PANEL_OPEN_CLOSE{.Action_ = OpenClose});
}

inline void GC_GameInfo(GC_GAME_TYPE GameType) {
    SendPacket(CS_REQ_GC_GAMEINFO{.GameType_ = GameType});
}

inline void GC_Req_Bet_DayNight(DAYNIGHT_GAME_RESULT BetWhere, REWARD_TYPE RewardType, int64_t BetValue) {
    // The fields must be named in the order of their declaration, as C++ requires, so reordering
    // the record means reordering this line.
    SendPacket(CS_REQ_GC_DAYNIGHT_BET{.BetWhere_ = BetWhere, .BetRewardType_ = RewardType, .BetValue_ = BetValue});
}

inline void GC_Req_Bet_Dart(DART_GAME_RESULT BetWhere, REWARD_TYPE RewardType, int64_t BetValue) {
    SendPacket(CS_REQ_GC_DART_BET{.BetWhere_ = BetWhere, .BetRewardType_ = RewardType, .BetValue_ = BetValue});
}

inline void GC_Req_History(GC_GAME_TYPE GameType, int32_t GameSeq) {
    // Pass the number of the newest decided game already held, or 0 with none: after 120, the
    // reply lists games that follow 120.
    SendPacket(CS_REQ_GC_GAMEHISTORY{.GameType_ = GameType, .GameSeq_ = GameSeq});
}

inline void GC_Req_BetHistory(GC_GAME_TYPE GameType, int32_t GameSeq) {
    // Takes the same arguments as GC_Req_History, so a mix-up compiles. The number here is that of
    // the last own bet held, not of the last decided game.
    SendPacket(CS_REQ_GC_BETHISTORY{.GameType_ = GameType, .GameSeq_ = GameSeq});
}

}  // namespace SendFunctions
}  // namespace zelk
