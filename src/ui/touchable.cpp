/*
 * Picks the rectangle for touches: a set area first, then the node's own non-empty widget, then
 * the box round the widgets below, or an empty one.
 */
#include "ui/touchable.h"

namespace zelk::ui {

Rect Touchable::area() const {
    if (area_) return *area_;
    const Ref<Widget> widget = node().get<Widget>();
    if (widget && !widget->rect().empty()) return widget->rect();
    return widgetBounds(node(), node()).value_or(Rect{});
}

}  // namespace zelk::ui
