#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "journeys/shots.h"
#include "net/web/in_app_browser_bridge.h"
#include "platform/browser/browser.h"
#include "platform/device.h"
#include "practice_server/core/server.h"
#include "ui/picture.h"

// The pages of these journeys run in the web engine, whose processes keep real time: the journeys wait for them in
// real time, up to a bound. All other journeys show pages the game's own way, on the virtual clock.
namespace zelk::test {
namespace {

using practice::WebReply;
using testing::ElementsAre;

constexpr double kBootSeconds = 10;
constexpr auto kPagePatience = std::chrono::seconds(60);

// Steps the game, and answers the engine's requests, until the condition holds.
void waitForPage(Journey& game, const std::function<bool()>& condition, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + kPagePatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw JourneyFailure(fmt::format("no {} came", what));
        game.server().web().poll();
        game.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool pageDrawn(Journey& game) {
    if (!game.sees("EnginePage")) return false;
    return static_cast<bool>(game.expect("EnginePage").get<ui::Picture>()->texture());
}

// The script writes the heading in the reader's language and greets the game; the button asks the game to close it.
constexpr std::string_view kPage = R"(
<style>
  html { min-height: 100%; background: linear-gradient(#0e7a55, #063d2b); }
  body { margin: 0; color: #f6e7b4; font: 20px sans-serif; text-align: center; }
  h1 { color: #f0c560; font-size: 26px; margin: 18px 0 6px; }
  #go { position: fixed; left: 20%; right: 20%; top: 46%; height: 22%; border: 0; border-radius: 16px;
        background: #f0c560; color: #3a2400; font: bold 26px sans-serif; }
</style>
<h1 id="heading">…</h1><p id="line"></p>
<button id="go"></button>
<script>
  const korean = navigator.language.startsWith('ko');
  document.getElementById('heading').textContent = korean ? '주말 바카라 축제' : 'Weekend Baccarat Festival';
  document.getElementById('line').textContent =
      korean ? '스크립트가 이 글을 썼습니다.' : 'A script wrote these lines.';
  const go = document.getElementById('go');
  go.textContent = korean ? '응모하고 닫기' : 'Enter and close';
  go.onclick = () => {
    go.textContent = '✓';
    window.webkit.messageHandlers.zelk.postMessage('close');
  };
  window.webkit.messageHandlers.zelk.postMessage('app://move?panel=3');
</script>)";

// The engine's page processes, which this process started.
std::vector<pid_t> pageProcesses() {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream status(entry.path() / "status");
        std::string line;
        std::string command;
        pid_t parent = 0;
        while (std::getline(status, line)) {
            if (line.starts_with("Name:")) command = line.substr(line.find_first_not_of(" \t", 5));
            if (line.starts_with("PPid:")) parent = std::stoi(line.substr(5));
        }
        if (parent == getpid() && command.starts_with("WPEWebProcess")) found.push_back(std::stoi(name));
    }
    return found;
}

struct BrowserLog : engine::Object {
    BrowserLog() {
        InAppBrowserBridge& bridge = *InAppBrowserBridge::GetInst();
        bridge.onJSCallback.connect(this, [this](const std::string& message) { lines.push_back(message); });
        bridge.onBrowserClosed.connect(this, [this] { lines.push_back("closed"); });
        bridge.onBrowserFinishedLoading.connect(this, [this](const std::string&) { loaded = true; });
    }

    std::vector<std::string> lines;
    bool loaded = false;
};

TEST_P(Shots, WebEngineRunsThePageAndItsMessagesReachTheGame) {
    Journey game(inLanguage({.webEngine = true}));
    game.wait(kBootSeconds);
    game.server().web().override("/apply", WebReply::page("Lucky Draw", kPage));
    const std::string url = game.server().web().address() + "/apply";
    BrowserLog log;

    InAppBrowserBridge::GetInst()->OpenBrowser_EventApply(url, 7);
    waitForPage(game, [&] { return log.loaded && !game.sees("Loading") && pageDrawn(game); }, "picture of the page");
    // The first picture of a page may come before its words are laid out; the next shows them.
    const Texture first = game.expect("EnginePage").get<ui::Picture>()->texture();
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    waitForPage(
        game,
        [&] {
            return game.expect("EnginePage").get<ui::Picture>()->texture() != first ||
                   std::chrono::steady_clock::now() > settled;
        },
        "later picture");
    EXPECT_THAT(log.lines, ElementsAre("app://move?panel=3"));
    EXPECT_FALSE(game.sees("PageParagraph"));
    game.shot("browser_engine");
    // The page's own button, in the middle of the page, and the page's script closes the browser through the game.
    game.tap("EnginePage");
    waitForPage(game, [] { return !platform::browser().isOpen(); }, "close");
    EXPECT_THAT(log.lines, ElementsAre("app://move?panel=3", "close", "closed"));
    EXPECT_TRUE(platform::device().rotation().allowLandscape);
    EXPECT_EQ(game.server().web().received("/apply").at(0).number("EventSeq"), 7);
}

TEST(WebEngine, APageWhoseProcessEndsShowsOnWithoutItsScripts) {
    Journey game({.webEngine = true});
    game.wait(kBootSeconds);
    game.server().web().override("/apply", WebReply::page("Lucky Draw", kPage));
    InAppBrowserBridge::GetInst()->OpenBrowser(game.server().web().address() + "/apply", "");
    waitForPage(game, [&] { return !game.sees("Loading") && pageDrawn(game); }, "picture of the page");
    const std::vector<pid_t> processes = pageProcesses();
    ASSERT_FALSE(processes.empty());
    for (const pid_t process : processes) kill(process, SIGKILL);

    waitForPage(game, [&] { return game.sees("PageTitle"); }, "page shown by the game");
    EXPECT_FALSE(game.sees("EnginePage"));
    EXPECT_FALSE(platform::browser().usesEngine());
    // The pages after it too, with no second try.
    game.tap("BTN_BrowserClose");
    InAppBrowserBridge::GetInst()->OpenBrowser(game.server().web().address() + "/apply", "");
    game.expect("PageTitle");
}

}  // namespace
}  // namespace zelk::test
