#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"

namespace zelk {

// What the grids of the 3D tables share: which children they lay out, in what order, and when. A grid lays out once
// when it first runs, and then only when it is told to.
class NodeGrid : public Component {
public:
    using Children = std::vector<Ref<Node>>;
    using Order = bool (*)(const Node&, const Node&);

    // Alphabetic_2 is by name, descending. Horizontal ascends along x; Vertical and Z descend along y and z.
    enum class Sorting { None, Alphabetic, Alphabetic_2, Horizontal, Vertical, Z, Custom };
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    virtual Children GetChildList() const;
    // Empty for an index outside the list.
    Ref<Node> GetChild(int index) const;
    // -1 for a node outside the list.
    int GetIndex(const Node& child) const;
    // Lays out the others; the child itself stays where it is.
    bool RemoveChild(const Node& child);

    void Reposition();
    // In the next frame.
    void repositionNow() { setEnabled(true); }
    virtual void ResetPosition(const Children& list) = 0;

    static bool SortByName(const Node& a, const Node& b) { return a.name() < b.name(); }
    static bool SortByName2(const Node& a, const Node& b) { return a.name() > b.name(); }
    static bool SortHorizontal(const Node& a, const Node& b) { return a.position().x < b.position().x; }
    static bool SortVertical(const Node& a, const Node& b) { return a.position().y > b.position().y; }
    static bool SortZ(const Node& a, const Node& b) { return a.position().z > b.position().z; }

    Sorting sorting = Sorting::None;
    bool hideInactive = false;
    bool keepWithinPanel = false;
    std::function<void()> onReposition;
    // Whether the first comes before the second.
    std::function<bool(const Node&, const Node&)> onCustomSort;

protected:
    // The cells of a list that is folded into lines of `maxPerLine`, or one line for 0.
    struct Cells {
        size_t count = 0;
        int maxPerLine = 0;
        // The lines are columns.
        bool vertical = false;

        // Column and row.
        Vec2 at(size_t index) const;
        // What to take from each position, with rows running towards minus, to bring the pivot onto the origin.
        Vec2 pivotOffset(Pivot pivot, Vec2 cellSize) const;
    };

    Children unsortedChildren() const;
    void sort(Children& list) const;
    virtual void prepareCells(const Children& /*list*/) {}

    void update() override;

private:
    void ConstrainWithinPanel();
};

}  // namespace zelk
