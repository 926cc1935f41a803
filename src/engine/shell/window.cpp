#include "engine/shell/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>
#include <utility>

#include "engine/core/late_work.h"
#include "engine/core/world.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/renderer.h"
#include "engine/shell/display.h"
#include "engine/shell/frame_pacer.h"
#include "engine/shell/gl_window.h"
#include "engine/shell/sdl_events.h"

namespace zelk::engine {
namespace {

// The software driver's threads, unless the player has said.
constexpr const char* kSoftwareDriverThreads = "2";

// Finding a font takes longer than a frame, and the first picture has no text, so it is done on a thread of its own
// once that picture is shown, while the first screen waits for the web to tell it what comes next. Done while the
// driver starts, it held the driver's start up: Pango sorts the fonts on threads of its own, some forty, which compete
// with the driver's for the processors.
void openFonts() {
    for (const Font font : {Font::Sans, Font::SansBold, Font::Serif, Font::Display, Font::Icons}) {
        const TextLayout sample("a가", {.font = font});
    }
}

}  // namespace

// Events in, logic frames, a picture out.
class Window::Loop {
public:
    Loop(GlWindow& window, Renderer& renderer) : window_(window), renderer_(renderer) {
        // SDL starts with text input on, which would open an input method over the game.
        SDL_StopTextInput();
        followWindowSize();
    }

    void run() {
        // What moves slowly then moves seldom, and a screen where nothing else moves is seldom drawn.
        world().clock().setPacesAmbience(true);
        lastTick_ = SteadyClock::now();
        for (pollEvents(); !world().quitting();) {
            if (world().paused()) {
                waitOutPause();
                pollEvents();
            } else if (const FramePacer::Due due = dueFrames(); due.frames > 0) {
                // The events are read just before the frames that act on them: reading them again between a picture
                // and the wait for the next frame, as well as after it, cost a round of the window system's queue.
                pollEvents();
                if (world().quitting() || world().paused()) continue;
                step(due);
                followTextInput();
                if (displayIsDue()) present();
            } else {
                std::this_thread::sleep_for(Seconds(pacer_.secondsToNextFrame()));
            }
        }
    }

    // A picture that would show what the window shows is not drawn.
    void present() {
        if (renderer_.drawToWindow(screen(), window_.drawableSize())) window_.swap();
        lastPicture_ = SteadyClock::now();
        if (std::exchange(firstShown_, false)) {
            fonts::openAhead(openFonts);
            LateWork::release();
        }
    }

private:
    using SteadyClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    static constexpr int kPausedWaitMs = 250;
    static constexpr int kFramesASecond = 60;
    // Of a refresh's time: pictures come with the logic frames, whose times jitter.
    static constexpr double kRefreshShare = 0.75;

    double takeElapsed() {
        const SteadyClock::time_point now = SteadyClock::now();
        return Seconds(now - std::exchange(lastTick_, now)).count();
    }

    // A swap need not wait for the display, so pictures that it would not show are not drawn.
    bool displayIsDue() const {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_.handle());
        const int hertz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
        if (hertz <= 0 || hertz >= kFramesASecond) return true;
        return Seconds(SteadyClock::now() - lastPicture_).count() >= kRefreshShare / hertz;
    }

    void waitOutPause() {
        SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        world().clock().skipRealTime(takeElapsed());
    }

    FramePacer::Due dueFrames() {
        FramePacer::Due due = pacer_.advance(takeElapsed());
        // The first picture is shown as soon as the window is open, not a frame's time later.
        if (std::exchange(firstPicture_, false)) due.frames = std::max(due.frames, 1);
        return due;
    }

    void step(const FramePacer::Due& due) {
        world().clock().skipRealTime(due.skippedSeconds);
        for (int frame = 0; frame < due.frames && !world().quitting(); ++frame) world().step();
    }

    void pollEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) world().quit();
            if (event.type == SDL_WINDOWEVENT) onWindowEvent(event.window.event);
            translator_.translate(event);
        }
    }

    void onWindowEvent(Uint8 kind) {
        switch (kind) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return followWindowSize();
            case SDL_WINDOWEVENT_EXPOSED: return renderer_.redrawWindow();
            case SDL_WINDOWEVENT_FOCUS_LOST: return translator_.cancelTouches();
            case SDL_WINDOWEVENT_MINIMIZED: return world().setPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: return world().setPaused(false);
            default: return;
        }
    }

    void followWindowSize() {
        glm::ivec2 points;
        SDL_GetWindowSize(window_.handle(), &points.x, &points.y);
        display().resize(window_.drawableSize());
        translator_.setGeometry(screen(), points);
    }

    void followTextInput() {
        if (compositionResets_ != input().compositionResets()) SDL_ClearComposition();
        compositionResets_ = input().compositionResets();
        if (input().textField() == textField_) return;
        textField_ = input().textField();
        if (!textField_) return SDL_StopTextInput();
        const SDL_Rect box = translator_.toWindowBox(*textField_);
        SDL_SetTextInputRect(&box);
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    }

    GlWindow& window_;
    Renderer& renderer_;
    SdlEventTranslator translator_{input()};
    FramePacer pacer_;
    SteadyClock::time_point lastTick_;
    SteadyClock::time_point lastPicture_;
    std::optional<Rect> textField_;
    int compositionResets_ = 0;
    bool firstPicture_ = true;
    bool firstShown_ = true;
};

// What the first picture needs of the graphics driver once the window is open: its context, the shaders and the atlas.
struct Window::Opening::Thread {
    std::shared_ptr<GlWindow> window;
    std::unique_ptr<Renderer> renderer;
    std::exception_ptr failure;
    std::unique_ptr<DriverPreload> preload;
    // Last, so that it ends before the rest goes.
    std::jthread worker;
};

Window::Opening::Opening(const std::string& title, Screen size, std::filesystem::path keptPrograms)
    : thread_(std::make_unique<Thread>()) {
    thread_->preload = std::make_unique<DriverPreload>();
    GlWindow::requireDisplay();
    LateWork::hold();
    try {
        thread_->preload->awaitDriver();
        thread_->window = GlWindow::visible(title, size);
        thread_->worker = std::jthread([opened = thread_.get(), keptPrograms = std::move(keptPrograms)] {
            try {
                opened->window->openContext();
                opened->renderer = std::make_unique<Renderer>(keptPrograms);
                // The window's display holds the driver now, and the shader compiler has started.
                opened->preload->letGo();
                opened->renderer->prepareDriver();
                opened->window->release();
            } catch (...) {
                opened->failure = std::current_exception();
            }
            // SDL keeps its errors and the current context for each thread, and frees them only for threads of its own.
            SDL_TLSCleanup();
        });
    } catch (...) {
        // A window that failed to open shows no picture, and leaves nothing running as the program ends.
        LateWork::release();
        fonts::awaitOpened();
        throw;
    }
}

Window::Opening::Opening(Opening&&) noexcept = default;
Window::Opening::~Opening() {
    // One that was not taken over shows no picture, and leaves nothing running as the program ends.
    if (!thread_) return;
    LateWork::release();
    fonts::awaitOpened();
}

void tuneSoftwareDriver() {
    setenv("LP_NUM_THREADS", kSoftwareDriverThreads, 0);
}

void Window::requireDisplay() {
    GlWindow::requireDisplay();
}

Window::Window(const std::string& title) : Window(Opening(title, display().screen())) {}

Window::Window(Opening opening) {
    Display& shown = display();
    shown.renderer_.reset();
    Opening::Thread& opened = *opening.thread_;
    opened.worker.join();
    if (opened.failure) std::rethrow_exception(opened.failure);
    opened.window->makeCurrent();
    SDL_GL_SetSwapInterval(1);
    shown.glWindow_ = std::move(opened.window);
    shown.renderer_ = std::move(opened.renderer);
    loop_ = std::make_unique<Loop>(*shown.glWindow_, shown.renderer());
    opening.thread_.reset();
}

Window::~Window() {
    LateWork::release();
    fonts::awaitOpened();
}

void Window::run() {
    loop_->run();
}

void Window::present() {
    loop_->present();
}

}  // namespace zelk::engine
