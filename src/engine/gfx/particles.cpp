#include "engine/gfx/particles.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/clock.h"

namespace zelk::engine {

void Particles::awake() {
    random_.seed(std::hash<std::string>()(node().path()) + node().siblingIndex() + gameClock().frame());
}

void Particles::onEnable() {
    if (settings.autoplay) begin();
}

void Particles::onDisable() {
    emitting_ = false;
    particles_.clear();
}

void Particles::begin() {
    if (emitting_) return;
    emitting_ = true;
    burstDue_ = true;
    time_ = -settings.delay;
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
    for (const Ref<Particles>& system : node().allInChildren<Particles>()) system->particles_.clear();
}

bool Particles::playing() const {
    return std::ranges::any_of(node().allInChildren<Particles>(),
                               [](const Ref<Particles>& system) { return system->emitting_ || system->count() > 0; });
}

void Particles::update() {
    float seconds = gameClock().delta();
    if (settings.ambientRate > 0 && (seconds = pace_.step(seconds, settings.ambientRate)) == 0) return;
    const float slowing = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(seconds);
}

void Particles::emit(float seconds) {
    time_ += seconds;
    if (time_ < 0) return;
    if (std::exchange(burstDue_, false)) spawn(settings.burst);

    owed_ += settings.rate * seconds;
    spawn(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    if (time_ < settings.duration) return;
    time_ -= settings.duration;
    emitting_ = burstDue_ = settings.loop;
}

float Particles::pick(ParticleSettings::Range range) {
    return glm::mix(range.low, range.high, std::uniform_real_distribution<float>()(random_));
}

void Particles::spawn(int wanted) {
    if (settings.sprites.empty() || settings.colors.empty()) return;
    const auto within = [this](float whole) { return pick({-whole / 2, whole / 2}); };
    for (int left = std::min(wanted, settings.limit - count()); left > 0; --left) {
        const float bearing = glm::radians(settings.direction + within(settings.spread));
        const float tilt = glm::radians(within(settings.depthSpread));
        const Vec3 heading(Vec2(std::cos(bearing), std::sin(bearing)) * std::cos(tilt), std::sin(tilt));
        const Vec3 place{within(settings.area.x), within(settings.area.y), within(settings.area.z)};
        particles_.push_back({
            .sprite = settings.sprites[random_() % settings.sprites.size()],
            .color = settings.colors[random_() % settings.colors.size()],
            .position = place + heading * pick(settings.radius),
            .velocity = heading * pick(settings.speed),
            .birthplace = node().worldPosition(),
            .life = pick(settings.life),
            .size = pick(settings.size),
            .rotation = pick(settings.rotation),
            .spin = pick(settings.spin),
            .tumble = pick(settings.tumble),
        });
    }
}

Color Particles::colorOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    Color result = color() * particle.color * mix(Color::white(), settings.endColor, progress);
    if (progress < settings.fadeIn) result.a *= progress / settings.fadeIn;
    if (1 - progress < settings.fadeOut) result.a *= (1 - progress) / settings.fadeOut;
    return result;
}

std::optional<uint64_t> Particles::appearance() const {
    if (typeid(*this) != typeid(Particles)) return std::nullopt;
    Appearance appearance;
    appearance.add(color()).add(settings.trail).add(settings.endScale).add(settings.endColor).add(settings.fadeIn);
    appearance.add(settings.fadeOut).add(settings.blend);
    for (const Particle& particle : particles_) {
        appearance.add(particle.sprite).add(particle.color).add(particle.position).add(particle.birthplace);
        appearance.add(particle.life).add(particle.size).add(particle.rotation).add(particle.spin).add(particle.tumble);
        appearance.add(particle.age);
    }
    return appearance.value();
}

void Particles::draw(DrawList& list) const {
    const float scale = std::abs(node().worldScale().x);
    list.setMatrix(Mat4(1));
    for (const Particle& particle : particles_) {
        if (!particle.sprite || particle.age >= particle.life) continue;
        Vec3 centre = node().toWorld(particle.position);
        if (settings.trail) centre += particle.birthplace - node().worldPosition();

        const float width = scale * particle.size * glm::mix(1.0f, settings.endScale, particle.age / particle.life);
        const Vec2 size(width * std::cos(glm::radians(particle.tumble * particle.age)),
                        width * particle.sprite.size().y / particle.sprite.size().x);
        const float roll = glm::radians(particle.rotation + particle.spin * particle.age);
        const Quat facing = list.viewRotation() * glm::angleAxis(roll, Vec3(0, 0, 1));
        const auto corner = [&](Vec2 uv) { return Vertex{centre + facing * Vec3((uv - 0.5f) * size, 0), uv}; };
        list.quad(particle.sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                  {.color = colorOf(particle), .blend = settings.blend});
    }
}

}  // namespace zelk::engine
