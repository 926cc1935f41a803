#pragma once

// The ladder game: its state, a play and the server's draw of it.

#include <array>
#include <cstdint>

#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int LADDER_CHOOSE_COUNT = 5;
}  // namespace DEFINE_VAL

namespace ETC_MSG_C2S {
inline constexpr Number REQ_LADDER_INFO{69};
inline constexpr Number REQ_LADDER_USE{70};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_LADDER_INFO{88};
inline constexpr Number RESULT_LADDER_USE{89};
}  // namespace ETC_MSG_S2C

enum class LADDER_GAME_RESULT : uint8_t { NONE, SUCCEED_NORMAL, SUCCEED_FEVER_SUDDEN, SUCCEED_FEVER, FAILED_NO_POINT };

// One draw: the five rewards at the ladder's bottoms and the one won.
struct LADDER_GAME_DATA {
    uint8_t WinIndex_{};
    uint8_t Reward_To_Where_{};  // 0: credited at once; else sent to the mailbox
    std::array<REWARD_INFO, DEFINE_VAL::LADDER_CHOOSE_COUNT> Rewards_{};

    bool valid() const { return WinIndex_ < DEFINE_VAL::LADDER_CHOOSE_COUNT; }
};
ZELK_RECORD(LADDER_GAME_DATA, 57, WinIndex_, Reward_To_Where_, Rewards_);

struct CS_REQ_LADDER_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_LADDER_INFO> {
    int64_t Reserved1_{};
};
ZELK_RECORD(CS_REQ_LADDER_INFO, 20, Reserved1_);

// UseItemCount_: the chosen top's price in tickets or points.
struct CS_REQ_LADDER_USE : Request<Domain::Etc, ETC_MSG_C2S::REQ_LADDER_USE> {
    int32_t UseItemCount_{};
    std::array<int64_t, 3> Reserved1_{};
};
ZELK_RECORD(CS_REQ_LADDER_USE, 40, UseItemCount_, Reserved1_);

// UseRewardType_ 22 (LADDER_COUNT): plays are paid in ladder tickets; any other value: in points.
struct SC_RST_LADDER_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_LADDER_INFO> {
    uint8_t IsUse_{};
    uint8_t UseRewardType_{};
    int64_t MyLadderCount_{};
    int32_t FeverResetCount_{};
    int32_t FeverLeft_{};
    std::array<int64_t, 5> Reserved_{};
};
ZELK_RECORD(SC_RST_LADDER_INFO, 68, IsUse_, UseRewardType_, MyLadderCount_, FeverResetCount_, FeverLeft_, Reserved_);

// GameResult_[0] is the play, [1] the fever game that follows results 2 and 3.
struct SC_RST_LADDER_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_LADDER_USE> {
    LADDER_GAME_RESULT Result_{};
    int32_t UseItemCount_{};
    int32_t LeftItemCount_{};
    int64_t ResultChip_{};
    int64_t ResultToken_{};
    int64_t ResultGem_{};
    uint8_t FeverLeftCount_{};
    uint8_t Dec_FeverLeftCount_{};
    std::array<uint8_t, DEFINE_VAL::LADDER_CHOOSE_COUNT> FeverLeftCount_List_{};
    std::array<LADDER_GAME_DATA, 2> GameResult_{};
};
ZELK_RECORD(SC_RST_LADDER_USE, 164, Result_, UseItemCount_, LeftItemCount_, ResultChip_, ResultToken_, ResultGem_,
            FeverLeftCount_, Dec_FeverLeftCount_, FeverLeftCount_List_, GameResult_);

namespace SendFunctions {

inline void ETC_Send_Ladder_Info() {
    SendPacket(CS_REQ_LADDER_INFO{});
}

inline void ETC_Send_Ladder_Use(int32_t UseItemCount) {
    SendPacket(CS_REQ_LADDER_USE{.UseItemCount_ = UseItemCount});
}

}  // namespace SendFunctions
}  // namespace zelk
