/*
 * Starts a practice server as a child process, plays one client inside the test and a scripted one
 * in a second child, then passes a buddy request and a chat line between the two. The children are
 * reached through files in a temporary folder: the first line of the server's output is the
 * address given to both clients, and the other client's output explains a failure. The server must
 * have named its address before either client starts. While the test waits for the other player it
 * also polls that client's exit status.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "harness/journey.h"
#include "net/active_table.h"
#include "social/buddy_manager.h"
#include "support/temporary_folder.h"
#include "ui/text/utf16.h"

// Two real clients against one practice server. A process holds one client, so the second is zelk-drive, and both
// run in real time against a server of their own.
namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// Follows the link to the running binary, so the working directory does not matter. The programs
// started here have to lie in the same folder as the test.
fs::path besideThisProgram(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// A program of this build, reading its input from a file and writing what it says to another. It is stopped, if it
// still runs, when this goes.
class Program {
public:
    // All strings are built before the fork, which leaves the child with plain system calls only.
    // argv points into words, so words must not change once the pointers are taken, and execv
    // needs the closing null.
    Program(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& input,
            const fs::path& output) {
        std::vector<std::string> words{program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string in = input.string();
        const std::string out = output.string();
        pid_ = ::fork();
        // The child never leaves this block: execv replaces it, or _exit ends it with 127 without
        // running the test program's own cleanup.
        if (pid_ == 0) {
            const int from = ::open(in.c_str(), O_RDONLY);
            const int to = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(from, STDIN_FILENO);
            ::dup2(to, STDOUT_FILENO);
            ::dup2(to, STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        if (pid_ < 0) throw std::runtime_error("cannot start " + program.string());
    }
    // A copy would signal and reap the same child a second time.
    Program(const Program&) = delete;
    // A pid of 0 means that the child has already been reaped; its number may belong to another
    // process by then. Otherwise the wait after the signal blocks until the child is gone.
    ~Program() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }

    // Its exit status, once it has ended by itself; nothing while it runs.
    std::optional<int> exitStatus() {
        int status = 0;
        // waitpid answers 0 while the child runs, and ended_ is still empty then. A status can be
        // collected only once, so later calls return the stored one.
        if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) != pid_) return ended_;
        pid_ = 0;
        // An end by a signal becomes -1, which no exit code from 0 to 255 can equal.
        ended_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return ended_;
    }

private:
    pid_t pid_ = 0;
    std::optional<int> ended_;
};

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TwoPlayers : public testing::Test {
protected:
    TwoPlayers() {
        // Creates an empty file, so that the server finds the end of its input at once.
        std::ofstream(folder_.path() / "nothing");
        server_.emplace(besideThisProgram("zelk-practice-server"), std::vector<std::string>{"--no-announcements"},
                        folder_.path() / "nothing", folder_.path() / "server.out");
        // Tries 200 times with pauses of 50 ms, about ten seconds in all. A file that is missing
        // or still empty leaves the address empty and the loop running.
        for (int tries = 0; address_.empty() && tries < 200; ++tries) {
            std::istringstream said(contentsOf(folder_.path() / "server.out"));
            std::getline(said, address_);
            if (address_.empty()) ::usleep(50'000);
        }
        if (address_.empty()) throw std::runtime_error("the practice server did not start");
        fs::create_directories(folder_.path() / "a");
        game_.emplace(JourneyOptions{.dataFolder = folder_.path() / "a", .webServer = address_});
    }

    // The other player plays this script in zelk-drive.
    void startOther(const std::string& script) {
        std::ofstream(folder_.path() / "other.drive") << script;
        fs::create_directories(folder_.path() / "b");
        other_.emplace(besideThisProgram("zelk-drive"),
                       std::vector<std::string>{"--web-server", address_, "--language", "en", "--data-dir",
                                                (folder_.path() / "b").string()},
                       folder_.path() / "other.drive", folder_.path() / "other.out");
    }

    // Fails with what the other player's client said when it has given up.
    void expectOtherStillPlays() {
        // FAIL() returns from this helper alone and the surrounding wait carries on, so tests
        // check HasFatalFailure() after it. A script that ended with 0 is no failure: it may
        // finish before this client has seen its effects.
        const std::optional<int> ended = other_->exitStatus();
        if (ended && *ended != 0)
            FAIL() << "the other player's script failed:\n" << contentsOf(folder_.path() / "other.out");
    }

    int otherEnds() {
        game_->waitUntil([&] { return other_->exitStatus().has_value(); }, "the other player's script to end", 120);
        return *other_->exitStatus();
    }

    std::string otherSaid() { return contentsOf(folder_.path() / "other.out"); }

    Journey& game() { return *game_; }

    // Members are destroyed in reverse order: the other player, this game, the server and last the
    // folder that holds their files.
    TemporaryFolder folder_;
    std::optional<Program> server_;
    std::string address_;
    std::optional<Journey> game_;
    std::optional<Program> other_;
};

BuddyManager& buddies() {
    return BuddyManager::Instance();
}

// This client has to sit at the table before the other starts, since the chat line is to appear
// over the seat.
TEST_F(TwoPlayers, OneAsksForTheOtherWhoAcceptsAtATableAndItsLineShowsOverHisSeat) {
    Journey& game = this->game();
    game.reachLobby();
    const std::string myId = UserInfoManager::Instance().UserID_;
    game.enterTable(GAME_TYPE::BACCARAT);
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");

    // Sixty characters in two halves; the speech bubble is later expected to show the line cut to
    // one less than BUDDY_CHAT_LENGTH.
    const std::string line = std::string(30, 'a') + std::string(30, 'b');
    // fmt::format fills {0} with this player's id and {1} with the line, so a brace meant for the
    // script itself would have to be doubled.
    startOther(fmt::format(R"drive(lobby
tap FamilyButton_
# The family window's first opening shows the help over its search; the buddy list is its first tab.
back
tap BTN_Tap_Buddy
type Input_UserID_ {0}
tap BTN_Add
expect "(1/30)"
# Accepted, and shown offline until the next word of where buddies are.
expect Offline
tap BTN_Info
tap BTN_GoChat
type UIInput_Chat_ {1}
tap BTN_SendChat
wait 2
tap Panel_BuddyChat_/BTN_Close
expect "(1/30)"
)drive",
                           myId, line));

    game.waitUntil(
        [&] {
            expectOtherStillPlays();
            return buddies().isBuddyWaitAllowMe();
        },
        "the other player's request", 120);
    ASSERT_FALSE(HasFatalFailure());
    game.tap("BuddyCount_");
    game.expect("Panel_BuddyAllowDeny_/Prompt_");
    game.tap("BTN_Allow");
    // Both conditions are needed: the request is no longer pending and the buddy stands in the
    // list.
    game.waitUntil([] { return buddies().BuddyInfoListCount() == 1 && !buddies().isBuddyWaitAllowMe(); }, "the answer");

    game.waitUntil(
        [&] {
            expectOtherStillPlays();
            return buddies().isBuddyChat();
        },
        "the other player's line", 60);
    ASSERT_FALSE(HasFatalFailure());
    const std::string shown = line.substr(0, DEFINE_VAL::BUDDY_CHAT_LENGTH - 1);
    game.expect(shown, 5);
    EXPECT_TRUE(game.sees("QvSpeechBubble_"));

    // Waits for the script's last step, so the other player has also found its list at "(1/30)"
    // after the chat.
    EXPECT_EQ(otherEnds(), 0) << otherSaid();
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
    game.tap("FamilyButton_");
    game.back();
    game.tap("BTN_Tap_Buddy");
    EXPECT_THAT(game.text("Const_Label_Tap_Buddy_"), testing::HasSubstr("(1/30)"));
}

}  // namespace
}  // namespace zelk::test
