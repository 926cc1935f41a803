#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/text_layout.h"

namespace zelk::ui {

struct MarkedText {
    std::string text;
    std::vector<engine::ColorRun> runs;
};

// [RRGGBB] and [RRGGBBAA] begin a colour and [-] returns to the one before. Other brackets are text.
MarkedText parseMarkup(std::string_view source);

// The tag that begins a text in this colour, "[RRGGBB]" or, when it is not opaque, "[RRGGBBAA]".
std::string colorTag(Color color);

// Makes a nickname or a chat line safe to put inside a text with markup: it will read exactly as it is.
std::string escapeMarkup(std::string_view text);

}  // namespace zelk::ui
