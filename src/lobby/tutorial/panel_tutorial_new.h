#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/ambience.h"
#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

// Walks a new player round the lobby, lighting one part of it at a time.
class Panel_Tutorial_NEW : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Tutorial_NEW_", WindowKind::FullScreen, WindowHome::Scene};

    static constexpr std::string_view kNext = "BTN_Tuto_Next";
    static constexpr std::string_view kSkip = "BTN_Tuto_Skip";

    Panel_Tutorial_NEW() : Window("lobby/panel_tutorial", {.dims = false, .backKeyCloses = false, .animated = false}) {}

    // False while the server has not said.
    static bool IsTutorialDone();

    void Show();
    // Acts as that button does.
    void OnClick(std::string_view tButtonName);

private:
    void bind(const ui::Layout& view) override;
    void lateUpdate() override;
    void onClosed() override;

    void showStep(size_t step);
    void showReward();
    void lightTarget();
    void finish();

    size_t step_ = 0;
    Ref<Node> target_;
    // What was shown when the target was last lit: till it changes, the light stands where it was.
    uint64_t litAt_ = 0;
    // While the tour is open: over the lobby beneath its dusk, and over the scene's windows, which it spares.
    Ref<engine::AmbientCeiling> shade_;
    Ref<engine::AmbientCeiling> spared_;
};

}  // namespace zelk
