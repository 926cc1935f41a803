#pragma once

#include "ui/label.h"

namespace zelk::ui {

// Writes the label's text in a gradient from top to bottom, untinted, as money and rewards are written.
inline void setGradient(Label& label, Color top, Color bottom) {
    label.setColor(Color::white());
    label.editEffects().gradientTop = top;
    label.editEffects().gradientBottom = bottom;
}

}  // namespace zelk::ui
