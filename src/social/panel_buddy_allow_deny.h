#pragma once

#include "engine/core/component.h"
#include "social/buddy_manager.h"
#include "ui/layout.h"

namespace zelk {

// Puts the first buddy request waiting for the player to him at a table, to accept or refuse without leaving.
class Panel_BuddyAllowDeny : public Component {
public:
    bool isOpen() const;
    // Stays closed when no request waits.
    void Show();
    void Hide();
    void OnBTN_Allow();
    void OnBTN_Deny();

    BuddyInfo BuddyInfo_;

private:
    void awake() override;
    void answer(BUDDY_ALLOW_RESULT allow);

    ui::Layout view_;
};

}  // namespace zelk
