#pragma once

#include <SDL.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/gfx/owned.h"
#include "engine/gfx/screen.h"

namespace zelk::engine {

// The size a window opens at on a desktop with this much room: the wanted size, grown on a large desktop to the share
// of it that a player expects a game to take, and shrunk on a small one, keeping its shape.
Screen openingSize(Screen wanted, Screen room);

// Loads the graphics driver on a thread of its own, its libraries looking up their own names first, and starts its
// shader compiler, for a display and context of its own that need no window system, while SDL connects to the display,
// which takes tens of milliseconds: SDL's display then finds the driver loaded. Where SDL draws offscreen, whose start
// takes no time, it only loads the driver, at once. Let it go once the window's context has compiled a shader, which
// then keeps both; its display then goes on its thread.
class DriverPreload {
public:
    DriverPreload();
    ~DriverPreload();
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;

    // Returns once the driver is loaded, so that SDL's window, which loads it too, finds it loaded.
    void awaitDriver();
    void letGo();

    // Opens the graphics driver so that its libraries look up their own names first, which spares the dynamic loader
    // most of its searches as the driver loads; where that would be unsound, does nothing. Whether it did.
    static bool openDeep();

private:
    std::promise<void> done_;
    std::promise<void> loaded_;
    std::shared_future<void> loadedAhead_ = loaded_.get_future().share();
    bool letGo_ = false;
    std::jthread loading_;
};

// An SDL window with its OpenGL ES 3 context. Opening throws with a line for the player.
//
// SDL opens windows, starts its subsystems and pumps events only on the thread that started its video, here the main
// thread. A context may be created and drawn with on any thread, and be current on one at a time.
class GlWindow {
public:
    // Starts SDL's video on the calling thread.
    static void requireDisplay();
    // On the thread that called requireDisplay. The window has no context until openContext.
    static std::shared_ptr<GlWindow> visible(const std::string& title, Screen wanted);
    // Needs no display, and its context is current. There is one for the process, because starting Mesa takes longer
    // than most tests.
    static std::shared_ptr<GlWindow> offscreen();

    // On any thread, where the context is then current. Throws when the driver has no OpenGL ES 3.
    void openContext();

    SDL_Window* handle() const { return window_.get(); }
    Screen drawableSize() const;
    void makeCurrent() const;
    // Leaves the context free for another thread.
    void release() const;
    // Shows what was drawn.
    void swap() const;

private:
    GlWindow(const std::string& title, Screen size, Uint32 flags);

    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace zelk::engine
