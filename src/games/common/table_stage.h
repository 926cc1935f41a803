#pragma once

#include "ui/layout.h"
#include "widgets/effects/screen_fit.h"

namespace zelk {

// For a layout that includes "table/stage": keeps both its cameras in step with the painted table on any screen.
// Returns the fitter of the table's camera.
inline HorizontalFOV& fitStageCameras(const ui::Layout& view) {
    view.node("SqueezeCamera").add<HorizontalFOV>().Set_FOV();
    HorizontalFOV& fitter = view.node("TableCamera").add<HorizontalFOV>();
    fitter.Set_FOV();
    return fitter;
}

}  // namespace zelk
