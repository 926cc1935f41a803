/*
 * Turns a set or translated text into shown characters and colour runs, then into a layout that is
 * made when first needed. Setters that alter the characters or their size drop the layout, while
 * effects leave it, as they change only the paint. Changes call markShown(), and appearance() sums
 * up what draw() uses, so the two must be kept in step.
 */
#include "ui/label.h"

#include <typeinfo>

#include "engine/gfx/draw_list.h"
#include "ui/canvas.h"
#include "ui/text/markup.h"

namespace zelk::ui {
namespace {

using engine::TextAlign;
using engine::TextLayout;

constexpr float kSmallestShrink = 0.3f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.5f;

float alignFraction(TextAlign align) {
    if (align == TextAlign::Centre) return 0.5f;
    return align == TextAlign::Right ? 1 : 0;
}

}  // namespace

void Label::setText(std::string_view text) {
    // Without a key, retranslate() leaves this text alone when the language changes.
    key_.clear();
    show(std::string(text));
}

void Label::retranslate() {
    if (key_.empty()) return;
    std::string text = translate(key_);
    show(arguments_.empty() ? std::move(text) : formatArguments(text, arguments_));
}

void Label::show(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    readText();
}

void Label::readText() {
    MarkedText marked = style_.markup ? parseMarkup(text_) : MarkedText{text_, {}};
    engine::markShown();
    shown_ = std::move(marked.text);
    runs_ = std::move(marked.runs);
    layout_.reset();
}

void Label::setStyle(const Style& style) {
    style_ = style;
    readText();
}

void Label::setFontSize(float size) {
    engine::markShown();
    style_.text.size = size;
    layout_.reset();
}

void Label::setMarkup(bool markup) {
    style_.markup = markup;
    readText();
}

void Label::setEffects(const engine::TextPaint& effects) {
    engine::markShown();
    effects_ = effects;
}

engine::TextPaint& Label::editEffects() {
    engine::markShown();
    // The mark is made at the call, so a reference kept for a later frame would change the effects
    // unmarked.
    return effects_;
}

const TextLayout& Label::layout() const {
    if (!layout_) {
        static uint64_t made = 0;
        layout_ = fitText();
        layoutMade_ = ++made;
    }
    return *layout_;
}

TextLayout Label::fitText() const {
    engine::TextStyle text = style_.text;
    const auto width = givenWidth();
    const auto height = givenHeight();
    const bool ellipsis = style_.overflow == Overflow::Ellipsis;
    if (width && (style_.wrap || ellipsis)) text.wrapWidth = *width;
    if (ellipsis && text.maxLines == 0) {
        // A height of 50 with size 20 and line height 1.2 gives 50 / 24, so two lines; a box too
        // low for one still gets one.
        text.maxLines =
            style_.wrap && height ? std::max(1, static_cast<int>(*height / (text.size * text.lineHeight))) : 1;
    }

    TextLayout fitted(shown_, text);
    const float smallest = text.size * kSmallestShrink;
    // At size 40, an unwrapped text 200 wide in a width of 100 goes to 20 in one step, while a
    // wrapped one tries 37.6 next. It stops at 30% of the first size, here 12, even if the text is
    // still too large.
    while (style_.overflow == Overflow::Shrink && text.size > smallest) {
        // The leading above the first line and below the last is empty, and may overhang.
        const float inkHeight = fitted.size().y - text.size * (text.lineHeight - 1);
        const float across = width && fitted.size().x > *width + kSlack ? *width / fitted.size().x : 1;
        const float down = height && inkHeight > *height + kSlack ? *height / inkHeight : 1;
        if (across == 1 && down == 1) break;
        // A wrapped text loses lines as it shrinks, so its size is searched for; any other scales exactly.
        const float factor = style_.wrap ? kShrinkStep : std::min(across, down);
        text.size = std::max(smallest, text.size * factor);
        text.letterSpacing *= factor;
        fitted = TextLayout(shown_, text);
    }
    return fitted;
}

Vec2 Label::textOrigin() const {
    const Rect box = rect();
    const Vec2 spare = box.size() - textSize();
    // With 40 to spare, right alignment begins 40 from the left edge. A text wider than its box
    // has a negative spare, so a centred one overhangs both sides equally.
    return {box.min.x + spare.x * alignFraction(style_.text.align), box.max.y - spare.y * (1 - style_.verticalAlign)};
}

std::optional<uint64_t> Label::appearance() const {
    // A derived class may draw more than is summed up here, so it gets no value.
    if (typeid(*this) != typeid(Label)) return std::nullopt;
    engine::Appearance appearance;
    appearance.add(shown_);
    // An empty text draws nothing, so its place and colours do not count.
    if (shown_.empty()) return appearance.value();
    // The layout that draw() takes, made now if need be, and where it goes.
    layout();
    appearance.add(this).add(layoutMade_).add(textOrigin()).add(look().shift).add(drawnColor());
    appearance.add(effects_.gradientTop)
        .add(effects_.gradientBottom)
        .add(effects_.outlineWidth)
        .add(effects_.outlineColor);
    appearance.add(effects_.shadowOffset).add(effects_.shadowColor);
    for (const engine::ColorRun& run : runs_) appearance.add(run.begin).add(run.end).add(run.color);
    return appearance.value();
}

bool Label::marksChanges() const {
    // A derived class may change its looks without calling markShown().
    return typeid(*this) == typeid(Label);
}

void Label::draw(engine::DrawList& list) const {
    if (shown_.empty()) return;
    engine::TextPaint paint = effects_;
    paint.color = drawnColor();
    paint.runs = runs_;
    list.text(layout(), textOrigin() + look().shift, paint);
}

}  // namespace zelk::ui
