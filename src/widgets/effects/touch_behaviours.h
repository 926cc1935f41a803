#pragma once

#include <string>

#include "ui/drag_drop_item.h"

namespace zelk {

// A tap deactivates its node.
class ClickOff : public Component {
public:
    static constexpr bool kCloneable = true;

protected:
    void Hide() { node().setActive(false); }

private:
    void awake() override;
    virtual void OnClick() { Hide(); }
};

// The same, after a fade.
class QvClickOff : public ClickOff {
public:
    float FadeOutSec_ = 0;

private:
    void onEnable() override;
    void OnClick() override;
};

// Repeats a call faster and faster while its node is held. A short press calls nothing.
class ClickOnPress : public Component {
public:
    static constexpr bool kCloneable = true;
    static constexpr float START_DELAY_PRESS_TIME = 0.5f;

    Signal<> NotyMethod;

private:
    void awake() override;
    void onEnable() override { setPressed(false); }
    void update() override;
    void setPressed(bool pressed);

    float PressDelay = START_DELAY_PRESS_TIME;
    float DelayCnt = 0;
    bool IsPressed = false;
};

// A drop target that passes on the name of the sprite dropped on it.
class ReceiveSpriteDrop : public Component {
public:
    // Makes the item tell whichever target it is dropped on.
    static void connectSource(ui::DragDropItem& item);

    void OnSpriteDrop(const std::string& spriteName) { message.emit(spriteName); }

    Signal<const std::string&> message;

private:
    void awake() override { node().getOrAdd<ui::Touchable>(); }
};

// Blocks every touch while its node is active, but lifts itself after a minute in case nobody else does.
class Panel_TouchBlock : public Component {
private:
    void awake() override;
    void onEnable() override { TimeCnt_ = 0; }
    void update() override;

    float TimeCnt_ = 0;
};

}  // namespace zelk
