#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/rect.h"

namespace zelk::ui {

using engine::Rect;

inline constexpr Vec2 kCentre{0.5f, 0.5f};

// A rectangle on a node, and the base of all that the interface draws. By itself it draws nothing.
class Widget : public engine::Drawable {
public:
    // How a pressed or disabled control alters the picture, leaving the pose and the colour to their owners.
    struct Look {
        Vec2 shift{0};
        float brightness = 1;
        bool muted = false;
    };

    // Along an axis that has no size set, the size of the sprite or the text.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void setSize(Vec2 size);
    void setWidth(float width);
    void setHeight(float height);
    void useNaturalSize();

    // The point of the rectangle that lies on the node: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    // In the node's own space.
    Rect rect() const;

    void setLook(const Look& look);

    void draw(engine::DrawList&) const override {}
    std::optional<uint64_t> appearance() const override;
    bool marksChanges() const override;

protected:
    virtual Vec2 naturalSize() const { return Vec2(0); }
    virtual void onResized() {}

    std::optional<float> givenWidth() const { return width_; }
    std::optional<float> givenHeight() const { return height_; }
    const Look& look() const { return look_; }
    Rect drawnRect() const { return rect().moved(look_.shift); }
    Color drawnColor() const;

private:
    void resize(std::optional<float> width, std::optional<float> height);

    std::optional<float> width_;
    std::optional<float> height_;
    Vec2 pivot_ = kCentre;
    Look look_;
};

enum class Inactive { Skip, Include };

// The box round the widgets at and below `root`, in the space of `space`. What a panel clips counts as the panel.
std::optional<Rect> widgetBounds(const Node& root, const Node& space, Inactive inactive = Inactive::Skip);

// Lifts the subtree out of tree order: it is drawn, and touched, above everything of a lower depth.
void setDepth(Node& node, int depth);
// Among the node's siblings only: higher is on top.
void setOrder(Node& node, int order);
void setGrey(Node& node, bool grey);

}  // namespace zelk::ui
