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

// Finding the label walks the plate's subtree, a search through every component below it: it is searched for again
// only once something shown has changed, as a label's coming or going does.
void Hug::lateUpdate() {
    const uint64_t changes = engine::ShownChanges::count();
    if (foundAt_ != changes) {
        label_ = node().getInChildren<Label>();
        foundAt_ = changes;
    }
    if (label_) node().get<Widget>()->setSize(glm::max(leastSize_, label_->textSize() + 2.0f * padding_));
}

}  // namespace zelk::ui
