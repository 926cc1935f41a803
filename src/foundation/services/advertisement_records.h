/*
 * Defines the records for ad channels: the settings that the server sends, and the requests that
 * claim a video's reward or use offer wall points. A channel's enum value ties them together,
 * being both the index into the settings' arrays and the value sent in a reward claim.
 */
#pragma once

#include <array>
#include <cstdint>

#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_TAPJOY_USE_POINT{20};
}  // namespace LOBBY_MSG_C2S

namespace ETC_MSG_C2S {
inline constexpr Number REQ_ADVERTISEMENT_REWARD{78};
}  // namespace ETC_MSG_C2S

// The order is part of the protocol: TAPJOY is 0 and UNITY_ADS is 6, in the arrays as in the
// claim. Inserting a channel in the middle would shift the later ones against the server.
enum class ADVERTISEMENT_CHANNEL : uint8_t {
    TAPJOY,
    ADPOPCORN,
    TNK,
    ADMOB_BANNER,
    ADMOB_FRONT,
    MOBVISTA,
    UNITY_ADS,
    COUNT
};

// What the server has switched on for a channel.
enum class ADVERTISEMENT_TYPE : uint8_t { NONE, VIDEO, OFFERWAL, BOTH };

struct ADVERTISEMENT_DATA {
    Text<32> Key_Init_{};
    Text<32> Key_Video_{};
    Text<32> Key_Offerwal_{};
};
ZELK_RECORD_FIELDS(ADVERTISEMENT_DATA, Key_Init_, Key_Video_, Key_Offerwal_);

struct SC_RST_ADVERTISEMENT_USE : PacketBase2_S {
    static constexpr size_t kChannels = 10;

    // The arrays have 10 places for the 7 named channels. An index of 10 or more makes at() throw
    // std::out_of_range.
    ADVERTISEMENT_TYPE use(ADVERTISEMENT_CHANNEL channel) const { return Use_.at(static_cast<size_t>(channel)); }
    const ADVERTISEMENT_DATA& keys(ADVERTISEMENT_CHANNEL channel) const {
        return Data_.at(static_cast<size_t>(channel));
    }

    // Starts as NONE throughout, so channels count as switched off until a record arrives.
    std::array<ADVERTISEMENT_TYPE, kChannels> Use_{};
    std::array<ADVERTISEMENT_DATA, kChannels> Data_{};
};
ZELK_RECORD_FIELDS(SC_RST_ADVERTISEMENT_USE, Use_, Data_);

struct CS_REQ_ADVERTISEMENT_REWARD : Request<Domain::Etc, ETC_MSG_C2S::REQ_ADVERTISEMENT_REWARD> {
    ADVERTISEMENT_CHANNEL Advertisement_Index_{};
};
ZELK_RECORD(CS_REQ_ADVERTISEMENT_REWARD, 13, Advertisement_Index_);

struct CS_REQ_TAPJOY_USE_POINT : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_TAPJOY_USE_POINT> {
    int32_t Point_{};
};
ZELK_RECORD_FIELDS(CS_REQ_TAPJOY_USE_POINT, Point_);

namespace SendFunctions {
void ETC_Send_Advertisemnt_Reward(ADVERTISEMENT_CHANNEL channel);
void Req_TapJoy_Use_Point(int32_t points);
}  // namespace SendFunctions

}  // namespace zelk
