/*
 * Places nodes by the position of others, doing nothing where none is set. With the defaults, a
 * followed x of 380 puts the clip at -70, and 450 puts it at 0.
 */
#include "widgets/effects/followers.h"

#include "foundation/node_functions.h"

namespace zelk {

void Pliv_OverlayPosition::Position_Update() {
    if (target) node().setPosition(ConstFunctions::OverlayPosition(node(), *target));
}

void PanelOffsetByObj::Init() {
    setClipX(0);
    if (TR_OffsetObj) TR_OffsetObj->setPosition({POSX_START_EFFECT, 0, 0});
}

void PanelOffsetByObj::update() {
    if (TR_OffsetObj) setClipX(TR_OffsetObj->position().x + SumDisX);
}

void PanelOffsetByObj::setClipX(float x) {
    if (const Ref<ui::Panel> panel = node().get<ui::Panel>()) panel->setClipOffset({x, 0});
}

}  // namespace zelk
