#pragma once

#include "ui/layout.h"

namespace zelk {

// The first scene: asks which edition this device runs, shows its age marks, and loads the scene "Intro".
class IntroLoading : public Component {
private:
    void awake() override;
    void start() override;
    Routine EM_Start();

    ui::Layout view_;
};

}  // namespace zelk
