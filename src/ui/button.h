#pragma once

#include <string>

#include "ui/touchable.h"

namespace zelk::ui {

// A touchable that looks pressed or disabled, and clicks. Pressed, its sprite "x" gives way to "x_pressed" if there is
// one; otherwise it darkens.
class Button : public Touchable {
public:
    // A disabled button looks it, and swallows its touches.
    void setEnabled(bool enabled);

    // Empty for silence.
    std::string sound;
    // Without one, a disabled button turns grey.
    std::string disabledSprite;
    // Off for a touch area that should not flinch.
    bool showsPress = true;

protected:
    void onEnable() override { refreshLook(); }
    void onDisable() override { refreshLook(); }
    void onPress(bool) override { refreshLook(); }
    void onClick() override;
    bool blocksWhenDisabled() const override { return true; }

private:
    enum class State { Normal, Pressed, Disabled };

    void refreshLook();

    State shown_ = State::Normal;
};

}  // namespace zelk::ui
