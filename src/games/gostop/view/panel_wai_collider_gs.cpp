/*
 * Loads the wait circle from its layout on waking and switches it on or off on request.
 */
#include "games/gostop/view/panel_wai_collider_gs.h"

#include "ui/layout.h"

namespace zelk {

void Panel_WaiCollider_GS::awake() {
    WaitCircle_ = ui::Layout::load(node(), "foundation/wait_circle").find("WaitCircle_");
}

void Panel_WaiCollider_GS::OnOffWaitCircle(bool bOn) {
    if (WaitCircle_) WaitCircle_->setActive(bOn);
}

}  // namespace zelk
