#pragma once

#include "engine/gfx/particles.h"

namespace zelk {

// Particles whose node is active only between Play and Stop.
class Particle_BJ : public Component {
public:
    void Play() {
        node().setActive(true);
        ParticleSystem_->play();
    }
    void Stop() {
        ParticleSystem_->stop();
        node().setActive(false);
    }

private:
    void awake() override { ParticleSystem_ = node().get<Particles>(); }

    Ref<Particles> ParticleSystem_;
};

}  // namespace zelk
