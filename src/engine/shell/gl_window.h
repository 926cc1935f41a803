#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/gfx/owned.h"
#include "engine/gfx/screen.h"

namespace zelk::engine {

// An SDL window with its OpenGL ES 3 context, which is current. Opening throws with a line for the player.
class GlWindow {
public:
    static void requireDisplay();
    // After requireDisplay, on any thread.
    static std::shared_ptr<GlWindow> visible(const std::string& title, Screen wanted);
    // Needs no display. There is one for the process, because starting Mesa takes longer than most tests.
    static std::shared_ptr<GlWindow> offscreen();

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
