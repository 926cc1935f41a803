#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/gl_object.h"
#include "engine/gfx/image.h"
#include "engine/gfx/rect.h"

namespace zelk::engine {

// Where a picture is on the GPU.
struct Placement {
    // 0 for the atlas.
    GLuint ownTexture = 0;
    int page = 0;
    // The picture's bottom left and top right corners. Rows are stored top first, so y runs backwards.
    Rect uv{{0, 1}, {1, 0}};
    // Of the picture, as a vertex's uv runs: where every pixel is opaque, where every pixel is clear, where any pixel
    // is not, and how many pixels it has.
    Rect opaque;
    Rect clear;
    Rect inked = Rect::unit();
    Vec2 pixels{0};
    // An own texture that is an array of one page, as the atlas is.
    bool layered = false;
    // Of an atlas piece: whether every pixel is white and opaque, so that it samples as white everywhere, its gutter
    // and mipmaps being made of its pixels alone.
    bool white = false;
    // Of a picture with round corners, such as a panel: where every pixel is opaque over its widest and its tallest,
    // beside the corners. Empty where that is the opaque part as it is.
    Rect opaqueWidest;
    Rect opaqueTallest;
};

// The next mipmap of a picture.
Image halved(const Image& image);

// The largest upright rectangles of a picture in which every pixel is opaque, and in which every pixel is clear, found
// as its rows come from the top, in blocks of a few pixels square: it is done as the picture is uploaded.
class SolidParts {
public:
    SolidParts(int width, int height);

    void add(const Image& rows);
    // In fractions of the picture, with y up, as a vertex's uv runs. Empty when there is none worth telling.
    Rect opaque() const { return opaque_.found(width_, height_); }
    Rect opaqueWidest() const { return opaque_.found(width_, height_, &Largest::widest); }
    Rect opaqueTallest() const { return opaque_.found(width_, height_, &Largest::tallest); }
    Rect clear() const { return clear_.found(width_, height_); }
    // The smallest upright rectangle that holds every pixel that is not clear: the whole picture when it was not looked
    // through, or holds none.
    Rect inked() const;

private:
    static constexpr int kBlock = 8;

    struct Largest {
        // In blocks, rows counted from the top.
        struct Blocks {
            int64_t area = 0;
            int left = 0;
            int right = 0;
            int top = 0;
            int bottom = 0;

            int width() const { return right - left; }
            int height() const { return bottom - top; }
        };

        explicit Largest(int blocks) : passes(blocks, 1), heights(blocks + 1, 0) {}
        // Ends a row of blocks.
        void next(int row);
        Rect found(int width, int height) const { return found(width, height, &Largest::largest); }
        // The widest or the tallest, the larger of those as wide or as tall; none where it is the largest.
        Rect found(int width, int height, Blocks Largest::* which) const;

        // Of the row of blocks at hand: whether each block passes, so far.
        std::vector<uint8_t> passes;
        // For each column, how many rows that pass end at the row at hand.
        std::vector<int> heights;
        std::vector<int> rising;
        Blocks largest;
        Blocks widest;
        Blocks tallest;
    };

    int width_;
    int height_;
    // A larger picture, such as a backdrop, takes too long to look through as it is uploaded.
    bool looked_;
    Largest opaque_;
    Largest clear_;
    int rows_ = 0;
    // In pixels, rows counted from the top; left above right while none is inked.
    int inkLeft_;
    int inkRight_ = 0;
    int inkTop_ = 0;
    int inkBottom_ = 0;
};

// All small pictures and glyphs, packed in shelves on the pages of one array texture, so that they draw in one call.
class Atlas {
public:
    // Pages are this many pixels square, unless they are to hold only a screen's few pictures.
    static constexpr int kPageSide = 1024;

    explicit Atlas(int pageCount, int pageSide = kPageSide);

    static bool fits(const Image& image);
    // A larger one wastes more of a page than its draw call is worth.
    static bool isSmall(const Image& image);

    // Takes premultiplied pixels. Empty when there is no room.
    std::optional<Placement> add(const Image& image);
    // Overwrites a picture with one of the same size.
    void replace(const Placement& placement, const Image& image);
    // Hands the driver what was added since, before anything draws it or copies it. Pictures added side by side on a
    // shelf go up together, each mipmap in one call.
    void upload() const;
    // Whether the driver can copy between textures, which take() needs.
    static bool driverCopies();
    // A picture of another atlas, with its mipmaps, copied by the driver to room of its own here. Empty when there is
    // no room.
    std::optional<Placement> take(const Atlas& from, const Placement& placement);
    void clear();

    // The side of a page that holds at least this much room, on whole texels of every mipmap, up to kPageSide.
    static int sideFor(int64_t room);
    // The room that a placement takes, its gutter included, and the room of all the pages.
    static int64_t roomOf(const Placement& placement, int pageSide);
    int64_t room() const { return int64_t(side_) * side_ * pageCount(); }

    GLuint name() const { return texture_.name(); }
    int pageCount() const { return static_cast<int>(pageHeights_.size()); }
    int pageSide() const { return side_; }
    size_t bytes() const;

private:
    struct Shelf {
        int page;
        int top;
        int height;
        int used = 0;
    };

    // Cells added since the last upload, side by side on one shelf and all of one height, each with its gutter.
    struct Strip {
        int page;
        int left;
        int top;
        int width;
        int height;
        std::vector<Image> cells;
    };

    Shelf* shelfFor(int width, int height);
    void uploadCell(int page, int left, int top, Image cell) const;

    GlTexture texture_;
    int side_;
    std::vector<Shelf> shelves_;
    // How much of each page the shelves take.
    std::vector<int> pageHeights_;
    mutable std::vector<Strip> awaiting_;
    // What the cells awaiting hold, bounded so that a frame of many new glyphs holds little more.
    mutable size_t awaitingBytes_ = 0;
};

}  // namespace zelk::engine
