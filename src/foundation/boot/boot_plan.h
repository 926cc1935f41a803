#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/base_singleton.h"

namespace zelk {

// What the features add to the boot; src/app fills it. It runs at each load of the scene "Intro".
struct BootPlan : BaseSingleton<BootPlan> {
    // Run in order after the foundation's own steps, each moving the percentage on: play history, object pools.
    std::vector<std::function<void()>> steps;

    // Navigation's part.
    // Puts up the edition's background; called before and after the opening film.
    std::function<void()> prepareScreen;
    // Runs a Panel_Intro's Loading to its end.
    std::function<Routine()> showIntro;
    // Shows the login panel, or hides it for a login that needs no player.
    std::function<void(bool shown)> showLogin;
};

}  // namespace zelk
