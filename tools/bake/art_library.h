#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace zelk::bake {

struct SpriteSource {
    std::string name;
    std::filesystem::path file;
    // A whole SVG document, with just the shared definitions that it uses: equal text means equal pixels.
    std::string svg;
    float width = 0;
    float height = 0;
    // Left, top, right, bottom.
    std::array<float, 4> slice{};
    int maxScale = 0;
    // Drawn many times over in one picture, such as a map's cells: it shares the atlas even where it is larger.
    bool batched = false;
};

// Every sprite under the folder, sorted by name. Throws, naming the file, on the first that is broken.
std::vector<SpriteSource> readSprites(const std::filesystem::path& artFolder);

}  // namespace zelk::bake
