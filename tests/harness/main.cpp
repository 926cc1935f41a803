// zelk-drive: a journey read from standard input, for looking at any screen without writing a test.

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "engine/core/log.h"
#include "harness/journey.h"

namespace zelk::test {
namespace {

// Passed to AppOptions::parse in main. The verbs named here are those that perform compares
// against, so a verb added there needs its entry here too.
constexpr const char* kDescription = R"(Plays Zelk Casino from a script on standard input, one verb a line:
  tap NAME | hold NAME SECONDS | type NAME TEXT | drag NAME DX DY | back | wait SECONDS
  expect NAME-OR-TEXT | tree | where NAME | size WIDTH HEIGHT | shot FILE
  lobby (logs in as a guest and closes what the lobby opens) | table GAME (such as BACCARAT)
NAME is a node's name, Ancestor/Name, or a "text" on screen. Without --web-server it has its own practice server.)";

// What follows the verb on a line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : stream_(line) {}

    // std::quoted takes "two words" in double quotes as one word, while an unquoted word ends at
    // the first space. At the end of the line the result is empty and nothing is thrown, which is
    // how perform recognises a blank line.
    std::string word() {
        std::string word;
        stream_ >> std::quoted(word);
        return word;
    }

    // Unlike word, this throws when nothing is left or the text is no number, so a forgotten value
    // cannot pass for 0.
    float number() {
        float number = 0;
        if (!(stream_ >> number)) throw JourneyFailure("a number is missing");
        return number;
    }

    // Leading spaces are skipped. A quoted argument ends at its closing quote and what follows it
    // is ignored; an unquoted one runs to the end of the line, trailing spaces included. A missing
    // argument gives an empty string.
    std::string rest() {
        if ((stream_ >> std::ws).peek() == '"') return word();
        std::string rest;
        std::getline(stream_, rest);
        return rest;
    }

private:
    std::istringstream stream_;
};

GAME_TYPE gameNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, GAME_TYPE> kGames[] = {
        {"BACCARAT", GAME_TYPE::BACCARAT}, {"BLACKJACK", GAME_TYPE::BLACKJACK},
        {"POKER", GAME_TYPE::POKER},       {"BADUGI", GAME_TYPE::BADUGI},
        {"HOLDEM", GAME_TYPE::HOLDEM},     {"BLACKJACK_SOLO", GAME_TYPE::BLACKJACK_SOLO},
        {"GOSTOP", GAME_TYPE::GOSTOP}};
    for (const auto& [known, game] : kGames) {
        if (known == name) return game;
    }
    throw JourneyFailure(fmt::format("no game is called {}", name));
}

// As window tools count: in pixels from the top left corner.
void printPlace(Journey& journey, const std::string& target) {
    const Vec2 point = journey.pointOf(target);
    // The journey's y grows upwards, so it is taken from the height: on a screen 1080 high, y 1000
    // is printed as 80.
    fmt::print("{:.0f} {:.0f} {}\n", point.x, screen().pixels().y - point.y, target);
}

void perform(Journey& journey, const std::string& line) {
    Arguments arguments(line);
    const std::string verb = arguments.word();
    if (verb.empty() || verb.starts_with('#')) return;

    if (verb == "tap") return journey.tap(arguments.rest());
    if (verb == "back") return journey.back();
    if (verb == "wait") return journey.wait(arguments.number());
    if (verb == "expect") return void(journey.expect(arguments.rest()));
    if (verb == "tree") return fmt::print("{}\n", journey.tree());
    if (verb == "where") return printPlace(journey, arguments.rest());
    if (verb == "shot") return journey.savePicture(arguments.rest());
    // Braces guarantee that the width is read before the height; as arguments of an ordinary call
    // the two reads could happen in either order. The Vec2 of drag relies on the same rule.
    if (verb == "size") return journey.resize({int(arguments.number()), int(arguments.number())});
    if (verb == "lobby") return journey.reachLobby();
    if (verb == "table") return journey.enterTable(gameNamed(arguments.word()));

    const std::string target = arguments.word();
    if (verb == "type") return journey.type(target, arguments.rest());
    if (verb == "hold") return journey.longPress(target, arguments.number());
    if (verb == "drag") return journey.drag(target, Vec2{arguments.number(), arguments.number()});
    throw JourneyFailure("unknown verb " + verb);
}

void playScript(const AppOptions& options) {
    Journey journey(playedOptions(options));

    std::string line;
    // Blank lines and comments are counted too, so the number in a failure matches the line of the
    // script. The first failure ends the run.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            perform(journey, line);
        } catch (const std::exception& failure) {
            throw JourneyFailure(fmt::format("line {}: {}", number, failure.what()));
        }
    }
}

// An error that is logged fails the run, also one in the client's shutdown.
int drive(const AppOptions& options) {
    std::atomic<bool> faulted = false;
    // Set up before playScript, whose Journey is destroyed on return, so errors logged during that
    // destruction still reach the flag before it is read.
    const log::Listener listener([&](log::Level level, std::string_view) {
        if (level == log::Level::Error) faulted = true;
    });
    playScript(options);
    return faulted ? 1 : 0;
}

}  // namespace
}  // namespace zelk::test

int main(int argc, char** argv) {
    // With the signal ignored, writing to a connection that the other side has closed fails with
    // an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Only the variable's presence counts: ZELK_VERBOSE set to 0 also turns on debug output.
    zelk::log::setConsoleLevel(std::getenv("ZELK_VERBOSE") ? zelk::log::Level::Debug : zelk::log::Level::Warning);
    try {
        return zelk::test::drive(zelk::AppOptions::parse(argc, argv, zelk::test::kDescription));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zelk-drive: {}\n", failure.what());
        return 1;
    }
}
