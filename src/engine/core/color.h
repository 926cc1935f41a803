/*
 * A plain value type for colours, with constexpr factories, a channel-by-channel product for
 * tinting and a linear blend.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelk::engine {

// Channels from 0 to 1, alpha not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Bits above the low 24 are masked away, so 0xFF8000 gives bytes 255, 128 and 0, and alpha
    // stays 1.
    static constexpr Color rgb(uint32_t hex) { return bytes(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF); }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> parse(std::string_view hex);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

// Alpha is blended like the other channels. t is not clamped: 0.25 between 0 and 1 gives 0.25, but
// 1.5 overshoots to 1.5.
constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace zelk::engine

namespace zelk {
using engine::Color;
}
