#pragma once

#include <vector>

#include "engine/core/node.h"
#include "ui/layout/element.h"

// Makes nodes from expanded elements. Toggles form their groups below `scope`.
namespace zelk::ui::layout {

Node& buildNode(Node& parent, const Element& element, Node& scope);
void buildChildren(Node& parent, const std::vector<Element>& elements, Node& scope);

}  // namespace zelk::ui::layout
