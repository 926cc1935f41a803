#pragma once

#include <optional>

#include "engine/core/component.h"
#include "family/protocol/scout_records.h"
#include "ui/layout.h"

namespace zelk {

// Puts the newest family's offer to the player at a table, to accept or refuse.
class Panel_ScoutAllowDeny : public Component {
public:
    bool isOpen() const;
    // Stays closed when no offer came during this run.
    void Show();
    void Hide();
    void OnBTN_Allow();
    void OnBTN_Deny();

    std::optional<SCOUT_REQ_DATA> ScoutInfo_;

private:
    void awake() override;
    void answer(SCOUT_ACCEPT_TYPE type);

    ui::Layout view_;
};

}  // namespace zelk
