#pragma once

#include "engine/gfx/particles.h"

namespace zelk {

// The whirl of cards that tells of a shuffled shoe. It goes on the node of its particles.
class Panel_Effect_Shuffle : public Component {
public:
    void Show();
    void Hide();

private:
    void awake() override { ParticleSystem_ = node().get<Particles>(); }
    Routine EM_Show();

    Ref<Particles> ParticleSystem_;
};

}  // namespace zelk
