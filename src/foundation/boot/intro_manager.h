#pragma once

#include "foundation/scene_singleton.h"

namespace zelk {

// The scene "Intro": the opening film, the boot loader, then the login, by itself when one is stored.
class IntroManager : public SceneSingleton<IntroManager> {
private:
    void awake() override;
    void start() override;

    Routine Loading();
    void logIn();
};

}  // namespace zelk
