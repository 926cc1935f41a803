/*
 * Shows a long list with a fixed pool of rows. Init measures the template and the view, then
 * builds the pool, resets it or redraws it. When the view moves, OnMove renews the bounds and
 * Update rotates the pool, so that only rows that get another item are filled again by showItem.
 * The slots of m_listItem hold consecutive indices, which the rotation relies on. Lengths along
 * the list are distances from its start at m_InitBound, which coordinateAt turns into coordinates.
 */
#include "widgets/lists/cui_list_view.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zelk {
namespace {

constexpr float kFocusStrength = 500;

Vec2 measure(const Node& item, bool byTouchArea) {
    if (const Ref<ui::Touchable> box = item.get<ui::Touchable>(); byTouchArea && box) return box->area().size();
    // Inactive parts are included because Init switches the template off before it is measured.
    return ui::widgetBounds(item, item, ui::Inactive::Include).value_or(ui::Rect{}).size();
}

int linesThatFit(float length, float step) {
    // Rounds to the nearest line and not down: with steps of 100, a view of 960 takes 10 lines and
    // one of 940 takes 9.
    return static_cast<int>(std::nearbyint(length / step));
}

}  // namespace

void CUIListView::Init(bool bClear, bool bReset, bool bBox) {
    if (!m_ItemList || !m_Item) return Clear();
    if (bClear) Clear();

    // Init may run repeatedly; without this, OnMove could be connected more than once.
    m_ItemList->moved.disconnect(*this);
    m_ItemList->moved.connect(this, &CUIListView::OnMove);
    if (m_Scrollbar) m_ItemList->setBar(m_Scrollbar);
    m_Item->setActive(false);
    layOutGrid(bBox);

    // Clear leaves kNotBuilt in m_MaxItemCount_Old, so after bClear the pool is built again even
    // if its size is the same.
    if (m_MaxItemCount != m_MaxItemCount_Old) return ListItemCreate();
    if (bReset) return Reset();
    Refresh();
}

// Works out the pool and the centre of the first cell. A vertical view of 300 by 400 with steps of
// 100 and no padding holds 3 columns and 4 rows; an m_AddRowORColumn of 2 makes 6 rows and a pool
// of 18. The first cell is then centred at (-100, 150) and the list starts at 200. Without a size,
// the template gives no lines that fit, which avoids dividing by zero.
void CUIListView::layOutGrid(bool bBox) {
    const Vec2 view = m_ItemList->viewSize();
    const Vec2 step = measure(*m_Item, bBox) + m_ItemPadding;
    const bool hasSize = step.x > 0 && step.y > 0;
    m_TotalItemSize = step;
    m_bHorizontal = m_ItemList->movement == ui::Movement::Horizontal;
    m_columnCount = hasSize ? linesThatFit(view.x, step.x) : 0;
    m_rowCount = hasSize ? linesThatFit(view.y, step.y) : 0;

    if (m_bHorizontal) {
        m_columnCount += m_AddRowORColumn;
        m_InitPosition = {(step.x - view.x) / 2, step.y * static_cast<float>(m_rowCount - 1) / 2};
        m_InitBound = -(view.x + m_ItemPadding.x) / 2;
    } else {
        m_rowCount += m_AddRowORColumn;
        m_InitPosition = {-step.x * static_cast<float>(m_columnCount - 1) / 2, (view.y - step.y) / 2};
        m_InitBound = (view.y - m_ItemPadding.y) / 2;
    }
    m_MaxItemCount = m_columnCount * m_rowCount;
}

void CUIListView::ListItemCreate() {
    Clear();
    if (!m_ItemList || !m_Item) return;
    m_Item->setActive(false);
    for (int index = 0; index < m_MaxItemCount; ++index) {
        Node& row = m_Item->clone(m_ItemList->content());
        m_listItem.push_back({index, row});
        if (onCreateItem) onCreateItem(row);
    }
    m_MaxItemCount_Old = m_MaxItemCount;
    Reset();
}

void CUIListView::Clear() {
    // The pool is emptied before the first row is destroyed, so code that runs meanwhile finds no
    // dying rows in it.
    for (const CListViewItem& item : std::exchange(m_listItem, {})) {
        if (item.row) item.row->destroy();
    }
    m_MaxItemCount_Old = kNotBuilt;
}

void CUIListView::Reset() {
    if (!m_ItemList) return;
    for (size_t slot = 0; slot < m_listItem.size(); ++slot) showItem(slot, static_cast<int>(slot));

    const float spare = viewLength() - GetContentsSize();
    // Content of 300 in a view of 400 with a padding of 10 leaves 100 spare and a lead of 2.5.
    lead_ = spare > 0 ? spare * m_ItemPadding[axis()] / viewLength() : 0;
    updateBounds();
    m_ItemList->resetPosition();
}

void CUIListView::redraw() {
    for (size_t slot = 0; slot < m_listItem.size(); ++slot) showItem(slot, m_listItem[slot].m_Index);
}

void CUIListView::Refresh() {
    if (!m_ItemList) return;
    redraw();

    lead_ = 0;
    updateBounds();
    const float size = GetContentsSize();
    if (viewDistance() + viewLength() > size) springTo(size, ui::ScrollView::kSpringStrength);
}

void CUIListView::SetFocus(int index) {
    if (m_listItem.empty() || index >= itemCount()) return;
    updateBounds();
    const int line = index / itemsPerLine();
    // Aims the middle of the view at the start of the line; springTo holds that within the list.
    springTo(m_TotalItemSize[axis()] * static_cast<float>(line), kFocusStrength);
}

void CUIListView::SetDragAmount(float x, float y) {
    if (m_listItem.empty()) return;
    updateBounds();
    m_ItemList->setAmount({x, y});
}

float CUIListView::GetContentsSize() const {
    if (m_listItem.empty()) return 0;
    const float lines = m_TotalItemSize[axis()] * static_cast<float>(lineCount());
    // A vertical list leaves out the padding below its last line.
    return m_bHorizontal ? lines : std::max(lines - m_ItemPadding.y, 0.0f);
}

int CUIListView::indexOf(const Node& part) const {
    for (const CListViewItem& item : m_listItem) {
        // Rows of the pool that lie past the last item still carry an index, but stand for no
        // item.
        if (item.row && part.isWithin(*item.row)) return item.m_Index < itemCount() ? item.m_Index : -1;
    }
    return -1;
}

void CUIListView::OnMove() {
    if (m_listItem.empty()) return;
    updateBounds();
    Update();
}

// Keeps the pool centred on the view. It goes straight to the right lines, so a jump of any length fills each row once.
void CUIListView::Update() {
    // OnMove keeps an empty pool away from here, where its size is a divisor.
    const int poolSize = static_cast<int>(m_listItem.size());
    const int poolLines = poolSize / itemsPerLine();
    const float step = m_TotalItemSize[axis()];
    const float firstLineAt = std::abs(m_InitPosition[axis()] - m_InitBound);
    const float viewLine = (viewDistance() - firstLineAt) / step;
    const int wanted = static_cast<int>(std::ceil(viewLine - static_cast<float>(poolLines) / 2));
    // Held so that the pool neither starts before the list nor, if the list is long enough, runs
    // past its last line.
    const int first = std::clamp(wanted, 0, std::max(lineCount() - poolLines, 0)) * itemsPerLine();

    const int shift = (first - m_listItem.front().m_Index) % poolSize;
    // The remainder is negative on the way back, so the pool size is added: going from item 9 to
    // item 6 in a pool of 18 gives -3 and rotates by 15. The rows for items 9 to 23 keep their
    // contents and just 3 are filled again.
    std::ranges::rotate(m_listItem, m_listItem.begin() + (shift + poolSize) % poolSize);
    for (size_t slot = 0; slot < m_listItem.size(); ++slot) {
        const int index = first + static_cast<int>(slot);
        if (m_listItem[slot].m_Index != index) showItem(slot, index);
    }
}

void CUIListView::showItem(size_t slot, int index) {
    m_listItem[slot].m_Index = index;
    Node& row = *m_listItem[slot].row;
    const int line = index / itemsPerLine();
    const int across = index % itemsPerLine();
    const Vec2 cell = m_bHorizontal ? Vec2(line, -across) : Vec2(across, -line);
    row.setName(std::to_string(index));
    row.setPosition(Vec3(m_InitPosition + m_TotalItemSize * cell, 0));

    // Off and on again, so that nothing begun for the last item runs on into this one.
    row.setActive(false);
    // A row past the end stays off but keeps its index and place, so the slots remain consecutive.
    if (index >= itemCount()) return;
    row.setActive(true);
    if (OnUpdateItem) OnUpdateItem(index, row);
}

void CUIListView::updateBounds() {
    const float size = GetContentsSize();
    const float start = coordinateAt(-lead_);
    const float end = coordinateAt(size);
    ui::Rect bounds = ui::Rect::centred(m_ItemList->viewSize());
    // In a vertical list the end has the lower coordinate, so the two are put in order.
    bounds.min[axis()] = std::min(start, end);
    bounds.max[axis()] = std::max(start, end);
    m_ItemList->setContentBounds(bounds);
    m_ItemList->draggable = size >= viewLength();
}

void CUIListView::springTo(float distance, float strength) {
    const float half = viewLength() / 2;
    Vec2 offset(0);
    // The middle stays half a view from both ends: a list of 1000 in a view of 400 allows 200 to
    // 800. The start is applied last, so it wins when the list is shorter than the view.
    offset[axis()] = coordinateAt(std::max(std::min(distance, GetContentsSize() - half), half - lead_));
    m_ItemList->springTo(offset, strength);
}

int CUIListView::lineCount() const {
    // Rounds up, so 7 items at 3 to a line make 3 lines.
    return (itemCount() + itemsPerLine() - 1) / itemsPerLine();
}

float CUIListView::coordinateAt(float distance) const {
    return m_bHorizontal ? m_InitBound + distance : m_InitBound - distance;
}

// How far the middle of the view is from the start of the list; the inverse of coordinateAt.
float CUIListView::viewDistance() const {
    const Vec2 centre = m_ItemList->offset();
    return m_bHorizontal ? centre.x - m_InitBound : m_InitBound - centre.y;
}

}  // namespace zelk
