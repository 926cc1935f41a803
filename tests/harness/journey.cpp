/*
 * Starts the client and its server, and moves both through time. A step runs one frame of the
 * client, adds a frame's length to now_, passes the new time to the server and polls both sides
 * until the network rests. Waiting is built from such steps, while a pause or a restart moves the
 * time without running frames. Unless a web server is named, the server has to start before the
 * client, whose settings take the address it reports.
 */
#include "harness/journey.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/client.h"
#include "app/options.h"
#include "net/async_socket.h"
#include "platform/http.h"
#include "practice_server/core/server.h"

namespace zelk::test {
namespace {

using namespace std::chrono_literals;

// A Thursday noon, so that no journey depends on the day it is run.
constexpr double kUnixAtStart = 1'768'478'400;
// Measured on the real clock, because the journey's own stands still while an exchange is being
// settled.
constexpr auto kLongestExchange = 60s;

}  // namespace

Journey::Journey(JourneyOptions options) : options_(std::move(options)), webAddress_(options_.webServer) {
    // The folder must be settled before anything starts, as server and client both keep their data
    // below it.
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.path();
    if (options_.webServer.empty()) startServer();
    startClient();
    // From here on the player's own choice holds, also across a restart.
    firstStart_ = false;
}

// Defined here, where Client and practice::Server are complete types. The header only declares
// them, and a unique_ptr needs the whole type to delete it. Members go in reverse order, so the
// client ends before the server.
Journey::~Journey() = default;

bool picturesAtFourByThree() {
    const char* shape = std::getenv("ZELK_SHOTS_SHAPE");
    return shape && std::string_view(shape) == "4x3";
}

engine::Screen defaultScreen() {
    return picturesAtFourByThree() ? engine::Screen{1024, 768} : engine::Screen{1280, 720};
}

JourneyOptions playedOptions(const AppOptions& options) {
    return {.language = options.language.value_or(LANGUAGE_TYPE::ENGLISH),
            .edition = options.edition,
            .market = options.market,
            .seed = std::random_device()(),
            .dataFolder = options.dataFolder,
            .webServer = options.webServer};
}

// The reference holds only until the server is stopped or started again, since each start makes a
// new object.
practice::Server& Journey::server() {
    if (!server_) throw JourneyFailure("no practice server is running");
    return *server_;
}

// The ports are 0 before the first start and are read back after it. A later start asks for the
// same ones, so a client that is still running can find the server at its old address. The old
// server has to go first to free them.
void Journey::startServer() {
    stopServer();
    // The server counts from its own start. One started at 3,600 s is told 10 when the journey
    // stands at 3,610 s, and its calendar begins 3,600 s later to match.
    serverStartedAt_ = now_;
    server_ =
        std::make_unique<practice::Server>(practice::Server::Options{.port = webPort_,
                                                                     .gamePort = gamePort_,
                                                                     .dataDir = dataFolder() / "practice-server",
                                                                     .seed = options_.seed,
                                                                     .unixAtStart = kUnixAtStart + now_,
                                                                     .keepRequests = !options_.measured,
                                                                     .announces = options_.announcements,
                                                                     .liveDailyRanking = options_.liveDailyRanking});
    webAddress_ = server_->web().address();
    webPort_ = server_->web().port();
    gamePort_ = server_->gamePort();
}

void Journey::stopServer() {
    server_.reset();
}

void Journey::startClient() {
    AppSettings settings =
        AppOptions{.webServer = webAddress_, .edition = options_.edition, .market = options_.market}.settings();
    if (options_.configure) options_.configure(settings);
    client_ = std::make_unique<Client>(Client::Options{
        .settings = settings,
        .platform = {.dataFolder = dataFolder(), .useSpeakers = options_.measured, .useWebEngine = options_.webEngine},
        .screen = options_.screen,
        .language = firstStart_ ? std::optional(options_.language) : std::nullopt});
    client_->world().random().seed(options_.seed);
    if (options_.webServer.empty()) client_->world().clock().setUnixNow(kUnixAtStart + now_);
}

// client_ is null while `meanwhile` runs, so that function may stop or start the server but must
// not call what reads the client, such as step or hasQuit.
void Journey::restart(double hoursLater, const std::function<void()>& meanwhile) {
    client_.reset();
    if (meanwhile) meanwhile();
    passTime(hoursLater * 3600);
    startClient();
}

bool Journey::hasQuit() const {
    return client_->world().quitting();
}

void Journey::step() {
    // After the client has quit, time no longer moves. Loops that wait for something must
    // therefore check hasQuit themselves, or they would never end.
    if (hasQuit()) return;
    runFrame ? runFrame() : client_->world().step();
    passTime(engine::kFrameSeconds);
    settle();
    if (afterEachFrame) afterEachFrame();
}

void Journey::passTime(double seconds) {
    now_ += seconds;
    if (server_) server_->advance(now_ - serverStartedAt_);
}

// Lets client and server finish whatever they are exchanging, so that the next frame always sees the same.
void Journey::settle() {
    // A named server runs in real time, so the step sleeps for one frame instead of asking whether
    // both ends are done.
    if (!options_.webServer.empty()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(engine::kFrameSeconds));
        return;
    }
    const auto settled = [this] {
        Traffic traffic = AsyncSocket::Instance().traffic();
        if (otherConnections) {
            std::ranges::copy(otherConnections(), std::back_inserter(traffic));
            // The connections are joined from two sources, and sorting makes the list independent
            // of which came first.
            std::ranges::sort(traffic);
        }
        const int webRequests = http::client().inFlight();
        return server_ ? server_->isSettledWith(traffic, webRequests) : traffic.empty() && webRequests == 0;
    };
    const auto deadline = std::chrono::steady_clock::now() + kLongestExchange;
    while (!settled()) {
        if (std::chrono::steady_clock::now() > deadline) fail("the network never came to rest");
        http::client().poll();
        if (server_) server_->poll(now_ - serverStartedAt_);
        // Asks again after polling, so that an exchange which has just ended costs no sleep.
        if (!settled()) std::this_thread::sleep_for(50us);
    }
}

void Journey::wait(double seconds) {
    // Rounds to whole frames, so a time below half a frame runs none.
    for (auto frames = std::lround(seconds / engine::kFrameSeconds); frames > 0; --frames) step();
}

void Journey::waitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    const double end = now_ + patience;
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // patience is counted in the journey's seconds.
    while (!condition()) {
        if (now_ > end || hasQuit()) fail(fmt::format("waited in vain for {}", what));
        step();
    }
}

void Journey::pause(double seconds) {
    engine::World& world = client_->world();
    world.setPaused(true);
    // The server's time moves in slices of at most a quarter second, with the network settled
    // after each: a pause of 0.6 s passes 0.25, 0.25 and 0.1. The client gets the whole time at
    // once afterwards.
    for (double left = seconds; left > 0; left -= 0.25) {
        passTime(std::min(left, 0.25));
        settle();
    }
    world.clock().skipRealTime(seconds);
    world.setPaused(false);
    step();
}

void Journey::fail(std::string_view what) const {
    throw JourneyFailure(fmt::format("{}, {:.1f} s into the journey. On screen:\n{}", what, now_, tree()));
}

}  // namespace zelk::test
