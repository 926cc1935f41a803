#pragma once

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/gfx/image.h"

namespace zelk::test {

// Whether the window that is bound shows, in its bottom left square of `side` pixels, the pixels of a picture taken of
// the whole screen.
inline testing::AssertionResult windowCornerShows(const engine::Image& whole, int side) {
    std::vector<uint32_t> shown;
    std::vector<uint32_t> drawn;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            std::array<uint8_t, 4> rgba{};
            glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            shown.push_back(rgba[0] << 16 | rgba[1] << 8 | rgba[2]);
            const uint8_t* pixel = whole.pixel(x, whole.height - 1 - y);
            drawn.push_back(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        }
    }
    const size_t differs = std::ranges::mismatch(shown, drawn).in1 - shown.begin();
    if (differs == shown.size()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hex << shown[differs] << " at (" << std::dec << differs % side << ", "
                                       << differs / side << ") where a whole picture has " << std::hex
                                       << drawn[differs];
}

}  // namespace zelk::test
