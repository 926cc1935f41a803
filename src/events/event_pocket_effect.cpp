/*
 * Plays one burst and removes itself: awake loads the layout first, because the routine finds the
 * sparks by name, and the routine ends by destroying the node.
 */
#include "events/event_pocket_effect.h"

#include "engine/gfx/particles.h"
#include "ui/layout.h"
#include "widgets/effects/draw_order.h"

namespace zelk {

void Event_PocketEffect::awake() {
    ui::Layout::load(node(), "events/event_pocket_effect");
    startRoutine(play());
}

Routine Event_PocketEffect::play() {
    co_await seconds(kBurstDelay);
    Particle_RQ_Change& sparks = node().find("Particle_RQ_Change")->getOrAdd<Particle_RQ_Change>();
    sparks.Ani_Play();
    co_await seconds(kBurstSeconds);
    sparks.Ani_Stop();
    node().destroy();
}

}  // namespace zelk
