/*
 * Keeps an editable text with a caret offset, a select-all flag and the composition that the input
 * method has not finished. Typed, pasted and committed text goes through type(), which filters it
 * with admit(), and erase() takes text out; both call moveCaret(), which redraws the parts through
 * refresh(). Offsets count bytes of text_, while the label may show dots or the composition, so
 * disguise() and offsetAt() convert between the two. A listener of changed may end the field, so
 * alive() is asked before work goes on after an edit.
 */
#include "ui/input.h"

#include <utf8cpp/utf8.h>

#include <cctype>
#include <iterator>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/shell/display.h"
#include "ui/canvas.h"
#include "ui/layout.h"
#include "ui/text/utf16.h"
#include "ui/touch_router.h"

namespace zelk::ui {
namespace {

using engine::Key;

constexpr double kBlinkSeconds = 0.5;
constexpr float kCaretRoom = 4;
constexpr std::string_view kMask = "\u2022";
// Keeps a huge paste into a field without a limit from stalling the frame.
constexpr int kLongestText = 10'000;

}  // namespace

void Input::awake() {
    const Layout parts(node());
    field_ = parts.find<Widget>("Field");
    label_ = parts.find<Label>("Text");
    placeholder_ = parts.find<Label>("Placeholder");
    caretMark_ = parts.find<Widget>("Caret");
    selection_ = parts.find<Widget>("Selection");
    sheet_ = parts.find("Sheet");
    focusMark_ = parts.find("Focus");
    refresh();
}

void Input::setText(std::string_view text, Notify notify) {
    if (!std::exchange(composition_, {}).empty()) engine::input().resetComposition();
    // Copied first, since the view may lie in text_ itself, which is emptied next so that admit()
    // counts the limit from zero.
    const std::string given(text);
    const std::string former = std::exchange(text_, {});
    text_ = admit(given);
    moveCaret(text_.size());
    if (notify == Notify::Yes && text_ != former) changed.emit();
}

void Input::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

void Input::focus() {
    if (focused_ || !live()) return;
    canvas().router().giveKeyboard(*this);
    focused_ = true;
    moveCaret(text_.size());
    focusChanged.emit(true);
}

void Input::blur() {
    if (!std::exchange(focused_, false)) return;
    if (engine::displayExists()) engine::input().stopTextInput();
    commitComposition();
    if (!alive()) return;
    // Without focus the field shows the beginning of a long text.
    moveCaret(0);
    focusChanged.emit(false);
}

void Input::onClick() {
    // Measured before the commit and the focus, as both can move the text under the touched point.
    // A first touch leaves the caret at the end, where focus() puts it.
    const Vec2 point = Vec2(label_->node().toLocal(Vec3(touchPoint(), 0))) - label_->textOrigin();
    const bool wasFocused = focused_;
    commitComposition();
    focus();
    if (wasFocused && alive()) moveCaret(offsetAt(point));
    Touchable::onClick();
}

void Input::update() {
    if (!focused_) return;
    const double shownFor = gameClock().realNow() - caretShownAt_;
    // 0.7 s after the last caret move it is hidden, and after 1.2 s, which leaves 0.2, it is
    // shown. moveCaret() restarts the count, so typing keeps it visible.
    caretMark_->node().setActive(!allSelected_ && std::fmod(shownFor, 2 * kBlinkSeconds) < kBlinkSeconds);
    const Rect box = field_->rect().transformed(field_->node().worldMatrix());
    engine::input().startTextInput({screen().toScreen(box.min), screen().toScreen(box.max)});
}

// What may be added of that text: the accepted characters, as far as the limit allows.
std::string Input::admit(std::string_view text) const {
    // A clipboard may hold any bytes, and stray ones would not count towards the limit.
    std::string valid;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::string admitted;
    // The filter goes byte by byte. In the C locale the bytes of é are neither digits nor letters,
    // so it passes Accept::Any alone. The cast matters because these functions are undefined for
    // negative values.
    for (const char letter : valid) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::iscntrl(byte) && !(multiline && letter == '\n')) continue;
        if (accept == Accept::Digits && !std::isdigit(byte)) continue;
        if (accept == Accept::LettersAndDigits && !std::isalnum(byte)) continue;
        admitted += letter;
    }
    // With a limit of 10 and 7 units already in text_, 3 more units fit.
    return utf16Prefix(admitted, (limit > 0 ? limit : kLongestText) - utf16Length(text_));
}

// A selection is cleared before admit() runs, which frees its length for the new text. Typing the
// same text over it emits nothing.
void Input::type(std::string_view text) {
    const std::string former = text_;
    if (allSelected_) {
        text_.clear();
        caret_ = 0;
    }
    const std::string admitted = admit(text);
    composition_.clear();
    text_.insert(caret_, admitted);
    moveCaret(caret_ + admitted.size());
    if (text_ != former) changed.emit();
}

// The syllable stays outside text_ until commitComposition(), and each call replaces the one
// before. moveCaret(caret_) is there for the redraw.
void Input::compose(std::string_view text) {
    if (allSelected_) erase(0, text_.size());
    if (!alive()) return;
    composition_ = admit(text);
    moveCaret(caret_);
}

void Input::commitComposition() {
    if (composition_.empty()) return;
    if (engine::displayExists()) engine::input().resetComposition();
    type(std::exchange(composition_, {}));
}

// A selection overrides the given range, so Backspace removes the whole text, and the empty range
// that Cut passes removes nothing unless all is selected.
void Input::erase(size_t begin, size_t end) {
    if (allSelected_) {
        begin = 0;
        end = text_.size();
    }
    text_.erase(begin, end - begin);
    moveCaret(begin);
    if (begin != end) changed.emit();
}

bool Input::press(const engine::KeyEvent& event) {
    // While a syllable is being composed the input method edits it.
    if (!composition_.empty() && event.key == Key::Backspace) return true;
    commitComposition();
    if (!alive()) return true;

    const Hooks& hooks = canvas().hooks;
    switch (event.key) {
        case Key::Back: blur(); return false;
        case Key::Enter: multiline ? type("\n") : submitted.emit(); break;
        case Key::Tab: focusNext(); break;
        case Key::Backspace: erase(previousCharacter(text_, caret_), caret_); break;
        case Key::Delete: erase(caret_, nextCharacter(text_, caret_)); break;
        case Key::Left: moveCaret(previousCharacter(text_, caret_)); break;
        case Key::Right: moveCaret(nextCharacter(text_, caret_)); break;
        case Key::Up: moveCaretByLine(1); break;
        case Key::Down: moveCaretByLine(-1); break;
        case Key::Home: moveCaret(0); break;
        case Key::End: moveCaret(text_.size()); break;
        case Key::SelectAll:
            allSelected_ = !text_.empty();
            refresh();
            break;
        case Key::Copy: copy(); break;
        case Key::Cut:
            copy();
            erase(caret_, caret_);
            break;
        case Key::Paste:
            if (hooks.readClipboard) type(hooks.readClipboard());
            break;
    }
    return true;
}

void Input::copy() {
    const Hooks& hooks = canvas().hooks;
    if (allSelected_ && !masked_ && hooks.writeClipboard) hooks.writeClipboard(text_);
}

// The next field that a touch could reach, so never one behind a window.
void Input::focusNext() {
    std::vector<Ref<Input>> fields = engine::world().root().allInChildren<Input>();
    // Puts this field first, so the walk takes the later ones in tree order and then wraps round:
    // from B in A, B, C it tries C, then A.
    std::ranges::rotate(fields, std::ranges::find(fields, Ref<Input>(this)));
    for (const Ref<Input>& field : fields) {
        if (field.get() == this || !field->live()) continue;
        if (pickTouchable(field->node().toWorld(Vec3(field->area().centre(), 0))).get() == field.get())
            return field->focus();
    }
}

void Input::moveCaret(size_t offset) {
    caret_ = offset;
    allSelected_ = false;
    caretShownAt_ = gameClock().realNow();
    refresh();
}

void Input::moveCaretByLine(float lines) {
    // The caret's offset becomes a byte of the label, and offsetAt() turns the point one caret
    // height away back into an offset. Positive is up.
    const Rect caret = label_->layout().caret(disguise(text_.substr(0, caret_)).size());
    moveCaret(offsetAt(caret.centre() + Vec2(0, lines * caret.size().y)));
}

std::string Input::disguise(std::string_view text) const {
    if (!masked_) return std::string(text);
    std::string dots;
    for (size_t offset = 0; offset < text.size(); offset = nextCharacter(text, offset)) dots += kMask;
    return dots;
}

// Each dot is three bytes long: byte 6 of a masked label lies after two dots, which in "é1" is
// offset 3. Unmasked, the label may be longer than text_ by the composition, hence the clamp.
size_t Input::offsetAt(Vec2 layoutPoint) const {
    const size_t shown = label_->layout().byteAt(layoutPoint);
    if (!masked_) return std::min(shown, text_.size());
    size_t offset = 0;
    for (size_t dots = shown / kMask.size(); dots > 0; --dots) offset = nextCharacter(text_, offset);
    return offset;
}

void Input::refresh() {
    label_->setText(disguise(text_.substr(0, caret_) + composition_ + text_.substr(caret_)));
    placeholder_->node().setActive(label_->text().empty());
    focusMark_->setActive(focused_);
    caretMark_->node().setActive(focused_ && !allSelected_);
    selection_->node().setActive(focused_ && (allSelected_ || !composition_.empty()));
    sheet_->setPosition(0, 0);
    if (!label_->text().empty() || focused_) placeCaret();
}

// Slides the text so that the caret is in view, and marks the selection or the syllable in the making.
void Input::placeCaret() {
    const engine::TextLayout& layout = label_->layout();
    const Vec2 origin = label_->textOrigin() + Vec2(label_->node().position());
    const size_t before = disguise(text_.substr(0, caret_)).size();
    const Rect caret = layout.caret(before + disguise(composition_).size()).moved(origin);
    const Rect view = field_->rect();

    // With the view ending at 100 and the caret at 130, the first term is 100 - 4 - 130 = -34, to
    // the left. With the view beginning at -100 and the caret at -120, the second is 20, to the
    // right.
    const Vec2 slide(std::min(0.0f, view.max.x - kCaretRoom - caret.max.x) + std::max(0.0f, view.min.x - caret.min.x),
                     multiline ? std::max(0.0f, view.min.y - caret.min.y) : 0);
    sheet_->setPosition(slide.x, slide.y);
    caretMark_->node().setPosition(caret.centre().x, caret.centre().y);
    caretMark_->setHeight(caret.size().y);

    // The layout hangs down from its origin. Without a selection the mark spans the carets before
    // and after the composition.
    const Rect marked = allSelected_ ? Rect{origin - Vec2(0, layout.size().y), origin + Vec2(layout.size().x, 0)}
                                     : caret.united(layout.caret(before).moved(origin));
    selection_->node().setPosition(marked.centre().x, marked.centre().y);
    selection_->setSize(marked.size());
}

}  // namespace zelk::ui
