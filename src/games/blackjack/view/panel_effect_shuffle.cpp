/*
 * Plays a particle effect on its own node and switches the node off once the effect's duration has
 * passed.
 */
#include "games/blackjack/view/panel_effect_shuffle.h"

#include "engine/core/node.h"

namespace zelk {

void Panel_Effect_Shuffle::Show() {
    node().setActive(true);
    startRoutine(EM_Show());
}

Routine Panel_Effect_Shuffle::EM_Show() {
    // Starts from a stopped system, even if it was still playing.
    ParticleSystem_->stop();
    ParticleSystem_->play();
    co_await seconds(ParticleSystem_->duration());
    Hide();
}

void Panel_Effect_Shuffle::Hide() {
    ParticleSystem_->stop();
    node().setActive(false);
}

}  // namespace zelk
