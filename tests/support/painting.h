#pragma once

#include <functional>

#include "engine/core/scenes.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/drawable.h"

namespace zelk::test {

// Draws whatever a test tells it to.
class Painting : public engine::Drawable {
public:
    using Brush = std::function<void(engine::DrawList&)>;

    explicit Painting(Brush brush) : brush_(std::move(brush)) {}
    void draw(engine::DrawList& list) const override { brush_(list); }
    // It may draw anything, a picture over the whole canvas too.
    bool mayCoverCanvas() const override { return true; }

private:
    Brush brush_;
};

inline Node& addPainting(Painting::Brush brush, Node& parent = scenes().root()) {
    return parent.createChild().add<Painting>(std::move(brush)).node();
}

}  // namespace zelk::test
