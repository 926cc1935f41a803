#pragma once

#include <chrono>

#include "engine/core/world.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "support/temporary_folder.h"

namespace zelk::test {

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
