/*
 * Turns names of baked art, or images made at run time, into Texture handles that share a
 * TextureSource. The index of the art is read once into a map by name, and a sprite's pixels are
 * read from its file when premultipliedPixels or readBands asks for them. A source without a name
 * is an image made at run time: its pixels come from memory or from its encoded bytes, and update
 * may replace them. Sources hand out premultiplied pixels, which Texture::image turns back to
 * straight alpha.
 */
#include "engine/gfx/texture.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/shown_changes.h"
#include "engine/gfx/close_up.h"
#include "engine/gfx/texture_source.h"

namespace zelk::engine {
namespace {

using SpriteIndex = std::map<std::string, std::shared_ptr<TextureSource>, std::less<>>;

// After a sprite's name, it asks for the close-up.
constexpr std::string_view kCloseUpSuffix = "@2x";

std::filesystem::path artPath(std::string_view file) {
    return bakedPath("art") / file;
}

SpriteIndex readIndex() {
    SpriteIndex index;
    std::ifstream file(artPath(baked::kIndexFile));
    // Reading goes on with an index that stays empty, so sprites come back as empty textures.
    if (!file) log::error("The art is not baked: {} is missing", artPath(baked::kIndexFile).string());
    TextureSource sprite;
    Borders& borders = sprite.borders;
    while (file >> sprite.size.x >> sprite.size.y >> borders.left >> borders.top >> borders.right >> borders.bottom) {
        for (std::string& pixelFile : sprite.files) file >> pixelFile;
        file >> sprite.batched;
        // The name comes last and takes the rest of the line, so it may hold spaces.
        std::getline(file >> std::ws, sprite.name);
        // Stores a copy, as the loop fills the same sprite again; of two entries with one name,
        // the first stays.
        index.emplace(sprite.name, std::make_shared<TextureSource>(sprite));
    }
    return index;
}

const SpriteIndex& spriteIndex() {
    // Initialised once even when several threads come here together: the others wait for the first
    // to finish.
    static const SpriteIndex index = readIndex();
    return index;
}

std::shared_ptr<TextureSource> findSprite(std::string_view name) {
    const auto found = spriteIndex().find(name);
    return found == spriteIndex().end() ? nullptr : found->second;
}

std::shared_ptr<TextureSource> findCloseUp(std::string_view name) {
    static SpriteIndex closeUps;
    const std::shared_ptr<TextureSource> original = findSprite(name);
    if (!original) return nullptr;
    // One source per sprite, so that two close-ups of it compare equal and share their place in
    // TextureCache, which goes by the source's address.
    std::shared_ptr<TextureSource>& source = closeUps[original->name];
    if (!source) {
        source = std::make_shared<TextureSource>(*original);
        // Whatever scale is asked for, the last file is read. Size, borders and name stay the
        // original's, so the close-up lays out alike and closeUp of it finds it again.
        source->files.fill(original->files.back());
    }
    return source;
}

// Replaces each colour channel of the translucent pixels.
template <class Convert>
Image convertTranslucent(Image image, Convert convert) {
    uint8_t* const end = image.rgba.data() + image.rgba.size();
    for (uint8_t* pixel = image.rgba.data(); pixel != end; pixel += 4) {
        // At full alpha both conversions would give the value back unchanged.
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = convert(pixel[channel], pixel[3]);
    }
    return image;
}

}  // namespace

Image TextureSource::premultipliedPixels(int scale) const {
    // Adding 127 rounds to the nearest: 100 at alpha 130 is 13000 / 255, or 50.98, and becomes 51
    // instead of 50. The scale plays no part here.
    if (name.empty())
        return convertTranslucent(imagePixels(), [](int value, int alpha) { return (value * alpha + 127) / 255; });
    Image pixels = readPixelFile(artPath(files.at(scale)));
    if (pixels.rgba.empty()) log::error("The baked sprite {} is missing or damaged", name);
    return pixels;
}

Image TextureSource::imagePixels() const {
    // Decodes anew at each call once the decoded pixels were let go of, and does not keep the
    // result.
    if (!image.rgba.empty() || encoded.empty()) return image;
    return decodeImage(encoded).value_or(Image());
}

void TextureSource::letGoOfDecodedPixels() {
    // Without encoded bytes, the image is the sole copy of the pixels and has to stay.
    if (!encoded.empty()) image = Image();
}

bool TextureSource::readBands(int scale, const std::function<void(const PixelBand&)>& take) const {
    const bool whole = readPixelBands(artPath(files.at(scale)), take);
    if (!whole) log::error("The baked sprite {} is missing or damaged", name);
    return whole;
}

Texture Texture::sprite(std::string_view name) {
    if (!name.ends_with(kCloseUpSuffix)) return Texture(findSprite(name));
    name.remove_suffix(kCloseUpSuffix.size());
    return Texture(findCloseUp(name));
}

Texture closeUp(const Texture& texture) {
    // An image without a name finds no sprite here and comes back as it is.
    const Texture sharp = texture ? Texture::sprite(texture.name() + std::string(kCloseUpSuffix)) : Texture();
    return sharp ? sharp : texture;
}

Texture Texture::fromImage(Image image) {
    if (image.rgba.empty()) return {};
    Texture texture(std::make_shared<TextureSource>());
    texture.update(std::move(image));
    return texture;
}

Texture Texture::decode(std::string_view bytes) {
    Texture texture = fromImage(decodeImage(bytes).value_or(Image()));
    // Set after fromImage, since the update inside it clears the encoded bytes.
    if (texture) texture.source_->encoded = bytes;
    return texture;
}

Texture Texture::white() {
    static const Texture white = [] {
        Image pixel(1, 1);
        pixel.rgba.assign(4, 255);
        return fromImage(std::move(pixel));
    }();
    return white;
}

const std::string& Texture::name() const {
    static const std::string none;
    return source_ ? source_->name : none;
}

Vec2 Texture::size() const {
    return source_ ? source_->size : Vec2(0);
}

Borders Texture::borders() const {
    return source_ ? source_->borders : Borders();
}

Image Texture::image() const {
    if (!source_) return {};
    if (name().empty()) return source_->imagePixels();
    // Undoes the premultiplying: 51 at alpha 130 gives 13005 / 130, so 100 again. Alpha 0 would
    // divide by zero, and a colour above its alpha would pass 255.
    return convertTranslucent(source_->premultipliedPixels(1),
                              [](int value, int alpha) { return alpha ? std::min(255, value * 255 / alpha) : 0; });
}

void Texture::update(Image image) {
    if (!source_ || !name().empty()) throw std::logic_error("Only a texture made from an image can be updated");
    // The cast comes first, so that the product is not worked out in int. A 3 by 2 image needs 24
    // bytes.
    if (image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        throw std::logic_error("An image's pixels do not match its size");
    }
    source_->size = {image.width, image.height};
    source_->image = std::move(image);
    // These bytes are of the former picture: if kept, letGoOfDecodedPixels would drop the new
    // pixels and imagePixels would decode the old ones.
    source_->encoded.clear();
    // TextureCache compares this with the revision it uploaded, and uploads again when they
    // differ.
    ++source_->revision;
    markShown();
}

void readArtIndex() {
    spriteIndex();
}

std::vector<std::string> spriteNames(std::string_view prefix) {
    std::vector<std::string> names;
    const SpriteIndex& index = spriteIndex();
    // Names with the same beginning lie side by side in the sorted map, so the walk ends at the
    // first that differs. An empty prefix gives all names.
    for (auto at = index.lower_bound(prefix); at != index.end() && at->first.starts_with(prefix); ++at) {
        names.push_back(at->first);
    }
    return names;
}

}  // namespace zelk::engine
