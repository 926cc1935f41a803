#pragma once

#include <memory>

#include "engine/core/node.h"

namespace zelk {

// Tells the player when the disk refuses the settings or the login: once, until a save has succeeded again.
class SaveWatch : public Component {
private:
    void update() override;

    bool acknowledged_ = false;
    // Held by the message box. A change of scene drops boxes unanswered, and this one must then come again.
    std::weak_ptr<void> box_;
};

}  // namespace zelk
