#pragma once

#include "engine/gfx/texture.h"

namespace zelk::engine {

// The same sprite with its 2x pixels on every screen, for one that is drawn far above its size. Any other texture
// comes back as it is.
Texture closeUp(const Texture& texture);

}  // namespace zelk::engine
