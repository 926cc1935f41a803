#include "ui/anchor.h"

#include "engine/core/shown_changes.h"
#include "engine/gfx/screen.h"
#include "ui/label.h"

namespace zelk::ui {

Rect Anchor::outerBox() const {
    const Ref<Widget> outer = node().parent() ? node().parent()->getInParents<Widget>() : nullptr;
    return outer ? outer->rect() : Rect::centred(screen().canvas());
}

void Anchor::apply() {
    const Rect box = outerBox();
    Vec2 point = rule_.point ? box.at(*rule_.point) : Vec2(0);
    if (const Ref<Widget> widget = node().get<Widget>()) {
        const auto& margin = rule_.margin;
        const Rect inner{box.min + Vec2(margin[0], margin[3]), box.max - Vec2(margin[2], margin[1])};
        const Vec2 pivot = inner.at(widget->pivot());
        if (rule_.stretchX) {
            widget->setWidth(inner.size().x);
            point.x = pivot.x;
        }
        if (rule_.stretchY) {
            widget->setHeight(inner.size().y);
            point.y = pivot.y;
        }
    }
    node().setPosition(node().position() + Vec3(point - applied_, 0));
    applied_ = point;
}

void Anchor::applyBelow(const Node& node) {
    for (const auto& child : node.children()) {
        if (const Ref<Anchor> anchor = child->get<Anchor>()) anchor->apply();
        if (!child->get<Widget>()) applyBelow(*child);
    }
}

// All that the plate's size follows, the label's text and looks, which label is the first and the plate's own size, is
// shown, and marked as it changes: while nothing has been marked since it last hugged its label, the plate is as it
// should be. Finding the label walks the plate's subtree, a search through every component below it, and setting the
// size finds the plate's widget among its components: on sixty frames a second, for every plate of the lobby.
void Hug::lateUpdate() {
    if (huggedAt_ == engine::ShownChanges::count()) return;
    if (const Ref<Label> label = node().getInChildren<Label>())
        node().get<Widget>()->setSize(glm::max(leastSize_, label->textSize() + 2.0f * padding_));
    // Its own change, if it made one, needs no second look.
    huggedAt_ = engine::ShownChanges::count();
}

}  // namespace zelk::ui
