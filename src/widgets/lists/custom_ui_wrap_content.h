#pragma once

#include <functional>
#include <vector>

#include "ui/scroll_view.h"

namespace zelk {

// Goes on the parent of a few rows inside a scroll view. It keeps them in one line, and carries a row that has left the
// view to the other end. A row's real index is its position in rows: it grows rightwards, and upwards.
class CustomUIWrapContent : public Component {
public:
    // Both collect the rows, order them and line them up.
    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    void ResetChildPositions();
    void WrapContent();
    // Tells the scroll view where the range of indexes ends.
    void applyRange();

    int itemSize = 100;
    // Hides the rows that are more than one row outside the view.
    bool cullContent = true;
    // The real indexes that a row may move to; when the two are equal there is no end.
    int minIndex = 0;
    int maxIndex = 0;
    bool hideInactive = false;

    std::function<void(Node& row, int wrapIndex, int realIndex)> onInitializeItem;
    // Culling never shows a row for which this says no.
    std::function<bool(const Node& row)> hasItem;

private:
    void start() override;

    bool CacheScrollView();
    void sortBy(const std::function<bool(const Ref<Node>&, const Ref<Node>&)>& before);
    void UpdateItem(Node& item, int index);
    void wrap(Node& row, int index, float centre);
    void cull(Node& row, float centre);

    int axis() const { return mHorizontal ? 0 : 1; }
    int realIndexAt(float position) const;
    bool mayMove(float from, float by) const;

    Ref<ui::ScrollView> mScroll;
    std::vector<Ref<Node>> mChildren;
    bool mHorizontal = false;
    bool mFirstTime = true;
};

}  // namespace zelk
