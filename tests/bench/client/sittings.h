#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole client is measured in processes of its own, so that a first use really is the first.
namespace zelk::bench {

using Figures = std::map<std::string, double>;

// The family window's map of territories, and its map of the city war.
inline constexpr std::string_view kFamilyMap = "FamilyMap";
inline constexpr std::string_view kWarMap = "WarMap";
// Before the name of a button of the lobby's hall: the window that it opens.
inline constexpr std::string_view kWindowOfButton = "Window/";
// Before a scene: the server announces its event pages, reward points and campaign, as the one that the game is played
// against does, for a button that only they bring.
inline constexpr std::string_view kAnnounced = "Announced/";
// The operator's event page as the login opens it, drawn by the system's web engine, as in the game.
inline constexpr std::string_view kEventWebPage = "EventWebPage";
// The lobby's button that shows the group of more buttons, which is part of the hall, and the group.
inline constexpr std::string_view kMoreButtons = "BTN_SubButton";
inline constexpr std::string_view kMoreButtonsGroup = "Parent_SubButton_";
// The hall's tour, which opens over the hall with its heavy objects on.
inline constexpr std::string_view kTour = "BTN_ShowTutorial";

// A program of this build.
std::filesystem::path builtFile(std::string_view name);

// Runs a program without speakers, in the offscreen driver or on that display, and reads the lines "name number" that
// it prints. Throws if it fails.
Figures figuresOf(std::vector<std::string> command, const std::filesystem::path& preload = {},
                  const std::string& display = {});

// "Lobby", the reel machine's "MyGame", one of the family window's maps or the name of a table that the client has
// built. It gives: logic, longestFrame, drawCalls, loading, memory.
Figures sitting(std::string_view scene);
// It gives: growth.
Figures longEvening();
// "Lobby", the name of a built table, one of the family window's maps, kEventWebPage or a button of the lobby's hall
// after kWindowOfButton, at rest in a window on that display, with what the button opens in front. It gives: rest, in
// percent of one core, and opens: 0 where a player finds no such button or it opens nothing, and then no rest.
Figures atRest(std::string_view scene, const std::string& display);

// The other end of those two. Empty unless the arguments ask for it.
std::optional<int> runAsChild(int argc, char** argv);

}  // namespace zelk::bench
