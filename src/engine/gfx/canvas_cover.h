#pragma once

#include <span>

#include "engine/gfx/camera.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/texture_cache.h"

namespace zelk::engine {

// Where drawing begins on the canvas: at the last node that covers it all with an opaque picture, such as the backdrop
// of a window over the whole screen, since nothing drawn before it shows. What it hides is neither drawn nor placed in
// the atlas, and its pictures of their own may be let go of. Only pictures uploaded before, whose opaque parts are
// known, are seen to cover; 0 where none does.
size_t firstShownOnCanvas(Screen screen, std::span<const PlacedNode> nodes, const TextureCache& textures,
                          Layers claimed);

}  // namespace zelk::engine
