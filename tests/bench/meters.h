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

// The same in every process.
inline double wallMilliseconds() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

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
