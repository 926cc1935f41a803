#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace pugi {
class xml_node;
}

// The layout tags <camera>, <mesh>, <collider> and <particles>; docs/graphics.md lists their attributes.
// Each removes the attributes that it knows; the rest (name, pos...) are the caller's. A bad value throws.
namespace zelk::engine {

void addCamera(Node& node, pugi::xml_node element);
void addMesh(Node& node, pugi::xml_node element);
void addCollider(Node& node, pugi::xml_node element);
void addParticles(Node& node, pugi::xml_node element);

}  // namespace zelk::engine
