#include "bench/client/measured_game.h"

#include "bench/client/driver.h"
#include "bench/meters.h"
#include "engine/core/world.h"
#include "engine/shell/display.h"
#include "lobby/lobby_event_receiver.h"
#include "practice_server/core/server.h"
#include "practice_server/family/family.h"
#include "practice_server/lobby/lobby.h"
#include "practice_server/lobby/rooms.h"
#include "practice_server/profile/profiles.h"

namespace zelk::bench {
namespace {

// Of the frames that are drawn, so that the driver has compiled and allocated all that it would in play.
constexpr int kFillEvery = 120;
// Only then does it let go of the last scene's textures.
constexpr int kFirstFramesFilled = 3;
// The renderer reads back what the window kept of its first pictures, so they must all be drawn.
constexpr int64_t kFirstPicturesFilled = 30;
constexpr int kFirstRoom = 1;
constexpr double kSecondsBetweenMoves = 0.3;
constexpr double kLongestRoundSeconds = 300;

double driverMilliseconds() {
    return driver::uploadMilliseconds() + driver::drawMilliseconds();
}

}  // namespace

// Korean has the most glyphs to make.
MeasuredGame::MeasuredGame(int drawEvery, bool webEngine)
    : Journey({.language = LANGUAGE_TYPE::KOREAN, .measured = true, .webEngine = webEngine}), drawEvery_(drawEvery) {
    runFrame = [this] { measureFrame(); };
    // As on the server that the game is played against.
    server().domain<practice::FamilyService>().open = true;
}

void MeasuredGame::measureFrame() {
    if (frame_++ % drawEvery_ != 0) return engine::world().step();
    const double uploadsBefore = driver::uploadMilliseconds();
    const double driverBefore = driverMilliseconds();
    const double start = threadMilliseconds();
    engine::world().step();
    const double logic = threadMilliseconds() - start - (driverMilliseconds() - driverBefore);

    const bool loaded =
        std::exchange(scene_, scenes().current()) != scenes().current() || std::exchange(loadNext_, false);
    drawnInScene_ = loaded ? 0 : drawnInScene_ + 1;
    const bool fills =
        drawnInScene_ % kFillEvery == 0 || drawnInScene_ < kFirstFramesFilled || frame_ <= kFirstPicturesFilled;
    driver::setFilling(fills);
    window_.present();
    const FrameCost cost{.logic = logic,
                         .whole = threadMilliseconds() - start - (driverMilliseconds() - driverBefore),
                         .driverUploads = driver::uploadMilliseconds() - uploadsBefore,
                         .drawCalls = engine::display().stats().drawCalls,
                         .loaded = loaded};

    if (drawEvery_ == 1) frames_.push_back(cost);
    if (fills) peakMemory_ = std::max(peakMemory_, residentMegabytes());
}

void MeasuredGame::sitAt(const test::TestTable& table) {
    if (!table.isPlayedAlone()) {
        for (practice::LobbyTable& row : server().domain<practice::Lobby>().tables(table.game))
            row.players = row.seats - 1;
    }
    enterTable(table.game, test::Company::Others, kFirstRoom);
}

int MeasuredGame::roundsPlayed() {
    const practice::Profile& profile = practice::profileOf(server(), server().session().account());
    return profile.wins + profile.losses;
}

void MeasuredGame::play(const test::TestTable& table, int rounds) {
    const auto played = [&] { return table.roundsPlayed ? static_cast<int>(table.roundsPlayed()) : roundsPlayed(); };
    const int goal = played() + rounds;
    const auto playOn = [&] {
        for (const auto& controls : {table.stakes, table.moves}) {
            for (const std::string_view control : controls) {
                if (tapIfFree(control)) wait(kSecondsBetweenMoves);
            }
        }
        wait(kSecondsBetweenMoves);
        return played() >= goal || cannotSitAgain(table);
    };
    waitUntil(playOn, "the rounds to be played", kLongestRoundSeconds * rounds);
}

// A losing streak can leave the player, as it would a person, with too little to sit down here again; the evening
// goes on at the next table, where the balance is made up. At Hold'em what was brought to the table is no longer in
// the account, so the account cannot tell there.
bool MeasuredGame::cannotSitAgain(const test::TestTable& table) {
    return table.game != GAME_TYPE::HOLDEM &&
           server().session().account().chips < practice::leastMoney(table.game, kFirstRoom);
}

// No figure here reads the driver's times.
double MeasuredGame::atRest() {
    driver::setFilling(true);
    driver::setTimed(false);
    const engine::Object watcher;
    const double settledAt = wallMilliseconds() + kRestSettleSeconds * 1e3;
    std::optional<RestMeter> meter;
    double figure = 0;
    engine::world().frameEnded.connect(watcher, [&] {
        if (!meter && wallMilliseconds() >= settledAt) meter.emplace();
        if (!meter || wallMilliseconds() - meter->wall < kRestMeasuredSeconds * 1e3) return;
        figure = meter->percentOfACore();
        engine::world().quit();
    });
    window_.run();
    driver::setTimed(true);
    return figure;
}

void MeasuredGame::leave() {
    const auto tryToLeave = [this] {
        if (!tapIfFree("BTN_Lobby")) tapIfFree("BTN_Exit");
        wait(1);
        return LobbyEventReceiver::IsLoaded();
    };
    waitUntil(tryToLeave, "the way back to the lobby", kLongestRoundSeconds);
    reachLobby();
}

}  // namespace zelk::bench
