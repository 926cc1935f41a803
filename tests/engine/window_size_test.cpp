#include <gtest/gtest.h>

#include "engine/shell/gl_window.h"

namespace zelk::engine {
namespace {

// The usable part of each desktop, below its panels.
TEST(WindowSize, TheWindowOpensAtASizeThatFitsTheDesktop) {
    struct Case {
        Screen desktop;
        Screen opened;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}},    // the virtual display of the tests: as wanted, to the pixel
        {{1366, 738}, {1280, 720}},    // a little larger: never shrunk below what was wanted
        {{1920, 1040}, {1479, 832}},   // a full-HD screen with a panel: four fifths of its height
        {{3840, 2160}, {3072, 1728}},  // a 4K screen: four fifths
        {{2560, 1600}, {2048, 1152}},  // a wider share of a taller screen keeps the shape
        {{1024, 600}, {922, 518}},     // a small one: nine tenths of what fits
    };
    for (const auto& [desktop, opened] : cases) {
        const Screen size = openingSize({1280, 720}, desktop);
        EXPECT_EQ(size.width, opened.width) << desktop.width << "x" << desktop.height;
        EXPECT_EQ(size.height, opened.height) << desktop.width << "x" << desktop.height;
    }
}

}  // namespace
}  // namespace zelk::engine
