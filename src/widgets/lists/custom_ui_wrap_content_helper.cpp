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
    wrapContent_ = std::move(wrapContent);
    wrapContent_->onInitializeItem = whileAlive(*this, [this](Node& row, int, int real) { OnInitItem(row, real); });
    wrapContent_->hasItem = [self = Ref<CustomUIWrapContentHelper>(*this)](const Node& row) {
        return !self || self->hasItem(row);
    };

    scrollView_ = wrapContent_->node().getInParents<ui::ScrollView>();
    if (!scrollView_) return log::error("{}", wrapContent_->node().name());
    startOffset_ = scrollView_->offset();
}

void CustomUIWrapContentHelper::ResetScroll(int index) {
    if (!wrapContent_ || !scrollView_) return log::warning("panel or  wrapContent , scrollView is null ");
    // The rows wrap as the view moves; nothing is drawn for places that they are about to leave.
    const bool hadRefresh = std::exchange(hasRefresh_, false);
    scrollView_->setOffset(startOffset_);
    hasRefresh_ = hadRefresh;

    const int axis = scrollView_->movement == ui::Movement::Horizontal ? 0 : 1;
    CacheObject2Index.clear();
    for (const auto& row : wrapContent_->node().children()) {
        Vec3 position = row->position();
        position[axis] = static_cast<float>(-index * wrapContent_->itemSize);
        row->setPosition(position);
        CacheObject2Index[row.get()] = index++;
    }
}

void CustomUIWrapContentHelper::Refresh(int count) {
    if (!wrapContent_ || !scrollView_) return log::warning("panel or  wrapContent is null ");
    hasRefresh_ = false;
    SetCount(count);
    for (const Ref<Node>& row : wrapContent_->node().childRefs()) {
        const auto known = CacheObject2Index.find(row.get());
        if (known == CacheObject2Index.end()) continue;
        if (CheckActive(*row, known->second) && OnRenderEvent) OnRenderEvent(*row, known->second);
    }
    hasRefresh_ = true;
}

void CustomUIWrapContentHelper::Refresh_First(int count) {
    ResetScroll();
    Refresh(count);
}

void CustomUIWrapContentHelper::SetCount(int count) {
    // One item has no range to hold the view, which may still stand far down a longer list.
    if (count == 1) ResetScroll();
    count_ = count;
    wrapContent_->minIndex = 1 - count;
    wrapContent_->maxIndex = 0;
    wrapContent_->applyRange();

    const auto shownRows = std::ranges::count_if(wrapContent_->node().children(), &Node::activeInHierarchy);
    const bool fits = scrollView_->contentBounds().size() == scrollView_->viewSize();
    scrollView_->draggable = !fits || (count > 1 && count >= shownRows);
}

void CustomUIWrapContentHelper::OnInitItem(Node& go, int realindex) {
    const int index = std::abs(realindex);
    CacheObject2Index[&go] = index;
    if (CheckActive(go, index) && hasRefresh_ && OnRenderEvent) OnRenderEvent(go, index);
}

bool CustomUIWrapContentHelper::CheckActive(Node& go, int index) const {
    go.setActive(index < count_);
    return index < count_;
}

bool CustomUIWrapContentHelper::hasItem(const Node& row) const {
    const auto known = CacheObject2Index.find(&row);
    return known != CacheObject2Index.end() && known->second < count_;
}

}  // namespace zelk
