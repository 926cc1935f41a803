#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

namespace zelk::engine {

inline constexpr double kFrameSeconds = 1.0 / 60;
inline constexpr double kFixedStepSeconds = 0.02;

// The game's time. It moves only when the world steps, so a test that steps faster loses nothing.
class Clock {
public:
    // Game time: stretched by the scale.
    double now() const { return now_; }
    float delta() const { return delta_; }
    // Real time: runs on at any scale, and through a pause.
    double realNow() const { return realNow_; }
    float realDelta() const { return realDelta_; }
    int64_t frame() const { return frame_; }

    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }

    // Calendar time, in seconds since 1970 UTC.
    double unixNow() const { return unixAtStart_ + realNow_; }
    int64_t unixSeconds() const { return static_cast<int64_t>(unixNow()); }
    void setUnixNow(double seconds) { unixAtStart_ = seconds - realNow_; }

    void advanceFrame(double seconds) {
        ++frame_;
        realDelta_ = static_cast<float>(seconds);
        realBefore_ = realNow_;
        delta_ = realDelta_ * scale_;
        realNow_ += seconds;
        now_ += seconds * scale_;
    }

    // Real time that passed without frames: a pause, or a stall too long to catch up with.
    void skipRealTime(double seconds) { realNow_ += seconds; }

    // Whether ambient effects move at their own lower rates, as in a window, where a still screen is not drawn again.
    // Off, they move every frame, as pictures taken at a moment expect.
    bool pacesAmbience() const { return pacesAmbience_; }
    void setPacesAmbience(bool on) { pacesAmbience_ = on; }
    // Whether a step of that many a second falls on this frame. Steps of rates that divide one another coincide.
    bool ambientStepDue(float hertz) const {
        return !pacesAmbience_ || hertz <= 0 || std::floor(realNow_ * hertz) != std::floor(realBefore_ * hertz);
    }
    // Real time as effects paced at that many steps a second see it, at their last step: what changes with it, such as
    // a countdown's seconds, then changes on their frames, which are drawn anyway, and not on a frame of its own.
    double ambientNow(float hertz) const {
        return pacesAmbience_ && hertz > 0 ? std::floor(realNow_ * hertz) / hertz : realNow_;
    }
    // Calendar time as those effects see it.
    double ambientUnixNow(float hertz) const { return unixAtStart_ + ambientNow(hertz); }

private:
    double now_ = 0;
    double realNow_ = 0;
    // At the last frame.
    double realBefore_ = 0;
    double unixAtStart_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    int64_t frame_ = 0;
    bool pacesAmbience_ = false;
};

// The most steps a second of the ambient effects that a screen such as the lobby shows all the time, its halo's pulse
// and its twinkles: what turns with the clock, such as a countdown, turns on their frames, which are drawn anyway.
inline constexpr float kAmbientHertz = 10;

// Lets a slow ambient effect, such as a turning glow, move only so many times a second, on the same frames as the
// others: a screen where only such effects move is then drawn that often. It gives the time to move by: 0 between
// steps, and then all that has passed since the last.
class AmbientPace {
public:
    float step(float seconds, float hertz);

private:
    float owed_ = 0;
};

// The running world's clock.
Clock& gameClock();

inline float AmbientPace::step(float seconds, float hertz) {
    owed_ += seconds;
    if (!gameClock().ambientStepDue(hertz)) return 0;
    return std::exchange(owed_, 0.0f);
}

}  // namespace zelk::engine

namespace zelk {
using engine::gameClock;
}
