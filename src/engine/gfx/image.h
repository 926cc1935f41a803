#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::engine {

inline constexpr int kMaxImageSide = 8192;
inline constexpr int64_t kMaxImagePixels = 26'000'000;
inline constexpr size_t kMaxImageBytes = 32 << 20;

// Pixels in memory: RGBA, alpha not premultiplied, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    // Transparent.
    Image(int width, int height) : width(width), height(height), rgba(static_cast<size_t>(width) * height * 4) {}

    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    // The part of that box which lies inside the image.
    Image cropped(int left, int top, int cropWidth, int cropHeight) const;
    Image resized(int newWidth, int newHeight) const;
};

// PNG or JPEG from anywhere. Empty for anything else, and for what is over the limits, which is never decoded.
std::optional<Image> decodeImage(std::string_view bytes);
std::optional<Image> decodeImage(std::span<const uint8_t> bytes);

std::string encodePng(const Image& image);

}  // namespace zelk::engine
