// The limits on the whole client.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "bench/client/sittings.h"
#include "bench/client/virtual_display.h"
#include "bench/limits.h"
#include "bench/meters.h"
#include "harness/test_tables.h"
#include "practice_server/core/server.h"
#include "slots/slot_manager.h"
#include "support/temporary_folder.h"

namespace zelk::bench {
namespace {

// Every run does the same work, so the best of a few is the one that the machine disturbed least.
constexpr int kSittings = 2;
constexpr int kStarts = 9;

void keepBest(Figures& best, const Figures& figures) {
    for (const auto& [name, figure] : figures) best[name] = best.contains(name) ? std::min(best[name], figure) : figure;
}

// One sitting serves all of a scene's limits.
const Figures& figuresAt(const std::string& scene) {
    static std::map<std::string, Figures> scenes;
    Figures& best = scenes[scene];
    if (!best.empty()) return best;
    for (int run = 0; run < kSittings; ++run) keepBest(best, sitting(scene));
    return best;
}

// In the offscreen driver unless a display is named.
Figures firstFrameOf(std::vector<std::string> command, const std::string& display = {}) {
    const double startedAt = wallMilliseconds();
    Figures figures = figuresOf(std::move(command), builtFile("libzelk-first-frame.so"), display);
    figures["start"] = figures.at("shownAt") - startedAt;
    return figures;
}

Figures emptyWindow(const std::string& display = {}) {
    return firstFrameOf({builtFile("zelk-empty-window")}, display);
}

// By the wall clock, because the start has more than one thread. The starts share one data folder, as a player's do:
// the first keeps the driver's shader programs there, and the others find them.
double startAgainstEmptyWindow(const std::string& display) {
    practice::Server server({});
    const test::TemporaryFolder folder;
    Figures empty;
    Figures game;
    for (int run = 0; run < kStarts; ++run) {
        keepBest(empty, emptyWindow(display));
        keepBest(game,
                 firstFrameOf({builtFile("zelk"), "--web-server", server.web().address(), "--data-dir", folder.path()},
                              display));
    }
    return game.at("start") / empty.at("start");
}

// Whatever the display costs is the empty window's too, and the machine's load weighs on both alike.
double restAboveEmptyWindow(const std::string& scene) {
    const std::string& display = virtualDisplay();
    Figures empty;
    Figures game;
    for (int run = 0; run < kSittings; ++run) {
        keepBest(empty, figuresOf({builtFile("zelk-empty-window"), "--rest"}, {}, display));
        keepBest(game, atRest(scene, display));
    }
    return game.at("rest") - empty.at("rest");
}

void addLimit(const std::string& name, double limit, const char* unit, std::function<double()> figure) {
    const auto run = [=](benchmark::State& state) {
        try {
            for (auto _ : state) atMost(state, figure(), limit, unit);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1);
}

void addSceneLimit(const std::string& scene, const std::string& figure, double limit, const char* unit) {
    addLimit(fmt::format("{}/{}", scene, figure), limit, unit, [=] { return figuresAt(scene).at(figure); });
}

void addScene(const std::string& scene) {
    addSceneLimit(scene, "logic", 1, "ms a frame before drawing, 99th percentile");
    addSceneLimit(scene, "drawCalls", 100, "draw calls");
    addSceneLimit(scene, "loading", 150, "ms");
}

void addRest(const std::string& scene) {
    addLimit(scene + "/rest", 15, "% of a core above an empty window's, at rest in a real window",
             [=] { return restAboveEmptyWindow(scene); });
}

void addTable(const std::string& table) {
    addScene(table);
    addSceneLimit(table, "longestFrame", 16, "ms without the driver");
    addLimit(table + "/memory", 120, "MB above an empty window",
             [=] { return figuresAt(table).at("memory") - emptyWindow().at("memory"); });
}

const bool registered = [] {
    addLimit("Start", 1.5, "times an empty window's, in a real window",
             [] { return startAgainstEmptyWindow(virtualDisplay()); });
    addLimit("Start/offscreen", 1.5, "times an empty window's, in the offscreen driver",
             [] { return startAgainstEmptyWindow({}); });
    addScene("Lobby");
    addRest("Lobby");
    addRest("Baccarat");
    for (const test::TestTable& table : test::builtTables()) addTable(std::string(table.name));
    // The reel machine spins within the tables' limits.
    addTable(std::string(SlotManager::kScene));
    addLimit("Evening/growth", 5, "MB in 500 rounds and 100 scene changes", [] { return longEvening().at("growth"); });
    return true;
}();

}  // namespace
}  // namespace zelk::bench
