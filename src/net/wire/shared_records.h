#pragma once

// The small records that several features carry or send.

#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

enum class REWARD_TYPE : uint8_t;

// One prize: what kind, and how much of it.
struct REWARD_INFO {
    REWARD_TYPE RewardType_{};
    uint8_t SubInfo_{};
    uint8_t SubRewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(REWARD_INFO, 11, RewardType_, SubInfo_, SubRewardType_, RewardValue_);

// A payout, and the balance after it.
struct BONUS_DATA {
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
    int64_t ResultValue_{};
};
ZELK_RECORD(BONUS_DATA, 17, RewardType_, RewardValue_, ResultValue_);

namespace DEFINE_VAL {
inline constexpr int WINBONUS_REWARD_COUNT = 10;
}

// A goal and what reaching it pays. All ten slots travel, however few of them are filled.
struct WINBONUS_DATA {
    int32_t Goal_{};
    uint8_t RewardCount_{};
    std::array<REWARD_INFO, DEFINE_VAL::WINBONUS_REWARD_COUNT> Reward_List_{};
};
ZELK_RECORD(WINBONUS_DATA, 115, Goal_, RewardCount_, Reward_List_);

// Whether the win bonus is on. No message of this client's routes carries it.
struct SC_RST_WINBONUS_INFO : PacketBase2_S {
    uint8_t IsUse_{};
};
ZELK_RECORD(SC_RST_WINBONUS_INFO, 11, IsUse_);

// A seat's address, by which players behind one router are marked.
struct IP_ADDRESS_INFO {
    Text<DEFINE_VAL::MAX_IP_STRING_LENGTH> IP_Address_{};
};
ZELK_RECORD(IP_ADDRESS_INFO, 34, IP_Address_);

// A player's family tag. An id below 1 means no family; a name's count above its field ends the connection.
struct FAMILY_REGI_INFO {
    StrictText<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamliyName_{};
    int32_t FamilyID_{};
    uint8_t UploadMark_{};
};
ZELK_RECORD(FAMILY_REGI_INFO, 41, FamliyName_, FamilyID_, UploadMark_);

// The table scene is set up.
struct CS_READY_INGAME : UserOnData {
    uint8_t Arg_{};
};
ZELK_RECORD(CS_READY_INGAME, 13, Arg_);

// The animation of a table state has ended.
struct CS_FINISH_ANI : UserOnData {
    uint8_t State_{};
};
ZELK_RECORD(CS_FINISH_ANI, 13, State_);

}  // namespace zelk
