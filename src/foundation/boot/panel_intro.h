#pragma once

#include "ui/label.h"
#include "ui/layout.h"
#include "ui/progress_bar.h"

namespace zelk {

// The boot loader, and its bar, percentage and tip at the foot of the title screen.
class Panel_Intro : public Component {
public:
    // Shows the panel and runs every step of the boot. It activates its node, so run it on another component.
    Routine Loading();

private:
    void awake() override;
    void showProgress(float fraction);

    Ref<ui::ProgressBar> Progress_;
    Ref<ui::Label> Label_Percent_;
    Ref<ui::Label> Label_Tip_;
};

}  // namespace zelk
