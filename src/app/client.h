#pragma once

#include <future>
#include <optional>

#include "engine/core/world.h"
#include "engine/shell/display.h"
#include "foundation/app_settings.h"
#include "foundation/enums/language_type.h"
#include "foundation/foundation.h"
#include "platform/platform.h"
#include "ui/canvas.h"

namespace zelk {

// The whole game, from its first scene on. It has no loop of its own: a window runs it, or a journey does.
class Client {
public:
    struct Options {
        AppSettings settings;
        platform::Platform::Options platform;
        engine::Screen screen{1280, 720};
        // Replaces the stored choice.
        std::optional<LANGUAGE_TYPE> language;
    };

    explicit Client(const Options& options);

    engine::World& world() { return world_; }

private:
    // Once the window's first picture is shown.
    std::future<void> largeBlocksApart_;
    engine::World world_;
    engine::Display display_;
    ui::Canvas canvas_;
    platform::Platform platform_;
    Foundation foundation_;
};

}  // namespace zelk
