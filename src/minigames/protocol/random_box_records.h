#pragma once

// The normal and limited random boxes: their tables, their winners, the use of one and the limited stock.

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_RANDOM_BOX_INFO{51};
inline constexpr Number REQ_RANDOM_BOX_USE{52};
inline constexpr Number REQ_LIMIT_RANDOM_BOX_INFO{66};
inline constexpr Number REQ_LIMIT_RANDOM_BOX_USE{67};
inline constexpr Number REQ_LIMIT_RANDOM_BOX_OPEN_CLOSE{68};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_RANDOM_BOX_INFO{66};
inline constexpr Number RESULT_RANDOM_BOX_USE{67};
inline constexpr Number RESULT_LIMIT_RANDOM_BOX_INFO{85};
inline constexpr Number RESULT_LIMIT_RANDOM_BOX_USE{86};
inline constexpr Number RESULT_LIMIT_RANDOM_BOX_CHANGE{87};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int RANDOM_BOX_INFO_COUNT = 3;
inline constexpr int RANDOM_BOX_REWARD_COUNT = 3;
inline constexpr int RANDOM_BOX_HIGH_SCORE_COUNT = 10;
inline constexpr int LIMIT_RANDOM_BOX_INFO_COUNT = 3;
inline constexpr int LIMIT_RANDOM_BOX_REWARD_COUNT = 3;
inline constexpr int LIMIT_RANDOM_BOX_HIGH_SCORE_COUNT = 10;
}  // namespace DEFINE_VAL

// The result of a use: anything but these two says the box is not available now.
enum class RANDOM_BOX_RESULT : uint8_t { SUCCESS = 0, NOT_ENOUGH = 1, NOT_AVAILABLE = 2 };

// One normal box. A prize kind of type 0 is no prize.
struct RANDOM_BOX_REWARD_DATA_SHOW {
    uint8_t IsUse_{};
    uint8_t NeedType_{};
    int64_t NeedValue_{};
    std::array<uint8_t, DEFINE_VAL::RANDOM_BOX_REWARD_COUNT> RewardType_{};
    std::array<int64_t, DEFINE_VAL::RANDOM_BOX_REWARD_COUNT> RewardValue_Min_{};
    std::array<int64_t, DEFINE_VAL::RANDOM_BOX_REWARD_COUNT> RewardValue_Max_{};
};
ZELK_RECORD(RANDOM_BOX_REWARD_DATA_SHOW, 61, IsUse_, NeedType_, NeedValue_, RewardType_, RewardValue_Min_,
            RewardValue_Max_);

// One limited box: the boxes of its batch and those still unopened.
struct LIMIT_RANDOM_BOX_REWARD_DATA_SHOW {
    uint8_t IsUse_{};
    uint8_t NeedType_{};
    int32_t TotalCount_{};
    int32_t CurLeftCount_{};
    int64_t NeedValue_{};
    std::array<uint8_t, DEFINE_VAL::LIMIT_RANDOM_BOX_REWARD_COUNT> RewardType_{};
    std::array<int64_t, DEFINE_VAL::LIMIT_RANDOM_BOX_REWARD_COUNT> RewardValue_Min_{};
    std::array<int64_t, DEFINE_VAL::LIMIT_RANDOM_BOX_REWARD_COUNT> RewardValue_Max_{};
};
ZELK_RECORD(LIMIT_RANDOM_BOX_REWARD_DATA_SHOW, 69, IsUse_, NeedType_, TotalCount_, CurLeftCount_, NeedValue_,
            RewardType_, RewardValue_Min_, RewardValue_Max_);

// A winner: an entry without a name is an empty place.
struct RANDOM_BOX_HIGH_SCORE {
    Text<32> UserName_;
    int32_t WinCount_{};
    int32_t Reserved_{};

    bool empty() const { return UserName_.empty(); }
};
ZELK_RECORD(RANDOM_BOX_HIGH_SCORE, 74, UserName_, WinCount_, Reserved_);
using LIMIT_RANDOM_BOX_HIGH_SCORE = RANDOM_BOX_HIGH_SCORE;

// The winners of the box BoxIndex_.
struct RANDOM_BOX_HIGH_SCORE_SHOW {
    uint8_t BoxIndex_{};
    std::array<RANDOM_BOX_HIGH_SCORE, DEFINE_VAL::RANDOM_BOX_HIGH_SCORE_COUNT> Data_{};
};
ZELK_RECORD(RANDOM_BOX_HIGH_SCORE_SHOW, 741, BoxIndex_, Data_);
using LIMIT_RANDOM_BOX_HIGH_SCORE_SHOW = RANDOM_BOX_HIGH_SCORE_SHOW;

struct SC_RST_RANDOM_BOX_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_RANDOM_BOX_INFO> {
    uint8_t IsUse_{};
    std::array<RANDOM_BOX_REWARD_DATA_SHOW, DEFINE_VAL::RANDOM_BOX_INFO_COUNT> Random_Box_Info_{};
    std::array<RANDOM_BOX_HIGH_SCORE_SHOW, DEFINE_VAL::RANDOM_BOX_INFO_COUNT> High_Score_Info_{};
};
ZELK_RECORD(SC_RST_RANDOM_BOX_INFO, 2417, IsUse_, Random_Box_Info_, High_Score_Info_);

// UseValue_ is not read; UseResultValue_ is the balance of the paid currency after the opening.
struct SC_RST_RANDOM_BOX_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_RANDOM_BOX_USE> {
    RANDOM_BOX_RESULT Result_{};
    uint8_t UseType_{};
    int64_t UseValue_{};
    int64_t UseResultValue_{};
    std::array<BONUS_DATA, 1> BonusArray_{};
};
ZELK_RECORD(SC_RST_RANDOM_BOX_USE, 45, Result_, UseType_, UseValue_, UseResultValue_, BonusArray_);

struct SC_RST_LIMIT_RANDOM_BOX_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_LIMIT_RANDOM_BOX_INFO> {
    uint8_t IsUse_{};
    std::array<LIMIT_RANDOM_BOX_REWARD_DATA_SHOW, DEFINE_VAL::LIMIT_RANDOM_BOX_INFO_COUNT> Random_Box_Info_{};
    std::array<LIMIT_RANDOM_BOX_HIGH_SCORE_SHOW, DEFINE_VAL::LIMIT_RANDOM_BOX_INFO_COUNT> High_Score_Info_{};
};
ZELK_RECORD(SC_RST_LIMIT_RANDOM_BOX_INFO, 2441, IsUse_, Random_Box_Info_, High_Score_Info_);

// Reward_Where_ 0 pays the prize into the balances, anything else sends it to the mailbox; ShowBest_ 1 shows it
// with the winners' effect.
struct SC_RST_LIMIT_RANDOM_BOX_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_LIMIT_RANDOM_BOX_USE> {
    RANDOM_BOX_RESULT Result_{};
    uint8_t UseType_{};
    int64_t UseValue_{};
    int64_t UseResultValue_{};
    int64_t ResultChip_{};
    int64_t ResultToken_{};
    int64_t ResultGem_{};
    uint8_t Reward_Where_{};
    uint8_t ShowBest_{};
    std::array<REWARD_INFO, 1> Reward_Info_{};
};
ZELK_RECORD(SC_RST_LIMIT_RANDOM_BOX_USE, 65, Result_, UseType_, UseValue_, UseResultValue_, ResultChip_, ResultToken_,
            ResultGem_, Reward_Where_, ShowBest_, Reward_Info_);

// The new stock of one limited box, unasked.
struct SC_RST_LIMIT_RANDOM_BOX_CHANGE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_LIMIT_RANDOM_BOX_CHANGE> {
    uint8_t BoxIndex_{};
    int32_t CurLeft_{};
    int32_t TotalCount_{};
};
ZELK_RECORD(SC_RST_LIMIT_RANDOM_BOX_CHANGE, 19, BoxIndex_, CurLeft_, TotalCount_);

struct CS_REQ_RANDOM_BOX_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_RANDOM_BOX_INFO> {
    int64_t Reserved_{};
    int64_t Reserved2_{};
};
ZELK_RECORD(CS_REQ_RANDOM_BOX_INFO, 28, Reserved_, Reserved2_);

struct CS_REQ_RANDOM_BOX_USE : Request<Domain::Etc, ETC_MSG_C2S::REQ_RANDOM_BOX_USE> {
    int32_t RandomBoxIndex_{};
    int32_t Reserved_Int_{};
    int64_t Reserved2_Int64{};
};
ZELK_RECORD(CS_REQ_RANDOM_BOX_USE, 28, RandomBoxIndex_, Reserved_Int_, Reserved2_Int64);

struct CS_REQ_LIMIT_RANDOM_BOX_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_LIMIT_RANDOM_BOX_INFO> {
    int64_t Reserved_{};
    int64_t Reserved2_{};
};
ZELK_RECORD(CS_REQ_LIMIT_RANDOM_BOX_INFO, 28, Reserved_, Reserved2_);

struct CS_REQ_LIMIT_RANDOM_BOX_USE : Request<Domain::Etc, ETC_MSG_C2S::REQ_LIMIT_RANDOM_BOX_USE> {
    int32_t RandomBoxIndex_{};
    int32_t Reserved_Int_{};
    int64_t Reserved2_Int64{};
};
ZELK_RECORD(CS_REQ_LIMIT_RANDOM_BOX_USE, 28, RandomBoxIndex_, Reserved_Int_, Reserved2_Int64);

// Part of the protocol; no screen sends it.
struct CS_LIMIT_RANDOM_BOX_OPEN_CLOSE : Request<Domain::Etc, ETC_MSG_C2S::REQ_LIMIT_RANDOM_BOX_OPEN_CLOSE> {
    uint8_t IsOpen_{};
};
ZELK_RECORD(CS_LIMIT_RANDOM_BOX_OPEN_CLOSE, 13, IsOpen_);

namespace SendFunctions {

void ETC_Send_RandomBox_Info();
void ETC_Send_RandomBox_Use(int32_t index);
void ETC_Send_LimitRandomBox_Info();
void ETC_Send_LimitRandomBox_Use(int32_t index);

}  // namespace SendFunctions
}  // namespace zelk
