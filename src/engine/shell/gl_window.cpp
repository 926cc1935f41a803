#include "engine/shell/gl_window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace zelk::engine {
namespace {

constexpr Screen kSmallestWindow{640, 360};
constexpr Screen kOffscreenWindow{16, 16};
// A window that would not fit takes this much of the desktop.
constexpr float kDesktopShare = 0.9f;
// On a desktop larger than the wanted size, a window takes this much of it, and never less than the wanted size.
constexpr float kLargeDesktopShare = 0.8f;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

bool hasDesktop() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// With no display SDL falls back on a driver that shows nothing. That counts only when it was asked for.
bool hasDisplay() {
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Wayland cannot run without one of these, and its library prints a complaint when SDL tries it anyway.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    return SDL_getenv("SDL_VIDEODRIVER") || hasDesktop();
}

Screen fittedToDesktop(Screen wanted) {
    SDL_Rect desktop{};
    if (!hasDesktop() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    return openingSize(wanted, {desktop.w, desktop.h});
}

// Offscreen, the window opens at once and loads the driver itself.
bool drawsOffscreen() {
    const char* const driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

bool offersSurfacelessDisplays() {
    const char* const extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    return extensions && std::string_view(extensions).find("EGL_MESA_platform_surfaceless") != std::string_view::npos;
}

// Opened deep, the driver's libraries find their own names in themselves first, where the whole program's libraries
// would be searched for each of them. That is sound only while the program, and whatever was preloaded into it, leaves
// allocation to the C and C++ libraries, which the driver's libraries then reach first as well: the sanitizers'
// runtimes allocate for the whole program, and would be bypassed. What is compared is what the program's own calls were
// bound to: an allocator preloaded ahead of the C library, as its own checking one, may define only the versions of the
// names that programs bind to, which a look-up by the bare name passes over.
bool allocationIsTheLibraries() {
    void* const c = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    void* const cxx = dlopen("libstdc++.so.6", RTLD_LAZY | RTLD_NOLOAD);
    const auto bound = [](auto* function) { return reinterpret_cast<void*>(function); };
    const std::array<std::pair<const char*, void*>, 8> ofC{{
        {"malloc", bound(&::malloc)},
        {"free", bound(&::free)},
        {"calloc", bound(&::calloc)},
        {"realloc", bound(&::realloc)},
        {"aligned_alloc", bound(&::aligned_alloc)},
        {"posix_memalign", bound(&::posix_memalign)},
        {"memalign", bound(&::memalign)},
        {"malloc_usable_size", bound(&::malloc_usable_size)},
    }};
    const std::array<std::pair<const char*, void*>, 8> ofCxx{{
        {"_Znwm", bound(static_cast<void* (*)(std::size_t)>(&::operator new))},
        {"_Znam", bound(static_cast<void* (*)(std::size_t)>(&::operator new[]))},
        {"_ZdlPv", bound(static_cast<void (*)(void*) noexcept>(&::operator delete))},
        {"_ZdaPv", bound(static_cast<void (*)(void*) noexcept>(&::operator delete[]))},
        {"_ZdlPvm", bound(static_cast<void (*)(void*, std::size_t) noexcept>(&::operator delete))},
        {"_ZdaPvm", bound(static_cast<void (*)(void*, std::size_t) noexcept>(&::operator delete[]))},
        {"_ZnwmSt11align_val_t", bound(static_cast<void* (*)(std::size_t, std::align_val_t)>(&::operator new))},
        {"_ZdlPvSt11align_val_t", bound(static_cast<void (*)(void*, std::align_val_t) noexcept>(&::operator delete))},
    }};
    const auto all = [](void* library, std::span<const std::pair<const char*, void*>> names) {
        return library && std::ranges::all_of(
                              names, [library](const auto& name) { return dlsym(library, name.first) == name.second; });
    };
    const bool allocates = all(c, ofC) && all(cxx, ofCxx);
    if (cxx) dlclose(cxx);
    if (c) dlclose(c);
    return allocates;
}

// The drivers are one file, in `dri/` beside the EGL library, unless the player points the driver elsewhere.
std::optional<std::filesystem::path> driverFile() {
    if (SDL_getenv("LIBGL_DRIVERS_PATH") || SDL_getenv("LIBGL_DRIVERS_DIR")) return std::nullopt;
    void* const egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!egl) return std::nullopt;
    link_map* map = nullptr;
    std::optional<std::filesystem::path> file;
    if (dlinfo(egl, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name[0] == '/')
        file = std::filesystem::path(map->l_name).replace_filename("dri/swrast_dri.so");
    dlclose(egl);
    return file;
}

}  // namespace

bool DriverPreload::openDeep() {
    const std::optional<std::filesystem::path> file = driverFile();
    if (!file || !allocationIsTheLibraries()) return false;
    // As the driver will open it, but deep; the driver's own opening then finds it loaded. Never closed: the driver
    // stays for the process.
    return dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND) != nullptr;
}

DriverPreload::DriverPreload() {
    // SDL's offscreen start takes the loader's lock at once, and a thread of its own would often start too late.
    if (drawsOffscreen()) {
        openDeep();
        loaded_.set_value();
        return;
    }
    loading_ = std::jthread([this, done = done_.get_future()] {
        openDeep();
        loaded_.set_value();
        if (!offersSurfacelessDisplays()) return;
        const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0;
        EGLint minor = 0;
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) return;
        // The first shader that a process compiles starts the compiler, which takes milliseconds.
        eglBindAPI(EGL_OPENGL_ES_API);
        const std::array<EGLint, 3> attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
        if (context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            const GLuint shader = glCreateShader(GL_VERTEX_SHADER);
            const char* const text = "#version 300 es\nvoid main() { gl_Position = vec4(0); }";
            glShaderSource(shader, 1, &text, nullptr);
            glCompileShader(shader);
            glDeleteShader(shader);
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        done.wait();
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
        eglReleaseThread();
    });
}

DriverPreload::~DriverPreload() {
    letGo();
}

void DriverPreload::awaitDriver() {
    loadedAhead_.wait();
}

void DriverPreload::letGo() {
    if (!std::exchange(letGo_, true)) done_.set_value();
}

Screen openingSize(Screen wanted, Screen room) {
    const Vec2 share = room.pixels() / wanted.pixels();
    const float fits = std::min(share.x, share.y);
    const float scale = fits < 1 ? fits * kDesktopShare : std::max(1.0f, fits * kLargeDesktopShare);
    const glm::ivec2 size = glm::round(wanted.pixels() * scale);
    return {size.x, size.y};
}

void GlWindow::requireDisplay() {
    // Else a context made current on another thread would wait for the main thread to update it, and the main thread
    // may be waiting for that thread.
    SDL_SetHint(SDL_HINT_MAC_OPENGL_ASYNC_DISPATCH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!hasDisplay())
        throw std::runtime_error("There is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
}

std::shared_ptr<GlWindow> GlWindow::visible(const std::string& title, Screen wanted) {
    std::shared_ptr<GlWindow> window(
        new GlWindow(title, fittedToDesktop(wanted), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(window->handle(), kSmallestWindow.width, kSmallestWindow.height);
    return window;
}

std::shared_ptr<GlWindow> GlWindow::offscreen() {
    // Never destroyed: at exit the driver may be gone before it.
    static const auto* const shared = [] {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot draw without a window");
        auto* const window = new std::shared_ptr<GlWindow>(new GlWindow({}, kOffscreenWindow, SDL_WINDOW_HIDDEN));
        (*window)->openContext();
        return window;
    }();
    (*shared)->makeCurrent();
    return *shared;
}

GlWindow::GlWindow(const std::string& title, Screen size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags | SDL_WINDOW_OPENGL));
    if (!window_) fail("Cannot open a window");
}

void GlWindow::openContext() {
    context_.reset(SDL_GL_CreateContext(handle()));
    if (!context_) fail("The graphics driver has no OpenGL ES 3");
}

Screen GlWindow::drawableSize() const {
    Screen size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

void GlWindow::makeCurrent() const {
    SDL_GL_MakeCurrent(handle(), context_.get());
}

void GlWindow::release() const {
    SDL_GL_MakeCurrent(handle(), nullptr);
}

// An offscreen window's swap does nothing, so the frame goes to the driver here. Else the software driver would pile up
// the commands of every frame, megabytes each, until something made it draw them.
void GlWindow::swap() const {
    glFlush();
    SDL_GL_SwapWindow(handle());
}

}  // namespace zelk::engine
