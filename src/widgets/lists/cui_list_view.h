#pragma once

#include <functional>
#include <vector>

#include "ui/scroll_view.h"

namespace zelk {

// One row of the pool.
struct CListViewItem {
    int m_Index = 0;
    Ref<Node> row;
};

// A list of any length that owns only the rows that fit its view, and a few spare lines, and refills them as they
// scroll round. A window holds one as a field, sets what is public here and calls Init.
class CUIListView : public engine::Object {
public:
    CUIListView() = default;
    CUIListView(const CUIListView&) = delete;

    // Lays the rows out for the view's present size. `bClear` makes them anew; otherwise `bReset` chooses between
    // going to the first item and staying in place. `bBox` measures the template by its touch area, not its widgets.
    void Init(bool bClear = false, bool bReset = false, bool bBox = false);
    // Fills the rows from the first item on, and goes there.
    void Reset();
    // Fills the rows where they are. A view near the end, or past it, comes to rest on the end.
    void Refresh();
    // Fills the rows where they are and moves nothing, for when the items have changed but not their number.
    void redraw();
    // Makes the rows anew, after m_Item was swapped for a template of the same size.
    void ListItemCreate();
    void Clear();

    // Springs until the start of the item's line is in the middle, as far as the list's ends allow.
    void SetFocus(int index);
    // From 0 at the left or top to 1 at the right or bottom.
    void SetDragAmount(float x, float y);
    // The length of all the items along the scroll axis.
    float GetContentsSize() const;

    // In the order they are seen; rows past the last item are hidden.
    const std::vector<CListViewItem>& GetList() const { return m_listItem; }
    // The item that a row, or anything in a row, shows now; -1 for none.
    int indexOf(const Node& part) const;

    Ref<ui::ScrollView> m_ItemList;
    // The row template, with its pivot in the centre. Init hides it.
    Ref<Node> m_Item;
    int m_AddRowORColumn = 2;
    Vec2 m_ItemPadding{0};
    // Takes the place of the scroll view's own bar.
    Ref<ui::ProgressBar> m_Scrollbar;

    std::function<void(int index, Node& row)> OnUpdateItem;
    std::function<int()> OnGetItemCount;
    // Once for each row that is made: the place to connect its buttons or add a component.
    std::function<void(Node& row)> onCreateItem;

private:
    static constexpr int kNotBuilt = -1;

    void layOutGrid(bool bBox);
    void OnMove();
    void Update();
    void showItem(size_t slot, int index);
    void updateBounds();
    void springTo(float distance, float strength);

    int itemCount() const { return OnGetItemCount ? std::max(OnGetItemCount(), 0) : 0; }
    int axis() const { return m_bHorizontal ? 0 : 1; }
    int itemsPerLine() const { return m_bHorizontal ? m_rowCount : m_columnCount; }
    int lineCount() const;
    float viewLength() const { return m_ItemList->viewSize()[axis()]; }
    // Distances run along the list from the start of its content: rightwards, or downwards.
    float coordinateAt(float distance) const;
    float viewDistance() const;

    std::vector<CListViewItem> m_listItem;
    Vec2 m_TotalItemSize{0};
    Vec2 m_InitPosition{0};
    // The coordinate of the content's left or top edge.
    float m_InitBound = 0;
    // The margin before a list that is shorter than its view.
    float lead_ = 0;
    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_MaxItemCount = kNotBuilt;
    int m_MaxItemCount_Old = kNotBuilt;
    bool m_bHorizontal = false;
};

}  // namespace zelk
