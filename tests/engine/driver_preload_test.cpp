#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/shell/gl_window.h"

namespace zelk::engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELK_ALLOCATES_FOR_THE_PROGRAM 1
#endif
#endif

// A driver whose libraries find their own names first would find the C library's allocation first too.
TEST(WindowDriver, IsOpenedDeepOnlyWhereTheDriverAllocatesAsTheProgramDoes) {
#ifdef ZELK_ALLOCATES_FOR_THE_PROGRAM
    // The sanitizers' runtime allocates for the whole program, and refuses a library opened deep.
    EXPECT_FALSE(DriverPreload::openDeep());
#else
    if (!DriverPreload::openDeep()) GTEST_SKIP() << "no driver beside the EGL library";
    // A context of the driver that was opened so then draws as ever.
    const std::shared_ptr<GlWindow> window = GlWindow::offscreen();
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<GLubyte, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<GLubyte, 4>{0, 255, 0, 255}));
#endif
}

}  // namespace
}  // namespace zelk::engine
