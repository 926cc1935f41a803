#pragma once

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Label;
}

// A countdown in whole seconds that no step of play starts. It shows the seconds left and one more, so that its last
// second shows from one second before the end to one after it, and then it hides itself.
class OpenTimer_GS : public Component {
public:
    Ref<ui::Label> UILabel_Time_;

    void Show(float ftime);
    bool isRunning() const { return RunTime_ > 0; }

private:
    void awake() override;
    void update() override;

    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
    int temp_time_old = 0;
};

}  // namespace zelk
