#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_WEEKLY_QUEST_LIST{45};
}  // namespace ETC_MSG_C2S

using CS_REQ_WEEKLY_QUEST_LIST = Request<Domain::Etc, ETC_MSG_C2S::REQ_WEEKLY_QUEST_LIST>;

namespace SendFunctions {
inline void ETC_Send_WeeklyQuestList() {
    SendPacket(CS_REQ_WEEKLY_QUEST_LIST{});
}
}  // namespace SendFunctions

// The week's quests.
class WeeklyQuestManager : public BaseSingleton<WeeklyQuestManager> {
public:
    int WeeklyQuest_NeedGetReward_Count() const { return 0; }
};

}  // namespace zelk
