#pragma once

#include "ui/panel.h"

namespace zelk {

// Puts a node of the interface over a target, which any camera may be drawing, when it starts.
class Pliv_OverlayPosition : public Component {
public:
    void Position_Update();

    Ref<Node> target;

private:
    void start() override { Position_Update(); }
};

// Slides the clip of its node's panel along with another node, so that the panel's content is wiped in.
class PanelOffsetByObj : public Component {
public:
    static constexpr float POSX_START_EFFECT = 380;

    void Init();

    Ref<Node> TR_OffsetObj;
    float SumDisX = -450;

private:
    void update() override;
    void onDisable() override { Init(); }
    void setClipX(float x);
};

}  // namespace zelk
