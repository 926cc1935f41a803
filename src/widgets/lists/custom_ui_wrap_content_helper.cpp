/*
 * Turns the signed real indexes of a wrapping line into item numbers from 0 up, and has
 * OnRenderEvent draw the rows that have an item. CacheObject2Index remembers which item a row
 * stands for: ResetScroll and OnInitItem write it, Refresh and hasItem read it. Before the first
 * Refresh the count is 0, so a row that the wrap reports is hidden and not drawn.
 */
#include "widgets/lists/custom_ui_wrap_content_helper.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zelk {

std::unique_ptr<CustomUIWrapContentHelper> CustomUIWrapContentHelper::Create(Ref<CustomUIWrapContent> uiWrapContent) {
    auto helper = std::make_unique<CustomUIWrapContentHelper>();
    helper->bind(std::move(uiWrapContent));
    return helper;
}

void CustomUIWrapContentHelper::bind(Ref<CustomUIWrapContent> wrapContent) {
    if (!wrapContent) return log::error("CustomUIWrapContentHelper NULL");
    _wrapContent = std::move(wrapContent);
    _wrapContent->onInitializeItem = whileAlive(*this, [this](Node& row, int, int real) { OnInitItem(row, real); });
    _wrapContent->hasItem = [self = Ref<CustomUIWrapContentHelper>(*this)](const Node& row) {
        // Once the helper is gone every row counts as having an item, so culling goes by distance
        // alone.
        return !self || self->hasItem(row);
    };

    _scrollView = _wrapContent->node().getInParents<ui::ScrollView>();
    if (!_scrollView) return log::error("{}", _wrapContent->node().name());
    _initPanelClipOffset = _scrollView->offset();
}

void CustomUIWrapContentHelper::ResetScroll(int index) {
    if (!_wrapContent || !_scrollView) return log::warning("panel or  wrapContent , scrollView is null ");
    // The rows wrap as the view moves; nothing is drawn for places that they are about to leave.
    const bool hadRefresh = std::exchange(_hasRefresh, false);
    _scrollView->setOffset(_initPanelClipOffset);
    _hasRefresh = hadRefresh;

    const int axis = _scrollView->movement == ui::Movement::Horizontal ? 0 : 1;
    CacheObject2Index.clear();
    for (const auto& row : _wrapContent->node().children()) {
        Vec3 position = row->position();
        position[axis] = static_cast<float>(-index * _wrapContent->itemSize);
        row->setPosition(position);
        // Setting a position does not make the wrap report the row, so its index is recorded here;
        // item 3 with rows of 100 stands at -300.
        CacheObject2Index[row.get()] = index++;
    }
}

void CustomUIWrapContentHelper::Refresh(int count) {
    if (!_wrapContent || !_scrollView) return log::warning("panel or  wrapContent is null ");
    _hasRefresh = false;
    SetCount(count);
    for (const Ref<Node>& row : _wrapContent->node().childRefs()) {
        const auto known = CacheObject2Index.find(row.get());
        if (known == CacheObject2Index.end()) continue;
        if (CheckActive(*row, known->second) && OnRenderEvent) OnRenderEvent(*row, known->second);
    }
    _hasRefresh = true;
}

void CustomUIWrapContentHelper::Refresh_First(int count) {
    ResetScroll();
    Refresh(count);
}

void CustomUIWrapContentHelper::SetCount(int count) {
    // One item has no range to hold the view, which may still stand far down a longer list.
    if (count == 1) ResetScroll();
    _count = count;
    // Ten items give real indexes -9 to 0. None give 1 to 0, which is bounded but empty, while a
    // single one gives 0 to 0, which the wrap takes as endless.
    _wrapContent->minIndex = 1 - count;
    _wrapContent->maxIndex = 0;
    _wrapContent->applyRange();

    const auto shownRows = std::ranges::count_if(_wrapContent->node().children(), &Node::activeInHierarchy);
    const bool fits = _scrollView->contentBounds().size() == _scrollView->viewSize();
    // With a view of 400, rows of 100 and the first at its middle, two items span -150 to 50 and
    // fit; three reach -250 and can be dragged.
    _scrollView->draggable = !fits || (count > 1 && count >= shownRows);
}

void CustomUIWrapContentHelper::OnInitItem(Node& go, int realindex) {
    const int index = std::abs(realindex);
    CacheObject2Index[&go] = index;
    // CheckActive must stand first: it also shows or hides the row, which has to happen even while
    // drawing is off.
    if (CheckActive(go, index) && _hasRefresh && OnRenderEvent) OnRenderEvent(go, index);
}

bool CustomUIWrapContentHelper::CheckActive(Node& go, int index) const {
    go.setActive(index < _count);
    return index < _count;
}

bool CustomUIWrapContentHelper::hasItem(const Node& row) const {
    const auto known = CacheObject2Index.find(&row);
    return known != CacheObject2Index.end() && known->second < _count;
}

}  // namespace zelk
