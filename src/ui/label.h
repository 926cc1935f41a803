#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/text_layout.h"
#include "ui/text/format.h"
#include "ui/widget.h"

namespace zelk::ui {

// What a text does when it is too large for the size that its label was given.
enum class Overflow { Shrink, Ellipsis, Show };

// A text. It is shown literally unless markup is switched on.
class Label : public Widget {
public:
    struct Style {
        engine::TextStyle text{.align = engine::TextAlign::Centre};
        // Where the text sits in a taller box: 0 at the bottom, 1 at the top.
        float verticalAlign = 0.5f;
        bool wrap = false;
        Overflow overflow = Overflow::Shrink;
        // Reads [RRGGBB], [RRGGBBAA] and [-].
        bool markup = false;
    };

    // As it was set, with any markup.
    const std::string& text() const { return text_; }
    // As the player reads it.
    const std::string& shownText() const { return shown_; }
    void setText(std::string_view text);

    // Shows a text of the string tables, filled with the values, and follows the language until the next setText.
    template <class... Values>
    void setKey(std::string_view key, const Values&... values) {
        key_ = key;
        arguments_ = {FormatArgument(values)...};
        retranslate();
    }
    const std::string& key() const { return key_; }
    void retranslate();

    const Style& style() const { return style_; }
    void setStyle(const Style& style);
    void setFontSize(float size);
    void setMarkup(bool markup);

    // The size of the text as it is drawn, after wrapping and shrinking.
    Vec2 textSize() const { return layout().size(); }
    const engine::TextLayout& layout() const;
    // Where the layout's top left corner lies in the node's space.
    Vec2 textOrigin() const;

    // Outline, shadow and gradient. Its colour and runs are the label's own business.
    const engine::TextPaint& effects() const { return effects_; }
    void setEffects(const engine::TextPaint& effects);
    // To change them where they are, in the frame at hand: the label is shown anew.
    engine::TextPaint& editEffects();

    void draw(engine::DrawList& list) const override;
    std::optional<uint64_t> appearance() const override;
    bool marksChanges() const override;

protected:
    Vec2 naturalSize() const override { return textSize(); }
    void onResized() override { layout_.reset(); }

private:
    void show(std::string text);
    void readText();
    engine::TextLayout fitText() const;

    std::string text_;
    std::string shown_;
    std::string key_;
    std::vector<FormatArgument> arguments_;
    std::vector<engine::ColorRun> runs_;
    Style style_;
    engine::TextPaint effects_;
    // Shaped on first use: most texts are replaced, or never seen, before anyone measures them.
    mutable std::optional<engine::TextLayout> layout_;
    // Which layout it holds, of all that labels have made: a label made where another went, reading the same text in
    // another font, does not sum up as that one did.
    mutable uint64_t layoutMade_ = 0;
};

}  // namespace zelk::ui
