#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <set>
#include <span>
#include <string>

namespace zelk::engine {

struct ProgramSources {
    std::string vertex;
    std::string fragment;
};

// Links shader programs, and keeps what the driver made of each in a folder, so that a later start need not start the
// shader compiler: with a software driver that alone takes some ten milliseconds before the first picture. A kept
// program serves only the driver, of the same version, that made it, for the very same sources; anything else, or a
// file that the driver refuses, is compiled again and kept anew.
class ProgramCache {
public:
    // Without a folder nothing is kept, and every program is compiled.
    explicit ProgramCache(std::filesystem::path folder = {});

    // Throws when the driver refuses the sources.
    GLuint link(const ProgramSources& sources);
    // Once every program is linked, but for those that are linked at their first use, which `linkedLater` names:
    // where one was kept anew, as after an update, the files of programs that this build no longer links are removed
    // with it.
    void forgetOthers(std::span<const ProgramSources> linkedLater = {});

    // Of the programs linked so far, how many came from the folder.
    int reused() const { return reused_; }
    // The file that keeps the program of these sources.
    std::filesystem::path fileOf(const ProgramSources& sources) const;

private:
    std::filesystem::path folder_;
    // The driver's maker, name and version: a program that another made is not offered to it.
    std::string driver_;
    int reused_ = 0;
    // The files of the programs linked so far, and whether one of them was written.
    std::set<std::filesystem::path> linked_;
    bool keptAnew_ = false;
};

}  // namespace zelk::engine
