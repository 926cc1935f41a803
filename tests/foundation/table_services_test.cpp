/*
 * Runs touch delivery and the scene-bound singleton inside a live world, where a posted tap or a
 * scene load is followed by a run or step before its effect is read.
 */
#include <gmock/gmock.h>

#include "foundation/base_game_object.h"
#include "foundation/scene_singleton.h"
#include "foundation_fixture.h"

namespace zelk {
namespace {

using TableServices = test::WithFoundation;

struct Chip : BaseGameObject {
    void On_TouchStart(const Gesture&) override { ++touches; }
    int touches = 0;
};

struct Controller : SceneSingleton<Controller> {};

TEST_F(TableServices, AnObjectHearsEachTouchOnceAndOnlyWhileItIsLive) {
    Chip& chip = scenes().root().createChild("Chip").add<Chip>();
    chip.LinkTouchEvent();
    // Switching the node off and on again must neither lose the link nor double it: one tap in
    // each state gives 1 + 0 + 1 = 2.
    for (const bool active : {true, false, true}) {
        chip.node().setActive(active);
        display.input().postTap({10, 10});
        world.run(0.1);
    }
    EXPECT_EQ(chip.touches, 2);
}

TEST_F(TableServices, AControllerIsFoundOnlyInItsScene) {
    scenes().add("Table", [](Node& root) { root.add<Controller>(); });
    scenes().add("Lobby", [](Node&) {});
    // Loading "Table" twice checks that the second scene's controller is found after the first has
    // gone.
    for (const std::string scene : {"Table", "Table", "Lobby"}) {
        scenes().load(scene);
        world.step();
        EXPECT_EQ(static_cast<bool>(Controller::GetInst()), scene == "Table");
    }
}

}  // namespace
}  // namespace zelk
