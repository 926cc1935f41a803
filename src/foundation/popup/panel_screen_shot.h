#pragma once

#include "foundation/window.h"

namespace zelk {

// A camera button at the screen's edge, which saves what is on screen to the gallery.
class Panel_ScreenShot : public Window {
public:
    Panel_ScreenShot() : Window("foundation/panel_screen_shot", {.dims = false, .backKeyCloses = false}) {}

    void Show() { open(); }

private:
    void bind(const ui::Layout& view) override;
    void OnBTN_ScreenShot();
};

}  // namespace zelk
