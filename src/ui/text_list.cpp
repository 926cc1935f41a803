#include "ui/text_list.h"

#include <fmt/ranges.h>

#include "ui/layout.h"

namespace zelk::ui {
namespace {

// So near the end, in units, still counts as at the end.
constexpr float kEndSlack = 8;

}  // namespace

void TextList::add(std::string paragraph) {
    paragraphs_.push_back(std::move(paragraph));
    while (paragraphs_.size() > capacity) paragraphs_.pop_front();
    stale_ = true;
}

void TextList::clear() {
    paragraphs_.clear();
    Layout(node()).setText("Text", "");
    node().get<ScrollView>()->resetPosition();
}

// Once a frame, however many paragraphs came.
void TextList::lateUpdate() {
    if (!std::exchange(stale_, false)) return;
    ScrollView& view = *node().get<ScrollView>();
    const bool atEnd = view.offset().y - view.viewSize().y / 2 <= view.contentBounds().min.y + kEndSlack;
    Layout(node()).setText("Text", fmt::format("{}", fmt::join(paragraphs_, "\n")));
    if (followsEnd && atEnd && !view.isDragging()) view.scrollToEnd();
}

}  // namespace zelk::ui
