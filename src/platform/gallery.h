#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/image.h"

namespace zelk::platform {

struct PickedPicture {
    enum class Outcome { Picked, Cancelled, Failed };

    Outcome outcome = Outcome::Cancelled;
    std::string path;
    engine::Image image;
    std::string error;
};

// The player's pictures.
class Gallery {
public:
    // The desktop's picture folder, or else "Pictures" in the data folder.
    Gallery(const std::filesystem::path& dataFolder, bool useDesktop);

    const std::filesystem::path& folder() const { return folder_; }
    // The PNG and JPEG files in the folder and just below it, the newest first.
    std::vector<std::filesystem::path> pictures() const;

    // Saves a PNG under that plain file name, or a numbered one when it is taken; an album is a folder. Empty
    // when it fails.
    std::optional<std::filesystem::path> save(const std::string& fileName, const engine::Image& image,
                                              const std::string& album = {}) const;

    // Lets the player choose a picture and crop it to a square.
    void pickSquare(std::function<void(const PickedPicture&)> onResult) const;

private:
    std::filesystem::path folder_;
};

Gallery& gallery();

}  // namespace zelk::platform
