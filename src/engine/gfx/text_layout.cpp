/*
 * Turns a text into glyph positions, line boxes and caret stops. Pango shapes it at one fixed
 * size, and the results are scaled to the style's size. The constructor runs a TextShaper once,
 * which fills the TextLayout's vectors and size; after that no Pango object is needed. caret() and
 * byteAt() then only search the stops. Both count in bytes of the caller's text, so each step
 * before them keeps byte offsets unchanged.
 */
#include "engine/gfx/text_layout.h"

#include <algorithm>
#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gfx/owned.h"
#include "engine/gfx/text_libraries.h"

namespace zelk::engine {
namespace {

void unrefAttributes(PangoAttrList* attributes) {
    ZELK_LATE(text::kPango, pango_attr_list_unref)(attributes);
}

// The middle of a capital or a Hangul block lies this many font sizes above the baseline.
constexpr float kLetterMiddle = 0.37f;
// Lets a text that is wrapped at its own measured width stay on one line.
constexpr float kWrapSlack = 0.05f;
// Below the largest int, about 2.1e9, so that the cast in toPango() stays defined for a huge
// length.
constexpr float kMaxPangoLength = 1e9f;
// Shaping takes quadratic time, so a server's endless text would freeze the game. No screen holds this much.
constexpr size_t kMaxTextBytes = 16 << 10;
// Keeps the unit above zero for a size of 0 or less, as toPango() divides by it.
constexpr float kMinFontSize = 1e-3f;

// Keeps every byte where it is, so that runs and carets still match the caller's text.
std::string withValidUtf8(std::string_view text) {
    std::string valid(text);
    const char* const end = valid.data() + valid.size();
    // Each failed check leaves `at` on the first bad byte, which becomes one '?', and the next
    // check resumes there. This also mends a character cut by the size limit: of three-byte
    // syllables, 5461 fill 16383 bytes, and the lone byte left of the next turns into '?'.
    for (const char* at = valid.data(); !g_utf8_validate(at, end - at, &at);) valid[at - valid.data()] = '?';
    return valid;
}

bool hasHangul(std::string_view word) {
    for (const char* at = word.data(); at < word.data() + word.size(); at = g_utf8_next_char(at)) {
        if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL) return true;
    }
    return false;
}

}  // namespace

// Has Pango shape a text, and keeps the outcome as plain numbers.
class TextShaper {
public:
    TextShaper(TextLayout& into, std::string_view text, const TextStyle& style)
        : into_(into),
          text_(withValidUtf8(text.substr(0, kMaxTextBytes))),
          style_(style),
          unit_(std::max(style.size, kMinFontSize) / fonts::kShapingSize / PANGO_SCALE) {}

    void shape() {
        const Owned<PangoLayout, g_object_unref> layout(ZELK_LATE(text::kPango, pango_layout_new)(fonts::context()));
        configure(layout.get());
        GSList* const lines = ZELK_LATE(text::kPango, pango_layout_get_lines_readonly)(layout.get());
        // The widest line must be known before any line is added, as indentOf() aligns each
        // against it.
        for (GSList* at = lines; at; at = at->next) {
            into_.size_.x = std::max(into_.size_.x, widthOf(*static_cast<PangoLayoutLine*>(at->data)));
        }
        for (GSList* at = lines; at; at = at->next) addLine(*static_cast<PangoLayoutLine*>(at->data));
    }

private:
    bool icons() const { return style_.font == Font::Icons; }
    int toPango(float length) const { return static_cast<int>(std::min(length / unit_, kMaxPangoLength)); }
    float fromPango(int length) const { return static_cast<float>(length) * unit_; }

    void configure(PangoLayout* layout) const {
        ZELK_LATE(text::kPango, pango_layout_set_font_description)(layout, fonts::description(style_.font));
        ZELK_LATE(text::kPango, pango_layout_set_text)(layout, text_.data(), static_cast<int>(text_.size()));

        const Owned<PangoAttrList, unrefAttributes> attributes(ZELK_LATE(text::kPango, pango_attr_list_new)());
        ZELK_LATE(text::kPango, pango_attr_list_insert)(attributes.get(),
                                                        ZELK_LATE(text::kPango, pango_attr_insert_hyphens_new)(FALSE));
        // A ligature would take away the caret stop between its letters.
        if (!icons())
            ZELK_LATE(text::kPango, pango_attr_list_insert)(
                attributes.get(), ZELK_LATE(text::kPango, pango_attr_font_features_new)("liga=0"));
        // An icon's name becomes one glyph through a ligature, so nothing that works between
        // letters is applied to it.
        if (style_.letterSpacing != 0 && !icons()) {
            ZELK_LATE(text::kPango, pango_attr_list_insert)(
                attributes.get(),
                ZELK_LATE(text::kPango, pango_attr_letter_spacing_new)(toPango(style_.letterSpacing)));
        }
        if (style_.wrapWidth > 0 && !icons()) configureWrapping(layout, attributes.get());
        // The layout takes a reference of its own, so the list outlives `attributes`.
        ZELK_LATE(text::kPango, pango_layout_set_attributes)(layout, attributes.get());
    }

    void configureWrapping(PangoLayout* layout, PangoAttrList* attributes) const {
        ZELK_LATE(text::kPango, pango_layout_set_width)(layout, toPango(style_.wrapWidth + kWrapSlack));
        ZELK_LATE(text::kPango, pango_layout_set_wrap)(layout, PANGO_WRAP_WORD_CHAR);
        keepKoreanWordsWhole(attributes);
        if (style_.maxLines <= 0) return;
        ZELK_LATE(text::kPango, pango_layout_set_ellipsize)(layout, PANGO_ELLIPSIZE_END);
        // A negative height counts lines for each paragraph, not Pango units: -2 allows two lines
        // between one '\n' and the next.
        ZELK_LATE(text::kPango, pango_layout_set_height)(layout, -style_.maxLines);
    }

    // Unicode allows a break between any two syllables; Korean reads better broken at its spaces.
    void keepKoreanWordsWhole(PangoAttrList* attributes) const {
        for (size_t begin = 0; begin < text_.size();) {
            const size_t end = std::min(text_.find_first_of(" \r\n", begin), text_.size());
            const std::string_view word = std::string_view(text_).substr(begin, end - begin);
            const auto letters = static_cast<float>(g_utf8_strlen(word.data(), std::ssize(word)));
            // Takes a letter to be as wide as the font size. At size 28 and a wrap width of 300,
            // ten letters (280) stay whole, while eleven (308) keep their breaks, as they may not
            // fit on one line.
            if (letters * (style_.size + style_.letterSpacing) <= style_.wrapWidth && hasHangul(word)) {
                PangoAttribute* unbroken = ZELK_LATE(text::kPango, pango_attr_allow_breaks_new)(FALSE);
                unbroken->start_index = begin;
                // The space itself lies outside the range, so the line can still break after the
                // word.
                unbroken->end_index = end;
                ZELK_LATE(text::kPango, pango_attr_list_insert)(attributes, unbroken);
            }
            begin = end + 1;
        }
    }

    float widthOf(const PangoLayoutLine& line) const {
        float width = 0;
        for (GSList* run = line.runs; run; run = run->next) {
            width += fromPango(
                ZELK_LATE(text::kPango, pango_glyph_string_get_width)(static_cast<PangoGlyphItem*>(run->data)->glyphs));
        }
        return width;
    }

    // Aligns within the widest line, not the wrap width: beside one of 200, a line of 120 moves by
    // 40 when centred and by 80 to the right.
    float indentOf(float lineWidth) const {
        const float spare = into_.size_.x - lineWidth;
        if (style_.align == TextAlign::Left) return 0;
        return style_.align == TextAlign::Centre ? spare / 2 : spare;
    }

    void addLine(const PangoLayoutLine& line) {
        const float width = widthOf(line);
        const float top = -into_.size_.y;
        const float height = style_.size * (icons() ? 1 : style_.lineHeight);
        // At size 28 and line height 1.3 a line is 36.4 high, so the first baseline lies at -(18.2
        // + 10.36) = -28.56 and the second at -64.96. An icon stands on the foot of its box.
        const float baseline = top - (icons() ? height : height / 2 + style_.size * kLetterMiddle);
        const Rect box{{indentOf(width), top - height}, {indentOf(width) + width, top}};

        Vec2 pen(box.min.x, baseline);
        for (GSList* run = line.runs; run; run = run->next) addRun(*static_cast<PangoGlyphItem*>(run->data), pen);
        const size_t end = line.start_index + line.length;
        // Gives even an empty line a stop. It comes before the line is pushed, because addStop()
        // takes the count of finished lines as the current line's index.
        addStop(end, pen.x);
        into_.lines_.push_back({static_cast<size_t>(line.start_index), end, box});
        into_.size_.y += height;
    }

    void addRun(const PangoGlyphItem& run, Vec2& pen) {
        PangoFont* const font = run.item->analysis.font;
        for (int at = 0; at < run.glyphs->num_glyphs; ++at) {
            const PangoGlyphInfo& glyph = run.glyphs->glyphs[at];
            // Clusters count from the start of their run, hence the run's offset.
            const uint32_t byte = run.item->offset + run.glyphs->log_clusters[at];
            // Glyphs that together form one cluster share a single stop, so the caret can't land
            // inside it.
            if (glyph.attr.is_cluster_start) addStop(byte, pen.x);
            if (font && glyph.glyph != PANGO_GLYPH_EMPTY && !(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                // Pango's y points down, ours up.
                const Vec2 offset(fromPango(glyph.geometry.x_offset), -fromPango(glyph.geometry.y_offset));
                into_.glyphs_.push_back({fonts::faceOf(font), glyph.glyph, pen + offset, byte});
            }
            // Glyphs that are not drawn, such as empty ones, still take up their width.
            pen.x += fromPango(glyph.geometry.width);
        }
    }

    void addStop(uint32_t byte, float x) {
        into_.stops_.push_back({byte, static_cast<uint32_t>(into_.lines_.size()), x});
    }

    // Has to start out empty, as shape() adds to its size and vectors without clearing them.
    TextLayout& into_;
    std::string text_;
    TextStyle style_;
    // Our units to one of Pango's.
    float unit_;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : fontSize_(style.size) {
    TextShaper(*this, text, style).shape();
}

Rect TextLayout::caret(size_t byte) const {
    // Of two stops at a wrap the later one wins, which is the start of the next line.
    const CaretStop* best = nullptr;
    for (const CaretStop& stop : stops_) {
        // A byte inside a character or cluster falls back to the stop before it.
        if (stop.byte <= byte && (!best || stop.byte >= best->byte)) best = &stop;
    }
    if (!best) return {};
    const Rect& line = lines_[best->line].box;
    return {{best->x, line.min.y}, {best->x, line.max.y}};
}

size_t TextLayout::byteAt(Vec2 point) const {
    // A point above the text counts as on the first line, one below it as on the last.
    size_t line = 0;
    while (line + 1 < lines_.size() && point.y < lines_[line].box.min.y) ++line;

    const CaretStop* best = nullptr;
    for (const CaretStop& stop : stops_) {
        if (stop.line != line) continue;
        if (!best || std::abs(stop.x - point.x) < std::abs(best->x - point.x)) best = &stop;
    }
    // Without stops, as in a default-made layout, the answer is 0.
    return best ? best->byte : 0;
}

}  // namespace zelk::engine
