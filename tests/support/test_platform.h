#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/world.h"
#include "platform/http.h"
#include "platform/platform.h"

namespace zelk::test {

// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "zelk-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A world and a platform on a temporary data folder, for tests below the whole client.
struct TestPlatform {
    // Steps frames until no web request is left, letting no time pass while one is in flight.
    void settleWeb() {
        do {
            while (http::client().inFlight() > 0) http::client().poll(std::chrono::milliseconds(10));
            world.step();
            world.step();
        } while (http::client().inFlight() > 0);
    }

    TemporaryFolder folder;
    engine::World world;
    platform::Platform platform{{.dataFolder = folder.path()}};
};

}  // namespace zelk::test
