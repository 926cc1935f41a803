// The limits on the whole client.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bench/client/sittings.h"
#include "bench/client/virtual_display.h"
#include "bench/limits.h"
#include "bench/meters.h"
#include "harness/test_tables.h"
#include "lobby/lobby_event_receiver.h"
#include "practice_server/core/server.h"
#include "slots/slot_manager.h"
#include "support/temporary_folder.h"

namespace zelk::bench {
namespace {

// Every sitting does the same work, so the best of a few is the one that the machine disturbed least.
constexpr int kSittings = 2;

// A start is a tenth of a second, which the machine moves by a third either way: the fastest of a few starts swung
// the ratio by a fifth from run to run, their middle by a fortieth.
constexpr int kStarts = 15;

// A figure, and what it was measured beside in the same run where it is a difference or a ratio.
struct Measured {
    Measured(double figure) : figure(figure) {}
    Measured(double figure, double reference) : figure(figure), reference(reference) {}
    double figure;
    std::optional<double> reference;
};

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

double middleOf(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// By the wall clock, because the start has more than one thread, the middle of starts taking turns with the empty
// window's. The starts share one data folder, as a player's do: the first, not counted, keeps the driver's shader
// programs there, and the others find them.
Measured startAgainstEmptyWindow(const std::string& display) {
    practice::Server server({});
    const test::TemporaryFolder folder;
    const auto start = [&] {
        return firstFrameOf({builtFile("zelk"), "--web-server", server.web().address(), "--data-dir", folder.path()},
                            display)
            .at("start");
    };
    start();
    std::vector<double> empty;
    std::vector<double> game;
    for (int run = 0; run < kStarts; ++run) {
        empty.push_back(emptyWindow(display).at("start"));
        game.push_back(start());
    }
    return {middleOf(game) / middleOf(empty), middleOf(empty)};
}

// A sitting at rest that found nothing to measure, such as a button that a new player is not shown.
struct NothingThere : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Within this of its limit a figure at rest is measured again, since the machine's load moves it by as much.
constexpr double kNearLimitPoints = 1.5;
constexpr int kMostRestSittings = 3;

// Whatever the display costs is the empty window's too, and the machine's load weighs on both alike: each sitting of
// the game is beside one of the empty window.
Measured restAboveEmptyWindow(const std::string& scene, double limit) {
    const std::string& display = virtualDisplay();
    Figures empty;
    Figures game;
    std::string sitting = scene;
    for (int run = 0; run < kMostRestSittings; ++run) {
        keepBest(empty, figuresOf({builtFile("zelk-empty-window"), "--rest"}, {}, display));
        Figures sat = atRest(sitting, display);
        // A button that the server's events bring is measured where the server announces them.
        if (sat.at("opens") == 0 && run == 0 && scene.starts_with(kWindowOfButton)) {
            sitting = fmt::format("{}{}", kAnnounced, scene);
            sat = atRest(sitting, display);
        }
        if (sat.at("opens") == 0) throw NothingThere("opens nothing for a new player");
        keepBest(game, sat);
        if (run + 1 >= kSittings && game.at("rest") - empty.at("rest") < limit - kNearLimitPoints) break;
    }
    return {game.at("rest") - empty.at("rest"), empty.at("rest")};
}

void addLimit(const std::string& name, double limit, const char* unit, std::function<Measured()> figure) {
    // A benchmark's one iteration must run to its end, also where there was nothing to measure.
    const auto run = [=](benchmark::State& state) {
        try {
            for (auto _ : state) {
                try {
                    const Measured measured = figure();
                    atMost(state, measured.figure, limit, unit);
                    if (measured.reference) besides(state, *measured.reference);
                } catch (const NothingThere& absent) {
                    state.counters["absent"] = 1;
                    state.SetLabel(absent.what());
                }
            }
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

void addRest(const std::string& scene, double limit) {
    addLimit(scene + "/rest", limit, "% of a core above an empty window's, at rest in a real window",
             [=] { return restAboveEmptyWindow(scene, limit); });
}

void addTable(const std::string& table) {
    addScene(table);
    addSceneLimit(table, "longestFrame", 16, "ms without the driver");
    addLimit(table + "/memory", 120, "MB above an empty window", [=]() -> Measured {
        const double empty = emptyWindow().at("memory");
        return {figuresAt(table).at("memory") - empty, empty};
    });
}

// A table, the reel machine and the family window's maps, each at its fullest.
constexpr double kTableRest = 5;
constexpr double kLobbyRest = 10;

const bool registered = [] {
    addLimit("Start", 1.5, "times an empty window's, in a real window",
             [] { return startAgainstEmptyWindow(virtualDisplay()); });
    addLimit("Start/offscreen", 1.5, "times an empty window's, in the offscreen driver",
             [] { return startAgainstEmptyWindow({}); });
    addScene("Lobby");
    addRest("Lobby", kLobbyRest);
    for (const test::TestTable& table : test::builtTables()) {
        addTable(std::string(table.name));
        addRest(std::string(table.name), kTableRest);
    }
    // The reel machine spins within the tables' limits, and so are the family window's maps looked at.
    addTable(std::string(SlotManager::kScene));
    for (const std::string_view map : {kFamilyMap, kWarMap}) {
        addTable(std::string(map));
        addRest(std::string(map), kTableRest);
    }
    // Every window that the lobby's hall opens, the family's, the events' and the mini-games' among them. The group of
    // more buttons is the hall's own, and the tour is the hall itself seen through its dusk, with the hall's light and
    // motes running as they do when no window covers it.
    const auto isTheHall = [](std::string_view button) { return button == kMoreButtons || button == kTour; };
    for (const std::string_view button : LobbyEventReceiver::hallButtonNames())
        addRest(fmt::format("{}{}", kWindowOfButton, button), isTheHall(button) ? kLobbyRest : kTableRest);
    // The event page in the web engine, whose processes count with the game's.
    addRest(std::string(kEventWebPage), kTableRest);
    addLimit("Evening/growth", 5, "MB in 500 rounds and 100 scene changes", [] { return longEvening().at("growth"); });
    return true;
}();

}  // namespace
}  // namespace zelk::bench
