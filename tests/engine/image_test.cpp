#include "engine/gfx/image.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/gfx/atlas.h"

namespace zelk::engine {
namespace {

std::string blackJpeg(int width, int height) {
    std::string bytes(1 << 16, '\0');
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), std::ssize(bytes));
    EXPECT_EQ(IMG_SaveJPG_RW(surface, stream, 0, 80), 0);
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST(Image, ReadsPngAndJpeg) {
    Image image(3, 2);
    std::iota(image.rgba.begin(), image.rgba.end(), 100);
    EXPECT_EQ(decodeImage(encodePng(image)).value().rgba, image.rgba);

    const Image photo = decodeImage(blackJpeg(5, 7)).value();
    EXPECT_EQ(std::pair(photo.width, photo.height), std::pair(5, 7));
    EXPECT_EQ(photo.pixel(4, 6)[3], 255);
}

TEST(Image, RefusesWhatIsTooLargeCutShortOrForeign) {
    const std::string png = encodePng(Image(8, 8));
    for (const std::string& bytes :
         {encodePng(Image(kMaxImageSide + 1, 1)), blackJpeg(1, kMaxImageSide + 1), png.substr(0, 20), png.substr(0, 45),
          blackJpeg(8, 8).substr(0, 30), std::string("GIF89a"), std::string()}) {
        EXPECT_FALSE(decodeImage(bytes)) << bytes.size();
    }
}

TEST(Image, CropsToItsEdgesAndShrinksWithoutDarkFringes) {
    Image image(2, 1);
    image.rgba = {200, 100, 50, 255, 0, 0, 0, 0};
    EXPECT_THAT(image.resized(1, 1).rgba, testing::ElementsAre(200, 100, 50, 127));
    EXPECT_THAT(image.cropped(-5, -5, 6, 99).rgba, testing::ElementsAre(200, 100, 50, 255));
    EXPECT_TRUE(image.cropped(2, 0, 1, 1).rgba.empty());
}

// A picture is looked through as it is uploaded, a few pixels at a time: one pixel that is not opaque, or not clear,
// wherever it lies in its row, keeps its place out of that part.
TEST(SolidParts, LeaveOutTheOnePixelThatDiffers) {
    constexpr int kWidth = 67;
    constexpr int kHeight = 40;
    const auto inside = [](const Rect& part, int x, int y) {
        return part.contains({(float(x) + 0.5f) / kWidth, 1 - (float(y) + 0.5f) / kHeight});
    };
    const auto partsOf = [](const Image& image) {
        SolidParts parts(image.width, image.height);
        parts.add(image);
        return parts;
    };
    for (const int x : {0, 1, 6, 7, 8, 33, 64, 65, 66}) {
        SCOPED_TRACE(x);
        const int y = 17;
        Image opaque(kWidth, kHeight);
        for (size_t at = 3; at < opaque.rgba.size(); at += 4) opaque.rgba[at] = 255;
        EXPECT_TRUE(inside(partsOf(opaque).opaque(), x, y));
        opaque.pixel(x, y)[3] = 254;
        const SolidParts notQuite = partsOf(opaque);
        EXPECT_FALSE(notQuite.opaque().empty());
        EXPECT_FALSE(inside(notQuite.opaque(), x, y));
        EXPECT_TRUE(notQuite.clear().empty());

        Image clear(kWidth, kHeight);
        EXPECT_TRUE(inside(partsOf(clear).clear(), x, y));
        // Colour without alpha is added by the blending, so it is not clear.
        clear.pixel(x, y)[0] = 1;
        const SolidParts tinted = partsOf(clear);
        EXPECT_FALSE(inside(tinted.clear(), x, y));
        EXPECT_TRUE(tinted.opaque().empty());
        // The ink is that one pixel, and nothing round it.
        const Rect pixel{{float(x) / kWidth, 1 - float(y + 1) / kHeight},
                         {float(x + 1) / kWidth, 1 - float(y) / kHeight}};
        EXPECT_EQ(tinted.inked(), pixel);
    }
}

// A panel with round corners is opaque beyond its largest opaque part along its sides, between the corners: across its
// whole width and up its whole height. A picture that is opaque all over has only the one part.
TEST(SolidParts, FindTheWidestAndTallestOpaquePartsBesideRoundCorners) {
    constexpr int kSide = 64;
    constexpr int kCorner = 12;
    Image panel(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool inCorner = std::min(x, kSide - 1 - x) < kCorner && std::min(y, kSide - 1 - y) < kCorner;
            panel.pixel(x, y)[3] = inCorner ? 0 : 255;
        }
    }
    SolidParts parts(kSide, kSide);
    parts.add(panel);
    // In blocks of eight pixels, the corners take two each way.
    const Rect across{{0, 0.25f}, {1, 0.75f}};
    const Rect up{{0.25f, 0}, {0.75f, 1}};
    const std::array found{parts.opaque(), parts.opaqueWidest(), parts.opaqueTallest()};
    EXPECT_THAT(found, testing::Contains(across));
    EXPECT_THAT(found, testing::Contains(up));

    Image whole(kSide, kSide);
    for (size_t at = 3; at < whole.rgba.size(); at += 4) whole.rgba[at] = 255;
    SolidParts plain(kSide, kSide);
    plain.add(whole);
    EXPECT_EQ(plain.opaque(), Rect::unit());
    EXPECT_TRUE(plain.opaqueWidest().empty());
    EXPECT_TRUE(plain.opaqueTallest().empty());
}

// Where a picture has any ink, to the pixel, also when it comes in bands; a clear one, or one too large to look
// through, is inked everywhere as far as anyone knows.
TEST(SolidParts, TellWhereTheInkLies) {
    constexpr int kWidth = 37;
    constexpr int kHeight = 20;
    Image top(kWidth, kHeight / 2);
    Image bottom(kWidth, kHeight / 2);
    SolidParts clear(kWidth, kHeight);
    clear.add(top);
    clear.add(bottom);
    EXPECT_EQ(clear.inked(), Rect::unit());

    top.pixel(30, 3)[3] = 1;
    bottom.pixel(9, 8)[1] = 1;
    bottom.pixel(12, 2)[3] = 255;
    SolidParts inked(kWidth, kHeight);
    inked.add(top);
    EXPECT_EQ(inked.inked(), Rect::unit()) << "before its last rows";
    inked.add(bottom);
    EXPECT_EQ(inked.inked(), (Rect{{9.0f / kWidth, 1.0f / kHeight}, {31.0f / kWidth, 17.0f / kHeight}}));

    Image large(2100, 2100);
    large.pixel(1000, 1000)[3] = 255;
    SolidParts unlooked(large.width, large.height);
    unlooked.add(large);
    EXPECT_EQ(unlooked.inked(), Rect::unit());
}

}  // namespace
}  // namespace zelk::engine
