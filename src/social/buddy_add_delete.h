#pragma once

#include "engine/core/component.h"

namespace zelk {

// The profile's question before it adds or removes a buddy. The profile fills its texts and answers its buttons; while
// it shows, the back key closes it before the profile.
class BuddyAddDelete : public Component {
public:
    void Show() { node().setActive(true); }
    void Hide() { node().setActive(false); }
    bool isShown() const { return node().activeSelf(); }
};

}  // namespace zelk
