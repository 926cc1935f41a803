#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/gfx/camera.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/widget.h"

namespace zelk::test {

// Where things stand on the screen, in screen points with y down, for tests of what covers what.
struct ScreenBox {
    Vec2 min{0};
    Vec2 max{0};

    bool overlaps(const ScreenBox& other, float gap = 0) const {
        return min.x < other.max.x + gap && other.min.x < max.x + gap && min.y < other.max.y + gap &&
               other.min.y < max.y + gap;
    }
    bool holds(const ScreenBox& other) const {
        return other.min.x >= min.x && other.max.x <= max.x && other.min.y >= min.y && other.max.y <= max.y;
    }
    ScreenBox united(const ScreenBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

inline std::string describe(const ScreenBox& box) {
    return "(" + std::to_string(int(box.min.x)) + ", " + std::to_string(int(box.min.y)) + ")-(" +
           std::to_string(int(box.max.x)) + ", " + std::to_string(int(box.max.y)) + ")";
}

// A rectangle in a node's own space, as it appears through whichever camera draws the node.
inline ScreenBox onScreen(const Node& node, engine::Rect local) {
    const Vec2 a = engine::screenPointOf(node, Vec3(local.min, 0));
    const Vec2 b = engine::screenPointOf(node, Vec3(local.max, 0));
    const Vec2 c = engine::screenPointOf(node, Vec3(local.min.x, local.max.y, 0));
    const Vec2 d = engine::screenPointOf(node, Vec3(local.max.x, local.min.y, 0));
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

// The rectangle of the first widget at or below the visible node of that name.
template <class W = ui::Widget>
ScreenBox widgetOnScreen(std::string_view path) {
    const Ref<Node> node = ui::findVisible(path);
    if (!node) throw std::runtime_error("nothing visible is called " + std::string(path));
    const Ref<W> widget = node->template getInChildren<W>();
    if (!widget) throw std::runtime_error(std::string(path) + " has no such widget");
    return onScreen(widget->node(), widget->rect());
}

// What a label's text covers as drawn, after shrinking, rather than the box it was given.
inline ScreenBox textOnScreen(std::string_view path) {
    const Ref<Node> node = ui::findVisible(path);
    if (!node) throw std::runtime_error("nothing visible is called " + std::string(path));
    const Ref<ui::Label> label = node->getInChildren<ui::Label>();
    if (!label) throw std::runtime_error(std::string(path) + " has no label");
    const Vec2 origin = label->textOrigin();
    const Vec2 size = label->textSize();
    return onScreen(label->node(), {{origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}});
}

}  // namespace zelk::test
