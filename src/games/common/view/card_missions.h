#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_number.h"
#include "games/common/model/poker_hand_rank.h"
#include "ui/layout.h"

namespace zelk {

// The poker tables' prizes for great hands. A layout numbers its mission slots from 0: "Label_Card_Reward_Type_N"
// names the hand, "Label_Card_Reward_Value_N" gives the prize and "Sprite_Reward_Type_N" shows its kind. A slot that
// waits for its mission in a box of its own, "Mission_N", is shown when the mission comes.

// The badge of a prize: gems, chips, or the one badge of any other prize; none when there is no prize.
std::string_view missionRewardIcon(REWARD_TYPE type);

// A prize of no kind keeps the badge that the slot shows.
void showCardMission(const ui::Layout& view, int slot, STRING_NUMBER hand, REWARD_TYPE type, int64_t value);

// Where the poker tables show a mission for a great hand, and the hand's name: four of a kind in slot 0, a straight
// flush in 1, a royal straight flush in 2. Other hands have no slot.
struct CardMissionSlot {
    int slot;
    STRING_NUMBER hand;
};
std::optional<CardMissionSlot> cardMissionSlot(HandClass hand);

// Each mission of a known hand in its slot; a later mission for the same hand takes the slot.
template <class Mission>
void showCardMissions(const ui::Layout& view, std::span<const Mission> missions) {
    for (const Mission& mission : missions) {
        if (const auto at = cardMissionSlot(mission.Hand_))
            showCardMission(view, at->slot, at->hand, mission.RewardType_, mission.RewardValue_);
    }
}

// The mission help "Root_MissionHelp_" opens with its title and the warning that hands won by folds do not count, or
// closes again. While it is open the back key closes it through `toggle`, the owner's own handler.
void toggleMissionHelp(const ui::Layout& view, STRING_NUMBER title, std::function<void()> toggle);

}  // namespace zelk
