#pragma once

#include "engine/core/node.h"
#include "foundation/enums/declarations.h"

namespace zelk {

// What a slot machine has paid: an icon and an amount that rise, fade and take their node with them.
class Pref_Slot_Win : public Component {
public:
    void ShowStart(REWARD_TYPE RewardType, int64_t RewardValue, float rise, float seconds = 3);

private:
    void FinishShow() { node().destroy(); }
};

using Pref_InGameSlot_Win = Pref_Slot_Win;

}  // namespace zelk
