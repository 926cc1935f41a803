/*
 * Sums the Rss lines of /proc/self/smaps under mappings whose path ends in a font suffix.
 */
#pragma once

#include <fstream>
#include <string>

namespace zelk::test {

// What is resident of the mapped font files, in kilobytes.
inline int residentFontKilobytes() {
    std::ifstream maps("/proc/self/smaps");
    int kilobytes = 0;
    bool font = false;
    for (std::string line; std::getline(maps, line);) {
        const std::string first = line.substr(0, line.find(' '));
        // A mapping's header starts with an address range, whose hyphen tells it from field lines.
        if (first.find('-') != std::string::npos) {
            font = line.ends_with(".ttc") || line.ends_with(".ttf") || line.ends_with(".otf");
        } else if (first == "Rss:" && font) {
            kilobytes += std::stoi(line.substr(first.size()));
        }
    }
    return kilobytes;
}

}  // namespace zelk::test
