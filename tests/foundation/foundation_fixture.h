#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/shell/display.h"
#include "foundation/app_settings.h"
#include "foundation/foundation.h"
#include "support/test_platform.h"
#include "ui/canvas.h"
#include "ui/inspect.h"

namespace zelk::test {

// The client up to the foundation, without a server or a scene.
class WithFoundation : public testing::Test {
protected:
    // Lets windows settle, then touches the node where it is drawn, whatever covers it.
    void tap(std::string_view name) {
        world.run(0.3);
        const Ref<Node> target = ui::findVisible(name);
        ASSERT_TRUE(target) << name << " is not on screen";
        display.input().postTap(ui::screenPosition(*target));
        world.run(0.05);
    }

    bool sees(std::string_view text) {
        world.run(0.3);
        return static_cast<bool>(ui::findText(text));
    }

    // Destroys the singletons and makes them anew, as a second run on the same device does.
    void restart() {
        foundation.reset();
        foundation.emplace(AppSettings::loadBuiltIn());
    }

    TestPlatform platform;
    engine::World& world = platform.world;
    engine::Display display;
    ui::Canvas canvas;
    std::optional<Foundation> foundation{AppSettings::loadBuiltIn()};
};

}  // namespace zelk::test
