/*
 * Play activates the node before it starts the systems, and Stop deactivates it after stopping
 * them; Button_Ani ties both to the enabling of its own node.
 */
#include "widgets/effects/particle_ani.h"

namespace zelk {

void Particle_Ani::Play() {
    node().setActive(true);
    for (const auto& system : node().allInChildren<Particles>()) system->play();
}

void Particle_Ani::Stop() {
    for (const auto& system : node().allInChildren<Particles>()) system->stop();
    node().setActive(false);
}

void Particle_Ani::Stop_Play() {
    Stop();
    Play();
}

void Button_Ani::onEnable() {
    if (Particle_Ani_) Particle_Ani_->Play();
}

void Button_Ani::onDisable() {
    if (Particle_Ani_) Particle_Ani_->Stop();
}

}  // namespace zelk
