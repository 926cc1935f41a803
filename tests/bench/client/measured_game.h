#pragma once

#include <vector>

#include "engine/shell/window.h"
#include "harness/journey.h"
#include "harness/test_tables.h"

namespace zelk::bench {

// What a frame cost the client's thread, in milliseconds of CPU time. The practice server runs between frames.
struct FrameCost {
    // World::step: input, records, routines, tweens and layout.
    double logic = 0;
    // The logic and the renderer, without the GL driver.
    double whole = 0;
    double driverUploads = 0;
    int drawCalls = 0;
    // Whether it built a scene.
    bool loaded = false;
};

// A journey in the game's real window, with sound, whose frames are drawn and timed.
class MeasuredGame : public test::Journey {
public:
    // Draws one frame in so many. Only when that is all of them are their costs kept.
    // With the system's web engine, as in the game, where it shows pages.
    explicit MeasuredGame(int drawEvery = 1, bool webEngine = false);

    // From the lobby, to a table whose other seats are all taken.
    void sitAt(const test::TestTable& table);
    void play(const test::TestTable& table, int rounds);
    void leave();
    // The next frame counts as one that builds, as a window does that opens over the scene.
    void loadNext() { loadNext_ = true; }
    // Leaves the game to its window's own loop, in real time, and gives what it spends there at rest in percent of
    // one core. The game quits at the end.
    double atRest();

    // The frames since the last call.
    std::vector<FrameCost> takeFrames() { return std::exchange(frames_, {}); }
    // The most that was resident since the last call, in megabytes.
    double takePeakMemory() { return std::exchange(peakMemory_, 0); }

private:
    void measureFrame();
    int roundsPlayed();
    bool cannotSitAgain(const test::TestTable& table);

    engine::Window window_{"Zelk Casino"};
    int drawEvery_;
    int64_t frame_ = 0;
    std::string scene_;
    int drawnInScene_ = 0;
    bool loadNext_ = false;
    std::vector<FrameCost> frames_;
    double peakMemory_ = 0;
};

}  // namespace zelk::bench
