#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/input/gestures.h"

namespace zelk {

enum class BASE_OBJECT_TYPE : uint8_t { NONE, BLOCK, TABLE, CARD_SQUEEZE, CARD_NORMAL, CHIP, BETAREA };

// Base of what can be touched on a table: cards, chips and bet areas. While it is live it hears every gesture, and
// asks gesture.isOn(node()) whether that one is meant for it.
class BaseGameObject : public Component {
public:
    virtual void On_TouchStart(const Gesture&) {}
    virtual void On_TouchDown(const Gesture&) {}
    virtual void On_TouchUp(const Gesture&) {}
    virtual void On_DragStart(const Gesture&) {}
    virtual void On_Drag(const Gesture&) {}
    virtual void On_DragEnd(const Gesture&) {}
    virtual void On_LongTap(const Gesture&) {}

    // Linking twice is linking once.
    void LinkTouchEvent();
    void UnLinkTouchEvent();

    BASE_OBJECT_TYPE Type_ = BASE_OBJECT_TYPE::NONE;

protected:
    void onEnable() override { LinkTouchEvent(); }
    void onDisable() override { UnLinkTouchEvent(); }
};

}  // namespace zelk
