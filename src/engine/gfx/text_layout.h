#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/gfx/rect.h"

namespace zelk::engine {

// Serif and Display are bold. With Icons the text is a Material Icons name, such as "settings".
enum class Font { Sans, SansBold, Serif, Display, Icons };

enum class TextAlign { Left, Centre, Right };

// What decides where the glyphs go. Lengths are units.
struct TextStyle {
    Font font = Font::Sans;
    float size = 28;
    // How the lines sit against each other.
    TextAlign align = TextAlign::Left;
    // Lines break at this width, between words where they can. 0 breaks only at '\n'.
    float wrapWidth = 0;
    // With a wrap width: a paragraph that needs more lines ends in an ellipsis. 0 is no limit.
    int maxLines = 0;
    // From baseline to baseline, in font sizes. An icon's line is always as high as the icon.
    float lineHeight = 1.3f;
    float letterSpacing = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The bytes [begin, end) of a text in a colour of their own.
struct ColorRun {
    size_t begin = 0;
    size_t end = 0;
    Color color;
};

// How a laid-out text is painted. Changing it costs no new layout.
struct TextPaint {
    // A run replaces the colour and keeps its alpha, which fades outline and shadow too.
    Color color;
    std::vector<ColorRun> runs;
    // Multiplied into the colour, from the top of each line's letters to their foot.
    Color gradientTop;
    Color gradientBottom;
    float outlineWidth = 0;
    Color outlineColor = Color::black();
    Vec2 shadowOffset{0};
    Color shadowColor = Color::clear();
};

// A shaped and wrapped UTF-8 text, taken literally. Its box is as wide as its widest line and has its top left corner
// at the origin, so all of it lies at y <= 0. The same at every pixel density; needs no GL context.
class TextLayout {
public:
    struct Glyph {
        uint32_t face;
        uint32_t index;
        // On the baseline.
        Vec2 origin;
        uint32_t byte;
    };

    struct Line {
        size_t begin;
        size_t end;
        Rect box;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    // An empty text is one line high.
    Vec2 size() const { return size_; }
    const std::vector<Line>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // A line-high box of no width before that byte; past the last byte, at the end of the text.
    Rect caret(size_t byte) const;
    // The byte before which a click at that point puts the caret.
    size_t byteAt(Vec2 point) const;

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    float fontSize() const { return fontSize_; }

private:
    friend class TextShaper;

    struct CaretStop {
        uint32_t byte;
        uint32_t line;
        float x;
    };

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    std::vector<CaretStop> stops_;
    Vec2 size_{0};
    float fontSize_ = 0;
};

}  // namespace zelk::engine
