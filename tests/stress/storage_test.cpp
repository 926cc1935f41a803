// Saving while the process is killed, and onto a disk that takes nothing.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/world.h"
#include "engine/shell/display.h"
#include "foundation/app_settings.h"
#include "foundation/enums/login_state.h"
#include "foundation/foundation.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "profile/history/history_info_manager.h"
#include "stress/stress.h"
#include "ui/canvas.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;

// As much of the client as reads and writes the player's files. It has no threads, so it can be forked.
struct StoringClient {
    explicit StoringClient(const fs::path& folder) : platform({.dataFolder = folder}) {
        UserInfoManager::Instance().LoadUserInfoFromPlayerPrefs();
        HistoryInfoManager::Instance().LoadHistory();
    }

    engine::World world;
    platform::Platform platform;
    engine::Display display;
    ui::Canvas canvas;
    Foundation foundation{AppSettings::loadBuiltIn()};
};

// All that is saved carries the number of its version.
void saveVersion(int version) {
    SettingInfoManager::Instance().SetPushToken(std::to_string(version));
    HistoryInfoManager::Instance().AddGame(version, 1000, 2000, "0102", "0304");
    platform::preferences().save();

    auto& user = UserInfoManager::Instance();
    user.UserID_ = std::to_string(version);
    user.UserPW_ = "password of " + user.UserID_;
    user.LoginState_ = LOGINSTATE::LS_AUTOLOGIN;
    user.SaveUserInfoToPlayerPrefs();
}

void expectVersionOrNext(int version) {
    const auto oldOrNew = AnyOf(std::to_string(version), std::to_string(version + 1));
    const auto& user = UserInfoManager::Instance();
    EXPECT_THAT(SettingInfoManager::Instance().GetPushToken(), oldOrNew);
    EXPECT_THAT(user.UserID_, oldOrNew);
    EXPECT_EQ(user.UserPW_, "password of " + user.UserID_);
    EXPECT_EQ(user.LoginState_, LOGINSTATE::LS_AUTOLOGIN);

    // The next version's game may have taken the place of the oldest.
    const int oldest = std::max(1, version - HistoryRing<HistoryData>::kSlots + 2);
    for (int game = oldest; game <= version; ++game) {
        EXPECT_TRUE(HistoryInfoManager::Instance().FindGameData_ByGameSeq(game)) << "game " << game;
    }
}

// A child saves version after version, and is killed at that share of the time that its first save took.
// Returns the last version that it finished.
int saveUntilKilled(int version, float share) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(pipe[0]);
        while (::write(pipe[1], &version, sizeof version) > 0) saveVersion(++version);
        ::_exit(EXIT_FAILURE);
    }
    ::close(pipe[1]);
    const auto hearVersion = [&] { return ::read(pipe[0], &version, sizeof version) == sizeof version; };

    hearVersion();
    const auto began = std::chrono::steady_clock::now();
    hearVersion();
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - began) * share);
    ::kill(child, SIGKILL);

    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
    while (hearVersion()) {
    }
    ::close(pipe[0]);
    return version;
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(StorageStress, AKilledProcessLeavesTheOldOrTheNew) {
    const TemporaryFolder folder;
    engine::Random random(Stress::seed());
    int version = 1;
    std::optional<StoringClient> client(folder.path());
    saveVersion(version);
    const auto files = filesIn(folder.path());

    for (int kill = 1; kill <= Stress::amount(12, 200) && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        version = saveUntilKilled(version, random.unit());
        client.reset();
        client.emplace(folder.path());
        expectVersionOrNext(version);
        EXPECT_EQ(filesIn(folder.path()), files);
    }
}

// While it lives, every file of this process ends after a few bytes.
class FullDisk {
public:
    explicit FullDisk(const fs::path&) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        constexpr rlim_t kBytesLeft = 8;
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{kBytesLeft, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

// While it lives, the folder cannot be written to; not by root either, who gives up the right to ignore permissions.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
        ::syscall(SYS_capget, &header_, before_.data());
        auto fewer = before_;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header_, fewer.data());
    }

    ~ReadOnlyDisk() {
        ::syscall(SYS_capset, &header_, before_.data());
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    fs::path folder_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

constexpr double kTwoAutosavesSeconds = 11;

// A guest whose account is made on such a disk is told once, plays on, and keeps the account when the disk recovers.
template <class Disk>
void logInOn(Journey& game, const std::string& message, std::string_view picture) {
    game.tap("BTN_Skip");
    game.expect("BTN_Guest_");
    platform::preferences().save();
    UserInfoManager::Instance().Set_Terms_Service(1);

    std::optional<Disk> disk(game.dataFolder());
    game.tap("BTN_Guest_");
    game.expect(message);
    game.wait(kTwoAutosavesSeconds);
    EXPECT_EQ(scenes().current(), "Lobby");
    EXPECT_EQ(game.text("Label_Message_"), message) << "it outlasts the change of scene";
    disk.reset();
    game.shot(picture, 0);

    disk.emplace(game.dataFolder());
    game.tap("BTN_OK");
    game.wait(kTwoAutosavesSeconds);
    EXPECT_FALSE(game.sees(message));
    disk.reset();

    const std::string guest = UserInfoManager::Instance().UserID_;
    game.restart();
    game.reachLobby();
    EXPECT_EQ(UserInfoManager::Instance().UserID_, guest);
}

TEST_P(Shots, StressOfAFullDisk) {
    Journey game(inLanguage());
    logInOn<FullDisk>(game, tr("SAVE_FAILED_DISK_FULL"), "disk_full");
}

TEST_P(Shots, StressOfAReadOnlyDisk) {
    Journey game(inLanguage());
    logInOn<ReadOnlyDisk>(game, tr("SAVE_FAILED_NOT_WRITABLE", game.dataFolder().string()), "disk_read_only");
}

}  // namespace
}  // namespace zelk::test
