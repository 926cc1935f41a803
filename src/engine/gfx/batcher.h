#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/gl_object.h"
#include "engine/gfx/render_stats.h"

namespace zelk::engine {

// Carries all that would otherwise be GL state, so that different clips, blends and effects share a draw call.
struct GpuVertex {
    // In clip space.
    Vec4 position;
    // u, v and the atlas page.
    Vec3 texel;
    // Premultiplied. With an alpha of 0 the colour is added.
    std::array<uint8_t, 4> color;
    // Grey, silhouette, and the texture alpha below which a solid has a hole.
    std::array<uint8_t, 4> effects;
    // Left, bottom, right and top, in pixels.
    std::array<int16_t, 4> clip;
};

enum class DepthUse { None, Test, TestAndWrite };

// Gathers triangles into as few draw calls as their order allows.
class Batcher {
public:
    explicit Batcher(RenderStats& stats);
    ~Batcher();

    // `ownTexture` is 0 for the atlas.
    void add(std::span<const GpuVertex> vertices, std::span<const uint16_t> indices, GLuint ownTexture, DepthUse depth);
    void flush(GLuint atlas);
    // A triangle that covers no pixel, for a driver that compiles its shaders at their first draw.
    void addNothing(GLuint ownTexture);

private:
    struct Batch {
        GLuint ownTexture;
        DepthUse depth;
        GLsizei indexCount = 0;
    };

    struct Queue {
        std::vector<uint32_t> indices;
        std::vector<Batch> batches;
    };

    void draw(Queue& queue);

    RenderStats& stats_;
    GLuint atlasProgram_;
    GLuint ownTextureProgram_;
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;
    std::vector<GpuVertex> vertices_;
    Queue first_;
    // What is not solid and follows a solid waits for all the solids. The depth test keeps that right, and a table
    // of cards with a shadow each takes two calls.
    Queue afterSolids_;
    bool solidSeen_ = false;
};

}  // namespace zelk::engine
