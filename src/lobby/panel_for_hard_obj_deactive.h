#pragma once

#include "engine/core/component.h"

namespace zelk {

// Stands in for the hall's costly objects while a window covers them. Showing and hiding take a frame, during which
// another request is ignored.
class Panel_For_HardObj_Deactive : public Component {
public:
    void Show();
    void Hide();

private:
    void update() override;
    Routine EM_Switch(bool shown);

    bool IsAnim = false;
};

}  // namespace zelk
