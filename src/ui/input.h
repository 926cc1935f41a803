#pragma once

#include <string>

#include "ui/label.h"
#include "ui/toggle.h"
#include "ui/touchable.h"

namespace zelk::engine {
struct KeyEvent;
}

namespace zelk::ui {

// A text field. It finds its parts below it by the names that the kit's <input> gives them.
class Input : public Touchable {
public:
    enum class Accept { Any, Digits, LettersAndDigits };

    const std::string& text() const { return text_; }
    // Filtered and cut to the limit, as if typed.
    void setText(std::string_view text, Notify notify = Notify::No);
    void clear() { setText({}); }
    Label& placeholder() const { return *placeholder_; }

    bool focused() const { return focused_; }
    void focus();
    // Takes what is being composed as typed.
    void blur();

    bool masked() const { return masked_; }
    void setMasked(bool masked);

    // In UTF-16 units; 0 for none.
    int limit = 0;
    Accept accept = Accept::Any;
    // Enter then breaks the line and does not submit.
    bool multiline = false;

    Signal<> changed;
    Signal<> submitted;
    Signal<bool> focusChanged;

protected:
    void awake() override;
    void onDisable() override { blur(); }
    void onClick() override;
    void onCloned(const engine::CloneMap& copies) override {
        Touchable::onCloned(copies);
        focused_ = false;
    }

private:
    friend class TouchRouter;

    void update() override;

    void type(std::string_view text);
    void compose(std::string_view text);
    bool press(const engine::KeyEvent& event);
    void commitComposition();
    void erase(size_t begin, size_t end);
    void moveCaret(size_t offset);
    void moveCaretByLine(float lines);
    void copy();
    void focusNext();
    std::string admit(std::string_view text) const;
    std::string disguise(std::string_view text) const;
    size_t offsetAt(Vec2 layoutPoint) const;
    void refresh();
    void placeCaret();

    std::string text_;
    std::string composition_;
    size_t caret_ = 0;
    double caretShownAt_ = 0;
    bool allSelected_ = false;
    bool focused_ = false;
    bool masked_ = false;
    Ref<Widget> field_;
    Ref<Label> label_;
    Ref<Label> placeholder_;
    Ref<Widget> caretMark_;
    Ref<Widget> selection_;
    Ref<Node> sheet_;
    Ref<Node> focusMark_;
};

}  // namespace zelk::ui
