#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace zelk::engine {

// Turns the time between pictures into whole logic frames, 60 a second at any refresh rate.
class FramePacer {
public:
    static constexpr int kMaxFramesAtOnce = 15;

    struct Due {
        int frames = 0;
        // Of a stall too long to catch up with.
        double skippedSeconds = 0;
    };

    Due advance(double seconds) {
        owed_ += seconds;
        // One frame is granted more readily than a second, so that jitter neither drops nor doubles one.
        const double whole = std::floor(owed_ / kFrameSeconds + kSlack);
        if (whole < 1) return {};
        const double frames = std::max(1.0, std::floor(owed_ / kFrameSeconds + kSlack / 2));
        owed_ -= frames * kFrameSeconds;
        const double run = std::min<double>(frames, kMaxFramesAtOnce);
        return {static_cast<int>(run), (frames - run) * kFrameSeconds};
    }

    double secondsToNextFrame() const { return std::max(0.0, kFrameSeconds - owed_); }

private:
    // How much of a frame early it may run.
    static constexpr double kSlack = 0.5;

    double owed_ = 0;
};

}  // namespace zelk::engine
