/*
 * Finds nodes by name path, text or screen point, and turns nodes into screen points or readable
 * text. Searches walk the drawing order backwards, because what is drawn last lies on top. A name
 * search climbs from each drawn node to its ancestors, and falls back to the tree for active nodes
 * with nothing drawn below them. The text functions share ownTextView(), so they agree on what
 * counts as a label's text.
 */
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

// A name path taken apart once: the last name, and the path that must stand somewhere above it.
struct NamePath {
    // Holds views into the path, which must outlive it. Without a slash, npos + 1 wraps to 0 and
    // the whole path is the name.
    explicit NamePath(std::string_view path) {
        const size_t slash = path.rfind('/');
        name = path.substr(slash + 1);
        if (slash != std::string_view::npos) above = path.substr(0, slash);
    }

    bool matches(const Node& node) const {
        if (node.name() != name) return false;
        if (!above) return true;
        // For "A/B/C" the name is C and the rest is "A/B", matched in the same way against every
        // ancestor. A B with no A above it does not end the search, as a higher B may still match.
        const NamePath upper(*above);
        for (const Node* up = node.parent(); up; up = up->parent()) {
            if (upper.matches(*up)) return true;
        }
        return false;
    }

    std::string_view name;
    std::optional<std::string_view> above;
};

// A bare node is not in the drawing order; it counts as high as the topmost thing below it.
Node* namedAtOrAbove(Node* node, const NamePath& path) {
    while (node && !path.matches(*node)) node = node->parent();
    return node;
}

// Depth first, a parent before its children. An inactive node hides its whole subtree.
Node* firstActiveNamed(Node& node, const NamePath& path) {
    if (!node.activeSelf()) return nullptr;
    if (path.matches(node)) return &node;
    for (const auto& child : node.children()) {
        if (Node* found = firstActiveNamed(*child, path)) return found;
    }
    return nullptr;
}

// The view points into the label and lasts until its text changes. Icon fonts are left out, since
// their characters stand for pictures.
std::string_view ownTextView(const Node& node) {
    const Ref<Label> label = node.get<Label>();
    if (!label || !label->live() || label->style().text.font == engine::Font::Icons) return {};
    return label->shownText();
}

Ref<Node> findVisibleIn(const std::vector<engine::PlacedNode>& order, std::string_view namePath) {
    const NamePath path(namePath);
    for (const engine::PlacedNode& placed : order | std::views::reverse) {
        if (Node* found = namedAtOrAbove(placed.node, path)) return found;
    }
    return firstActiveNamed(engine::world().root(), path);
}

Ref<Node> findTextIn(const std::vector<engine::PlacedNode>& order, std::string_view text) {
    for (const engine::PlacedNode& placed : order | std::views::reverse) {
        if (placed.alpha > 0 && ownTextView(*placed.node).find(text) != std::string_view::npos) return placed.node;
    }
    return {};
}

std::string ownText(const Node& node) {
    return std::string(ownTextView(node));
}

// A node without name or text gets no line and adds no indent, so its children stand where it
// would have stood.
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
    return findVisibleIn(engine::drawOrder(), namePath);
}

Ref<Node> findText(std::string_view text) {
    return findTextIn(engine::drawOrder(), text);
}

Found findNameOrText(std::string_view target) {
    const std::vector<engine::PlacedNode> order = engine::drawOrder();
    if (const Ref<Node> named = findVisibleIn(order, target)) return {named, false};
    // A name wins over a text. When neither is found, the node is empty and byText is still true.
    return {findTextIn(order, target), true};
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
        // The space goes only between two texts that are not empty: "Buy", "" and "5" give "Buy
        // 5".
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
