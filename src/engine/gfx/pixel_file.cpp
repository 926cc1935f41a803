/*
 * Reads a picture stored as a plain header followed by zstd-compressed RGBA rows, either whole or
 * in bands. Both ways load the compressed bytes first and differ in how much they unpack at a
 * time.
 */
#include "engine/gfx/pixel_file.h"

#include <zstd.h>

#include <fstream>
#include <optional>

#include "engine/gfx/baked_art.h"
#include "engine/gfx/owned.h"

namespace zelk::engine {
namespace {

constexpr int kBandRows = 32;

struct Packed {
    baked::PixelHeader header;
    std::string bytes;
};

std::optional<Packed> readPacked(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    baked::PixelHeader header;
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // Checked before any image is allocated from these sizes.
    if (std::min(header.width, header.height) <= 0 || std::max(header.width, header.height) > kMaxImageSide)
        return std::nullopt;

    std::string bytes(std::filesystem::file_size(path) - sizeof header, '\0');
    file.read(bytes.data(), std::ssize(bytes));
    return Packed{header, std::move(bytes)};
}

bool unpackInto(Image& rows, ZSTD_DCtx* unpacker, ZSTD_inBuffer& from) {
    ZSTD_outBuffer to{rows.rgba.data(), rows.rgba.size(), 0};
    while (to.pos < to.size) {
        // If neither position moves, the input has run out before the rows are full, and the loop
        // would never end.
        const size_t progress = from.pos + to.pos;
        if (ZSTD_isError(ZSTD_decompressStream(unpacker, &to, &from)) || from.pos + to.pos == progress) return false;
    }
    return true;
}

}  // namespace

Image readPixelFile(const std::filesystem::path& path) {
    const std::optional<Packed> packed = readPacked(path);
    if (!packed) return {};
    Image image(packed->header.width, packed->header.height);
    const size_t size = image.rgba.size();
    // Error codes differ from the expected size too, so this one comparison catches damage and a
    // short picture alike.
    if (ZSTD_decompress(image.rgba.data(), size, packed->bytes.data(), packed->bytes.size()) != size) return {};
    return image;
}

bool readPixelBands(const std::filesystem::path& path, const std::function<void(const PixelBand&)>& take) {
    const std::optional<Packed> packed = readPacked(path);
    if (!packed) return false;
    const Owned<ZSTD_DCtx, ZSTD_freeDCtx> unpacker(ZSTD_createDCtx());
    // Input position and unpacker live across the bands, so each band resumes where the last one
    // ended.
    ZSTD_inBuffer from{packed->bytes.data(), packed->bytes.size(), 0};
    for (PixelBand band{.pictureHeight = packed->header.height}; band.top < band.pictureHeight; band.top += kBandRows) {
        const int height = std::min(kBandRows, band.pictureHeight - band.top);
        // Allocates only when the height changes: 70 rows come as 32, 32 and 6.
        if (band.rows.height != height) band.rows = Image(packed->header.width, height);
        // Bands handed over earlier are not taken back, so a caller may hold part of a picture
        // when this returns false.
        if (!unpackInto(band.rows, unpacker.get(), from)) return false;
        take(band);
    }
    return true;
}

}  // namespace zelk::engine
