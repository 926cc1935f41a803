#pragma once

#include <optional>
#include <span>

#include "engine/gfx/batcher.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/texture_cache.h"

namespace zelk::engine {

class Camera;

// Draws the running world with the current GL context, into a target of its own.
class Renderer {
public:
    Renderer();

    // Multisampling smooths the edges of meshes; it is used only while a camera is live.
    void draw(Screen screen, bool multisample);
    // What was drawn, into the window or into memory.
    void present() const;
    Image read() const;

    // Whether the CPU stands in for a GPU, and every sample is dear.
    bool software() const { return software_; }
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

    void drawWorld(Screen screen, std::span<const Ref<Camera>> cameras);
    void drawCamera(Screen screen, const Camera& camera, std::span<const PlacedNode> nodes);
    void flush() { batcher_.flush(textures_.atlasName()); }

    bool software_;
    RenderStats stats_;
    Batcher batcher_;
    TextureCache textures_;
    std::optional<Target> picture_;
    std::optional<Target> multisampled_;
};

}  // namespace zelk::engine
