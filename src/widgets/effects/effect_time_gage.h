#pragma once

#include "engine/gfx/particles.h"
#include "ui/sprite.h"

namespace zelk {

// The ring round a seat that shows how much of a turn is left. It begins hidden.
class Effect_TimeGage : public Component {
public:
    // The turn's length in seconds, and the share of it that is gone. The ring shows only strictly between 0 and 1.
    void SetValue(float pLifeTime, float pRotValue);

    float Circle_Scale = 1;
    // Both in canvas units, before the scale.
    float Sub_Distance = 108;
    float Circle_Radius = 108;

private:
    void awake() override;
    void show(float lifeTime);

    Ref<Node> Ring_;
    Ref<ui::Sprite> Arc_;
    Ref<Particles> Particle_Circle;
    Ref<Particles> Particle_Sub;
};

}  // namespace zelk
