#pragma once

#include <optional>
#include <span>

#include "engine/gfx/batcher.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/owned.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/texture_cache.h"

namespace zelk::engine {

class Camera;

// Draws the running world with the current GL context.
class Renderer {
public:
    Renderer();

    // Has the driver make now what it would make for the first picture: a software driver compiles each shader for
    // each kind of texture as it is first drawn with.
    void prepareDriver();

    // False when the window shows that picture already, and was not drawn into.
    bool drawToWindow(Screen screen);
    // The window's next picture is drawn whatever it shows, as after the window system lost its pixels.
    void redrawWindow() { windowShows_.reset(); }
    Image capture(Screen screen);

    TextureCache& textures() { return textures_; }
    const RenderStats& stats() const { return stats_; }

private:
    struct Target {
        Target(Screen screen, int samples);

        Screen screen;
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    // Where a frame goes.
    struct Shown {
        GLuint framebuffer;
        Screen screen;
        uint64_t textureChanges = 0;

        bool operator==(const Shown&) const = default;
    };

    bool drawPicture(Screen screen, bool forWindow);
    // Gathers the world's triangles and draws them, for the window only when they differ from what it shows.
    bool paint(Shown target, bool forWindow);
    void beginDrawing();
    void drawWorld(Screen screen, std::span<const Ref<Camera>> cameras);
    void drawCamera(Screen screen, const Camera& camera, std::span<const PlacedNode> nodes);
    void flush();

    // Whether the CPU stands in for a GPU.
    bool software_;
    RenderStats stats_;
    Batcher batcher_;
    TextureCache textures_;
    std::optional<Target> picture_;
    std::optional<Target> multisampled_;
    // Of the frame that is painted, until it is drawn.
    std::optional<Shown> painting_;
    std::optional<Shown> windowShows_;
    Owned<__GLsync, glDeleteSync> lastFrame_;
};

}  // namespace zelk::engine
