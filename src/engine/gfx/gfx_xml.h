#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace pugi {
class xml_node;
}

// The layout tags <camera>, <mesh>, <collider> and <particles>; docs/graphics.md lists their attributes.
// Attributes that they do not know (name, pos...) are the caller's. A bad value throws std::runtime_error.
namespace zelk::engine {

void addCamera(Node& node, const pugi::xml_node& element);
void addMesh(Node& node, const pugi::xml_node& element);
void addCollider(Node& node, const pugi::xml_node& element);
void addParticles(Node& node, const pugi::xml_node& element);

}  // namespace zelk::engine
