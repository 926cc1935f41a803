#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.h"

// The screen as a player meets it, for tests and tools.
namespace zelk::ui {

// The topmost active node of that name. In "A/B", B lies anywhere below A.
Ref<Node> findVisible(std::string_view namePath);
// The topmost label that shows a text containing this one.
Ref<Node> findText(std::string_view text);
// The node of that name or else, `byText`, the label that shows that text, from one walk of the drawing order.
struct Found {
    Ref<Node> node;
    bool byText = false;
};
Found findNameOrText(std::string_view target);

// The middle of the node's touch area or widget, as a screen point.
Vec2 screenPosition(const Node& node);
// The node that a touch at that screen point would press; empty when it would reach the 3D scene.
Ref<Node> nodeAt(Vec2 screenPoint);

// What the active labels at and below the node show, in tree order, with a space between them.
std::string shownText(const Node& node);
// The active nodes that have a name or a text, indented, one a line.
std::string describeTree(const Node& root);

}  // namespace zelk::ui
