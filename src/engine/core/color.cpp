/*
 * Turns hex text into a Color, giving nullopt unless all of it is digits of the right count.
 */
#include "engine/core/color.h"

#include <charconv>

namespace zelk::engine {

std::optional<Color> Color::parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;

    uint32_t value = 0;
    const char* const end = hex.data() + hex.size();
    if (std::from_chars(hex.data(), end, value, 16).ptr != end) return std::nullopt;
    // "80FF0040" shifts down to 80FF00, and its last byte, 64, becomes an alpha of about 0.25.
    return hex.size() == 6 ? rgb(value) : rgb(value >> 8).withAlpha((value & 0xFF) / 255.0f);
}

}  // namespace zelk::engine
