#include "engine/gfx/image.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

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

}  // namespace
}  // namespace zelk::engine
