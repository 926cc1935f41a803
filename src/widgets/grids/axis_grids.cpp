/*
 * Lays children out by their index: UIGrid_XYZ multiplies one step, fixed or shared out of a
 * total, and UIGrid_XZ fills cells on a plane or snaps children to them. UIGrid_XYZ may hand a
 * child to a spring instead of setting its position, so a later layout has to deal with a glide
 * that is still running.
 */
#include "widgets/grids/axis_grids.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/spring.h"

namespace zelk {
namespace {

constexpr float kShortestGlide = 0.01f;

// Divides the total among the cards, but by no more than longest: with cell_X at 2, a width of 6
// gives 4 cards steps of 1.5, and 2 cards steps of 2 instead of 3. An empty list gives 0 and no
// division by zero.
float sharedStep(float total, size_t count, float longest) {
    return total > 0 && count > 0 ? std::min(total / count, std::abs(longest)) : 0;
}

// Halves go to the even multiple.
float snap(float value, float cell) {
    return cell > 0 ? std::nearbyint(value / cell) * cell : value;
}

Ref<engine::Spring> runningSpring(const Node& child) {
    const Ref<engine::Spring> spring = child.get<engine::Spring>();
    return spring && spring->enabled() ? spring : nullptr;
}

}  // namespace

void AxisGrid::AddChild(Node& child) {
    child.setParent(node(), Keep::World);
    // Going straight to ResetPosition skips the panel limit and onReposition, which belong to
    // Reposition.
    ResetPosition(GetChildList());
}

// The first layout is not seen moving.
void UIGrid_XYZ::start() {
    const bool glides = std::exchange(animateSmoothly, false);
    update();
    animateSmoothly = glides;
}

Vec3 UIGrid_XYZ::stepFor(size_t count) const {
    const float across = sharedStep(width, count, cell_X);
    switch (arrangement) {
        case Arrangement::X: return {cell_X, 0, 0};
        case Arrangement::Y: return {cell_X, cell_Y, 0};
        case Arrangement::Z: return {0, 0, cell_Z};
        case Arrangement::X_Y: return {cell_X, -cell_Y, 0};
        case Arrangement::WIDTH: return {across, 0, 0};
        case Arrangement::HEIGHT: return {0, -sharedStep(height, count, cell_Y), 0};
        case Arrangement::WIDTH_Y: return {across, cell_Y, 0};
        case Arrangement::WIDTH_Z: return {across, 0, cell_Z};
    }
    return Vec3(0);
}

void UIGrid_XYZ::ResetPosition(const Children& list) {
    const Vec3 step = stepFor(list.size());
    for (size_t index = 0; index < list.size(); ++index) {
        Node& child = *list[index];
        const Vec3 place = step * static_cast<float>(index);
        // A child nearer than this is not worth a glide and is set exactly on its place below.
        if (animateSmoothly && glm::distance(child.position(), place) >= kShortestGlide) {
            engine::Spring::begin(child, place, sp_strength).realTime = true;
            continue;
        }
        // A glide from an earlier layout would carry the card off again.
        if (const Ref<engine::Spring> spring = runningSpring(child)) spring->setEnabled(false);
        child.setPosition(place);
    }
}

Vec3 UIGrid_XYZ::GetPosition() const {
    if (arrangement != Arrangement::WIDTH_Y && arrangement != Arrangement::WIDTH_Z) return Vec3(0);
    return {stepFor(unsortedChildren().size()).x, cell_Y, cell_Z};
}

NodeGrid::Children UIGrid_XZ::GetChildList() const {
    // Snapping depends on where a child is and not on its index, so sorting would change nothing.
    return arrangement == Arrangement::CellSnap ? unsortedChildren() : AxisGrid::GetChildList();
}

Vec3 UIGrid_XZ::placeOf(const Node& child, Vec2 cell) const {
    const Vec3 now = child.position();
    // With cellWidth at 200, an x of 290 is 1.45 cells and snaps to 200.
    if (arrangement == Arrangement::CellSnap) return {snap(now.x, cellWidth), snap(now.y, cellHeight), now.z};
    return {cellWidth * cell.x, now.y, -cellHeight * cell.y};
}

void UIGrid_XZ::ResetPosition(const Children& list) {
    const Cells cells{list.size(), maxPerLine, arrangement != Arrangement::Horizontal};
    for (size_t index = 0; index < list.size(); ++index) {
        list[index]->setPosition(placeOf(*list[index], cells.at(index)));
    }

    // Three columns of 200 lie at 0, 200 and 400; Pivot::Center gives an offset of 200, which
    // moves them to -200, 0 and 200.
    const Vec2 offset = cells.pivotOffset(pivot, {cellWidth, cellHeight});
    const Vec3 shift = arrangement == Arrangement::CellSnap ? Vec3(offset, 0) : Vec3(offset.x, 0, offset.y);
    for (const Ref<Node>& child : node().childRefs()) {
        if (const Ref<engine::Spring> spring = runningSpring(*child)) {
            // A running spring goes on towards its target, so the shift has to go into the target
            // and not into the position.
            spring->target -= shift;
        } else {
            child->setPosition(child->position() - shift);
        }
    }
}

}  // namespace zelk
