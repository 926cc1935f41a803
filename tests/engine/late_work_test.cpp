#include "engine/core/late_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/world.h"
#include "engine/shell/display.h"
#include "engine/shell/gl_window.h"
#include "engine/shell/window.h"

namespace zelk::engine {
namespace {

using namespace std::chrono_literals;

class LateWorkInAWindow : public testing::Test {
protected:
    // The process's own offscreen window stays, and with it the driver, which the leak checker could not name once it
    // had gone.
    LateWorkInAWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GlWindow::offscreen();
    }

    World world;
    Display display;
};

// The sound device and the network open on threads of their own once the first picture is shown, not while the
// driver makes it.
TEST_F(LateWorkInAWindow, WaitsForTheWindowsFirstPicture) {
    Window::Opening opening("Late work", {64, 36});
    std::future<bool> late = afterFirstPicture([] { return true; });
    Window window(std::move(opening));
    EXPECT_EQ(late.wait_for(100ms), std::future_status::timeout);
    window.present();
    ASSERT_EQ(late.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(late.get());
    EXPECT_EQ(afterFirstPicture([] { return 1; }).wait_for(10s), std::future_status::ready) << "none held any more";
}

// It also waits for the fonts it began to find: the process may end at once, and the text libraries free what that
// thread reads as it does.
TEST_F(LateWorkInAWindow, BeginsWhenTheWindowGoesWithoutAPicture) {
    std::future<void> late;
    {
        Window::Opening opening("Late work", {64, 36});
        late = afterFirstPicture([] {});
    }
    EXPECT_EQ(late.wait_for(10s), std::future_status::ready);
}

TEST(LateWork, WorkThatIsNeededAtOnceReleasesItWithoutAWindow) {
    LateWork::hold();
    std::future<int> late = afterFirstPicture([] { return 7; });
    EXPECT_EQ(late.wait_for(50ms), std::future_status::timeout);
    LateWork::release();
    EXPECT_EQ(late.get(), 7);
}

}  // namespace
}  // namespace zelk::engine
