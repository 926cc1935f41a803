#pragma once

#include <optional>

#include "ui/widget.h"

namespace zelk::ui {

class Label;

// Ties a node to the box round it: the nearest widget above it, or else the screen. It moves the node only by as much
// as that box changes, so code and tweens may move it too.
class Anchor : public Component {
public:
    static constexpr bool kCloneable = true;

    struct Rule {
        // The point of the box, as a pivot, from which the node's position counts.
        std::optional<Vec2> point;
        bool stretchX = false;
        bool stretchY = false;
        // Left, top, right and bottom, along the stretched axes.
        engine::Vec4 margin{0};
    };

    explicit Anchor(const Rule& rule) : rule_(rule) {}

    void apply();
    // Applies the anchors that depend on this node's box.
    static void applyBelow(const Node& node);

protected:
    void awake() override { apply(); }
    void onEnable() override { apply(); }

private:
    Rect outerBox() const;

    Rule rule_;
    Vec2 applied_{0};
};

// Keeps a plate as large as the first label on it, plus padding.
class Hug : public Component {
public:
    static constexpr bool kCloneable = true;

    Hug(Vec2 padding, Vec2 leastSize) : padding_(padding), leastSize_(leastSize) {}

private:
    void lateUpdate() override;
    void onCloned(const engine::CloneMap&) override { huggedAt_.reset(); }

    Vec2 padding_;
    Vec2 leastSize_;
    // The count of the marks of what is shown as it last hugged its label.
    std::optional<uint64_t> huggedAt_;
};

}  // namespace zelk::ui
