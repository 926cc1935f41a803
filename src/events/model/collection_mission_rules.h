#pragma once

// What the collection-mission rows and the table's collection button write: rank lines, countdowns, and which suits
// a table level has opened today.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "events/protocol/collection_mission_records.h"

namespace zelk {

class CollectionMissionManager;

// The table's rows and the lobby's differ in their colours and in a few rules.
enum class MissionRowKind { Table, Lobby };

inline constexpr std::array<std::string_view, DEFINE_VAL::COLLECTION_MISSION_RANK_COUNT> kRankNames{
    "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// GAME_TYPE of the table that the player sits at, among those with collection missions; 8 anywhere else.
uint8_t collectionGameHere();
inline constexpr uint8_t kNoMissionTable = 8;

// Every rank in the colour of its state, with a dot after all but the last. The lobby's row breaks after the 7.
std::string rankLine(const std::array<uint8_t, DEFINE_VAL::COLLECTION_MISSION_RANK_COUNT>& ranks, MissionRowKind kind);
// The collection button's line: the suit in its colour, then the ranks.
std::string buttonRankLine(const COLLECTION_MISSION_DATA& mission);

// A running mission's time: its minutes and seconds (hours are left out) and how they read.
struct MissionCountdown {
    int32_t leftTime = 0;
    std::string text;
};
MissionCountdown countdownOf(double secondsLeft, MissionRowKind kind);
std::string noCountdown(MissionRowKind kind);

// The first minimum bet of that table level: Baccarat's, else Blackjack's, else 0 while neither is listed.
int64_t firstMinimumBet(int level);

// Whether a row of that suit may be played: clover first, then heart, diamond and spade, each once the suit before it
// has been completed today at that level.
bool isRowOpen(const CollectionMissionManager& missions, const COLLECTION_MISSION_DATA& mission, uint8_t shape,
               MissionRowKind kind);

}  // namespace zelk
