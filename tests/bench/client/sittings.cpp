#include "bench/client/sittings.h"

#include <fmt/format.h>
#include <gio/gio.h>

#include <algorithm>
#include <sstream>

#include "bench/client/measured_game.h"
#include "bench/meters.h"
#include "engine/gfx/owned.h"
#include "engine/shell/window.h"
#include "family/family_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "harness/slot_machine.h"
#include "harness/test_tables.h"
#include "lobby/lobby_event_receiver.h"
#include "platform/preferences.h"
#include "platform/system_dialog.h"
#include "practice_server/core/server.h"
#include "practice_server/events/event_pages.h"
#include "practice_server/family/family.h"
#include "practice_server/lobby/lobby.h"
#include "practice_server/slots/slot_service.h"
#include "slots/slot_manager.h"
#include "ui/picture.h"

namespace zelk::bench {
namespace {

constexpr std::string_view kChildFlag = "--sitting";
constexpr std::string_view kRestFlag = "--rest";
constexpr std::string_view kEvening = "Evening";

constexpr int kRoundsMeasured = 4;
// About fifteen automatic spins of the reel machine, at full speed.
constexpr double kSlotSpinSeconds = 40;
// Lets the last result be shown to its end.
constexpr double kResultSeconds = 8;
constexpr double kLobbySeconds = 4;
// A map's first areas and its clock, looked at as a player would before choosing.
constexpr double kMapSeconds = 10;
// What the family window opens on the first time, and what the war map shows first, each shown once before.
constexpr std::string_view kFamilyHelpSeen = "FamilyHelpDone";
constexpr std::string_view kWarHelpSeen = "CityWarTutorialDone";
constexpr std::string_view kFamilyMapTab = "BTN_Tap_Map";
constexpr std::string_view kWarMapTab = "BTN_Tap_CityWar";
constexpr double kSecondsToShowMore = 1;
constexpr double kWebPagePatienceSeconds = 60;

// Two scene changes and ten rounds each.
constexpr int kEveningVisits = 50;
constexpr int kRoundsAVisit = 10;
// What the player holds as each visit of the evening begins: hundreds of rounds at every table would leave a losing
// player unable to stake, which is not what the evening measures.
constexpr int64_t kEveningChips = 5'000'000;
constexpr int kEveningDrawsEvery = 20;

using Frames = std::vector<FrameCost>;

double percentile(Frames frames, double FrameCost::* cost, double share) {
    std::ranges::sort(frames, {}, cost);
    return frames.at(static_cast<size_t>(share * static_cast<double>(frames.size() - 1))).*cost;
}

// All that the frames from the last scene's building to the open door cost beyond ordinary ones, uploads included.
double loadingMilliseconds(Frames frames) {
    const auto load = std::find_if(frames.rbegin(), frames.rend(), [](const FrameCost& each) { return each.loaded; });
    frames.erase(frames.begin(), std::prev(load.base()));
    const double ordinary = percentile(frames, &FrameCost::whole, 0.5);
    double total = 0;
    for (const FrameCost& frame : frames) total += std::max(0.0, frame.whole - ordinary) + frame.driverUploads;
    return total;
}

Figures summarise(const Frames& loading, const Frames& playing) {
    return {{"loading", loadingMilliseconds(loading)},
            {"logic", percentile(playing, &FrameCost::logic, 0.99)},
            {"usualFrame", percentile(playing, &FrameCost::whole, 0.5)},
            {"slowFrame", percentile(playing, &FrameCost::whole, 0.99)},
            {"longestFrame", percentile(playing, &FrameCost::whole, 1)},
            {"drawCalls", std::ranges::max(playing, {}, &FrameCost::drawCalls).drawCalls}};
}

// What the practice server adds to the process that it shares with the client; with the reel machine's data, once it
// has made what the machine downloads.
double serverMegabytes(bool withReelData = false) {
    const double before = residentMegabytes(Pages::Private);
    practice::Server server({});
    if (withReelData) server.domain<practice::SlotService>().dataBundle();
    return residentMegabytes(Pages::Private) - before;
}

Figures browseLobby() {
    MeasuredGame game;
    game.reachLobby();
    const Frames loading = game.takeFrames();
    game.wait(kLobbySeconds);
    for (const test::TestTable& table : test::builtTables()) {
        game.openGame(table.game);
        game.wait(kLobbySeconds);
        game.back();
        game.wait(kLobbySeconds);
    }
    return summarise(loading, game.takeFrames());
}

Figures playAt(const test::TestTable& table) {
    const double server = serverMegabytes();
    MeasuredGame game;
    game.reachLobby();
    game.sitAt(table);
    const Frames loading = game.takeFrames();
    game.takePeakMemory();
    game.play(table, kRoundsMeasured);
    game.wait(kResultSeconds);

    Figures figures = summarise(loading, game.takeFrames());
    figures["memory"] = game.takePeakMemory() - server;
    return figures;
}

// The reel machine's download and entry, then automatic spins.
Figures spinTheReels() {
    const double server = serverMegabytes(true);
    MeasuredGame game;
    game.reachLobby();
    test::enterSlotMachine(game);
    const Frames loading = game.takeFrames();
    game.takePeakMemory();
    game.tap("mGOj_AutoSpin");
    game.wait(kSlotSpinSeconds);

    Figures figures = summarise(loading, game.takeFrames());
    figures["memory"] = game.takePeakMemory() - server;
    return figures;
}

// From the lobby, with families on at the server, into the family window on its search.
// The family window's help, and the war map's, each shown once, are behind the player.
void seeFamilyHelp() {
    for (const std::string_view seen : {kFamilyHelpSeen, kWarHelpSeen}) platform::preferences().setInt(seen, 0);
}

void openFamilyWindow(MeasuredGame& game) {
    game.waitUntil([] { return FamilyManager::Instance().IsUse(); }, "the family settings");
    seeFamilyHelp();
    game.tap("FamilyButton_");
    game.expect("Panel_Family_");
    game.wait(kLobbySeconds);
}

// The family window's tab of that map, from the tap on it to the map looked at for a while.
Figures visitMap(std::string_view tab) {
    const double server = serverMegabytes();
    MeasuredGame game;
    game.reachLobby();
    openFamilyWindow(game);
    game.takeFrames();
    game.takePeakMemory();
    game.loadNext();
    game.tap(tab);
    game.wait(kLobbySeconds);
    const Frames loading = game.takeFrames();
    game.wait(kMapSeconds);

    Figures figures = summarise(loading, game.takeFrames());
    figures["memory"] = game.takePeakMemory() - server;
    return figures;
}

// The server's growth is in the figure too.
Figures playAllEvening() {
    MeasuredGame game(kEveningDrawsEvery);
    game.reachLobby();
    // Ends in the lobby, and gives what is resident there once the table's memory has been let go of: for a second
    // after the door opens, it is still held, and the figure would depend on how soon the door opened.
    const std::vector<test::TestTable> tables = test::builtTables();
    const auto visit = [&game, &tables](size_t visits) {
        for (size_t count = 0; count < visits; ++count) {
            const test::TestTable& table = tables[count % tables.size()];
            game.sitAt(table);
            game.play(table, kRoundsAVisit);
            // The lobby reads the balance anew as the player comes back to it.
            for (auto& [id, account] : game.server().accounts().all())
                account.chips = std::max(account.chips, kEveningChips);
            game.leave();
        }
        game.wait(kLobbySeconds);
        return residentMegabytes();
    };
    const double warm = visit(tables.size());
    return {{"growth", visit(kEveningVisits) - warm}};
}

// Alone at a table, where nobody else's bets move anything: at a table of its own where the game has one, else at an
// empty one.
void sitAlone(MeasuredGame& game, const test::TestTable& table) {
    const bool ownTable = std::ranges::find(table.companies, test::Company::Alone) != table.companies.end();
    if (!ownTable) {
        for (practice::LobbyTable& row : game.server().domain<practice::Lobby>().tables(table.game)) row.players = 0;
    }
    game.enterTable(table.game, ownTable ? test::Company::Alone : test::Company::Others);
    // A table of one's own waits for the player's bet.
    if (ownTable) game.expect(table.stakes.front());
}

// As a player goes: a button of the group of more buttons is shown by the button that opens the group, which opens
// only the group. What opens may be a window, a message, the group itself or what the system shows, such as a page of
// the web.
bool openFromHall(MeasuredGame& game, std::string_view button) {
    if (!game.sees(button) && game.tapIfFree(kMoreButtons)) game.wait(kSecondsToShowMore);
    if (!game.tapIfFree(button)) return false;
    game.wait(kLobbySeconds);
    return anyWindowOpen() || PopupManager::GetInst()->IsShowPopup() || platform::systemDialogs().anyOpen() ||
           (button == kMoreButtons && game.sees(kMoreButtonsGroup));
}

// The event pages, the reward points and the campaign, each with its button in the hall.
void announceEvents(practice::Server& server) {
    practice::EventPages& events = server.domain<practice::EventPages>();
    events.showsPages = true;
    events.offersRewardPoint = true;
    events.runsCampaign = true;
}

// The operator's event page, as it opens after the login, drawn by the web engine, whose processes keep real time.
Figures restAtEventPage() {
    MeasuredGame game(1, true);
    game.server().domain<practice::EventPages>().webViewFromLogin = 1;
    game.logInAsGuest();
    game.expect("Panel_EventWebView_");
    const auto drawn = [&game] {
        game.server().web().poll();
        return game.sees("EnginePage") && game.expect("EnginePage").get<ui::Picture>()->texture();
    };
    game.waitUntil(drawn, "the page drawn by the web engine", kWebPagePatienceSeconds);
    game.wait(kLobbySeconds);
    return {{"rest", game.atRest()}, {"opens", 1}};
}

Figures restAt(std::string_view scene) {
    if (scene == kEventWebPage) return restAtEventPage();
    MeasuredGame game;
    if (scene.starts_with(kAnnounced)) {
        announceEvents(game.server());
        scene.remove_prefix(kAnnounced.size());
    }
    game.reachLobby();
    seeFamilyHelp();
    const std::vector<test::TestTable> tables = test::builtTables();
    if (const auto table = std::ranges::find(tables, scene, &test::TestTable::name); table != tables.end()) {
        sitAlone(game, *table);
    } else if (scene == kFamilyMap || scene == kWarMap) {
        openFamilyWindow(game);
        game.tap(scene == kFamilyMap ? kFamilyMapTab : kWarMapTab);
    } else if (scene.starts_with(kWindowOfButton)) {
        // What the button opens where a new player finds it; a button that is not shown, or opens nothing here, has
        // nothing to measure.
        game.wait(kLobbySeconds);
        if (!openFromHall(game, scene.substr(kWindowOfButton.size()))) return {{"opens", 0}};
    }
    game.wait(kLobbySeconds);
    return {{"rest", game.atRest()}, {"opens", 1}};
}

Figures measure(std::string_view scene) {
    if (scene == kEvening) return playAllEvening();
    if (scene == SlotManager::kScene) return spinTheReels();
    if (scene == kFamilyMap) return visitMap(kFamilyMapTab);
    if (scene == kWarMap) return visitMap(kWarMapTab);
    const std::vector<test::TestTable> tables = test::builtTables();
    const auto table = std::ranges::find(tables, scene, &test::TestTable::name);
    return table == tables.end() ? browseLobby() : playAt(*table);
}

}  // namespace

std::filesystem::path builtFile(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Figures figuresOf(std::vector<std::string> command, const std::filesystem::path& preload, const std::string& display) {
    const engine::Owned<GSubprocessLauncher, g_object_unref> launcher(
        g_subprocess_launcher_new(GSubprocessFlags(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_PIPE)));
    g_subprocess_launcher_setenv(launcher.get(), "SDL_VIDEODRIVER", display.empty() ? "offscreen" : "x11", true);
    if (!display.empty()) g_subprocess_launcher_setenv(launcher.get(), "DISPLAY", display.c_str(), true);
    g_subprocess_launcher_setenv(launcher.get(), "SDL_AUDIODRIVER", "dummy", true);
    g_subprocess_launcher_setenv(launcher.get(), "LD_PRELOAD", preload.c_str(), true);
    std::vector<const char*> arguments;
    for (const std::string& argument : command) arguments.push_back(argument.c_str());
    arguments.push_back(nullptr);

    const engine::Owned<GSubprocess, g_object_unref> child(
        g_subprocess_launcher_spawnv(launcher.get(), arguments.data(), nullptr));
    char* printed = nullptr;
    char* logged = nullptr;
    if (!child || !g_subprocess_communicate_utf8(child.get(), nullptr, nullptr, &printed, &logged, nullptr))
        throw std::runtime_error("cannot run " + command.front());
    const engine::Owned<void, g_free> owned[] = {engine::Owned<void, g_free>(printed),
                                                 engine::Owned<void, g_free>(logged)};
    if (!g_subprocess_get_successful(child.get())) throw std::runtime_error(logged);

    Figures figures;
    std::istringstream lines(printed);
    for (std::string name; lines >> name;) lines >> figures[name];
    return figures;
}

Figures sitting(std::string_view scene) {
    return figuresOf({builtFile("zelk-bench"), std::string(kChildFlag), std::string(scene)});
}

Figures longEvening() {
    return sitting(kEvening);
}

Figures atRest(std::string_view scene, const std::string& display) {
    return figuresOf({builtFile("zelk-bench"), std::string(kRestFlag), std::string(scene)}, {}, display);
}

std::optional<int> runAsChild(int argc, char** argv) {
    if (argc != 3 || (argv[1] != kChildFlag && argv[1] != kRestFlag)) return std::nullopt;
    // As the game's own start does.
    engine::tuneSoftwareDriver();
    try {
        const Figures figures = argv[1] == kRestFlag ? restAt(argv[2]) : measure(argv[2]);
        for (const auto& [name, figure] : figures) fmt::print("{} {:.3f}\n", name, figure);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}

}  // namespace zelk::bench
