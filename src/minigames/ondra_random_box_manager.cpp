/*
 * Keeps the last info and use result the server sent for this random box, signals each as it
 * arrives, and clears both at logout without a signal.
 */
#include "minigames/ondra_random_box_manager.h"

#include "foundation/app_signals.h"

namespace zelk {

OndraRandomBoxManager::OndraRandomBoxManager() {
    // A new account starts with the box off.
    appSignals().loggedOut.connect(this, [this] {
        SC_RST_ONDRA_RANDOM_BOX_INFO_ = {};
        SC_RST_ONDRA_RANDOM_BOX_USE_ = {};
    });
}

void OndraRandomBoxManager::Receive_OndraRandomBox_Info(const SC_RST_ONDRA_RANDOM_BOX_INFO& info) {
    SC_RST_ONDRA_RANDOM_BOX_INFO_ = info;
    // The signal carries no data, so the record has to be stored first for listeners to read it.
    onCallBack_Info_.emit();
}

void OndraRandomBoxManager::Receive_OndraRandomBox_Result(const SC_RST_ONDRA_RANDOM_BOX_USE& result) {
    SC_RST_ONDRA_RANDOM_BOX_USE_ = result;
    onCallBack_Use_.emit();
}

namespace SendFunctions {

void ETC2_Send_Req_Ondra_RandomBox_Info() {
    SendPacket(CS_REQ_ONDRA_RANDOM_BOX_INFO{});
}

void ETC2_Send_Req_RandomBox_Use(uint8_t rewardType) {
    SendPacket(CS_REQ_ONDRA_RANDOM_BOX_USE{.RewardType_ = rewardType});
}

}  // namespace SendFunctions
}  // namespace zelk
