#include "engine/gfx/texture_cache.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>

#include "engine/gfx/texture_source.h"

namespace zelk::engine {
namespace {

// Above this density the 2x art is used.
constexpr float kDoubleScaleFrom = 1.2f;
// These three are for the 1x art, and double for the 2x.
constexpr int kAtlasPages = 8;
constexpr size_t kLargeTextureBudget = 64 << 20;
constexpr int kAtlasGrowth = 4;
// An atlas that fills up again this soon is too small for the screen, not just cluttered.
constexpr int64_t kThrashFrames = 120;
constexpr int kMaxAtlasPages = 256;
constexpr float kAnisotropy = 8;

Image withinDeviceLimit(Image image) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(image.width, image.height) <= limit) return image;
    return image.resized(std::min(image.width, limit), std::min(image.height, limit));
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
    : stats_(stats), flush_(std::move(flush)), anisotropic_(anisotropic), atlas_(kAtlasPages) {}

void TextureCache::beginFrame(float density) {
    ++frame_;
    // Dragging the window's edge fills the atlas with glyphs of every size, which is no reason to enlarge it.
    if (std::exchange(density_, density) != density) lastOverflow_.reset();
    const int scale = density > kDoubleScaleFrom ? 2 : 1;
    if (scale == scale_) return;
    scale_ = scale;
    releaseAll();
}

void TextureCache::endFrame() {
    std::erase_if(textures_, [](const auto& each) { return each.second.source.expired(); });
    while (ownBytes() > kLargeTextureBudget * scale_) {
        const auto oldest = std::ranges::min_element(
            textures_, {}, [this](const auto& each) { return each.second.ownTexture ? each.second.lastUsed : frame_; });
        if (!oldest->second.ownTexture || oldest->second.lastUsed == frame_) break;
        textures_.erase(oldest);
    }
    stats_.textureBytes = atlas_.bytes() + ownBytes();
}

size_t TextureCache::ownBytes() const {
    size_t bytes = 0;
    for (const auto& [source, entry] : textures_) bytes += entry.ownBytes();
    return bytes;
}

std::optional<Placement> TextureCache::place(const Texture& texture) {
    const std::shared_ptr<TextureSource>& source = texture.source();
    if (!source) return std::nullopt;
    auto found = textures_.find(source.get());
    if (found == textures_.end() || found->second.revision != source->revision) {
        std::optional<Entry> outdated;
        if (found != textures_.end()) outdated = std::move(textures_.extract(found).mapped());
        found = textures_.emplace(source.get(), upload(source, std::move(outdated))).first;
    }
    found->second.lastUsed = frame_;
    return found->second.placement;
}

TextureCache::Entry TextureCache::upload(const std::shared_ptr<TextureSource>& source, std::optional<Entry> outdated) {
    const Image image = withinDeviceLimit(source->premultipliedPixels(scale_));
    Entry entry{source, source->revision, {image.width, image.height}};
    if (image.rgba.empty()) return entry;
    ++stats_.uploads;
    if (!Atlas::isSmall(image)) {
        entry.ownTexture = uploadLarge(image);
        entry.placement = Placement{entry.ownTexture->name()};
    } else if (outdated && outdated->pixels == entry.pixels) {
        entry.placement = outdated->placement;
        atlas_.replace(*entry.placement, image);
    } else {
        entry.placement = addToAtlas(image);
    }
    return entry;
}

GlTexture TextureCache::uploadLarge(const Image& image) const {
    constexpr int kMipLevels = 5;
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexStorage2D(GL_TEXTURE_2D, kMipLevels, GL_RGBA8, image.width, image.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (anisotropic_) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    return texture;
}

TextureCache::Glyph TextureCache::place(const fonts::GlyphRequest& request) {
    if (const auto found = glyphs_.find(request); found != glyphs_.end()) return found->second;

    const fonts::GlyphBitmap bitmap = fonts::rasterise(request);
    ++stats_.rasterisations;
    Glyph glyph;
    if (!bitmap.pixels.rgba.empty() && Atlas::isSmall(bitmap.pixels)) {
        glyph = {addToAtlas(bitmap.pixels), bitmap.box};
        ++stats_.uploads;
    }
    glyphs_.emplace(request, glyph);
    return glyph;
}

Placement TextureCache::addToAtlas(const Image& image) {
    if (const std::optional<Placement> placement = atlas_.add(image)) return *placement;
    makeRoomInAtlas();
    return atlas_.add(image).value();
}

// Starts afresh: what is still wanted comes back as it is drawn.
void TextureCache::makeRoomInAtlas() {
    flush_();
    glyphs_.clear();
    std::erase_if(textures_, [](const auto& each) { return !each.second.ownTexture; });
    atlas_.clear();
    if (lastOverflow_ && frame_ - *lastOverflow_ < kThrashFrames) {
        atlas_ = Atlas(std::min(atlas_.pageCount() + kAtlasGrowth * scale_, kMaxAtlasPages));
    }
    lastOverflow_ = frame_;
}

void TextureCache::releaseAll() {
    glyphs_.clear();
    textures_.clear();
    atlas_.clear();
    if (atlas_.pageCount() != kAtlasPages * scale_) atlas_ = Atlas(kAtlasPages * scale_);
    lastOverflow_.reset();
}

}  // namespace zelk::engine
