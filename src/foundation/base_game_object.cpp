/*
 * Connects a touchable object to the shared gesture signals and takes it off them again, as the
 * component is enabled and disabled.
 */
#include "foundation/base_game_object.h"

namespace zelk {

void BaseGameObject::LinkTouchEvent() {
    // Earlier connections are dropped first, or a repeated call could deliver one gesture twice.
    UnLinkTouchEvent();
    auto& touch = gestures();
    touch.touchStart.connect(this, &BaseGameObject::On_TouchStart);
    touch.touchDown.connect(this, &BaseGameObject::On_TouchDown);
    touch.touchUp.connect(this, &BaseGameObject::On_TouchUp);
    touch.dragStart.connect(this, &BaseGameObject::On_DragStart);
    touch.drag.connect(this, &BaseGameObject::On_Drag);
    touch.dragEnd.connect(this, &BaseGameObject::On_DragEnd);
    touch.longTap.connect(this, &BaseGameObject::On_LongTap);
}

void BaseGameObject::UnLinkTouchEvent() {
    gestures().disconnect(*this);
}

}  // namespace zelk
