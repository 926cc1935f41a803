#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/widget.h"

namespace zelk::ui {

// Places its node's active children in lines, left to right and then downwards.
class Arrangement : public Component {
public:
    static constexpr bool kCloneable = true;

    using Order = std::function<bool(const Node&, const Node&)>;
    static bool byName(const Node& a, const Node& b) { return a.name() < b.name(); }

    virtual void reposition() = 0;
    // Does now what it would do by itself at the end of the frame.
    virtual void catchUp() = 0;
    // The active children in the order of their places.
    std::vector<Ref<Node>> items() const;
    std::vector<Ref<Node>> activeChildren() const;

    // 0 puts all in one line.
    int columns = 0;
    // The point of the whole block that lies on the node.
    Vec2 pivot = kCentre;
    // Unset, the children keep tree order.
    Order order;
    // Off, only reposition() moves anything.
    bool automatic = true;

private:
    void lateUpdate() override { catchUp(); }
};

// Cells of one size. It rearranges by itself when children come, go, show or hide.
class Grid : public Arrangement {
public:
    void reposition() override;
    void catchUp() override;

    Vec2 cell{100};
    // Above 0 it fills columns of so many rows, downwards and then to the right.
    int rows = 0;

private:
    void onCloned(const engine::CloneMap& copies) override;

    std::vector<Ref<Node>> activeChildren_;
    // The marks of what is shown when the children were last compared: none of them came, went, showed or hid since.
    std::optional<uint64_t> comparedAt_;
};

// Cells as large as their widgets: columns as wide, and rows as high, as their largest. It follows every change.
class Table : public Arrangement {
public:
    void reposition() override;
    void catchUp() override;

    Vec2 gap{0};
    // Where an item sits in a larger cell, as a pivot.
    Vec2 align = kCentre;
    // Scales its node down when the block is wider than the widget round it.
    bool fits = false;

private:
    // What the last placing followed. While nothing shown has changed since, every item measures as it did then, and
    // the next would move nothing.
    struct Placing {
        uint64_t shownChanges = 0;
        std::vector<Ref<Node>> items;
        int columns = 0;
        Vec2 pivot{0};
        Vec2 gap{0};
        Vec2 align{0};
        bool fits = false;
        bool operator==(const Placing&) const = default;
    };
    Placing placing(std::vector<Ref<Node>> items) const;
    void onCloned(const engine::CloneMap& copies) override;

    std::optional<Placing> placed_;
};

}  // namespace zelk::ui
