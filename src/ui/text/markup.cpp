/*
 * Turns text with colour tags into plain text plus coloured runs, and writes or neutralises such
 * tags. parseMarkup keeps a stack of open colours and closes a run at each tag, while escapeMarkup
 * puts a word joiner after each bracket, which parseMarkup takes out again.
 */
#include "ui/text/markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zelk::ui {
namespace {

// A bracket followed by the invisible word joiner never opens a tag.
constexpr std::string_view kEscapedBracket = "[\u2060";
constexpr std::string_view kColorEnd = "[-]";
// Limits the search for the closing bracket, so a stray '[' does not cost a scan of the whole
// text.
constexpr size_t kLongestTag = std::string_view("[RRGGBBAA]").size();

// Takes a colour tag off the front of the source.
std::optional<Color> takeColor(std::string_view& source) {
    // The source moves on only when a colour was read; otherwise the caller keeps the bracket as
    // text.
    if (!source.starts_with('[') || source.starts_with("[#")) return std::nullopt;
    const size_t close = source.substr(0, kLongestTag).find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const auto color = Color::parse(source.substr(1, close - 1));
    if (color) source.remove_prefix(close + 1);
    return color;
}

}  // namespace

std::string colorTag(Color color) {
    // Channels are clamped and rounded, so 0.5 becomes 128, or "80". An alpha that rounds to 255
    // counts as opaque.
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    std::string tag = fmt::format("[{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
    if (byte(color.a) != 255) tag += fmt::format("{:02X}", byte(color.a));
    return tag + "]";
}

// "a[FF0000]b[-]c" gives the text "abc" and one run from 1 to 2. Offsets are bytes in the stripped
// text, the end is exclusive, and text outside any colour has no run.
MarkedText parseMarkup(std::string_view source) {
    MarkedText marked;
    std::vector<Color> colors;
    size_t runBegin = 0;
    // Must be called before the stack changes, since the run takes the colour on top of it. Empty
    // runs are dropped.
    const auto endRun = [&] {
        if (!colors.empty() && marked.text.size() > runBegin) {
            marked.runs.push_back({runBegin, marked.text.size(), colors.back()});
        }
        runBegin = marked.text.size();
    };

    while (!source.empty()) {
        if (source.starts_with(kColorEnd)) {
            endRun();
            // A surplus "[-]" still vanishes from the text.
            if (!colors.empty()) colors.pop_back();
            source.remove_prefix(kColorEnd.size());
        } else if (const auto color = takeColor(source)) {
            endRun();
            colors.push_back(*color);
        } else {
            marked.text += source.front();
            source.remove_prefix(source.starts_with(kEscapedBracket) ? kEscapedBracket.size() : 1);
        }
    }
    endRun();
    return marked;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '[') {
            escaped += kEscapedBracket;
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

}  // namespace zelk::ui
