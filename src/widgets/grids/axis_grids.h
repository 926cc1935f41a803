#pragma once

#include "widgets/grids/node_grid.h"

namespace zelk {

// A grid that takes in the nodes that are added to it.
class AxisGrid : public NodeGrid {
public:
    void AddChild(Node& child);
};

// Lines cards up along an axis or a diagonal, in fixed steps or sharing a width.
class UIGrid_XYZ : public AxisGrid {
public:
    enum class Arrangement { X, Y, Z, X_Y, WIDTH, HEIGHT, WIDTH_Y, WIDTH_Z };

    void ResetPosition(const Children& list) override;
    // The step from one card to the next in WIDTH_Y and WIDTH_Z; otherwise zero.
    Vec3 GetPosition() const;

    Arrangement arrangement = Arrangement::Z;
    bool animateSmoothly = false;
    float sp_strength = 10;
    // Shared by the children, in steps of at most cell_X and cell_Y.
    float width = 1;
    float height = 1;
    float cell_X = 1;
    float cell_Y = 1;
    float cell_Z = 1;

private:
    void start() override;
    Vec3 stepFor(size_t count) const;
};

// Cells on the table's plane: columns along x, rows along -z.
class UIGrid_XZ : public AxisGrid {
public:
    // CellSnap leaves each child in the cell nearest to it, along x and y.
    enum class Arrangement { Horizontal, Vertical, CellSnap };

    void ResetPosition(const Children& list) override;
    Children GetChildList() const override;

    Arrangement arrangement = Arrangement::Horizontal;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;

private:
    Vec3 placeOf(const Node& child, Vec2 cell) const;
};

}  // namespace zelk
