/*
 * Decodes PNG and JPEG bytes into RGBA pixels, encodes pixels as PNG, and crops and resizes them
 * on the CPU. Decoding first reads the size from the picture's own header and hands the bytes to
 * SDL_image only if that size is within the limits, so a small file that claims a huge picture is
 * turned away before its pixels are allocated. SDL surfaces live only within a call; what comes
 * out is an Image that owns its pixels.
 */
#include "engine/gfx/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/late_library.h"
#include "engine/gfx/owned.h"

namespace zelk::engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr LateLibrary kImages("libSDL2_image-2.0.so.0");
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

struct Extent {
    int64_t width = 0;
    int64_t height = 0;

    // Both limits matter: 6000 by 5000 passes the side limit, but its 30 million pixels are over
    // the 26 million allowed. A header that could not be read gives 0 and fails here too.
    bool allowed() const {
        return std::min(width, height) > 0 && std::max(width, height) <= kMaxImageSide &&
               width * height <= kMaxImagePixels;
    }
};

// 0 past the end.
int64_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    if (at + count > bytes.size()) return 0;
    int64_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

Extent pngExtent(std::string_view bytes) {
    constexpr size_t kChunkNameAt = 12;
    // IHDR must be the first chunk: its name follows 8 bytes of signature and 4 of length, and the
    // width and height come right after it.
    if (bytes.find("IHDR") != kChunkNameAt) return {};
    return {bigEndian(bytes, kChunkNameAt + 4, 4), bigEndian(bytes, kChunkNameAt + 8, 4)};
}

// Follows the segments to the frame header. Anything irregular is refused, so the decoder cannot find another one.
Extent jpegExtent(std::string_view bytes) {
    constexpr int kFill = 0xFF;
    size_t at = kJpegSignature.size();
    while (bigEndian(bytes, at, 1) == kFill) {
        const int64_t marker = bigEndian(bytes, at + 1, 1);
        const bool isTable = marker == 0xC4 || marker == 0xCC;
        const bool hasNoLength = marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9);
        if (hasNoLength) break;
        // Past the two bytes of the marker come two of length and one of precision, then the
        // height, at 5, and the width, at 7.
        if (marker <= 0xCF && !isTable) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // A repeated 0xFF is padding, passed one byte at a time. Otherwise the length counts its
        // own two bytes but not the marker's, hence the 2.
        at += marker == kFill ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

// Borrows the image's pixels without a copy, so the image must outlive the surface.
Surface wrap(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

// The mean of a box of pixels, weighted by their alpha.
void average(const Image& image, int left, int top, int right, int bottom, uint8_t* into) {
    uint64_t sum[4] = {};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint8_t* pixel = image.pixel(x, y);
            for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
            sum[3] += pixel[3];
        }
    }
    // With no alpha there is nothing to divide by; the target keeps its zeros from the new Image,
    // which are transparent.
    if (sum[3] == 0) return;
    for (int channel = 0; channel < 3; ++channel) into[channel] = sum[channel] / sum[3];
    into[3] = sum[3] / ((right - left) * (bottom - top));
}

}  // namespace

Image Image::cropped(int left, int top, int cropWidth, int cropHeight) const {
    // The far edges are found before left and top move: a left of -10 and a width of 30 end at 20,
    // not at 30. The sum is made in 64 bits so that it cannot overflow.
    const auto right = static_cast<int>(std::clamp<int64_t>(int64_t{left} + cropWidth, 0, width));
    const auto bottom = static_cast<int>(std::clamp<int64_t>(int64_t{top} + cropHeight, 0, height));
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (right <= left || bottom <= top) return {};

    Image part(right - left, bottom - top);
    for (int y = 0; y < part.height; ++y) std::memcpy(part.pixel(0, y), pixel(left, top + y), part.width * 4);
    return part;
}

Image Image::resized(int newWidth, int newHeight) const {
    if (rgba.empty() || newWidth <= 0 || newHeight <= 0) return {};
    Image result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const int top = y * height / newHeight;
        // Five rows made two average rows 0 to 1 and 2 to 4. When enlarging, a box could be empty,
        // so it takes at least one row, and rows repeat.
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            average(*this, left, top, std::max(left + 1, (x + 1) * width / newWidth), bottom, result.pixel(x, y));
        }
    }
    return result;
}

std::optional<Image> decodeImage(std::string_view bytes) {
    const bool png = bytes.starts_with(kPngSignature);
    if (bytes.size() > kMaxImageBytes || !(png || bytes.starts_with(kJpegSignature))) return std::nullopt;
    if (!(png ? pngExtent(bytes) : jpegExtent(bytes)).allowed()) return std::nullopt;

    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface decoded(png ? ZELK_LATE(kImages, IMG_LoadPNG_RW)(stream.get())
                              : ZELK_LATE(kImages, IMG_LoadJPG_RW)(stream.get()));
    if (!decoded) return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;

    Image image(converted->w, converted->h);
    const auto* rows = static_cast<const uint8_t*>(converted->pixels);
    // SDL may pad its rows, so the source steps by the pitch and the copy goes row by row.
    for (int y = 0; y < image.height; ++y) std::memcpy(image.pixel(0, y), rows + y * converted->pitch, image.width * 4);
    return image;
}

std::optional<Image> decodeImage(std::span<const uint8_t> bytes) {
    return decodeImage(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string encodePng(const Image& image) {
    std::string png;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &png;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const Surface surface = wrap(image);
    // The 0 tells SDL_image not to close the stream, which lives on this stack and has no close
    // function.
    if (!surface || ZELK_LATE(kImages, IMG_SavePNG_RW)(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    }
    return png;
}

}  // namespace zelk::engine
