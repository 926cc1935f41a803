#pragma once

#include "engine/gfx/gl_object.h"
#include "engine/gfx/screen.h"

namespace zelk::engine {

// A picture of the screen's size that the batcher can draw into and from as a texture. Drawn as the window is, where
// the driver draws a window upside down, so that its pixels are the very ones that drawing into the window gives.
struct KeptPicture {
    KeptPicture(Screen screen, bool rowsDown);

    Screen screen;
    bool rowsDown;
    GlFramebuffer framebuffer;
    GlTexture color;
};

}  // namespace zelk::engine
