#pragma once

#include <string>

#include "art_library.h"

namespace zelk::bake {

// Pixels to a unit.
float factorOf(int scale);

// A file name that changes with all that decides the pixels.
std::string pixelFileName(const SpriteSource& sprite, int scale);

// The contents of that file. Safe to call from several threads.
std::string rasterise(const SpriteSource& sprite, int scale);

}  // namespace zelk::bake
