/*
 * Reads the command line, starts the server, prints its web address and polls it until a signal
 * asks it to stop. An exception while starting or running is printed to stderr and gives exit code
 * 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "engine/core/allocator.h"
#include "practice_server/core/server.h"
#include "practice_server/family/family.h"

namespace {

constexpr std::chrono::milliseconds kPatience{10};

// A signal handler may write this type; run() reads it between polls.
volatile std::sig_atomic_t stopRequested = 0;

// The server is given seconds since the start from a steady clock, so setting the system time does
// not make them jump.
void run(zelk::practice::Server& server) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    while (!stopRequested) server.poll(std::chrono::duration<double>(Clock::now() - start).count(), kPatience);
}

}  // namespace

int main(int argc, char** argv) {
    zelk::practice::Server::Options options{.seed = std::random_device()()};
    CLI::App arguments(
        "Stands in for the servers of Zelk Casino, on this machine only. Prints its web address when ready.");
    arguments.add_option("--port", options.port, "The web port; by default, any free one");
    arguments.add_option("--data-dir", options.dataDir, "Where accounts are kept; by default, nowhere");
    arguments.add_option("--seed", options.seed, "Makes every deal repeatable");
    bool quiet = false;
    arguments.add_flag("--no-announcements", quiet, "Sends no notices and no first-run tutorial");
    std::string dailyRanking = "pages";
    arguments
        .add_option("--daily-ranking", dailyRanking,
                    "pages: each day's ranking ten at a time; live: the web's ranking round the own rank")
        ->check(CLI::IsMember({"pages", "live"}));
    arguments.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    // Returns from main on --help or a bad argument. The options derived below need the parsed
    // values, so they come after it.
    CLI11_PARSE(arguments, argc, argv);
    options.announces = !quiet;
    options.liveDailyRanking = dailyRanking == "live";

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });
    // Writing to a connection that the peer has closed would otherwise end the process; now the
    // write fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    zelk::engine::tuneAllocator();
    try {
        zelk::practice::Server server(options);
        // The game played against this server has its families; the journeys open them where they play them.
        server.domain<zelk::practice::FamilyService>().open = true;
        fmt::print("{}\n", server.web().address());
        // Output to a pipe is buffered, so without this a program waiting for the address might
        // not see it.
        std::fflush(stdout);
        run(server);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The practice server stopped: {}\n", failure.what());
        return 1;
    }
}
