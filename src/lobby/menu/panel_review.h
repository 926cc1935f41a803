#pragma once

#include "foundation/window.h"

namespace zelk {

// Asks the player to rate the game in the store.
class Panel_Review : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Review_", WindowKind::FullScreen};

    Panel_Review() : Window("lobby/panel_review") {}

    // Counts a return from a table, and opens the window on the 1st, the 10th and the 30th.
    static Routine EM_CheckReview();

    void Show() { open(); }

private:
    void bind(const ui::Layout& view) override;

    void OnBTN_ShowReview();
};

}  // namespace zelk
