#pragma once

#include <deque>
#include <string>

#include "ui/scroll_view.h"

namespace zelk::ui {

// Paragraphs of text in the scroll view of its node, shown by the label "Text" below it.
class TextList : public Component {
public:
    static constexpr bool kCloneable = true;

    void add(std::string paragraph);
    void clear();
    const std::deque<std::string>& paragraphs() const { return paragraphs_; }

    // The oldest go beyond so many.
    size_t capacity = 100;
    // As in a chat: a view that is at the end stays there as paragraphs come.
    bool followsEnd = false;

private:
    void lateUpdate() override;

    std::deque<std::string> paragraphs_;
    bool stale_ = false;
};

}  // namespace zelk::ui
