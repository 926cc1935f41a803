#pragma once

#include "engine/gfx/particles.h"

namespace zelk {

// Switches the particle systems at and below its node, together with the node.
class Particle_Ani : public Component {
public:
    static constexpr bool kCloneable = true;

    void Play();
    void Stop();
    // Begins again, also when it is playing.
    void Stop_Play();
};

// Plays a Particle_Ani for as long as its own node is shown.
class Button_Ani : public Component {
public:
    explicit Button_Ani(Ref<Particle_Ani> particles) : Particle_Ani_(std::move(particles)) {}

private:
    void onEnable() override;
    void onDisable() override;

    Ref<Particle_Ani> Particle_Ani_;
};

}  // namespace zelk
