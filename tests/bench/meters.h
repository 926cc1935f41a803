#pragma once

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace zelk::bench {

inline double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The CPU time of the calling thread, which does not run on while other work has the machine.
inline double threadMilliseconds() {
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

// Of all the threads of the process.
inline double processMilliseconds() {
    return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

// The same in every process.
inline double wallMilliseconds() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

// A program at rest is measured after it has had this long to come to rest, for this long.
inline constexpr double kRestSettleSeconds = 2;
inline constexpr double kRestMeasuredSeconds = 2;

// What the program has spent since this was made, in percent of one core.
struct RestMeter {
    double wall = wallMilliseconds();
    double cpu = processMilliseconds();

    double percentOfACore() const { return 100 * (processMilliseconds() - cpu) / (wallMilliseconds() - wall); }
};

enum class Pages { All, Private };

// Private pages are the heap and the stacks; the rest are mapped files, such as libraries and fonts.
inline double residentMegabytes(Pages counted = Pages::All) {
    double all = 0;
    double mapped = 0;
    if (std::FILE* const file = std::fopen("/proc/self/statm", "r")) {
        std::fscanf(file, "%*f %lf %lf", &all, &mapped);
        std::fclose(file);
    }
    return (counted == Pages::All ? all : all - mapped) * getpagesize() / 1e6;
}

}  // namespace zelk::bench
