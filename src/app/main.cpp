#include <fmt/format.h>

#include <csignal>
#include <exception>
#include <thread>
#include <utility>

#include "app/client.h"
#include "app/options.h"
#include "app/read_ahead.h"
#include "engine/core/allocator.h"
#include "engine/shell/window.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    using namespace zelk;
    std::signal(SIGPIPE, SIG_IGN);
    // Before the window's thread starts, which would keep an arena of its own, with all that the driver's start frees.
    engine::tuneAllocator();
    engine::tuneSoftwareDriver();
    try {
        AppOptions options = AppOptions::parse(argc, argv, "Zelk Casino");
        if (options.dataFolder.empty()) options.dataFolder = platform::defaultDataFolder("zelk-casino");
        const Client::Options game{.settings = options.settings(),
                                   .platform = {.dataFolder = options.dataFolder, .useDesktop = true},
                                   .language = options.language};
        // The window opens here, and its driver starts while the game is built; the content that the first screen
        // reads is read meanwhile.
        std::jthread reading(readContentAhead);
        engine::Window::Opening window("Zelk Casino", game.screen, options.dataFolder / "programs");
        Client client(game);
        engine::Window(std::move(window)).run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zelk: {}\n", failure.what());
        return 1;
    }
}
