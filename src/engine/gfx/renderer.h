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

    void drawToWindow(Screen screen);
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

    void drawAfterLastFrame(Screen screen);
    void drawPicture(Screen screen);
    void drawInto(GLuint framebuffer, Screen screen);
    void drawWorld(Screen screen, std::span<const Ref<Camera>> cameras);
    void drawCamera(Screen screen, const Camera& camera, std::span<const PlacedNode> nodes);
    void flush() { batcher_.flush(textures_.atlasName()); }

    // Whether the CPU stands in for a GPU.
    bool software_;
    RenderStats stats_;
    Batcher batcher_;
    TextureCache textures_;
    std::optional<Target> picture_;
    std::optional<Target> multisampled_;
    Owned<__GLsync, glDeleteSync> lastFrame_;
};

}  // namespace zelk::engine
