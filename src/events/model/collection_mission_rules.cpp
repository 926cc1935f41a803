/*
 * Turns mission records into coloured text and answers small questions that the table button and
 * the mission rows ask about them. The functions keep no state: they read the record passed in, or
 * the scene, room and mission managers, and return a value. The rank lines share one builder,
 * ranksIn, and MissionRowKind picks the colours, the line break and the opening rule for clover.
 */
#include "events/model/collection_mission_rules.h"

#include <cmath>

#include "events/collection_mission_manager.h"
#include "foundation/const_values.h"
#include "foundation/enums/card_shape.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/scene_index.h"
#include "foundation/user_info_manager.h"
#include "lobby/model/room_info_manager.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr int kLastRank = DEFINE_VAL::COLLECTION_MISSION_RANK_COUNT - 1;
constexpr int kLobbyBreakAfter = 6;  // the 7
// Seconds left above this read green at a table, the rest pink: 120 (02:00) is green, 119 (01:59)
// pink.
constexpr int32_t kPinkFrom = 119;

std::string ranksIn(const std::array<uint8_t, DEFINE_VAL::COLLECTION_MISSION_RANK_COUNT>& ranks,
                    std::string_view collected, std::string_view missing, bool breakAfterSeven) {
    std::string line;
    for (int i = 0; i <= kLastRank; ++i) {
        const std::string_view tag = ranks[i] != 0 ? collected : missing;
        line += tag;
        line += kRankNames[i];
        if (i == kLastRank) break;
        // The dot repeats the tag of the rank before it, so a collected ace has a dot in the
        // collected colour even when the 2 is missing.
        line += tag;
        line += '.';
        if (breakAfterSeven && i == kLobbyBreakAfter) line += '\n';
    }
    return line;
}

}  // namespace

uint8_t collectionGameHere() {
    switch (UserInfoManager::Instance().SCENE_INDEX_) {
        case SCENE_INDEX::INGAME_BACCARAT: return 0;
        case SCENE_INDEX::INGAME_BLACKJACK: return 1;
        case SCENE_INDEX::INGAME_BLACKJACK_SOLO: return 5;
        default: return kNoMissionTable;
    }
}

std::string rankLine(const std::array<uint8_t, DEFINE_VAL::COLLECTION_MISSION_RANK_COUNT>& ranks, MissionRowKind kind) {
    if (kind == MissionRowKind::Table) return ranksIn(ranks, "[fff600]", "[454545]", false);
    return ranksIn(ranks, "[ffffff]", "[888888]", true);
}

std::string buttonRankLine(const COLLECTION_MISSION_DATA& mission) {
    const bool red = mission.Shape_ == toInt(CARD_SHAPE::DIAMOND) || mission.Shape_ == toInt(CARD_SHAPE::HEART);
    // A shape number beyond the array falls back to entry 3 rather than reading past its end.
    const std::string_view symbol =
        ConstValues::CARD_SHAPE_ARRAY[mission.Shape_ < ConstValues::CARD_SHAPE_ARRAY.size() ? mission.Shape_ : 3];
    return ui::format("{0}{1}{2}", red ? "[ff4265]" : "[acacac]", symbol,
                      ranksIn(mission.ArrayStatus_, "[5c5c5c]", "[b1b1b1]", false));
}

// Minutes wrap at the hour: 3725 seconds become 2 minutes 5 seconds, so leftTime is 125 and the
// digits 02:05. Callers must rule out negative time first, since the remainders would then be
// negative too.
MissionCountdown countdownOf(double secondsLeft, MissionRowKind kind) {
    const auto total = static_cast<int64_t>(std::floor(secondsLeft));
    const auto minutes = static_cast<int32_t>(total / 60 % 60);
    const auto seconds = static_cast<int32_t>(total % 60);
    const int32_t left = minutes * 60 + seconds;
    if (kind == MissionRowKind::Lobby) return {left, ui::format("{0:D2}:{1:D2}", minutes, seconds)};
    return {left, ui::format(left > kPinkFrom ? "[059f00]{0:D2}:{1:D2}" : "[ff17ff]{0:D2}:{1:D2}", minutes, seconds)};
}

std::string noCountdown(MissionRowKind kind) {
    return ui::format(kind == MissionRowKind::Table ? "[ff17ff]{0}" : "{0}", "--:--");
}

int64_t firstMinimumBet(int level) {
    const RoomInfoManager& rooms = RoomInfoManager::Instance();
    if (const auto* room = rooms.GetTableInfo_BC(level)) return room->MinBets_.front();
    if (const auto* room = rooms.GetTableInfo_BJ(level)) return room->MinBets_.front();
    return 0;
}

// The suit before a row is the one numbered one higher, so the search looks for shape + 1 at the
// same level; if no such mission is kept, the row stays shut. Clover has none before it: at a
// table it is open at once, in the lobby once its mission has a status or was completed today.
bool isRowOpen(const CollectionMissionManager& missions, const COLLECTION_MISSION_DATA& mission, uint8_t shape,
               MissionRowKind kind) {
    if (shape >= toInt(CARD_SHAPE::CLOVER)) {
        return kind == MissionRowKind::Table || mission.Status_ != COLLECTION_MISSION_STATUS::NONE ||
               mission.TodaySuccedCount_ > 0;
    }
    for (const auto& [type, kept] : missions.CollectionMissionList_) {
        if (kept.Mission_.Level_ == mission.Level_ && kept.Mission_.Shape_ == shape + 1)
            return kept.Mission_.TodaySuccedCount_ > 0;
    }
    return false;
}

}  // namespace zelk
