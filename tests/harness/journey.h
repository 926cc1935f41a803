#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/gfx/screen.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/open_market_type.h"
#include "harness/company.h"
#include "net/traffic.h"
#include "support/temporary_folder.h"

namespace zelk {
class Client;
struct AppSettings;
}  // namespace zelk
namespace zelk::practice {
class Server;
}

namespace zelk {
struct AppOptions;
}

namespace zelk::test {

// A step that a player could not have taken, or a sight that never came. Its message lists what was on screen.
struct JourneyFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The screen of a journey that names none: `./check shots` plays the journeys again on a 4:3 one, as players hold
// tablets, with ZELK_SHOTS_SHAPE=4x3.
engine::Screen defaultScreen();
bool picturesAtFourByThree();

struct JourneyOptions {
    LANGUAGE_TYPE language = LANGUAGE_TYPE::ENGLISH;
    std::optional<CLIENT_TYPE> edition;
    // As ./play --market picks the store.
    std::optional<OPEN_MARKET_TYPE> market;
    // 16:9, or 4:3 where ZELK_SHOTS_SHAPE says 4x3.
    engine::Screen screen = defaultScreen();
    // The server's and the client's chance: a test's deals repeat. `playedOptions` gives a run a seed of its own.
    uint32_t seed = 1;
    // Lets the server's notices and first-run tutorial come up, which most journeys would only have to close.
    bool announcements = false;
    // As ./play --daily-ranking live: the daily ranking comes from the web, round the own rank.
    bool liveDailyRanking = false;
    // Changes the settings file's values, such as the platform or the market.
    std::function<void(AppSettings&)> configure;
    // Empty: a temporary folder that goes with the journey.
    std::filesystem::path dataFolder;
    // Empty: a practice server of its own, on the journey's clock. Else that server, in real time.
    std::string webServer;
    // For benchmarks: sounds are really decoded and played, and the server keeps no copy of the requests.
    bool measured = false;
    // Pages run in the web engine, whose processes take real time: see `waitForPage` in the journeys that use it.
    bool webEngine = false;
};

// A journey played from the options of a player's command line: the practice tables shuffle afresh each run, as a
// player's game does, where a test's journey deals the same every time.
JourneyOptions playedOptions(const AppOptions& options);

// The real client against the real practice server, played as a person would. Both run on one virtual clock that
// moves only while no bytes are in flight, and nothing is drawn until a picture is asked for.
// The client has not had a frame yet when the constructor returns, so the server can still be prepared.
class Journey {
public:
    static constexpr double kPatienceSeconds = 60;

    explicit Journey(JourneyOptions options = {});
    ~Journey();

    practice::Server& server();
    // The requests of that kind that the client has sent, oldest first. Its body is in harness/sent_requests.h.
    template <class Request>
    std::vector<Request> sent();
    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

    // Quits the client and starts it again on the same data, that many hours later; `meanwhile` runs in between.
    void restart(double hoursLater = 0, const std::function<void()>& meanwhile = {});
    void stopServer();
    void startServer();
    bool hasQuit() const;

    // From the first frame of a new client: skips the film, agrees to the terms and taps Guest. It returns once the
    // requests that follow a login have all gone out.
    void logInAsGuest();
    // From the start, or on the way back from a table, to a lobby with nothing over it and no tutorial to come.
    void reachLobby();
    // From the lobby to that game's table list, and on to a table in the room that is preselected or named.
    // BLACKJACK_SOLO is Blackjack played alone.
    void openGame(GAME_TYPE game);
    void enterTable(GAME_TYPE game, Company company = Company::Others, int roomType = 0);

    // Runs the client's share of each step in place of World::step, for whoever times or draws the frames.
    std::function<void()> runFrame;

    void step();
    void wait(double seconds);
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double patience = kPatienceSeconds);

    // A target is a node's name, "Ancestor/Name", or a part of a text on screen. Each touch first waits until its
    // target stands still and real picking reaches it, so a covered or off-screen control fails.
    void tap(std::string_view target);
    void tap(const Node& target);
    // Does not wait: false when a touch would not reach the target now.
    bool tapIfFree(std::string_view name);
    void longPress(std::string_view target, double seconds);
    // In canvas units, y up.
    void drag(std::string_view target, Vec2 offset, double seconds = 0.3);
    // Taps the input and replaces its text.
    void type(std::string_view target, std::string_view text);
    void back();
    // Minimises the game for that long. The server's time goes on.
    void pause(double seconds);

    // One finger, in screen points, for what the calls above cannot say.
    Vec2 pointOf(std::string_view target);
    void press(Vec2 point);
    void moveTo(Vec2 point, double seconds);
    void release();

    bool sees(std::string_view target) const;
    Node& expect(std::string_view target, double patience = kPatienceSeconds);
    void expectGone(std::string_view target, double patience = kPatienceSeconds);
    // Waits for the node, and returns what its labels show.
    std::string text(std::string_view name);
    std::string tree() const;
    // The headings in sight between a window's flourishes that read nothing, by name.
    std::vector<std::string> emptyHeadings() const;

    void resize(engine::Screen screen);
    void savePicture(const std::filesystem::path& file);
    // Lets windows finish opening and, when ZELK_SHOTS names a folder, writes <name>_<ko|en>.png there; in the pass
    // at 4:3, <name>_<ko|en>_4x3.png from a 4:3 screen only, unless the name says 4x3: the first pass has those.
    void shot(std::string_view name, double settleSeconds = 0.4);

    // For a test that watches a journey it did not write, or breaks it off by throwing.
    std::function<void()> afterEachFrame;
    // Another connection to the server that takes part in the game, such as a second person at the table: it reads
    // what comes for it and tells what has passed, so that the journey waits for it too.
    std::function<std::vector<ConnectionTraffic>()> otherConnections;

private:
    void settleInLobby();
    void startClient();
    void settle();
    void passTime(double seconds);
    Vec2 reach(const std::function<Ref<Node>()>& find, std::string_view what);
    void tapAt(Vec2 point);
    void turnCarouselTo(std::string_view card);
    [[noreturn]] void fail(std::string_view what) const;

    JourneyOptions options_;
    TemporaryFolder temporaryFolder_;
    std::unique_ptr<practice::Server> server_;
    std::unique_ptr<Client> client_;
    std::string webAddress_;
    uint16_t webPort_ = 0;
    uint16_t gamePort_ = 0;
    double now_ = 0;
    double serverStartedAt_ = 0;
    Vec2 finger_{0};
    bool firstStart_ = true;
};

}  // namespace zelk::test
