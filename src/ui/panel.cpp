/*
 * Keeps the node's clip at the widget's rectangle moved by the offset; only an exact Panel, not a
 * derived class, answers for its looks.
 */
#include "ui/panel.h"

#include <typeinfo>

namespace zelk::ui {

void Panel::setClipOffset(Vec2 offset) {
    clipOffset_ = offset;
    onResized();
}

std::optional<uint64_t> Panel::appearance() const {
    if (typeid(*this) != typeid(Panel)) return std::nullopt;
    return 0;
}

bool Panel::marksChanges() const {
    return typeid(*this) == typeid(Panel);
}

void Panel::onResized() {
    node().getOrAdd<engine::DrawGroup>().setClip(rect().moved(clipOffset_));
}

}  // namespace zelk::ui
