#pragma once

#include "foundation/scene_singleton.h"
#include "ui/layout.h"

namespace zelk {

// The scene "Intro": the opening film, the boot loader, then the login, by itself when one is stored.
class IntroManager : public SceneSingleton<IntroManager> {
private:
    void awake() override;
    void start() override;

    Routine Loading();
    Routine EM_PlayFilm();
    void logIn();

    ui::Layout view_;
    bool filmSkipped_ = false;
};

}  // namespace zelk
