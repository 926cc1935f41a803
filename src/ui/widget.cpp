/*
 * Measures the rectangles of the interface and passes on their changes. A widget's size is what
 * was set along each axis, or else its natural size, and the pivot says how its rectangle hangs on
 * the node. A change of size or pivot is stored first, then told to the subclass and to the
 * anchors below, which can thus read the new rectangle. Apart from that, widgetBounds joins the
 * rectangles of a subtree, carried by matrices into the space asked for.
 */
#include "ui/widget.h"

#include <typeinfo>

#include "ui/anchor.h"
#include "ui/panel.h"

namespace zelk::ui {
namespace {

constexpr Color kMuted = Color::rgb(0x7C87A8);

engine::Mat4 localMatrix(const Node& node) {
    engine::Mat4 matrix = glm::mat4_cast(node.rotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= node.scale()[axis];
    matrix[3] = engine::Vec4(node.position(), 1);
    return matrix;
}

// Through the local poses where it can, so that a window in mid-tween, even at scale 0, measures the same.
engine::Mat4 relativeMatrix(const Node& node, const Node& space) {
    if (&node == &space) return engine::Mat4(1);
    // Outside that space there is no chain of local poses to follow, so world matrices serve. Only
    // this path inverts a matrix, and it needs a space whose world scale is not 0.
    if (!node.isWithin(space)) return glm::inverse(space.worldMatrix()) * node.worldMatrix();
    return relativeMatrix(*node.parent(), space) * localMatrix(node);
}

void gatherBounds(const Node& node, const engine::Mat4& matrix, Inactive inactive, std::optional<Rect>& bounds) {
    const Ref<Widget> widget = node.get<Widget>();
    if (widget && (widget->enabled() || inactive == Inactive::Include)) {
        const Rect box = widget->rect().transformed(matrix);
        bounds = bounds ? bounds->united(box) : box;
        // The search ends at a panel that counts. A disabled one that is skipped does not get
        // here, and its children are measured instead.
        if (widget.as<Panel>()) return;
    }
    for (const auto& child : node.children()) {
        // Only nodes below the root are tested, so an inactive root is still measured.
        if (!child->activeSelf() && inactive == Inactive::Skip) continue;
        // What floats free of its surroundings, as an open drop-down list does, is no part of their size.
        if (const auto group = child->get<engine::DrawGroup>(); group && group->unclipped()) continue;
        gatherBounds(*child, matrix * localMatrix(*child), inactive, bounds);
    }
}

}  // namespace

Vec2 Widget::size() const {
    if (width_ && height_) return {*width_, *height_};
    const Vec2 natural = naturalSize();
    return {width_.value_or(natural.x), height_.value_or(natural.y)};
}

void Widget::setSize(Vec2 size) {
    resize(std::max(size.x, 0.0f), std::max(size.y, 0.0f));
}

void Widget::setWidth(float width) {
    resize(std::max(width, 0.0f), height_);
}

void Widget::setHeight(float height) {
    resize(width_, std::max(height, 0.0f));
}

void Widget::useNaturalSize() {
    resize(std::nullopt, std::nullopt);
}

void Widget::resize(std::optional<float> width, std::optional<float> height) {
    // Without this stop, setting the same size again would run onResized and the anchors below for
    // nothing.
    if (width == width_ && height == height_) return;
    engine::markShown();
    width_ = width;
    height_ = height;
    onResized();
    Anchor::applyBelow(node());
}

void Widget::setPivot(Vec2 pivot) {
    if (pivot != pivot_) engine::markShown();
    pivot_ = pivot;
    onResized();
    Anchor::applyBelow(node());
}

Rect Widget::rect() const {
    const Vec2 whole = size();
    // A size of 200 by 100 with the pivot (0, 1) gives the corners (0, -100) and (200, 0), so the
    // node lies at the top left.
    return {-whole * pivot_, whole * (1.0f - pivot_)};
}

std::optional<uint64_t> Widget::appearance() const {
    // The constant 0 holds for the plain class alone, which draws nothing. A derived class that
    // does not override this gets no value.
    if (typeid(*this) != typeid(Widget)) return std::nullopt;
    return 0;
}

bool Widget::marksChanges() const {
    return typeid(*this) == typeid(Widget);
}

void Widget::setLook(const Look& look) {
    if (look.shift != look_.shift || look.brightness != look_.brightness || look.muted != look_.muted) {
        engine::markShown();
    }
    look_ = look;
}

Color Widget::drawnColor() const {
    // Muting replaces the hue but keeps the alpha, so a translucent widget stays as translucent as
    // it was.
    const Color base = look_.muted ? kMuted.withAlpha(color().a) : color();
    return base * Color{look_.brightness, look_.brightness, look_.brightness, 1};
}

std::optional<Rect> widgetBounds(const Node& root, const Node& space, Inactive inactive) {
    std::optional<Rect> bounds;
    gatherBounds(root, relativeMatrix(root, space), inactive, bounds);
    return bounds;
}

void setDepth(Node& node, int depth) {
    node.getOrAdd<engine::DrawGroup>().setDepth(depth);
}

void setOrder(Node& node, int order) {
    node.getOrAdd<engine::DrawGroup>().setOrder(order);
}

void setGrey(Node& node, bool grey) {
    // A node without a group is not given one just to be told that it is not grey.
    if (grey || node.get<engine::DrawGroup>()) node.getOrAdd<engine::DrawGroup>().setGrey(grey);
}

}  // namespace zelk::ui
