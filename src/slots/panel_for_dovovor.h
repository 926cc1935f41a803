#pragma once

#include <string_view>

#include "foundation/persistent_singleton.h"

namespace zelk {

// The holder that is up while the reel slot machine runs: the screen stays awake, and the machine gets its entry.
class Panel_For_DovoVor : public PersistentSingleton<Panel_For_DovoVor> {
public:
    static constexpr std::string_view kNodeName = "Panel_For_DovoVor";

    void Show();
    void Hide();
    bool isShowing() const { return showing_; }

private:
    bool showing_ = false;
};

}  // namespace zelk
