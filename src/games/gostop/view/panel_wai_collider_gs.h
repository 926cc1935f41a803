#pragma once

#include "engine/core/node.h"
#include "foundation/scene_singleton.h"

namespace zelk {

// The table's wait overlay: it blocks the table while a decision of the player is on its way, and shows its circle
// only when the answer is slow.
class Panel_WaiCollider_GS : public SceneSingleton<Panel_WaiCollider_GS> {
public:
    Ref<Node> WaitCircle_;

    void OnOffWaitCircle(bool bOn);
    bool isShow() const { return WaitCircle_ && WaitCircle_->activeSelf(); }

private:
    void awake() override;
};

}  // namespace zelk
