#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The whole client is measured in processes of its own, so that a first use really is the first.
namespace zelk::bench {

using Figures = std::map<std::string, double>;

// A program of this build.
std::filesystem::path builtFile(std::string_view name);

// Runs a program without speakers, in the offscreen driver or on that display, and reads the lines "name number" that
// it prints. Throws if it fails.
Figures figuresOf(std::vector<std::string> command, const std::filesystem::path& preload = {},
                  const std::string& display = {});

// "Lobby", the reel machine's "MyGame" or the name of a table that the client has built. It gives: logic,
// longestFrame, drawCalls, loading, memory.
Figures sitting(std::string_view scene);
// It gives: growth.
Figures longEvening();
// "Lobby" or the name of a built table, at rest in a window on that display. It gives: rest, in percent of one core.
Figures atRest(std::string_view scene, const std::string& display);

// The other end of those two. Empty unless the arguments ask for it.
std::optional<int> runAsChild(int argc, char** argv);

}  // namespace zelk::bench
