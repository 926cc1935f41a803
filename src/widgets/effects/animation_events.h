#pragma once

#include <vector>

#include "engine/gfx/particles.h"

namespace zelk {

// Answers the events "PlayParticle <index>" of the animator on its node.
class Animation_Event_PlayParticle : public Component {
public:
    void PlayParticle(int idx);

    std::vector<Ref<Particles>> Particle;

private:
    void awake() override;
};

// Answers the events "PlaySound <number>" of the animator on its node.
class Animation_Event_PlaySound : public Component {
public:
    void PlaySound(int sndNumber);

private:
    void awake() override;
};

}  // namespace zelk
