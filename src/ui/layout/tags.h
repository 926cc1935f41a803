#pragma once

#include "engine/core/node.h"
#include "ui/layout/attributes.h"
#include "ui/sprite.h"

// What each tag and control makes of its attributes. Those that return a bool give false for a tag that is not theirs.
namespace zelk::ui::layout {

// <box>, <panel>, <sprite>, <picture> and <label>, before the children.
bool addWidget(Node& node, Attributes& attributes);
Fill readFill(Attributes& attributes, std::string_view name, Fill fallback);
// <grid> and <table>, after the children.
bool addArrangement(Node& node, Attributes& attributes);
// <camera>, <mesh>, <collider> and <particles>.
bool addSceneObject(Node& node, Attributes& attributes);

// <tween> and <animator> make no node: they belong to the one round them.
bool isMotion(const Element& element);
void addMotion(Node& node, const Element& element);

// After the children, among which a control finds its parts.
void addControls(Node& node, Attributes& attributes, Node& scope);

}  // namespace zelk::ui::layout
