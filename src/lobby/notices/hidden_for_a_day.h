#pragma once

#include <string>

namespace zelk {

// The stored half of a "don't show again today" box: a flag, and the time at which it runs out.
class HiddenForADay {
public:
    HiddenForADay(std::string flagKey, std::string timeKey)
        : flagKey_(std::move(flagKey)), timeKey_(std::move(timeKey)) {}

    // For the next 24 hours.
    void begin() const;
    // Forgets a period that is over, and begins anew one whose end cannot be read.
    bool check() const;

private:
    std::string flagKey_;
    std::string timeKey_;
};

}  // namespace zelk
