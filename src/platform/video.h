#pragma once

#include <string>

#include "engine/core/routine.h"

namespace zelk::platform {

// Plays a video over the whole game. The stand-in in platform/practice/ shows an animated layout in its place.
class VideoService {
public:
    virtual ~VideoService() = default;

    // Returns when the video has ended or the player has skipped it. It goes at once when the caller is stopped.
    virtual Routine play(std::string name) = 0;
};

VideoService& video();

}  // namespace zelk::platform
