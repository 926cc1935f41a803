#pragma once

#include <optional>
#include <vector>

#include "ui/progress_bar.h"
#include "ui/touchable.h"

namespace zelk {

// Turns a pinch, or a mouse moved with its secondary button down, into the value of a zoom bar.
class ZoomManager : public Component {
public:
    Ref<ui::ProgressBar> SB_Zoom;
    // Switched off during a pinch, so that the content does not scroll.
    std::vector<Ref<ui::Touchable>> BOXList_DragScroll;

private:
    void update() override;
    void gather(float change);
    void allowScrolling(bool allowed);

    // Between the fingers in the last frame; none outside a pinch.
    std::optional<float> Dis_Old;
    float RemDelta = 0;
};

}  // namespace zelk
