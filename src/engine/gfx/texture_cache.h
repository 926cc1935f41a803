#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/render_stats.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/texture.h"

namespace zelk::engine {

// Puts textures and glyphs on the GPU at their first use, and takes them off again.
class TextureCache {
    struct Entry;
    struct PlacedGlyph;

public:
    struct Glyph {
        Placement placement;
        // In pixels from the glyph's origin; empty when there is nothing to draw.
        Rect box;
    };

    // `flush` must draw all that is waiting: it is called before placements that were handed out go stale.
    TextureCache(RenderStats& stats, std::function<void()> flush, bool anisotropic);

    void beginFrame(Screen screen);
    void endFrame();

    // Empty when there are no pixels.
    std::optional<Placement> place(const Texture& texture);
    Glyph place(const fonts::GlyphRequest& request);
    // Where the texture's present pixels were placed already, without placing them.
    std::optional<Placement> placed(const Texture& texture) const;
    // Told of every draw of a picture of its own placed, before the draw: it has its smaller mipmaps only once it is
    // drawn smaller than its size, since drawn at its size or larger the driver samples its largest alone. Gives the
    // texture that draws it from then on.
    GLuint drawn(GLuint ownTexture, bool smaller);

    // What a painting placed, so that painting it again as it was uses it again without looking each up.
    class Uses {
    public:
        void clear();

    private:
        friend class TextureCache;
        std::vector<Entry*> textures_;
        std::vector<PlacedGlyph*> glyphs_;
        uint64_t moves_ = 0;
    };
    // What is placed from here on is noted in those uses, until nullptr is given.
    void noteUses(Uses* uses);
    // Whether all that the uses hold is placed where it was as they were noted; if so, it is used again as placing it
    // would use it.
    bool useAgain(const Uses& uses);

    void releaseAll();
    // As a scene goes: the atlas at once, and the pictures of their own that the next frame does not draw.
    void releaseWithScene();
    // A texture of each kind that this cache makes on its own: layered, as soft backgrounds are, which the atlas's
    // program draws, and with mipmaps, which a program of their own draws.
    static GlTexture layeredSample();
    static GlTexture ownSample();
    // One of its own with its largest mipmap alone, as those are that are only drawn at their size or larger.
    static GlTexture largestMipmapSample();
    // For a window's first picture: the atlas's first page is only as large as the first screen needs, so that the
    // driver clears less before it, until growAtlas().
    void beginWithSmallAtlas();
    void growAtlas();

    // 0 until a picture is placed in the atlas.
    // Once all that was placed in it so far is with the driver, for whatever is about to draw with it.
    GLuint atlasName() const {
        if (!atlas_) return 0;
        atlas_->upload();
        return atlas_->name();
    }
    int atlasSide() const { return atlas_ ? atlas_->pageSide() : 0; }
    // Counts every change to pixels that a picture placed before may sample, or to which texture a name stands for.
    // What comes into room that nothing drawn sampled, such as a new glyph, a picture seen for the first time or one
    // copied back after the atlas made room, changes nothing that was shown: the pieces that draw it tell where.
    uint64_t changes() const { return changes_; }
    // Whether no frame is awaited before the memory that the driver let go of is given back.
    bool settled() const { return !returnMemoryAt_ || frame_ >= *returnMemoryAt_; }

private:
    struct Entry {
        // Also keeps the source's address, the key, from being given to another.
        std::weak_ptr<TextureSource> source;
        int revision = 0;
        glm::ivec2 pixels{0};
        std::optional<Placement> placement;
        std::optional<GlTexture> ownTexture;
        size_t ownBytes = 0;
        // Of a picture of its own: the mipmaps that it has, and that it would have.
        int mipLevels = 0;
        int mostMipLevels = 0;
        int64_t lastUsed = 0;
        // Its placement is among the pictures set aside as the atlas made room, until it is drawn again.
        bool aside = false;
    };

    struct PlacedGlyph {
        Glyph glyph;
        bool inAtlas = false;
        bool aside = false;
        // Gone from the atlas as it made room, and kept as its coverage for a while, to be placed again without
        // being made again.
        bool dropped = false;
        int64_t lastUsed = 0;
        // Of a glyph whose every pixel is white at some coverage, as all but coloured faces make them: a fourth of its
        // pixels' bytes. Empty for the others, which are made again where the atlas let them go.
        std::vector<uint8_t> coverage;
    };

    struct GlyphHash {
        size_t operator()(const fonts::GlyphRequest& request) const;
    };

    Entry upload(const std::shared_ptr<TextureSource>& source, std::optional<Entry> outdated);
    void uploadBackground(Entry& entry, const TextureSource& source) const;
    void uploadOwn(Entry& entry, Image image);
    void uploadOwnPixels(Entry& entry, Image image, int levels);
    Entry* ownEntry(GLuint ownTexture);
    GLuint mipmapped(GLuint ownTexture);
    void uploadAwaited();
    // Whether it is a picture opaque all over with as many pixels as the screen, which hides what lies beneath it.
    void noteCover(const Entry& entry);
    Atlas& atlas();
    Placement addToAtlas(const Image& image);
    void makeRoomInAtlas();
    // What this frame has drawn so far from the atlas, in the atlas's room.
    int64_t roomDrawnThisFrame() const;
    void setAsideLatelyDrawn();
    // Into the atlas, from the pictures set aside. Empty when there is no room.
    std::optional<Placement> takeBack(const Placement& aside);
    void dropAside();
    // The glyphs that the atlas lets go of keep their coverage where they have it.
    void dropGlyph(PlacedGlyph& glyph);
    void letGoOfDroppedGlyphs();
    void releaseIdleTextures();
    void releaseAtlas();
    // What the atlas starts with, once the first screen is up.
    int atlasPages() const;
    // For sizes that are given for the 1x art.
    int budgetFactor() const { return std::max(scale_, 1); }

    RenderStats& stats_;
    std::function<void()> flush_;
    bool anisotropic_;
    float density_ = 1;
    int scale_ = 1;
    int64_t frame_ = 0;
    int64_t screenPixels_ = 0;
    // When such a picture last came.
    std::optional<int64_t> coverCameAt_;
    bool ownReleaseDue_ = false;
    uint64_t changes_ = 0;
    // Counts every placement that moves and every texture or glyph that goes, which leaves uses noted before stale.
    uint64_t moves_ = 0;
    Uses* noting_ = nullptr;
    // Since the fonts' pages were last let go of.
    bool rasterised_ = false;
    bool rasterisedThisFrame_ = false;
    int64_t fontsReleasedAt_ = 0;
    std::optional<int64_t> returnMemoryAt_;
    std::optional<int64_t> lastOverflow_;
    // The last overflow came soon after the one before, and the atlas started afresh at its size.
    bool clearedSoon_ = false;
    // Made at first use.
    std::optional<Atlas> atlas_;
    std::unordered_map<const TextureSource*, Entry> textures_;
    std::unordered_map<fonts::GlyphRequest, PlacedGlyph, GlyphHash> glyphs_;
    // When the atlas last let glyphs go that kept their coverage.
    std::optional<int64_t> droppedGlyphsAt_;
    // The pixels of pictures of their own placed in this frame and not yet drawn, which tells whether they want their
    // smaller mipmaps.
    std::unordered_map<GLuint, Image> awaitingDraw_;
    // Those drawn at their size or larger only so far, which have their largest mipmap alone.
    std::vector<GLuint> singleLevel_;
    uint64_t movesAtLastLook_ = 0;
    // Textures that gave way to their mipmapped pictures, until the frame at which no frame that drew them is awaited.
    std::vector<std::pair<int64_t, GlTexture>> retiring_;
    // Whether the driver copies between textures, so that what the screen still draws need not be read, unpacked and
    // uploaded again as the atlas makes room.
    bool keepsDrawn_;
    std::optional<Atlas> aside_;
    int64_t asideUntil_ = 0;
};

}  // namespace zelk::engine
