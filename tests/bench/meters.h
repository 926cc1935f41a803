#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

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

// Of the processes that this one started and that still run, such as the web engine's, in clock ticks of 10 ms.
inline double childrenMilliseconds() {
    double total = 0;
    const long self = getpid();
    const double tick = 1e3 / sysconf(_SC_CLK_TCK);
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::FILE* file = std::fopen((entry.path() / "stat").c_str(), "r");
        if (!file) continue;
        char line[1024] = {};
        const size_t read = std::fread(line, 1, sizeof line - 1, file);
        std::fclose(file);
        const char* after = std::strrchr(line, ')');
        if (!read || !after) continue;
        long parent = 0;
        unsigned long user = 0, system = 0;
        if (std::sscanf(after + 2, "%*c %ld %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &parent, &user, &system) ==
                3 &&
            parent == self) {
            total += static_cast<double>(user + system) * tick;
        }
    }
    return total;
}

// The same in every process.
inline double wallMilliseconds() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

// A program at rest is measured after it has had this long to come to rest, for this long.
inline constexpr double kRestSettleSeconds = 2;
inline constexpr double kRestMeasuredSeconds = 2;

// What the program has spent since this was made, in percent of one core.
// Of the process and of those that it started, so that work moved out of the game, as the web engine's pages are,
// is counted all the same.
struct RestMeter {
    double wall = wallMilliseconds();
    double children = childrenMilliseconds();
    double cpu = processMilliseconds() + children;

    double percentOfACore() const {
        return 100 * (processMilliseconds() + childrenMilliseconds() - cpu) / (wallMilliseconds() - wall);
    }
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
