/*
 * Drives the ring from the share of the turn that is gone. SetValue is meant to be called over and
 * over: a call inside the turn opens the ring if need be and then updates angle, arc and colour,
 * while one at either end hides it.
 */
#include "widgets/effects/effect_time_gage.h"

#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kFullTurn = 360;

// From calm to urgent as the turn runs out.
Color colorAt(float gone) {
    // Each half of the turn has its own blend: 0.25 gone is midway from jade to gold, and 0.75
    // midway from gold to banker.
    const float twice = gone * 2;
    if (twice < 1) return mix(ui::color("jade"), ui::color("gold"), twice);
    return mix(ui::color("gold"), ui::color("banker"), twice - 1);
}

}  // namespace

void Effect_TimeGage::awake() {
    const auto view = ui::Layout::load(node(), "widgets/effect_time_gage");
    Ring_ = view.find("Ring_");
    Arc_ = view.find<ui::Sprite>("Arc_");
    Particle_Circle = view.find<Particles>("Particle_Circle");
    Particle_Sub = view.find<Particles>("Particle_Sub");
}

void Effect_TimeGage::SetValue(float pLifeTime, float pRotValue) {
    const float left = 1 - pRotValue;
    const bool underWay = pLifeTime > 0 && left > 0 && left < 1;
    if (!underWay) return Ring_->setActive(false);
    // The length and the public sizes are applied only here, so a change made while the ring is
    // visible waits for its next opening.
    if (!Ring_->activeInHierarchy()) show(pLifeTime);

    // With a quarter gone, 0.75 is left, which makes 270 degrees.
    Particle_Circle->node().setWorldRotation(engine::fromEuler({0, 0, left * kFullTurn}));
    Arc_->setFillAmount(left);
    const Color color = colorAt(pRotValue);
    Arc_->setColor(color);
    Particle_Circle->setColor(color);
    Particle_Sub->setColor(color);
}

void Effect_TimeGage::show(float lifeTime) {
    for (const auto& system : {Particle_Circle, Particle_Sub}) {
        system->editSettings().duration = lifeTime;
        system->editSettings().life = {lifeTime, lifeTime};
    }
    Particle_Circle->editSettings().radius = {Circle_Radius, Circle_Radius};
    Particle_Sub->node().setPosition(Sub_Distance, 0);
    Ring_->setScale({Circle_Scale, Circle_Scale, 1});
    Ring_->setActive(true);
}

}  // namespace zelk
