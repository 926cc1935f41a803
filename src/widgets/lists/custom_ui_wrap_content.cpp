/*
 * Makes a few rows stand for a long or endless list by carrying a row that falls behind the view
 * round to the other end of the line. Sorting collects the rows into mChildren and gives each its
 * place; after that, a move of the scroll view runs WrapContent, which shifts rows, hides the far
 * ones and renews the scroll bounds. The real index is not stored: it is worked out from a row's
 * position and handed to onInitializeItem.
 */
#include "widgets/lists/custom_ui_wrap_content.h"

#include <algorithm>
#include <cmath>

namespace zelk {
namespace {

bool isHeld(const Node& row) {
    return std::ranges::any_of(row.allInChildren<ui::Touchable>(), [](const auto& part) { return part->isPressed(); });
}

}  // namespace

void CustomUIWrapContent::start() {
    SortBasedOnScrollMovement();
    WrapContent();
    if (mScroll) mScroll->moved.connect(this, &CustomUIWrapContent::WrapContent);
    mFirstTime = false;
}

bool CustomUIWrapContent::CacheScrollView() {
    mScroll = node().getInParents<ui::ScrollView>();
    // Rows wrap along one axis, so a view that scrolls both ways counts as none.
    if (mScroll && mScroll->movement == ui::Movement::Both) mScroll.reset();
    if (!mScroll) return false;
    mHorizontal = mScroll->movement == ui::Movement::Horizontal;
    return true;
}

void CustomUIWrapContent::SortBasedOnScrollMovement() {
    sortBy([this](const Ref<Node>& a, const Ref<Node>& b) {
        return mHorizontal ? a->position().x < b->position().x : a->position().y > b->position().y;
    });
}

void CustomUIWrapContent::SortAlphabetically() {
    sortBy([](const Ref<Node>& a, const Ref<Node>& b) { return a->name() < b->name(); });
}

void CustomUIWrapContent::sortBy(const std::function<bool(const Ref<Node>&, const Ref<Node>&)>& before) {
    if (!CacheScrollView()) return;
    mChildren = node().childRefs();
    if (hideInactive) std::erase_if(mChildren, [](const Ref<Node>& row) { return !row->activeInHierarchy(); });
    std::stable_sort(mChildren.begin(), mChildren.end(), before);
    ResetChildPositions();
}

void CustomUIWrapContent::ResetChildPositions() {
    for (int index = 0; index < std::ssize(mChildren); ++index) {
        Node& row = *mChildren[index];
        row.setPosition(mHorizontal ? Vec3(index * itemSize, 0, 0) : Vec3(0, -index * itemSize, 0));
        UpdateItem(row, index);
    }
}

void CustomUIWrapContent::WrapContent() {
    // With a size of zero a lap would have no length, and the loops in wrap might never end.
    if (!mScroll || itemSize <= 0) return;
    const float centre = node().toLocal(mScroll->node().worldPosition())[axis()];
    for (int index = 0; index < std::ssize(mChildren); ++index) {
        Node& row = *mChildren[index];
        if (mFirstTime) {
            UpdateItem(row, index);
        } else {
            wrap(row, index, centre);
        }
        // Culling comes after the wrap, because it judges the new place and hasItem may rely on
        // the index just handed out.
        if (cullContent) cull(row, centre);
    }
    applyRange();
}

// As many laps as it takes, because a scroll bar can jump further than the line is long.
void CustomUIWrapContent::wrap(Node& row, int index, float centre) {
    // Five rows of 100 make a lap of 500: with the centre at -300, the row at 0 is 300 ahead, more
    // than half a lap, and goes to -500, real index -5, if minIndex allows it.
    const auto lap = static_cast<float>(itemSize * std::ssize(mChildren));
    Vec3 position = row.position();
    float& along = position[axis()];
    while (along - centre < -lap / 2 && mayMove(along, lap)) along += lap;
    while (along - centre > lap / 2 && mayMove(along, -lap)) along -= lap;
    if (position == row.position()) return;
    row.setPosition(position);
    UpdateItem(row, index);
}

void CustomUIWrapContent::cull(Node& row, float centre) {
    const float reach = mScroll->viewSize()[axis()] / 2 + static_cast<float>(itemSize);
    const bool shown = std::abs(row.position()[axis()] - centre) < reach && (!hasItem || hasItem(row));
    // A pressed row is left as it is, so that it does not vanish in the middle of a press; a later
    // pass settles it.
    if (shown != row.activeSelf() && !isHeld(row)) row.setActive(shown);
}

void CustomUIWrapContent::applyRange() {
    if (!mScroll && !CacheScrollView()) return;
    // A minIndex above maxIndex is an empty range: still bounded, with the view alone as its
    // bounds.
    mScroll->bounded = minIndex != maxIndex;
    // The resting view is part of it, so that the rows stay where the layout put them.
    ui::Rect bounds = ui::Rect::centred(mScroll->viewSize());
    if (minIndex < maxIndex) {
        const float origin = mScroll->content().toLocal(node().worldPosition())[axis()];
        // Indexes -9 to 0 with rows of 100 and the origin at 0 span -950 to 50; a view 400 long
        // widens that to -950 to 200.
        const float margin = static_cast<float>(itemSize) / 2;
        bounds.min[axis()] = std::min(bounds.min[axis()], origin + static_cast<float>(minIndex * itemSize) - margin);
        bounds.max[axis()] = std::max(bounds.max[axis()], origin + static_cast<float>(maxIndex * itemSize) + margin);
    }
    mScroll->setContentBounds(bounds);
}

void CustomUIWrapContent::UpdateItem(Node& item, int index) {
    if (onInitializeItem) onInitializeItem(item, index, realIndexAt(item.position()[axis()]));
}

int CustomUIWrapContent::realIndexAt(float position) const {
    return itemSize > 0 ? static_cast<int>(std::nearbyint(position / static_cast<float>(itemSize))) : 0;
}

// Only the end that lies ahead counts, so a row left outside a range that has shrunk can come back.
bool CustomUIWrapContent::mayMove(float from, float by) const {
    const int real = realIndexAt(from + by);
    return minIndex == maxIndex || (by > 0 ? real <= maxIndex : real >= minIndex);
}

}  // namespace zelk
