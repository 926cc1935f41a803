#pragma once

#include "widgets/grids/node_grid.h"

namespace zelk {

// On a card of a fan. While bSorting_ is off the player holds the card apart: it comes last, whatever the sorting.
class FanCard : public Component {
public:
    bool bSorting_ = true;
};

// A hand of cards on the table: a row that is centred, bent onto an arc and stacked so that each card overlaps the
// next. Only cards that have glided are bent and stacked. It does nothing until it is told to.
class FanGrid : public NodeGrid {
public:
    enum class Arrangement { Horizontal, Vertical };
    // The axis along which the lines advance.
    enum class DepthType { Z_Depth, Y_Depth };

    Children GetChildList() const override;
    // Lays the card out with the others, without making it a child. An index outside the list means the nearer end.
    void AddChild(Node& child);
    void AddChild(Node& child, int index);
    using NodeGrid::RemoveChild;
    Ref<Node> RemoveChild(int index);
    void ResetPosition(const Children& list) override;

    // The cards are still gliding.
    virtual bool isReposition() const = 0;

    Arrangement arrangement = Arrangement::Horizontal;
    DepthType depthType = DepthType::Z_Depth;
    Pivot pivot = Pivot::Center;
    int maxPerLine = 0;
    float cellWidth = 0.5f;
    float cellHeight = 1;
    float radius_;
    bool animateSmoothly = false;
    float strength = 10;
    // Turns each card along the arc.
    bool bAangle = false;

protected:
    explicit FanGrid(float radius) : radius_(radius) { hideInactive = true; }

    void awake() override { setEnabled(false); }
    bool anyCardGlides() const;

    // Real time.
    double glideStartedAt_ = 0;

private:
    int lineAxis() const;
    void sendToCell(Node& card, Vec2 cell);
    void centreAndBend(Vec2 offset);
    Vec3 bend(Node& card, Vec3 place) const;

    Children cur_list;
};

// The hand of the seven-card poker and Badugi tables.
class UIGrid_PK : public FanGrid {
public:
    UIGrid_PK() : FanGrid(2) {}

    // Never longer than a second after the last layout.
    bool isReposition() const override;

    // Reposition narrows cellWidth from cellWidth_Max by the number of cards.
    bool bAuto_cellWidth = true;
    float cellWidth_Max = 0.5f;

private:
    void prepareCells(const Children& list) override;
};

// The hole cards of the Hold'em table, which lie almost on one another.
class UIGrid_HD : public FanGrid {
public:
    UIGrid_HD() : FanGrid(90) {}

    bool isReposition() const override { return anyCardGlides(); }

private:
    void prepareCells(const Children& list) override;
};

}  // namespace zelk
