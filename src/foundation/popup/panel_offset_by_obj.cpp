/*
 * Copies the followed node's x, shifted by SumDisX, into the panel's clip offset on each late
 * update.
 */
#include "foundation/popup/panel_offset_by_obj.h"

#include "ui/panel.h"

namespace zelk {

void PanelOffsetByObj::Init() {
    setClipX(0);
    if (TR_OffsetObj) TR_OffsetObj->setPosition({POSX_START_EFFECT, 0, 0});
}

void PanelOffsetByObj::lateUpdate() {
    // With the default SumDisX, x = 380 gives an offset of -70.
    if (TR_OffsetObj) setClipX(TR_OffsetObj->position().x + SumDisX);
}

void PanelOffsetByObj::setClipX(float x) {
    if (const Ref<ui::Panel> panel = node().get<ui::Panel>()) panel->setClipOffset({x, 0});
}

}  // namespace zelk
