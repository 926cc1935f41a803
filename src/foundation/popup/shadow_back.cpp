/*
 * Gives each covered panel a shade and fades the shades frame by frame. cover and uncover only add
 * or mark entries; lateUpdate then moves every strength towards its target, lets the newest
 * visible shade dim, and destroys those that have faded out. The order of shades_ is the order of
 * covering, which depthOf also relies on.
 */
#include "foundation/popup/shadow_back.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "foundation/effect_panel_show.h"
#include "foundation/window.h"
#include "platform/system_dialog.h"
#include "ui/layout.h"
#include "ui/untouchable.h"

namespace zelk {

namespace {

constexpr std::string_view kShadeName = "Shadow_";

}  // namespace

bool Shadow_Back::isShade(const Node& node) {
    return node.name() == kShadeName;
}

void Shadow_Back::cover(Node& panel) {
    float alpha = 0;
    for (const Shade& old : shades_) {
        if (!old.node || old.node->parent() != &panel) continue;
        // The new shade takes over the strength of the old one, so covering a panel again causes
        // no jump in brightness.
        alpha = old.strength;
        old.node->destroy();
    }
    Node& shade = panel.createChild(std::string(kShadeName));
    shade.setSiblingIndex(0);
    Node& dim = ui::Layout::load(shade, "foundation/shadow").node("Dim");
    dim.setAlpha(alpha);
    shades_.push_back({shade, dim, alpha});
}

void Shadow_Back::uncover(const Node& panel) {
    for (Shade& shade : shades_) {
        if (shade.node && shade.node->parent() == &panel) dismiss(shade);
    }
}

void Shadow_Back::uncoverAll(bool atOnce) {
    for (Shade& shade : shades_) {
        if (!shade.node) continue;
        const Ref<Window> window = shade.node->parent()->get<Window>();
        // A panel without a Window is uncovered like a closed one.
        if (window && window->isOpen()) continue;
        dismiss(shade);
        if (atOnce) shade.node->destroy();
    }
}

void Shadow_Back::playEffect(bool bOn, Node& panel) const {
    const auto count = std::ranges::count_if(
        shades_, [](const Shade& shade) { return shade.node && !shade.leaving && shade.node->activeInHierarchy(); });
    // After a cover the count includes the panel's own shade, after an uncover that one is already
    // leaving. Either way, a higher count means another panel is shaded.
    if (count > (bOn ? 1 : 0)) {
        Effect_Panel_Show::SetEffect(panel);
    } else {
        Effect_Panel_Show::SetEffect_Alpha(bOn, panel);
    }
}

// Later entries overwrite earlier ones, so with nested panels the newest counts.
int Shadow_Back::depthOf(const Node& node) const {
    int depth = -1;
    for (int i = 0; i < static_cast<int>(shades_.size()); ++i) {
        const Shade& shade = shades_[i];
        if (shade.node && !shade.leaving && shade.node->activeInHierarchy() && node.isWithin(*shade.node->parent()))
            depth = i;
    }
    return depth;
}

void Shadow_Back::dismiss(Shade& shade) {
    // Touches pass at once, while the dimming still fades out.
    shade.leaving = true;
    ui::setTouchable(*shade.node, false);
}

void Shadow_Back::lateUpdate() {
    // The loop below uses each node without a test.
    std::erase_if(shades_, [](const Shade& shade) { return !shade.node; });
    const float step = kUsualStrength * gameClock().realDelta() / kWindowOutSeconds;
    // A dialog of the system's over the game shades all of it, windows and all: a shade beneath it gives only what
    // the dialog's own does not yet, the ink of the two together being the shade's.
    const float over = platform::systemDialogs().shadeOverTheGame();
    bool dimmed = false;
    for (Shade& shade : std::views::reverse(shades_)) {
        const bool dims = !dimmed && !shade.leaving && shade.node->activeInHierarchy();
        dimmed |= dims;
        // Moves at most one step towards the target and lands on it exactly, which the comparison
        // with 0 below needs.
        shade.strength = std::clamp(dims ? fAlphaRate : 0, shade.strength - step, shade.strength + step);
        // For a strength of 0.7 under a dialog's 0.4 this gives 1 - 0.3 / 0.6 = 0.5, and together
        // they let through 0.6 * 0.5 = 0.3. The first case also avoids dividing by zero when the
        // dialog's shade is 1.
        shade.dim->setAlpha(over >= shade.strength ? 0 : 1 - (1 - shade.strength) / (1 - over));
        if (shade.leaving && shade.strength == 0) shade.node->destroy();
    }
}

}  // namespace zelk
