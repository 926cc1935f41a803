#pragma once

#include "ui/label.h"

namespace zelk::ui {

// Writes the label's text in a gradient from top to bottom, untinted, as money and rewards are written.
inline void setGradient(Label& label, Color top, Color bottom) {
    label.setColor(Color::white());
    label.effects.gradientTop = top;
    label.effects.gradientBottom = bottom;
}

}  // namespace zelk::ui
