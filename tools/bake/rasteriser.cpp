/*
 * Draws a sprite's SVG at a given scale and packs it as a header with the pixel size, followed by
 * zstd-compressed pixels. The file name is computed from the same inputs without drawing, so a
 * caller can first look whether the picture exists.
 */
#include "rasteriser.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zstd.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/gfx/baked_art.h"

namespace zelk::bake {
namespace {

namespace baked = engine::baked;

constexpr int kCompressionLevel = 3;

// Ties a C library's object to its release function. unique_ptr does not call that function for
// null, so failed calls can be wrapped as well.
template <class T, class Release>
std::unique_ptr<T, Release> own(T* resource, Release release) {
    return {resource, release};
}

// Takes over the error, which may be null. The exception copies the message before owned frees it.
[[noreturn]] void fail(GError* error) {
    const auto owned = own(error, g_error_free);
    throw std::runtime_error(error ? error->message : "cannot be drawn");
}

// Premultiplied RGBA.
std::vector<uint8_t> draw(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const auto* data = reinterpret_cast<const guint8*>(svg.data());
    const auto handle = own(rsvg_handle_new_from_data(data, svg.size(), &error), g_object_unref);
    if (!handle) fail(error);

    // Starts as zeros, which is fully transparent. The surface draws straight into this buffer, so
    // the buffer must outlive it.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    const auto surface =
        own(cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy);
    const auto cairo = own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) fail(error);
    // Completes pending drawing and detaches the surface, so the bytes can be changed directly.
    cairo_surface_finish(surface.get());

    // Cairo stores a pixel as one native 32-bit word, which lies in memory as B, G, R, A on a
    // little-endian machine. Swapping the first and third byte gives R, G, B, A.
    for (size_t at = 0; at < pixels.size(); at += 4) std::swap(pixels[at], pixels[at + 2]);
    return pixels;
}

}  // namespace

float factorOf(int scale) {
    return scale == 0 ? baked::kReducedScale : static_cast<float>(scale);
}

std::string pixelFileName(const SpriteSource& sprite, int scale) {
    constexpr size_t kHashDigits = 32;
    // The sprite's size is part of its SVG text, and the scale follows the @ in the name instead
    // of being hashed.
    const std::string key = fmt::format("{} {} {}", baked::kFormatVersion, LIBRSVG_VERSION, sprite.svg);
    const auto hash = own(g_compute_checksum_for_string(G_CHECKSUM_SHA256, key.data(), key.size()), g_free);
    return fmt::format("{}@{}x", std::string_view(hash.get(), kHashDigits), scale);
}

std::string rasterise(const SpriteSource& sprite, int scale) {
    // Rounded to whole pixels: a width of 10.4 at scale 2 gives 21.
    const baked::PixelHeader header{static_cast<int32_t>(std::lround(sprite.width * factorOf(scale))),
                                    static_cast<int32_t>(std::lround(sprite.height * factorOf(scale)))};
    const std::vector<uint8_t> pixels = draw(sprite.svg, header.width, header.height);

    // Room for the worst case, so compression cannot run out of space; the string is cut to the
    // real size at the end.
    std::string file(sizeof header + ZSTD_compressBound(pixels.size()), '\0');
    std::memcpy(file.data(), &header, sizeof header);
    const size_t packed = ZSTD_compress(file.data() + sizeof header, file.size() - sizeof header, pixels.data(),
                                        pixels.size(), kCompressionLevel);
    // The result is either a size or an error code in the same type, so it must be tested before
    // it is used as a length.
    if (ZSTD_isError(packed)) throw std::runtime_error(ZSTD_getErrorName(packed));
    file.resize(sizeof header + packed);
    return file;
}

}  // namespace zelk::bake
