#pragma once

#include <vector>

#include "foundation/window.h"

namespace zelk {

// A camera button at the screen's edge, which saves what is on screen to the gallery.
class Panel_ScreenShot : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_ScreenShot_", WindowKind::Overlay};

    Panel_ScreenShot() : Window("foundation/panel_screen_shot", {.dims = false, .backKeyCloses = false}) {}

    void Show() { open(); }
    // The button stands aside for as long as that panel, which a scene draws beneath every window of the run, is
    // shown over the place where it stands.
    void coverWith(Node& panel);

private:
    void bind(const ui::Layout& view) override;
    void lateUpdate() override;
    void OnBTN_ScreenShot();

    std::vector<Ref<Node>> covers_;
};

}  // namespace zelk
