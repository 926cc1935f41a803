#pragma once

#include <cstdint>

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
        delta_ = realDelta_ * scale_;
        realNow_ += seconds;
        now_ += seconds * scale_;
    }

    // Real time that passed without frames: a pause, or a stall too long to catch up with.
    void skipRealTime(double seconds) { realNow_ += seconds; }

private:
    double now_ = 0;
    double realNow_ = 0;
    double unixAtStart_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    int64_t frame_ = 0;
};

// The running world's clock.
Clock& gameClock();

}  // namespace zelk::engine

namespace zelk {
using engine::gameClock;
}
