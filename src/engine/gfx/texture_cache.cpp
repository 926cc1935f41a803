#include "engine/gfx/texture_cache.h"

#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

#include "engine/gfx/texture_source.h"

namespace zelk::engine {
namespace {

// Up to this density large sprites are reduced, and above the next the 2x art is used.
constexpr float kReducedScaleUpTo = 0.7f;
constexpr float kDoubleScaleFrom = 1.2f;
// Enough for the first screen in 1x art, which should not wait for the memory of more.
constexpr int kFirstAtlasPages = 1;
// Enough for a window's first picture, the age notice's backdrop, whose vignette is the atlas's only picture.
constexpr int kFirstPictureAtlasSide = 256;
// A table in 1x art takes less than two pages; with the 2x art, glyphs take four times the room.
constexpr int kAtlasPages = 2;
constexpr int kDoubleScaleAtlasPages = 6;
// These two are for the 1x art, and double for the 2x.
constexpr size_t kIdleTextureBudget = 2 << 20;
constexpr int kAtlasGrowth = 2;
// An atlas that fills up again this soon is too small for the screen, not just cluttered.
constexpr int64_t kThrashFrames = 120;
constexpr int kMaxAtlasPages = 256;
// What is set aside as the atlas makes room is packed anew, on shelves that waste some of it.
constexpr double kAsidePacking = 1.25;
// A window's coming, a fifth of a second, and its picture's first frame.
constexpr int64_t kCoverComingFrames = 16;
// Of a picture's area: the blocks in which its opaque part is found leave no more than a sliver.
constexpr float kOpaqueAllOver = 0.98f;
// The driver lets go of a texture once the frames that drew it are done.
constexpr int64_t kFramesInFlight = 3;
constexpr float kAnisotropy = 8;
// What new glyphs read of the fonts is let go of about once a second, so that the texts that come one after another in
// a scene do not read the same pages again each time, and on a frame that made none, since finding the fonts' pages
// takes a millisecond or two.
constexpr int64_t kFramesBetweenReleasingFonts = 60;
// Unless a frame's new glyphs read more than this, as the first frame of a window full of Korean text does, some 8 MB
// as the war map opens: that frame lets go of them at once.
constexpr size_t kMostFontBytesKept = 2 << 20;
// A glyph that the atlas let go of as it made room keeps its coverage for the frames of a window's coming, over which
// what the screen showed is drawn again: the war map coming over the family window made some 500 glyphs again.
constexpr int64_t kDroppedGlyphFrames = 16;

Image withinDeviceLimit(Image image) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(image.width, image.height) <= limit) return image;
    return image.resized(std::min(image.width, limit), std::min(image.height, limit));
}

GlTexture makeTexture(glm::ivec2 pixels, int mipLevels) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexStorage2D(GL_TEXTURE_2D, mipLevels, GL_RGBA8, pixels.x, pixels.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// A page of its own, without mipmaps, drawn as the atlas's pages are.
GlTexture makeLayeredTexture(glm::ivec2 pixels) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.name());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, pixels.x, pixels.y, 1);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// A glyph's coverage where every pixel is white at that coverage, premultiplied; empty where one is not.
std::vector<uint8_t> coverageOf(const Image& glyph) {
    std::vector<uint8_t> coverage(glyph.rgba.size() / 4);
    for (size_t pixel = 0; pixel < coverage.size(); ++pixel) {
        const uint8_t* const rgba = &glyph.rgba[pixel * 4];
        if (rgba[0] != rgba[3] || rgba[1] != rgba[3] || rgba[2] != rgba[3]) return {};
        coverage[pixel] = rgba[3];
    }
    return coverage;
}

Image fromCoverage(const std::vector<uint8_t>& coverage, int width, int height) {
    Image glyph(width, height);
    for (size_t pixel = 0; pixel < coverage.size(); ++pixel) std::memset(&glyph.rgba[pixel * 4], coverage[pixel], 4);
    return glyph;
}

void uploadRows(const Image& rows, int top, int mipLevel) {
    glTexSubImage2D(GL_TEXTURE_2D, mipLevel, 0, top, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.rgba.data());
}

void uploadLayeredRows(const Image& rows, int top) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, top, 0, rows.width, rows.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.rgba.data());
}

// The allocator would keep, resident, what the last scene used and the new one has not taken, and what the buffers of
// uploads left: 5 MB at a table.
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

size_t TextureCache::GlyphHash::operator()(const fonts::GlyphRequest& request) const {
    constexpr size_t kPrime = 0x100000001B3;
    size_t hash = request.face * kPrime + request.index;
    for (const float length : {request.size, request.spread, request.shift}) {
        hash = hash * kPrime + std::bit_cast<uint32_t>(length);
    }
    return hash;
}

TextureCache::TextureCache(RenderStats& stats, std::function<void()> flush, bool anisotropic)
    : stats_(stats), flush_(std::move(flush)), anisotropic_(anisotropic), keepsDrawn_(Atlas::driverCopies()) {}

GlTexture TextureCache::layeredSample() {
    return makeLayeredTexture({2, 2});
}

GlTexture TextureCache::ownSample() {
    return makeTexture({2, 2}, 2);
}

GlTexture TextureCache::largestMipmapSample() {
    return makeTexture({2, 2}, 1);
}

void TextureCache::beginFrame(Screen screen) {
    const float density = screen.density();
    screenPixels_ = int64_t(screen.width) * screen.height;
    // Dragging the window's edge fills the atlas with glyphs of every size, which is no reason to enlarge it.
    if (std::exchange(density_, density) != density) {
        lastOverflow_.reset();
        clearedSoon_ = false;
    }
    const int scale = density > kDoubleScaleFrom ? 2 : density > kReducedScaleUpTo ? 1 : 0;
    if (std::exchange(scale_, scale) != scale) releaseAll();
    ++frame_;
}

void TextureCache::endFrame() {
    if (atlas_) atlas_->upload();
    moves_ += std::erase_if(textures_, [](const auto& each) { return each.second.source.expired(); });
    if (std::exchange(ownReleaseDue_, false))
        moves_ += std::erase_if(textures_, [this](const auto& each) { return each.second.lastUsed != frame_; });
    uploadAwaited();
    releaseIdleTextures();
    std::erase_if(retiring_, [this](const auto& each) { return each.first <= frame_; });
    // Names of textures that went may be given to others.
    if (std::exchange(movesAtLastLook_, moves_) != moves_) {
        std::erase_if(singleLevel_, [this](GLuint name) {
            const Entry* const entry = ownEntry(name);
            return !entry || entry->mipLevels >= entry->mostMipLevels;
        });
    }
    if (frame_ == returnMemoryAt_) returnFreeMemory();
    if (aside_ && frame_ >= asideUntil_) dropAside();
    if (droppedGlyphsAt_ && frame_ - *droppedGlyphsAt_ >= kDroppedGlyphFrames) letGoOfDroppedGlyphs();
    const bool madeGlyphs = std::exchange(rasterisedThisFrame_, false);
    const bool calm = !madeGlyphs && frame_ - fontsReleasedAt_ >= kFramesBetweenReleasingFonts;
    if (rasterised_ && (calm || (madeGlyphs && fonts::filePagesReadSinceLettingGo() > kMostFontBytesKept))) {
        fonts::letGoOfOutlines();
        rasterised_ = false;
        fontsReleasedAt_ = frame_;
    }
    stats_.textureBytes = atlas_ ? atlas_->bytes() : 0;
    for (const auto& [source, entry] : textures_) stats_.textureBytes += entry.ownBytes;
}

// Those that this frame did not draw, the longest unused first; not those held while unused.
void TextureCache::releaseIdleTextures() {
    std::vector<std::pair<int64_t, const TextureSource*>> idle;
    size_t bytes = 0;
    for (const auto& [source, entry] : textures_) {
        if (!entry.ownTexture || entry.lastUsed == frame_) continue;
        if (const std::shared_ptr<TextureSource> held = entry.source.lock(); held && held->heldWhileUnused) continue;
        idle.emplace_back(entry.lastUsed, source);
        bytes += entry.ownBytes;
    }
    std::ranges::sort(idle);
    for (auto oldest = idle.begin(); bytes > kIdleTextureBudget * budgetFactor(); ++oldest) {
        bytes -= textures_.extract(oldest->second).mapped().ownBytes;
        ++moves_;
    }
}

std::optional<Placement> TextureCache::place(const Texture& texture) {
    const std::shared_ptr<TextureSource>& source = texture.source();
    if (!source) return std::nullopt;
    auto found = textures_.find(source.get());
    std::optional<Placement> back;
    if (found != textures_.end() && found->second.aside && found->second.revision == source->revision)
        back = takeBack(*found->second.placement);
    if (back) {
        found->second.placement = back;
        found->second.aside = false;
        ++moves_;
    } else if (found == textures_.end() || found->second.revision != source->revision || found->second.aside) {
        std::optional<Entry> outdated;
        if (found != textures_.end()) {
            outdated = std::move(textures_.extract(found).mapped());
            ++moves_;
        }
        if (outdated && outdated->aside) outdated.reset();
        found = textures_.emplace(source.get(), upload(source, std::move(outdated))).first;
    }
    found->second.lastUsed = frame_;
    if (noting_) noting_->textures_.push_back(&found->second);
    return found->second.placement;
}

std::optional<Placement> TextureCache::placed(const Texture& texture) const {
    const std::shared_ptr<TextureSource>& source = texture.source();
    if (!source) return std::nullopt;
    const auto found = textures_.find(source.get());
    if (found == textures_.end() || found->second.aside || found->second.revision != source->revision)
        return std::nullopt;
    return found->second.placement;
}

void TextureCache::Uses::clear() {
    textures_.clear();
    glyphs_.clear();
}

void TextureCache::noteUses(Uses* uses) {
    noting_ = uses;
    if (uses) uses->moves_ = moves_;
}

// While nothing placed has moved or gone, every use noted is of an entry that is still there, as it was, and not set
// aside: placing it again would only mark it used in this frame.
bool TextureCache::useAgain(const Uses& uses) {
    if (uses.moves_ != moves_) return false;
    // A picture whose pixels were replaced since is uploaded again as it is placed.
    for (const Entry* entry : uses.textures_) {
        const std::shared_ptr<TextureSource> source = entry->source.lock();
        if (!source || source->revision != entry->revision) return false;
    }
    for (Entry* entry : uses.textures_) entry->lastUsed = frame_;
    for (PlacedGlyph* glyph : uses.glyphs_) glyph->lastUsed = frame_;
    return true;
}

TextureCache::Entry TextureCache::upload(const std::shared_ptr<TextureSource>& source, std::optional<Entry> outdated) {
    Entry entry{source, source->revision};
    ++stats_.uploads;
    // A picture that a source had gives way to its next: what drew it may draw the new pixels with the same
    // triangles, or the name of its texture may come to stand for another's. A source's first goes where nothing
    // drawn sampled, and the pieces that draw it tell where it shows.
    if (outdated && (outdated->placement || outdated->ownTexture)) ++changes_;
    // Once the uploads have stopped.
    returnMemoryAt_ = frame_ + kFramesInFlight;
    if (source->isBackground()) {
        uploadBackground(entry, *source);
        noteCover(entry);
        return entry;
    }

    Image image = withinDeviceLimit(source->premultipliedPixels(scale_));
    // A downloaded picture is held by the driver from now on: two banners of the lobby kept 2.9 MB of pixels beneath
    // every window.
    source->letGoOfDecodedPixels();
    if (image.rgba.empty()) return entry;
    entry.pixels = {image.width, image.height};
    SolidParts solid(image.width, image.height);
    solid.add(image);
    if (!(Atlas::isSmall(image) || (source->batched && Atlas::fits(image)))) {
        uploadOwn(entry, std::move(image));
    } else if (outdated && outdated->pixels == entry.pixels) {
        entry.placement = outdated->placement;
        atlas().replace(*entry.placement, image);
    } else {
        entry.placement = addToAtlas(image);
    }
    if (entry.placement) {
        entry.placement->opaque = solid.opaque();
        entry.placement->opaqueWidest = solid.opaqueWidest();
        entry.placement->opaqueTallest = solid.opaqueTallest();
        entry.placement->clear = solid.clear();
        entry.placement->inked = solid.inked();
        entry.placement->pixels = entry.pixels;
        entry.placement->white =
            !entry.placement->ownTexture && std::ranges::all_of(image.rgba, [](uint8_t value) { return value == 255; });
    }
    noteCover(entry);
    return entry;
}

void TextureCache::noteCover(const Entry& entry) {
    if (!entry.placement || int64_t(entry.pixels.x) * entry.pixels.y < screenPixels_) return;
    const Vec2 opaque = glm::abs(entry.placement->opaque.size());
    if (opaque.x * opaque.y >= kOpaqueAllOver) coverCameAt_ = frame_;
}

// It is soft and drawn near its own size, so it needs no mipmaps. It is layered, so that the atlas's program draws it:
// a window's first picture is such a backdrop with the atlas's vignette over it.
void TextureCache::uploadBackground(Entry& entry, const TextureSource& source) const {
    std::optional<SolidParts> solid;
    const bool whole = source.readBands(scale_, [&entry, &solid](const PixelBand& band) {
        if (band.top == 0) {
            entry.ownTexture = makeLayeredTexture({band.rows.width, band.pictureHeight});
            entry.pixels = {band.rows.width, band.pictureHeight};
            solid.emplace(band.rows.width, band.pictureHeight);
        }
        uploadLayeredRows(band.rows, band.top);
        if (solid) solid->add(band.rows);
        entry.ownBytes += band.rows.rgba.size();
    });
    if (whole && solid)
        entry.placement =
            Placement{entry.ownTexture->name(), 0,   Placement().uv, solid->opaque(), solid->clear(), solid->inked(),
                      Vec2(entry.pixels),       true};
}

// Its pixels are given to the driver as it is first drawn, with its smaller mipmaps only where it is drawn smaller than
// its size: most pictures of their own are drawn at their size or larger, as the art is made for screens of more lines
// than the window has, where the driver samples their largest mipmap alone.
void TextureCache::uploadOwn(Entry& entry, Image image) {
    constexpr int kMostMipLevels = 5;
    entry.mostMipLevels = std::min<int>(kMostMipLevels, std::bit_width<unsigned>(std::min(image.width, image.height)));
    entry.ownTexture.emplace();
    entry.placement = Placement{entry.ownTexture->name()};
    awaitingDraw_.insert_or_assign(entry.ownTexture->name(), std::move(image));
}

// The mipmaps are made here, because a software driver first compiles a shader for them.
void TextureCache::uploadOwnPixels(Entry& entry, Image image, int levels) {
    glBindTexture(GL_TEXTURE_2D, entry.ownTexture->name());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, entry.pixels.x, entry.pixels.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (anisotropic_) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    entry.ownBytes = 0;
    for (int level = 0; level < levels; ++level) {
        if (level > 0) image = halved(image);
        uploadRows(image, 0, level);
        entry.ownBytes += image.rgba.size();
    }
    entry.mipLevels = levels;
    if (levels < entry.mostMipLevels) singleLevel_.push_back(entry.ownTexture->name());
}

TextureCache::Entry* TextureCache::ownEntry(GLuint ownTexture) {
    const auto found = std::ranges::find_if(textures_, [ownTexture](const auto& each) {
        return each.second.ownTexture && each.second.ownTexture->name() == ownTexture;
    });
    return found == textures_.end() ? nullptr : &found->second;
}

GLuint TextureCache::drawn(GLuint ownTexture, bool smaller) {
    if (const auto awaiting = awaitingDraw_.find(ownTexture); awaiting != awaitingDraw_.end()) {
        Image image = std::move(awaiting->second);
        awaitingDraw_.erase(awaiting);
        if (Entry* const entry = ownEntry(ownTexture))
            uploadOwnPixels(*entry, std::move(image), smaller ? entry->mostMipLevels : 1);
        return ownTexture;
    }
    if (!smaller || std::ranges::find(singleLevel_, ownTexture) == singleLevel_.end()) return ownTexture;
    return mipmapped(ownTexture);
}

// Under a name of its own, with the same largest mipmap: what drew the picture as it was drew what it draws now, and
// the texture that it was stays until no frame that drew it is awaited, so that its name stands for no other picture
// in what the last frame drew. The pixels are read again.
GLuint TextureCache::mipmapped(GLuint ownTexture) {
    std::erase(singleLevel_, ownTexture);
    Entry* const entry = ownEntry(ownTexture);
    if (!entry || entry->mipLevels >= entry->mostMipLevels) return ownTexture;
    const std::shared_ptr<TextureSource> source = entry->source.lock();
    if (!source) return ownTexture;
    Image image = withinDeviceLimit(source->premultipliedPixels(scale_));
    source->letGoOfDecodedPixels();
    // A file damaged since keeps its largest mipmap alone.
    if (glm::ivec2(image.width, image.height) != entry->pixels) return ownTexture;
    retiring_.emplace_back(frame_ + kFramesInFlight, std::move(*entry->ownTexture));
    entry->ownTexture.emplace();
    entry->placement->ownTexture = entry->ownTexture->name();
    uploadOwnPixels(*entry, std::move(image), entry->mostMipLevels);
    ++moves_;
    return entry->ownTexture->name();
}

// A picture placed but not drawn, as where only its cover was asked for.
void TextureCache::uploadAwaited() {
    for (auto& [name, image] : awaitingDraw_) {
        if (Entry* const entry = ownEntry(name)) uploadOwnPixels(*entry, std::move(image), 1);
    }
    awaitingDraw_.clear();
}

int TextureCache::atlasPages() const {
    return scale_ < 2 ? kAtlasPages : kDoubleScaleAtlasPages;
}

TextureCache::Glyph TextureCache::place(const fonts::GlyphRequest& request) {
    if (const auto found = glyphs_.find(request); found != glyphs_.end()) {
        PlacedGlyph& placed = found->second;
        // To the place that making it again would give. Neither in the atlas nor dropped as it is added, so that the
        // room made for it keeps it.
        if (placed.dropped) {
            placed.dropped = false;
            const Rect box = placed.glyph.box;
            const glm::ivec2 pixels(box.size());
            placed.glyph.placement = addToAtlas(fromCoverage(placed.coverage, pixels.x, pixels.y));
            placed.inAtlas = true;
            placed.lastUsed = frame_;
            ++stats_.uploads;
            if (noting_) noting_->glyphs_.push_back(&placed);
            return placed.glyph;
        }
        std::optional<Placement> back;
        if (placed.aside) back = takeBack(placed.glyph.placement);
        if (!placed.aside || back) {
            if (back) {
                placed.glyph.placement = *back;
                ++moves_;
            }
            placed.aside = false;
            placed.lastUsed = frame_;
            if (noting_ && (noting_->glyphs_.empty() || noting_->glyphs_.back() != &placed))
                noting_->glyphs_.push_back(&placed);
            return placed.glyph;
        }
        glyphs_.erase(found);
        ++moves_;
    }

    const fonts::GlyphBitmap bitmap = fonts::rasterise(request);
    ++stats_.rasterisations;
    rasterised_ = true;
    rasterisedThisFrame_ = true;
    PlacedGlyph placed{.lastUsed = frame_};
    if (!bitmap.pixels.rgba.empty() && Atlas::fits(bitmap.pixels)) {
        placed.glyph = {addToAtlas(bitmap.pixels), bitmap.box};
        placed.inAtlas = true;
        placed.coverage = coverageOf(bitmap.pixels);
        ++stats_.uploads;
    }
    PlacedGlyph& kept = glyphs_.emplace(request, std::move(placed)).first->second;
    if (noting_) noting_->glyphs_.push_back(&kept);
    return kept.glyph;
}

Atlas& TextureCache::atlas() {
    if (!atlas_) atlas_.emplace(scale_ < 2 ? kFirstAtlasPages : atlasPages());
    return *atlas_;
}

Placement TextureCache::addToAtlas(const Image& image) {
    if (const std::optional<Placement> placement = atlas().add(image)) return *placement;
    makeRoomInAtlas();
    return atlas().add(image).value();
}

void TextureCache::beginWithSmallAtlas() {
    if (!atlas_) atlas_.emplace(kFirstAtlasPages, kFirstPictureAtlasSide);
}

// Between frames: what the small page held comes back as it is drawn.
void TextureCache::growAtlas() {
    if (!atlas_ || atlas_->pageSide() == Atlas::kPageSide) return;
    dropAside();
    ++changes_;
    ++moves_;
    glyphs_.clear();
    droppedGlyphsAt_.reset();
    std::erase_if(textures_, [](const auto& each) { return !each.second.ownTexture; });
    atlas_.emplace(std::max(atlas_->pageCount(), scale_ < 2 ? kFirstAtlasPages : atlasPages()));
}

// Starts afresh: what is still wanted comes back as it is drawn. What the last frame and this one drew, the driver
// copies aside first where it can, and back as it is drawn, in the order and to the places that uploading it again
// would give: reading, unpacking and uploading again all that a table shows made that frame 12 ms longer.
//
// An atlas that fills up again this soon is too small for the screen, not just cluttered; unless what this frame has
// drawn so far takes less than half of it, when the room went to what was drawn before and is no longer, such as the
// screen beneath a window that has come over all of it. Filling up soon once more, it grows all the same.
void TextureCache::makeRoomInAtlas() {
    flush_();
    ++changes_;
    ++moves_;
    const bool soon = lastOverflow_ && frame_ - *lastOverflow_ < kThrashFrames;
    const bool grows = soon && (clearedSoon_ || roomDrawnThisFrame() * 2 > atlas().room());
    clearedSoon_ = soon && !grows;
    if (keepsDrawn_) setAsideLatelyDrawn();
    for (auto& [request, placed] : glyphs_) {
        if (placed.inAtlas && !placed.aside) dropGlyph(placed);
    }
    std::erase_if(glyphs_, [](const auto& each) { return each.second.inAtlas && !each.second.aside; });
    std::erase_if(textures_, [](const auto& each) { return !each.second.ownTexture && !each.second.aside; });
    atlas().clear();
    if (atlas_->pageCount() < atlasPages() || atlas_->pageSide() < Atlas::kPageSide) {
        atlas_.emplace(atlasPages());
    } else if (grows) {
        atlas_.emplace(std::min(atlas_->pageCount() + kAtlasGrowth * budgetFactor(), kMaxAtlasPages));
    }
    lastOverflow_ = frame_;
}

int64_t TextureCache::roomDrawnThisFrame() const {
    int64_t room = 0;
    for (const auto& [source, entry] : textures_) {
        if (!entry.ownTexture && entry.placement && !entry.aside && entry.lastUsed == frame_)
            room += Atlas::roomOf(*entry.placement, atlas_->pageSide());
    }
    for (const auto& [request, placed] : glyphs_) {
        if (placed.inAtlas && !placed.aside && placed.lastUsed == frame_)
            room += Atlas::roomOf(placed.glyph.placement, atlas_->pageSide());
    }
    return room;
}

// On pages only as large as what is set aside needs, packed anew. Nothing is, where the last two frames drew more than
// half of the atlas as a picture opaque all over and as large as the screen came, such as the war map's sea over the
// family window: what lies beneath it is hidden within the few frames of its coming, and what those draw of it is read
// again. A copy of the whole atlas held 11 MB more over the map's first picture, the most that its visit held, and
// was drawn from on three frames only.
void TextureCache::setAsideLatelyDrawn() {
    dropAside();
    asideUntil_ = frame_ + 1;
    const auto lately = [this](int64_t lastUsed) { return lastUsed + 1 >= frame_; };
    int64_t room = 0;
    for (const auto& [source, entry] : textures_) {
        if (!entry.ownTexture && entry.placement && lately(entry.lastUsed))
            room += Atlas::roomOf(*entry.placement, atlas_->pageSide());
    }
    for (const auto& [request, placed] : glyphs_) {
        if (placed.inAtlas && lately(placed.lastUsed))
            room += Atlas::roomOf(placed.glyph.placement, atlas_->pageSide());
    }
    const bool beneathGoes = coverCameAt_ && frame_ - *coverCameAt_ <= kCoverComingFrames;
    if (room == 0 || (beneathGoes && room * 2 > atlas_->room())) return;
    room = static_cast<int64_t>(static_cast<double>(room) * kAsidePacking);
    const int64_t page = int64_t(Atlas::kPageSide) * Atlas::kPageSide;
    const auto pages = static_cast<int>((room + page - 1) / page);
    aside_.emplace(pages, Atlas::sideFor((room + pages - 1) / pages));

    struct Late {
        Placement* placement;
        bool* aside;
    };
    std::vector<Late> late;
    for (auto& [source, entry] : textures_) {
        if (!entry.ownTexture && entry.placement) {
            entry.aside = false;
            if (lately(entry.lastUsed)) late.push_back({&*entry.placement, &entry.aside});
        }
    }
    for (auto& [request, placed] : glyphs_) {
        if (placed.inAtlas) {
            placed.aside = false;
            if (lately(placed.lastUsed)) late.push_back({&placed.glyph.placement, &placed.aside});
        }
    }
    // The tallest first, as shelves pack best, and the rest by their places: the maps' own order follows where their
    // entries lie in memory, and would change from run to run what fits.
    const auto order = [](const Late& one) {
        const Rect& uv = one.placement->uv;
        return std::tuple(uv.max.y - uv.min.y, uv.min.x - uv.max.x, one.placement->page, uv.min.x, uv.max.y);
    };
    std::ranges::sort(late, {}, order);
    for (const Late& one : late) {
        const std::optional<Placement> aside = aside_->take(*atlas_, *one.placement);
        if (!aside) continue;
        *one.placement = *aside;
        *one.aside = true;
    }
}

std::optional<Placement> TextureCache::takeBack(const Placement& aside) {
    return atlas().take(*aside_, aside);
}

// What was not drawn again comes back as it is drawn, read and uploaded.
void TextureCache::dropAside() {
    if (aside_) ++moves_;
    std::erase_if(textures_, [](const auto& each) { return each.second.aside; });
    for (auto& [request, placed] : glyphs_) {
        if (placed.aside) dropGlyph(placed);
    }
    std::erase_if(glyphs_, [](const auto& each) { return each.second.aside; });
    aside_.reset();
}

void TextureCache::dropGlyph(PlacedGlyph& glyph) {
    if (glyph.coverage.empty()) return;
    glyph.inAtlas = false;
    glyph.aside = false;
    glyph.dropped = true;
    glyph.glyph.placement = {};
    droppedGlyphsAt_ = frame_;
}

void TextureCache::letGoOfDroppedGlyphs() {
    std::erase_if(glyphs_, [](const auto& each) { return each.second.dropped; });
    droppedGlyphsAt_.reset();
    ++moves_;
}

void TextureCache::releaseAll() {
    releaseAtlas();
    textures_.clear();
    ++moves_;
}

// The first frame of the next scene may still show some of them, such as the title behind the lobby's door, which
// would otherwise be read and uploaded again at once.
void TextureCache::releaseWithScene() {
    releaseAtlas();
    std::erase_if(textures_, [](const auto& each) { return !each.second.ownTexture; });
    ownReleaseDue_ = true;
    ++moves_;
}

void TextureCache::releaseAtlas() {
    dropAside();
    ++changes_;
    ++moves_;
    if (!textures_.empty()) returnMemoryAt_ = frame_ + kFramesInFlight;
    glyphs_.clear();
    droppedGlyphsAt_.reset();
    if (!atlas_) return;
    atlas_->clear();
    const int pages = frame_ == 0 && scale_ < 2 ? kFirstAtlasPages : atlasPages();
    if (atlas_->pageCount() != pages) atlas_.emplace(pages);
    lastOverflow_.reset();
    clearedSoon_ = false;
}

}  // namespace zelk::engine
