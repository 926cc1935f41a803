/*
 * Chooses and orders the children, then leaves placing them to the derived class's ResetPosition.
 * Reposition is the full path, with cell sizes, panel limit and callback, and update runs it once
 * and switches the component off; that is why enabling the component is enough to ask for a
 * layout.
 */
#include "widgets/grids/node_grid.h"

#include <algorithm>

#include "ui/panel.h"

namespace zelk {
namespace {

constexpr int kPivotsPerRow = 3;

NodeGrid::Order orderOf(NodeGrid::Sorting sorting) {
    switch (sorting) {
        case NodeGrid::Sorting::Alphabetic: return &NodeGrid::SortByName;
        case NodeGrid::Sorting::Alphabetic_2: return &NodeGrid::SortByName2;
        case NodeGrid::Sorting::Horizontal: return &NodeGrid::SortHorizontal;
        case NodeGrid::Sorting::Vertical: return &NodeGrid::SortVertical;
        case NodeGrid::Sorting::Z: return &NodeGrid::SortZ;
        default: return nullptr;
    }
}

}  // namespace

Vec2 NodeGrid::Cells::at(size_t index) const {
    // With 3 to a line, index 5 is column 2 of row 1; vertical swaps that to column 1 of row 2.
    const Vec2 cell = maxPerLine > 0 ? Vec2(index % maxPerLine, index / maxPerLine) : Vec2(index, 0);
    return vertical ? Vec2(cell.y, cell.x) : cell;
}

Vec2 NodeGrid::Cells::pivotOffset(Pivot pivot, Vec2 cellSize) const {
    Vec2 farthest(0);
    for (size_t index = 0; index < count; ++index) farthest = glm::max(farthest, at(index));
    const int place = static_cast<int>(pivot);
    // Relies on Pivot being declared row by row, three to a row. Center is 4, so its share is
    // (0.5, -0.5); 5 cells at 3 to a line reach (2, 1), and cells of 200 give an offset of (200,
    // -100).
    const Vec2 share = Vec2(place % kPivotsPerRow, -(place / kPivotsPerRow)) / 2.0f;
    return cellSize * farthest * share;
}

NodeGrid::Children NodeGrid::unsortedChildren() const {
    Children list = node().childRefs();
    if (hideInactive) std::erase_if(list, [](const Ref<Node>& child) { return !child->activeSelf(); });
    return list;
}

void NodeGrid::sort(Children& list) const {
    // A null order becomes an empty function here, so None, and Custom without onCustomSort, keep
    // the order of the children.
    const auto order = sorting == Sorting::Custom ? onCustomSort : orderOf(sorting);
    if (order) std::ranges::stable_sort(list, order, &Ref<Node>::operator*);
}

NodeGrid::Children NodeGrid::GetChildList() const {
    Children list = unsortedChildren();
    sort(list);
    return list;
}

Ref<Node> NodeGrid::GetChild(int index) const {
    const Children list = GetChildList();
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

int NodeGrid::GetIndex(const Node& child) const {
    const Children list = GetChildList();
    const auto found = std::ranges::find(list, &child, &Ref<Node>::get);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Returns false without a layout if the node is not in the list. The node is not detached, so
// while it stays a child the next Reposition includes it again.
bool NodeGrid::RemoveChild(const Node& child) {
    Children list = GetChildList();
    if (std::erase_if(list, [&child](const Ref<Node>& other) { return other.get() == &child; }) == 0) return false;
    ResetPosition(list);
    return true;
}

void NodeGrid::Reposition() {
    const Children list = GetChildList();
    // Must come before ResetPosition, which reads the cell size that this may change.
    prepareCells(list);
    ResetPosition(list);
    if (keepWithinPanel) ConstrainWithinPanel();
    if (onReposition) onReposition();
}

void NodeGrid::update() {
    // Disabled before the layout, so that an onReposition that calls repositionNow still gets its
    // next frame.
    setEnabled(false);
    Reposition();
}

void NodeGrid::ConstrainWithinPanel() {
    const Ref<ui::Panel> panel = node().getInParents<ui::Panel>();
    if (!panel) return;
    const std::optional<ui::Rect> content = ui::widgetBounds(node(), panel->node());
    if (!content) return;

    // Content that is larger than the panel is kept covering it instead.
    const ui::Rect clip = panel->rect().moved(panel->clipOffset());
    const Vec2 toLowEdges = clip.min - content->min;
    const Vec2 toHighEdges = clip.max - content->max;
    // Moves no farther than needed: for a clip of 0 to 100, content from -20 to 50 moves by 20,
    // while content from -10 to 120 already covers it and stays.
    const Vec2 shift = glm::clamp(Vec2(0), glm::min(toLowEdges, toHighEdges), glm::max(toLowEdges, toHighEdges));
    node().setWorldPosition(panel->node().toWorld(panel->node().toLocal(node().worldPosition()) + Vec3(shift, 0)));
}

}  // namespace zelk
