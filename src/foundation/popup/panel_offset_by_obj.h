#pragma once

#include "engine/core/node.h"

namespace zelk {

// Slides the clip of its node's panel along with another node, which so wipes the panel's content away.
class PanelOffsetByObj : public Component {
public:
    static constexpr float POSX_START_EFFECT = 380;

    void Init();

    Ref<Node> TR_OffsetObj;
    float SumDisX = -450;

private:
    void lateUpdate() override;
    void onDisable() override { Init(); }
    void setClipX(float x);
};

}  // namespace zelk
