/*
 * Gives a test a world, a display and a canvas of its own, with helpers that load a layout and
 * play a finger on it. Touches are converted from canvas units to screen points, posted to the
 * display's input, and followed by one step of the world. Sounds asked for through the canvas hook
 * are collected as names instead of being played.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/shell/display.h"
#include "ui/canvas.h"
#include "ui/inspect.h"
#include "ui/layout.h"

namespace zelk::test {

// An interface with nothing of the game round it, and a finger. Its points are canvas units.
class UiTest : public testing::Test {
protected:
    UiTest() {
        canvas.hooks.playSound = [this](std::string_view sound) { sounds.emplace_back(sound); };
    }
    // Members are destroyed in reverse order, the world last. Clearing it here lets the nodes go
    // while the canvas, display and owner still exist.
    ~UiTest() override { world.clear(); }

    ui::Layout load(const std::string& elements) {
        const ui::Layout view =
            ui::Layout::parse(scenes().root().createChild("Test"), "<layout>" + elements + "</layout>");
        // One frame passes before the layout is handed out, so a test can touch it straight away.
        // Repeated loads stand beside each other in the scene.
        world.step();
        return view;
    }

    void send(engine::InputEvent event) {
        display.input().post(std::move(event));
        // Each event gets its own frame, so a tap takes two.
        world.step();
    }
    void touch(engine::PointerPhase phase, Vec2 point) { send(engine::PointerEvent{phase, screen().toScreen(point)}); }
    void press(Vec2 point) { touch(engine::PointerPhase::Down, point); }
    void release(Vec2 point) { touch(engine::PointerPhase::Up, point); }
    void tap(Vec2 point) {
        press(point);
        release(point);
    }
    void tap(std::string_view name) { tap(pointOf(name)); }
    // The name must belong to a visible node, as the result is dereferenced unchecked.
    static Vec2 pointOf(std::string_view name) { return screen().toCanvas(ui::screenPosition(*ui::findVisible(name))); }

    // Over ten frames. A finger that rests before it lifts leaves no momentum.
    void drag(Vec2 from, Vec2 by, double restSeconds = 0.5) {
        constexpr int kFrames = 10;
        press(from);
        for (int frame = 1; frame <= kFrames; ++frame)
            touch(engine::PointerPhase::Move, from + by * (1.0f * frame / kFrames));
        world.run(restSeconds);
        release(from + by);
    }

    engine::World world;
    engine::Display display;
    ui::Canvas canvas;
    engine::Object owner;
    std::vector<std::string> sounds;
};

}  // namespace zelk::test
