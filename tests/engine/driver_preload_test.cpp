#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/shell/gl_window.h"

namespace zelk::engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELK_ALLOCATES_FOR_THE_PROGRAM 1
#endif
#endif

#ifndef ZELK_ALLOCATES_FOR_THE_PROGRAM
// Set for this test's own process started again with the C library's checking allocator preloaded.
constexpr const char* kPreloaded = "ZELK_TEST_CHECKING_ALLOCATOR";

// The C library's checking allocator, beside the C library, if it is there. Preloaded, it defines only the versions
// of the allocation names that programs bind to.
std::filesystem::path checkingAllocator() {
    void* const c = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    link_map* map = nullptr;
    std::filesystem::path file;
    if (c && dlinfo(c, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name[0] == '/')
        file = std::filesystem::path(map->l_name).replace_filename("libc_malloc_debug.so.0");
    if (c) dlclose(c);
    return !file.empty() && std::filesystem::exists(file) ? file : std::filesystem::path();
}

#endif

// A driver whose libraries find their own names first would find the C library's allocation first too, where the
// program's goes elsewhere: to the sanitizers' runtime, or to an allocator preloaded, and the heap would be freed into
// by two allocators at once.
TEST(WindowDriver, IsOpenedDeepOnlyWhereTheDriverAllocatesAsTheProgramDoes) {
#ifdef ZELK_ALLOCATES_FOR_THE_PROGRAM
    // The sanitizers' runtime allocates for the whole program, and refuses a library opened deep.
    EXPECT_FALSE(DriverPreload::openDeep());
#else
    if (std::getenv(kPreloaded)) {
        Dl_info allocating{};
        ASSERT_NE(dladdr(reinterpret_cast<void*>(&::malloc), &allocating), 0);
        ASSERT_NE(std::string_view(allocating.dli_fname).find("libc_malloc_debug"), std::string_view::npos)
            << "the program allocates with " << allocating.dli_fname;
        EXPECT_FALSE(DriverPreload::openDeep());
        return;
    }
    if (const std::filesystem::path checking = checkingAllocator(); !checking.empty()) {
        const std::string command =
            std::string(kPreloaded) + "=1 LD_PRELOAD=" + checking.string() + " '" +
            std::filesystem::read_symlink("/proc/self/exe").string() +
            "' --gtest_filter=WindowDriver.IsOpenedDeepOnlyWhereTheDriverAllocatesAsTheProgramDoes"
            " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "opened deep under " << checking;
    }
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
