#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "ui/layout.h"

namespace zelk {

struct SC_FM_RST_BATTLE_INFO;
struct DateTime;

// On the lobby's family button: the territory battle's phase as its icon, and the time to the battle's next moment
// under it.
class BTN_Family : public Component {
public:
    void OnBattleInfoEvent(const SC_FM_RST_BATTLE_INFO& record);
    void TimeUpdate(const DateTime& date_time);

    int32_t second_ = -1;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    Node& timeLeft();

    ui::Layout view_;
    Ref<Node> timeLeft_;
};

}  // namespace zelk
