#include "ui/inspect.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "ui/label.h"
#include "ui/touch_router.h"

namespace zelk::ui {
namespace {

bool matches(const Node& node, std::string_view namePath) {
    const size_t slash = namePath.rfind('/');
    if (node.name() != namePath.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (matches(*above, namePath.substr(0, slash))) return true;
    }
    return false;
}

// A bare node is not in the drawing order; it counts as high as the topmost thing below it.
Node* namedAtOrAbove(Node* node, std::string_view namePath) {
    while (node && !matches(*node, namePath)) node = node->parent();
    return node;
}

Node* firstActiveNamed(Node& node, std::string_view namePath) {
    if (!node.activeSelf()) return nullptr;
    if (matches(node, namePath)) return &node;
    for (const auto& child : node.children()) {
        if (Node* found = firstActiveNamed(*child, namePath)) return found;
    }
    return nullptr;
}

std::string ownText(const Node& node) {
    const Ref<Label> label = node.get<Label>();
    return label && label->live() && label->style().text.font != engine::Font::Icons ? label->shownText() : "";
}

void describe(const Node& node, size_t indent, std::string& lines) {
    if (!node.activeSelf()) return;
    const std::string text = ownText(node);
    const bool listed = !node.name().empty() || !text.empty();
    if (listed) {
        lines += fmt::format("{:{}}{}", "", indent, node.name());
        lines += text.empty() ? "\n" : fmt::format(" \"{}\"\n", text);
    }
    for (const auto& child : node.children()) describe(*child, indent + (listed ? 2 : 0), lines);
}

}  // namespace

Ref<Node> findVisible(std::string_view namePath) {
    const std::vector<engine::PlacedNode> order = engine::drawOrder();
    for (const engine::PlacedNode& placed : order | std::views::reverse) {
        if (Node* found = namedAtOrAbove(placed.node, namePath)) return found;
    }
    return firstActiveNamed(engine::world().root(), namePath);
}

Ref<Node> findText(std::string_view text) {
    const std::vector<engine::PlacedNode> order = engine::drawOrder();
    for (const engine::PlacedNode& placed : order | std::views::reverse) {
        if (placed.alpha > 0 && ownText(*placed.node).find(text) != std::string::npos) return placed.node;
    }
    return {};
}

Vec2 screenPosition(const Node& node) {
    Vec2 middle(0);
    if (const Ref<Touchable> touch = node.get<Touchable>()) {
        middle = touch->area().centre();
    } else if (const Ref<Widget> widget = node.get<Widget>()) {
        middle = widget->rect().centre();
    }
    return engine::screenPointOf(node, Vec3(middle, 0));
}

Ref<Node> nodeAt(Vec2 screenPoint) {
    const Ref<Touchable> target = pickTouchable(screen().toCanvas(screenPoint));
    return target ? &target->node() : nullptr;
}

std::string shownText(const Node& node) {
    if (!node.activeSelf()) return {};
    std::string text = ownText(node);
    for (const auto& child : node.children()) {
        const std::string more = shownText(*child);
        text += text.empty() || more.empty() ? more : " " + more;
    }
    return text;
}

std::string describeTree(const Node& root) {
    std::string lines;
    describe(root, 0, lines);
    return lines;
}

}  // namespace zelk::ui
