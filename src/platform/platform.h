#pragma once

#include <filesystem>
#include <memory>

namespace zelk::platform {

// Runs sound and every service of this folder, each reached through the function in its own header.
// Make it after the World. Its end destroys the world's nodes, which may use it to the last, and saves the preferences;
// another can then be made.
class Platform {
public:
    struct Options {
        std::filesystem::path dataFolder;
        // Use the player's speakers, secret service, clipboard, browser and pictures. Tests leave it off.
        bool useDesktop = false;
        // The speakers alone.
        bool useSpeakers = useDesktop;
        // Web pages run by the system's web engine, with their styles and scripts. Off, the game shows their text,
        // pictures and links itself, which needs no real time to pass.
        bool useWebEngine = useDesktop;
    };

    explicit Platform(Options options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

// Where the game keeps its files.
const std::filesystem::path& dataFolder();

}  // namespace zelk::platform
