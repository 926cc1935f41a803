#include "ui/panel.h"

namespace zelk::ui {

void Panel::setClipOffset(Vec2 offset) {
    clipOffset_ = offset;
    onResized();
}

void Panel::onResized() {
    node().getOrAdd<engine::DrawGroup>().clip = rect().moved(clipOffset_);
}

}  // namespace zelk::ui
