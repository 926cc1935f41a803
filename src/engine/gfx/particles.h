#pragma once

#include <random>
#include <vector>

#include "engine/core/clock.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/drawable.h"

namespace zelk::engine {

// Lengths are the node's units, times seconds and angles degrees.
struct ParticleSettings {
    // Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    // Each particle takes one of each.
    std::vector<Texture> sprites{Texture::white()};
    std::vector<Color> colors{Color::white()};
    Blend blend = Blend::Alpha;

    // For this long after the delay, `rate` particles a second; `burst` of them as that time begins.
    float duration = 1;
    float delay = 0;
    float rate = 0;
    int burst = 0;
    int limit = 500;
    bool loop = false;
    // Plays whenever it becomes live.
    bool autoplay = true;
    // Particles stay behind when the node moves.
    bool trail = false;
    // For slow ambient motes: they move no more than that many times a second while the clock paces ambience.
    float ambientRate = 0;

    // Born in this box, and this far out along their heading.
    Vec3 area{0};
    Range radius;
    // The heading is in the node's x-y plane, with 90 up. `spread` is the whole fan, `depthSpread` opens it along z.
    float direction = 90;
    float spread = 360;
    float depthSpread = 0;
    Range speed{100, 100};
    Vec3 gravity{0};
    // The rate at which speed dies away, a second.
    float drag = 0;

    Range life{1, 1};
    // The width; the sprite's shape gives the height.
    Range size{32, 32};
    Range rotation;
    Range spin;
    // Turning about its own upright, as a coin or confetti does.
    Range tumble;
    // Factors of the size and colour at the end of life.
    float endScale = 1;
    Color endColor;
    // Shares of the life.
    float fadeIn = 0;
    float fadeOut = 0.3f;
};

// Sprites that are born, fly and fade, facing the viewer. Each call covers the systems below its node as well.
class Particles : public Drawable {
public:
    Particles() = default;
    explicit Particles(ParticleSettings settings) : settings_(std::move(settings)) {}

    const ParticleSettings& settings() const { return settings_; }
    // To change them where they are, in the frame at hand: the system is shown anew.
    ParticleSettings& editSettings() {
        markShown();
        return settings_;
    }

    // Nothing changes for a system that is emitting already.
    void play();
    // Ends the emission; the living particles fly on.
    void stop();
    void clear();

    // Emitting, or with living particles, here or below.
    bool playing() const;
    float duration() const { return settings_.duration; }
    int count() const { return static_cast<int>(particles_.size()); }

    void setFrame(std::string_view sprite) override { editSettings().sprites = {Texture::sprite(sprite)}; }
    void draw(DrawList& list) const override;
    std::optional<uint64_t> appearance() const override;
    bool marksChanges() const override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    ParticleSettings settings_;
    AmbientPace pace_;

    struct Particle {
        Texture sprite;
        Color color;
        Vec3 position;
        Vec3 velocity;
        // Where the node was at its birth.
        Vec3 birthplace;
        float life;
        float size;
        float rotation;
        float spin;
        float tumble;
        float age = 0;
    };

    void update() override;
    void begin();
    void emit(float seconds);
    void spawn(int wanted);
    float pick(ParticleSettings::Range range);
    Color colorOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    // Its own, so that effects never disturb a seeded game.
    std::minstd_rand random_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float time_ = 0;
    float owed_ = 0;
};

}  // namespace zelk::engine

namespace zelk {
using engine::Particles;
}
