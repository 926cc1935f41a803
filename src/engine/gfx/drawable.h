#pragma once

#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/visual.h"
#include "engine/gfx/rect.h"

namespace zelk::engine {

class DrawList;

// Something that draws. draw() is called only when a picture is wanted, so it must change nothing in the game.
class Drawable : public Visual {
public:
    virtual void draw(DrawList& list) const = 0;
};

// Changes how its node and all below it are drawn. Without one, a node comes after its parent and earlier siblings.
class DrawGroup final : public Component {
public:
    static constexpr bool kCloneable = true;

    // Among the node's siblings: higher comes later, equal keeps tree order.
    int order = 0;
    // Lifts the subtree out of tree order: it comes after everything of a lower depth, anywhere in the world.
    // Unset, it is the depth of the group above, or 0.
    std::optional<int> depth;
    // In the node's space, on the canvas only. It narrows the clips above it.
    std::optional<Rect> clip;
    // Escapes the clips above it, as an open drop-down list does.
    bool unclipped = false;
    bool grey = false;
};

// An active node with all that it inherits.
struct PlacedNode {
    Node* node = nullptr;
    float alpha = 1;
    int depth = 0;
    // In canvas units.
    std::optional<Rect> clip;
    bool grey = false;
};

// The active nodes that have components, back to front, transparent ones too. Good until the tree changes.
std::vector<PlacedNode> drawOrder();

// Of those, the ones on the canvas: on a layer that no Camera has. A canvas node's world x and y are canvas units.
// Picking walks this backwards.
std::vector<PlacedNode> canvasDrawOrder();

}  // namespace zelk::engine
