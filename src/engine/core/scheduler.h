#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace zelk::engine {

// Keeps the started routines and resumes them, oldest first.
class Scheduler {
public:
    ~Scheduler() { stopAll(); }

    // Starting takes two calls so that an owner holds the handle before the routine can ask to be stopped.
    RoutineHandle add(const Object& owner, Routine routine);
    void runNewest();

    void resumeReady();
    void stopAll();
    size_t size() const { return routines_.size(); }

    static void stop(RoutineState& routine);

private:
    static void run(RoutineState& routine);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace zelk::engine
