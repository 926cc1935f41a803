/*
 * Joins a relative name to a directory fixed at build time; an absolute name replaces that
 * directory.
 */
#include "engine/core/paths.h"

namespace zelk::engine {

std::filesystem::path contentPath(std::string_view relative) {
    return std::filesystem::path(ZELK_CONTENT_DIR) / relative;
}

std::filesystem::path bakedPath(std::string_view relative) {
    return std::filesystem::path(ZELK_BAKED_DIR) / relative;
}

}  // namespace zelk::engine
