#pragma once

#include <vector>

#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "ui/label.h"

namespace zelk {

// Widens a camera's view on a screen narrower than 16:9, so that the sides of a table stay in sight.
class HorizontalFOV : public Component {
public:
    void Set_FOV();
    // The factor last applied.
    float Aspect() const { return factor_; }

    // The one on its own node, unless set.
    Ref<Camera> Camera_;
    // Vertical degrees at 16:9.
    float fieldOfView = 20;

private:
    void awake() override { Camera_ = node().get<Camera>(); }
    void start() override { Set_FOV(); }
    void lateUpdate() override;

    engine::Screen fittedTo_;
    float factor_ = 1;
};

// Draws nodes towards the centre line on a screen narrower than the target shape.
class QvUIResizer : public Component {
public:
    void SetUIPosition();

    float Rate_TargetWitdh_ = 16;
    float Rate_TargetHeight_ = 9;
    // Does it once by itself, before its first frame.
    bool bAuto_ = false;
    std::vector<Ref<Node>> ObjectList_;

private:
    void start() override;
};

// Keeps the widget on its node a little taller than a label: the first one below it, or else that of its parent.
class Ui_PlexableBg : public Component {
public:
    static constexpr bool kCloneable = true;

    void SetBg();

private:
    void onEnable() override { SetBg(); }
    void lateUpdate() override { SetBg(); }

    float TextHeight = -1;
};

}  // namespace zelk
