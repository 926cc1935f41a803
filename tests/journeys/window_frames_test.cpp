#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/clock.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/shell/display.h"
#include "engine/shell/gl_window.h"
#include "engine/shell/window.h"
#include "harness/journey.h"

namespace zelk::test {
namespace {

// A picture drawn the right way up rounds a channel here and there a step otherwise than the window, which the
// software driver draws upside down; and where a frame is drawn into its boxes or over the kept picture, the driver
// rounds a few pixels a step otherwise than where it is drawn whole, as along the turned cards' texts while the door
// opens.
constexpr int kRoundingSteps = 2;

// The window's pixels, top row first.
engine::Image windowPicture(engine::Screen size) {
    engine::Image picture(size.width, size.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (int y = 0; y < size.height; ++y)
        glReadPixels(0, size.height - 1 - y, size.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixel(0, y));
    return picture;
}

struct Difference {
    // The most that a channel differs by, and how many channel values differ.
    int steps = 0;
    int values = 0;
    int64_t frame = 0;
};

// Of the colour only: the window keeps no alpha.
Difference differenceOf(const engine::Image& shown, const engine::Image& drawn) {
    Difference difference;
    const size_t row = size_t(shown.width) * 4;
    for (int y = 0; y < shown.height; ++y) {
        const uint8_t* mine = shown.pixel(0, y);
        const uint8_t* theirs = drawn.pixel(0, y);
        if (std::memcmp(mine, theirs, row) == 0) continue;
        for (size_t value = 0; value < row; ++value) {
            if (value % 4 == 3 || mine[value] == theirs[value]) continue;
            difference.steps = std::max(difference.steps, std::abs(mine[value] - theirs[value]));
            ++difference.values;
        }
    }
    return difference;
}

// The game's own window, with what moves slowly moving seldom, as in play: each frame, drawn only where it changed or
// not at all, is compared with a whole redraw by a renderer of its own, into a picture that the window never shows. A
// change left unmarked, a box too small or a kept picture gone stale shows as pixels far off, and stays in the window
// until something is drawn there again.
TEST(WindowFrames, TheDoorOpeningAndTheLobbyAtRestShowWhatAWholeRedrawWould) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The process's own offscreen window stays, and with it the driver, which the leak checker could not name once it
    // had gone.
    engine::GlWindow::offscreen();
    Journey game({.screen = {640, 360}});
    engine::Window window("Zelk Casino");
    engine::gameClock().setPacesAmbience(true);
    game.afterEachFrame = [&] { window.present(); };
    game.logInAsGuest();

    engine::Renderer whole;
    Difference worst;
    int64_t frames = 0;
    game.afterEachFrame = [&] {
        window.present();
        const engine::Screen size = engine::display().screen();
        const engine::Image shown = windowPicture(size);
        Difference difference = differenceOf(shown, whole.capture(size));
        difference.frame = ++frames;
        if (difference.steps > worst.steps) worst = difference;
    };
    game.reachLobby();
    // The light steps twice a second, the halo pulses and the motes drift.
    game.wait(2);
    game.afterEachFrame = nullptr;
    EXPECT_LE(worst.steps, kRoundingSteps)
        << worst.values << " channel values differ in frame " << worst.frame << " of " << frames;
}

}  // namespace
}  // namespace zelk::test
