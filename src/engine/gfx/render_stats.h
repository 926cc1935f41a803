#pragma once

#include <cstddef>

namespace zelk::engine {

// What one picture cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    // Glyphs turned into pixels, and glyphs, sprites and images sent to the GPU. Both are 0 for a still screen.
    int rasterisations = 0;
    int uploads = 0;
    // Boxes that began with a copy of the picture of what lies still beneath what changes now and then.
    int groundCopies = 0;
    // Kept pictures painted again where they were stale: each is a pass of the driver's own besides the frame's.
    int keptPaints = 0;
    // All the textures that are held, mipmaps included.
    size_t textureBytes = 0;
    // The room kept for the triangles of this frame and the last.
    size_t frameBytes = 0;
};

}  // namespace zelk::engine
