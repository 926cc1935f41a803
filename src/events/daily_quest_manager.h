#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_DAILY_QUEST_LIST{43};
}  // namespace ETC_MSG_C2S

using CS_REQ_DAILY_QUEST_LIST = Request<Domain::Etc, ETC_MSG_C2S::REQ_DAILY_QUEST_LIST>;

namespace SendFunctions {
inline void ETC_Send_DailyQuestList() {
    SendPacket(CS_REQ_DAILY_QUEST_LIST{});
}
}  // namespace SendFunctions

// The day's quests.
class DailyQuestManager : public BaseSingleton<DailyQuestManager> {
public:
    int DailyQuest_NeedGetReward_Count() const { return 0; }
};

}  // namespace zelk
