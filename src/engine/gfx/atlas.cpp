/*
 * Packs images into the layers of one array texture, and finds the opaque, clear and inked
 * rectangles of a picture. An image handed to add gets room on a shelf, is framed into a cell and
 * waits in a strip until upload sends it with its mipmaps; replace writes at once, and take copies
 * cells between atlases on the GPU. SolidParts is fed rows from the top, folds them into blocks
 * and answers in fractions of the picture with y pointing up. The texture calls need a current
 * OpenGL ES context.
 */
#include "engine/gfx/atlas.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zelk::engine {
namespace {

// Some 4 million pixels: a backdrop at 1080p, whose opaque part lets what lies above it leave out the clear beneath.
constexpr int64_t kMostLookedThrough = 4'000'000;

// Less than a playing card: a deck would crowd all else out.
constexpr int kMaxSmallArea = 200 * 200;
// The cell step and gutter follow from this: 4 levels give 1 << 3 = 8 and 8 / 2 = 4 texels.
constexpr int kMipLevels = 4;
// Cells start on whole texels of the smallest mipmap and have half of one to spare, so neighbours never bleed.
constexpr int kCellStep = 1 << (kMipLevels - 1);
constexpr int kGutter = kCellStep / 2;
// What waits to go up together: waiting for all of a frame's, the war map's area names held some 1.5 MB more.
constexpr size_t kMostBytesAwaiting = 64 * 1024;

// Adds both gutters and rounds up to a whole step: 100 pixels get (100 + 8 + 7) / 8 * 8 = 112.
int cellSide(int pixels) {
    return (pixels + 2 * kGutter + kCellStep - 1) / kCellStep * kCellStep;
}

// The image in its cell, with its edge pixels repeated outwards.
Image withGutter(const Image& image) {
    // What the rounding added goes to the right and bottom: for 100 pixels in a cell of 112,
    // columns 0 to 3 repeat the first pixel and 104 to 111 the last. The image must have at least
    // one pixel each way.
    Image cell(cellSide(image.width), cellSide(image.height));
    for (int y = 0; y < cell.height; ++y) {
        const uint8_t* from = image.pixel(0, std::clamp(y - kGutter, 0, image.height - 1));
        const uint8_t* lastPixel = from + (image.width - 1) * 4;
        uint8_t* to = cell.pixel(0, y);
        for (int x = 0; x < kGutter; ++x) std::memcpy(to + x * 4, from, 4);
        std::memcpy(to + kGutter * 4, from, image.width * 4);
        for (int x = kGutter + image.width; x < cell.width; ++x) std::memcpy(to + x * 4, lastPixel, 4);
    }
    return cell;
}

// The mean of four pixels, two channels at a time.
uint32_t mean(const uint32_t (&pixels)[4]) {
    constexpr uint32_t kAlternate = 0x00FF00FF;
    constexpr uint32_t kRounding = 0x00020002;
    // Each channel sums in 16 bits of its own, at most 4 * 255 + 2 = 1022, so nothing carries into
    // its neighbour. The 2 rounds to nearest: 255, 255, 0 and 0 make 512 >> 2 = 128.
    uint32_t even = kRounding;
    uint32_t odd = kRounding;
    for (const uint32_t pixel : pixels) {
        even += pixel & kAlternate;
        odd += pixel >> 8 & kAlternate;
    }
    return (even >> 2 & kAlternate) | (odd >> 2 & kAlternate) << 8;
}

}  // namespace

// A picture above the limit is not looked through: 2560 by 1440 is, with 3,686,400 pixels, and
// 3840 by 2160 is not. A partial last block still gets a column, and an inkLeft_ equal to the
// width stands for no ink yet.
SolidParts::SolidParts(int width, int height)
    : width_(width),
      height_(height),
      looked_(int64_t(width) * height <= kMostLookedThrough),
      opaque_((width + kBlock - 1) / kBlock),
      clear_((width + kBlock - 1) / kBlock),
      inkLeft_(width) {}

// Can be called again with the rows that follow: rows_ and the blocks' passes carry over, so a
// batch may end in the middle of a block.
void SolidParts::add(const Image& rows) {
    if (!looked_) return;
    const int width = std::min(width_, rows.width);
    const auto inkedAt = [&](const uint8_t* row, int x) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + x * 4, 4);
        return pixel != 0;
    };
    for (int y = 0; y < rows.height && rows_ < height_; ++y) {
        const uint8_t* row = rows.pixel(0, y);
        bool rowInked = false;
        // Two pixels at a time: all of them, and-ed and or-ed together.
        for (int block = 0; block * kBlock < width; ++block) {
            const int end = std::min(width, (block + 1) * kBlock);
            uint64_t all = ~uint64_t(0);
            uint64_t any = 0;
            int x = block * kBlock;
            for (; x + 2 <= end; x += 2) {
                uint64_t pixels = 0;
                std::memcpy(&pixels, row + x * 4, 8);
                all &= pixels;
                any |= pixels;
            }
            if (x < end) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, row + x * 4, 4);
                // The missing second pixel counts as all ones, so it cannot fail the opaque test.
                all &= pixel | 0xFFFFFFFF00000000;
                any |= pixel;
            }
            // Alpha is the fourth byte of each pixel.
            static_assert(std::endian::native == std::endian::little);
            constexpr uint64_t kAlphas = 0xFF000000FF000000;
            // Opaque needs an alpha of 255 in each pixel, clear needs all four channels zero; a
            // pixel with colour but no alpha is ink. One failing row decides for the whole block.
            opaque_.passes[block] &= (all & kAlphas) == kAlphas;
            clear_.passes[block] &= any == 0;
            if (any == 0) continue;
            rowInked = true;
            // Only a block that lies beyond the ink found so far is looked through pixel by pixel.
            for (int at = block * kBlock; at < std::min(end, inkLeft_); ++at) {
                if (inkedAt(row, at)) inkLeft_ = at;
            }
            // Goes backwards, so the first ink met is the rightmost. Storing one past it raises
            // the bound and ends the loop.
            for (int at = end; at-- > std::max(block * kBlock, inkRight_);) {
                if (inkedAt(row, at)) inkRight_ = at + 1;
            }
        }
        if (rowInked) {
            if (inkBottom_ == 0) inkTop_ = rows_;
            inkBottom_ = rows_ + 1;
        }
        // A row of blocks is judged once its last pixel row is in, or at the picture's end, where
        // it may be cut short.
        if (++rows_ % kBlock == 0 || rows_ == height_) {
            opaque_.next((rows_ - 1) / kBlock);
            clear_.next((rows_ - 1) / kBlock);
        }
    }
}

// The largest rectangle under the histogram of heights, with a stack of the columns whose heights rise.
void SolidParts::Largest::next(int row) {
    // A height counts the passing blocks in a column up to this row; a failing one sets it back to
    // 0.
    for (size_t x = 0; x < passes.size(); ++x) heights[x] = passes[x] ? heights[x] + 1 : 0;
    std::ranges::fill(passes, 1);
    rising.clear();
    for (int x = 0; x < static_cast<int>(heights.size()); ++x) {
        // A column is closed when one no higher follows. With heights 2, 3, 1, the third closes
        // the 3 with area 3, then the 2, which spans both columns, with area 4. Of equal heights
        // the last gets the full width.
        while (!rising.empty() && heights[rising.back()] >= heights[x]) {
            const int height = heights[rising.back()];
            rising.pop_back();
            const int from = rising.empty() ? 0 : rising.back() + 1;
            const Blocks found{int64_t(height) * (x - from), from, x, row + 1 - height, row + 1};
            if (found.area > largest.area) largest = found;
            const auto wider = [](const Blocks& one, const Blocks& other) {
                return std::pair(one.width(), one.area) > std::pair(other.width(), other.area);
            };
            const auto taller = [](const Blocks& one, const Blocks& other) {
                return std::pair(one.height(), one.area) > std::pair(other.height(), other.area);
            };
            if (wider(found, widest)) widest = found;
            if (taller(found, tallest)) tallest = found;
        }
        rising.push_back(x);
    }
}

// Blocks count rows from the top, the result from the bottom. It is empty for too small an area,
// and for a widest or tallest that lies within the largest and would add nothing.
Rect SolidParts::Largest::found(int width, int height, Blocks Largest::* which) const {
    // Smaller than this, what it hides or leaves out costs less to draw than to tell.
    constexpr int64_t kLeastArea = 24 * 24;
    const Blocks& blocks = this->*which;
    if (blocks.area * kBlock * kBlock < kLeastArea) return {};
    if (which != &Largest::largest && blocks.left >= largest.left && blocks.right <= largest.right &&
        blocks.top >= largest.top && blocks.bottom <= largest.bottom)
        return {};
    const Vec2 size(width, height);
    const auto pixels = [](int count, int most) { return float(std::min(count * kBlock, most)); };
    return {Vec2(pixels(blocks.left, width), float(height) - pixels(blocks.bottom, height)) / size,
            Vec2(pixels(blocks.right, width), float(height) - pixels(blocks.top, height)) / size};
}

// Gives the whole picture when it was not looked through, rows are still to come or no ink was
// found. Ink in columns 10 to 89 and rows 5 to 39 of 100 by 50 gives (0.1, 0.2) to (0.9, 0.9).
Rect SolidParts::inked() const {
    if (!looked_ || rows_ < height_ || inkLeft_ >= inkRight_) return Rect::unit();
    const Vec2 size(width_, height_);
    return {Vec2(inkLeft_, height_ - inkBottom_) / size, Vec2(inkRight_, height_ - inkTop_) / size};
}

// An odd last row or column is dropped. Cell sides are multiples of 8, so their three halvings
// lose nothing.
Image halved(const Image& image) {
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* upper = image.pixel(0, 2 * y);
        const uint8_t* lower = image.pixel(0, 2 * y + 1);
        uint8_t* to = half.pixel(0, y);
        for (int x = 0; x < half.width; ++x) {
            uint32_t block[4];
            std::memcpy(block, upper + x * 8, 8);
            std::memcpy(block + 2, lower + x * 8, 8);
            const uint32_t pixel = mean(block);
            std::memcpy(to + x * 4, &pixel, 4);
        }
    }
    return half;
}

Atlas::Atlas(int pageCount, int pageSide) : side_(pageSide), pageHeights_(pageCount) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, name());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, kMipLevels, GL_RGBA8, side_, side_, pageCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

// Measures against kPageSide, not side_ or the room left, so add may still return nothing.
bool Atlas::fits(const Image& image) {
    return cellSide(std::max(image.width, image.height)) <= kPageSide;
}

bool Atlas::isSmall(const Image& image) {
    return fits(image) && image.width * image.height <= kMaxSmallArea;
}

std::optional<Placement> Atlas::add(const Image& image) {
    Shelf* const shelf = shelfFor(cellSide(image.width), cellSide(image.height));
    if (!shelf) return std::nullopt;
    const Vec2 topLeft(shelf->used + kGutter, shelf->top + kGutter);
    shelf->used += cellSide(image.width);

    const float texel = 1.0f / float(side_);
    // Texture rows run down, so uv.min.y is the larger: 100 by 60 pixels in a page's first cell
    // span x 4 to 104 and y 64 to 4, divided by side_.
    const Rect uv{(topLeft + Vec2(0, image.height)) * texel, (topLeft + Vec2(image.width, 0)) * texel};
    const Placement placement{0, shelf->page, uv};
    const int left = shelf->used - cellSide(image.width);
    Image cell = withGutter(image);
    awaitingBytes_ += cell.rgba.size();
    // A cell joins a strip that ends where it begins and is just as high, since upload lays the
    // strip's cells into one image.
    const auto follows = [&](const Strip& strip) {
        return strip.page == shelf->page && strip.top == shelf->top && strip.height == cell.height &&
               strip.left + strip.width == left;
    };
    if (const auto strip = std::ranges::find_if(awaiting_.rbegin(), awaiting_.rend(), follows);
        strip != awaiting_.rend()) {
        strip->width += cell.width;
        strip->cells.push_back(std::move(cell));
    } else {
        const int height = cell.height;
        const int width = cell.width;
        awaiting_.push_back({shelf->page, left, shelf->top, width, height, {}});
        awaiting_.back().cells.push_back(std::move(cell));
    }
    // Cells of 112 by 72 take 32,256 bytes each: two may wait, and the third passes 65,536 and
    // sends all.
    if (awaitingBytes_ > kMostBytesAwaiting) upload();
    return placement;
}

// Waiting cells go up first, or this placement's earlier picture could cover the new one later.
// The image must be of the size placed, as a whole cell is written.
void Atlas::replace(const Placement& placement, const Image& image) {
    upload();
    const int left = static_cast<int>(placement.uv.min.x * float(side_)) - kGutter;
    const int top = static_cast<int>(placement.uv.max.y * float(side_)) - kGutter;
    uploadCell(placement.page, left, top, withGutter(image));
}

// Both offsets are multiples of 8, so the shifts are exact: 112 becomes 56, 28 and 14.
void Atlas::uploadCell(int page, int left, int top, Image cell) const {
    glBindTexture(GL_TEXTURE_2D_ARRAY, name());
    for (int level = 0; level < kMipLevels; ++level) {
        if (level > 0) cell = halved(cell);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, left >> level, top >> level, page, cell.width, cell.height, 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, cell.rgba.data());
    }
}

// Each mipmap of a strip is its cells' mipmaps side by side, as uploading them one by one would leave them.
void Atlas::upload() const {
    for (Strip& strip : awaiting_) {
        if (strip.cells.size() == 1) {
            uploadCell(strip.page, strip.left, strip.top, std::move(strip.cells.front()));
            continue;
        }
        glBindTexture(GL_TEXTURE_2D_ARRAY, name());
        for (int level = 0; level < kMipLevels; ++level) {
            Image rows(strip.width >> level, strip.height >> level);
            int x = 0;
            for (Image& cell : strip.cells) {
                if (level > 0) cell = halved(cell);
                for (int y = 0; y < cell.height; ++y) std::memcpy(rows.pixel(x, y), cell.pixel(0, y), cell.width * 4);
                x += cell.width;
            }
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, strip.left >> level, strip.top >> level, strip.page, rows.width,
                            rows.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, rows.rgba.data());
        }
    }
    awaiting_.clear();
    awaitingBytes_ = 0;
}

// Asks for OpenGL ES 3.2, where glCopyImageSubData, which take uses, became core: 3 * 10 + 2 = 32.
// A null or differently worded version string counts as no.
bool Atlas::driverCopies() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    return version && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 && major * 10 + minor >= 32;
}

// Cells lie on whole texels of every mipmap, so each level of one is copied as it is.
std::optional<Placement> Atlas::take(const Atlas& from, const Placement& placement) {
    // Cells still waiting in the source are not in its texture yet, so the copy would miss them.
    from.upload();
    const float fromSide = float(from.side_);
    const int width = static_cast<int>(std::lround((placement.uv.max.x - placement.uv.min.x) * fromSide));
    const int height = static_cast<int>(std::lround((placement.uv.min.y - placement.uv.max.y) * fromSide));
    Shelf* const shelf = shelfFor(cellSide(width), cellSide(height));
    if (!shelf) return std::nullopt;
    const Vec2 topLeft(shelf->used + kGutter, shelf->top + kGutter);
    shelf->used += cellSide(width);

    const float texel = 1.0f / float(side_);
    Placement moved = placement;
    moved.page = shelf->page;
    moved.uv = {(topLeft + Vec2(0, height)) * texel, (topLeft + Vec2(width, 0)) * texel};
    // Pages set aside may be of any side, whose texels' fractions floats do not hold exactly.
    const int fromLeft = static_cast<int>(std::lround(placement.uv.min.x * fromSide)) - kGutter;
    const int fromTop = static_cast<int>(std::lround(placement.uv.max.y * fromSide)) - kGutter;
    const int toLeft = shelf->used - cellSide(width);
    const int toTop = shelf->top;
    for (int level = 0; level < kMipLevels; ++level) {
        glCopyImageSubData(from.name(), GL_TEXTURE_2D_ARRAY, level, fromLeft >> level, fromTop >> level, placement.page,
                           name(), GL_TEXTURE_2D_ARRAY, level, toLeft >> level, toTop >> level, moved.page,
                           cellSide(width) >> level, cellSide(height) >> level, 1);
    }
    return moved;
}

// Room for 10,000 texels gives a side of 100, then 104; zero or less gives 8. Only area counts, so
// space lost on shelves can still leave take without room.
int Atlas::sideFor(int64_t room) {
    const auto side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max<int64_t>(room, 1)))));
    return std::min(kPageSide, (side + kCellStep - 1) / kCellStep * kCellStep);
}

// Counts the whole cell: 100 by 60 pixels take 112 * 72 = 8,064. The side must be that of the page
// the uv belongs to.
int64_t Atlas::roomOf(const Placement& placement, int pageSide) {
    const float side = float(pageSide);
    const int width = static_cast<int>(std::lround(std::abs(placement.uv.max.x - placement.uv.min.x) * side));
    const int height = static_cast<int>(std::lround(std::abs(placement.uv.min.y - placement.uv.max.y) * side));
    return int64_t(cellSide(width)) * cellSide(height);
}

Atlas::Shelf* Atlas::shelfFor(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.used + width <= side_;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    // A cell 72 high accepts a shelf of up to 108, so 104 will do and 112 will not while a page
    // can open a new one.
    if (lowest && lowest->height <= height * 3 / 2) return lowest;

    for (int page = 0; page < pageCount(); ++page) {
        if (pageHeights_[page] + height > side_ || width > side_) continue;
        shelves_.push_back({page, pageHeights_[page], height});
        pageHeights_[page] += height;
        return &shelves_.back();
    }
    // With no page left to open a shelf on, a much higher one is used after all; null means there
    // is none.
    return lowest;
}

// Waiting cells go up before the shelves are reset, or they would later cover what take copies
// into the same place.
void Atlas::clear() {
    // The pages keep their texels, which cells placed afresh cover.
    upload();
    shelves_.clear();
    std::ranges::fill(pageHeights_, 0);
}

size_t Atlas::bytes() const {
    // A third more for the mipmaps is the limit of a full chain, slightly above what four levels
    // take.
    return size_t(side_) * size_t(side_) * 4 * size_t(pageCount()) * 4 / 3;
}

}  // namespace zelk::engine
