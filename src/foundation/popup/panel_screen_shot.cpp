/*
 * Shows the camera button while no covering panel is in sight; a click saves the screen and
 * reports the result in a toast.
 */
#include "foundation/popup/panel_screen_shot.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/shell/display.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "platform/gallery.h"
#include "ui/layout.h"

namespace zelk {

void Panel_ScreenShot::bind(const ui::Layout& view) {
    view.onClick("BTN_ScreenShot", this, &Panel_ScreenShot::OnBTN_ScreenShot);
}

void Panel_ScreenShot::coverWith(Node& panel) {
    covers_.emplace_back(panel);
}

void Panel_ScreenShot::lateUpdate() {
    // A cover is forgotten as soon as it is hidden, so coverWith() has to be called again each
    // time the panel is shown.
    std::erase_if(covers_, [](const Ref<Node>& panel) { return !panel || !panel->activeInHierarchy(); });
    const bool shown = covers_.empty();
    if (content().activeSelf() != shown) content().setActive(shown);
}

void Panel_ScreenShot::OnBTN_ScreenShot() {
    // The button stays out of its own picture.
    content().setAlpha(0);
    const engine::Image picture = engine::display().capture();
    content().setAlpha(1);

    // The time in seconds goes into the name to tell pictures apart; the result tests false when
    // saving failed.
    const auto file = platform::gallery().save(fmt::format("Zelk_{}.png", gameClock().unixSeconds()), picture);
    PopupManager::GetInst()->ShowToast(tr(file ? "SCREENSHOT_SAVED" : "SCREENSHOT_FAILED"));
}

}  // namespace zelk
