/*
 * Moves, ages, spawns and draws short-lived sprites. The begin step arms the emission by setting
 * the clock to minus the delay and marking a burst as due; each update then moves the living
 * particles, drops the expired ones and lets the emission add new ones. Drawing and the appearance
 * key only read that state, so randomness is spent at birth and a particle's look follows from its
 * stored values and its age.
 */
#include "engine/gfx/particles.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/ambience.h"
#include "engine/core/clock.h"

namespace zelk::engine {

void Particles::awake() {
    // The sibling index sets apart nodes whose paths are equal, and the frame sets apart the same
    // node awoken at another time.
    random_.seed(std::hash<std::string>()(node().path()) + node().siblingIndex() + gameClock().frame());
}

void Particles::onEnable() {
    if (settings_.autoplay) begin();
}

void Particles::onDisable() {
    // Unlike stopping, this drops the living particles at once. Without autoplay, the system then
    // stays idle until it is played again.
    emitting_ = false;
    if (!particles_.empty()) markShown();
    particles_.clear();
}

void Particles::begin() {
    if (emitting_) return;
    emitting_ = true;
    burstDue_ = true;
    // A negative clock is the delay still to run: with a delay of 0.5 the burst waits until half a
    // second has been added.
    time_ = -settings_.delay;
    owed_ = 0;
}

void Particles::play() {
    for (const Ref<Particles>& system : node().allInChildren<Particles>()) {
        if (system->live()) system->begin();
    }
}

void Particles::stop() {
    for (const Ref<Particles>& system : node().allInChildren<Particles>()) system->emitting_ = false;
}

void Particles::clear() {
    for (const Ref<Particles>& system : node().allInChildren<Particles>()) {
        if (!system->particles_.empty()) markShown();
        system->particles_.clear();
    }
}

bool Particles::playing() const {
    return std::ranges::any_of(node().allInChildren<Particles>(),
                               [](const Ref<Particles>& system) { return system->emitting_ || system->count() > 0; });
}

void Particles::update() {
    float seconds = gameClock().delta();
    const float rate = settings_.ambientRate;
    // A step of zero ends the update before anything ages; otherwise the paced seconds replace the
    // frame's own in all that follows.
    if (rate > 0 && (seconds = pace_.step(seconds, ambientRateOf(node(), rate))) == 0) return;
    // What lives moves, and what is born is marked as it comes.
    if (!particles_.empty()) markShown();
    // The exponential makes the slowing independent of the frame rate: two steps of 0.01 s
    // multiply to the same factor as one of 0.02 s.
    const float slowing = std::exp(-settings_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Erased before the emission, so that the places freed count towards the limit in this same
    // update.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(seconds);
}

void Particles::emit(float seconds) {
    time_ += seconds;
    if (time_ < 0) return;
    if (std::exchange(burstDue_, false)) spawn(settings_.burst);

    // The fraction is carried over: at a rate of 10 and steps of 0.125 s, 1.25 is owed each time,
    // so three steps spawn one each and the fourth two. Particles refused by the limit are not
    // owed later.
    owed_ += settings_.rate * seconds;
    spawn(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    if (time_ < settings_.duration) return;
    // The overshoot carries into the next round, which has no delay: a clock at 1.25 with a
    // duration of 1 goes on from 0.25. Without looping, both flags fall and the emission ends.
    time_ -= settings_.duration;
    emitting_ = burstDue_ = settings_.loop;
}

float Particles::pick(ParticleSettings::Range range) {
    return glm::mix(range.low, range.high, std::uniform_real_distribution<float>()(random_));
}

void Particles::spawn(int wanted) {
    // An empty list would make the modulo below divide by zero.
    if (settings_.sprites.empty() || settings_.colors.empty()) return;
    const auto within = [this](float whole) { return pick({-whole / 2, whole / 2}); };
    if (std::min(wanted, settings_.limit - count()) > 0) markShown();
    // With 480 living and a limit of 500, a burst of 50 yields 20. If the limit was lowered below
    // the count, the number is negative and the loop does not run.
    for (int left = std::min(wanted, settings_.limit - count()); left > 0; --left) {
        const float bearing = glm::radians(settings_.direction + within(settings_.spread));
        const float tilt = glm::radians(within(settings_.depthSpread));
        // Of unit length, as the tilt shortens the x-y part by its cosine, so radius and speed
        // keep their meaning at any tilt.
        const Vec3 heading(Vec2(std::cos(bearing), std::sin(bearing)) * std::cos(tilt), std::sin(tilt));
        const Vec3 place{within(settings_.area.x), within(settings_.area.y), within(settings_.area.z)};
        // Braced initialisers run in order, so reordering these fields changes what a given seed
        // produces. The position is in the node's units, the birthplace in the world's.
        particles_.push_back({
            .sprite = settings_.sprites[random_() % settings_.sprites.size()],
            .color = settings_.colors[random_() % settings_.colors.size()],
            .position = place + heading * pick(settings_.radius),
            .velocity = heading * pick(settings_.speed),
            .birthplace = node().worldPosition(),
            .life = pick(settings_.life),
            .size = pick(settings_.size),
            .rotation = pick(settings_.rotation),
            .spin = pick(settings_.spin),
            .tumble = pick(settings_.tumble),
        });
    }
}

Color Particles::colorOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    Color result = color() * particle.color * mix(Color::white(), settings_.endColor, progress);
    // With a fade of zero the comparison fails, which also avoids dividing by zero. With a
    // fade-out of 0.3, a progress of 0.85 halves the alpha.
    if (progress < settings_.fadeIn) result.a *= progress / settings_.fadeIn;
    if (1 - progress < settings_.fadeOut) result.a *= (1 - progress) / settings_.fadeOut;
    return result;
}

std::optional<uint64_t> Particles::appearance() const {
    // A derived class may draw something else, so only this exact type vouches for its key.
    if (typeid(*this) != typeid(Particles)) return std::nullopt;
    Appearance appearance;
    appearance.add(color()).add(settings_.trail).add(settings_.endScale).add(settings_.endColor).add(settings_.fadeIn);
    appearance.add(settings_.fadeOut).add(settings_.blend);
    // Velocity is left out because drawing does not read it; its effect shows in the position.
    for (const Particle& particle : particles_) {
        appearance.add(particle.sprite).add(particle.color).add(particle.position).add(particle.birthplace);
        appearance.add(particle.life).add(particle.size).add(particle.rotation).add(particle.spin).add(particle.tumble);
        appearance.add(particle.age);
    }
    return appearance.value();
}

bool Particles::marksChanges() const {
    return typeid(*this) == typeid(Particles);
}

void Particles::draw(DrawList& list) const {
    const float scale = std::abs(node().worldScale().x);
    // The corners below are already in world space.
    list.setMatrix(Mat4(1));
    for (const Particle& particle : particles_) {
        if (!particle.sprite || particle.age >= particle.life) continue;
        Vec3 centre = node().toWorld(particle.position);
        // Cancels the node's movement since the birth: if it went 100 to the right, the particle
        // is shifted 100 back to the left.
        if (settings_.trail) centre += particle.birthplace - node().worldPosition();

        const float width = scale * particle.size * glm::mix(1.0f, settings_.endScale, particle.age / particle.life);
        // The cosine narrows the width to nothing at a quarter turn and then mirrors it, while the
        // height stays.
        const Vec2 size(width * std::cos(glm::radians(particle.tumble * particle.age)),
                        width * particle.sprite.size().y / particle.sprite.size().x);
        const float roll = glm::radians(particle.rotation + particle.spin * particle.age);
        // The roll applies first, in the sprite's own plane, and the view's rotation then turns
        // that plane to the viewer.
        const Quat facing = list.viewRotation() * glm::angleAxis(roll, Vec3(0, 0, 1));
        const auto corner = [&](Vec2 uv) { return Vertex{centre + facing * Vec3((uv - 0.5f) * size, 0), uv}; };
        list.quad(particle.sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                  {.color = colorOf(particle), .blend = settings_.blend});
    }
}

}  // namespace zelk::engine
