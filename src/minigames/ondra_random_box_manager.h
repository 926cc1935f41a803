#pragma once

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"
#include "minigames/protocol/ondra_random_box_records.h"

namespace zelk {

using CallBack_OndraRandomBox_Info = Signal<>;
using CallBack_OndraRandomBox_Use = Signal<>;

// The mascot's random box: the last info and the last use result, passed on to the cell as they come.
class OndraRandomBoxManager : public BaseSingleton<OndraRandomBoxManager> {
public:
    OndraRandomBoxManager();

    void Receive_OndraRandomBox_Info(const SC_RST_ONDRA_RANDOM_BOX_INFO& info);
    // Every result is passed on, errors too; the cell shows them.
    void Receive_OndraRandomBox_Result(const SC_RST_ONDRA_RANDOM_BOX_USE& result);

    bool isUse() const { return SC_RST_ONDRA_RANDOM_BOX_INFO_.IsUse_ != 0; }

    SC_RST_ONDRA_RANDOM_BOX_INFO SC_RST_ONDRA_RANDOM_BOX_INFO_{};
    SC_RST_ONDRA_RANDOM_BOX_USE SC_RST_ONDRA_RANDOM_BOX_USE_{};
    CallBack_OndraRandomBox_Info onCallBack_Info_;
    CallBack_OndraRandomBox_Use onCallBack_Use_;
};

}  // namespace zelk
