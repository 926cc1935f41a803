/*
 * Runs a stress test from one place of the game at a time, named by the test's parameter. Each
 * episode builds a new client with drawn options, lets the caller prepare it, brings it to the
 * place and hands it to the caller's play. One random generator serves the options, the choice of
 * company at a table and the derived test, so an added or moved draw changes all that follows.
 * Logged errors become test failures through reportErrors, which the caller has to call.
 */
#include "stress/stress.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/features.h"
#include "engine/core/world.h"
#include "foundation/user_info_manager.h"
#include "harness/slot_machine.h"
#include "harness/test_tables.h"
#include "lobby/navi_manager_manager.h"
#include "net/packet_manager.h"
#include "practice_server/family/family.h"
#include "slots/slot_manager.h"
#include "support/expected_errors.h"

namespace zelk::test {
namespace {

// The login panel lies over this scene, once the film and the boot are through.
constexpr std::string_view kIntro = "Intro";
constexpr std::string_view kLogin = "Login";
constexpr std::string_view kLobby = "Lobby";
constexpr int kBriefEpisodes = 3;

}  // namespace

std::vector<std::string> Stress::places() {
    const auto scenes = allScenes();
    std::vector<std::string> names(scenes.begin(), scenes.end());
    names.emplace_back(kLogin);
    return names;
}

// The place's name is mixed in so that places differ under one seed. The library's hash decides
// the sum, so a seed repeats a run only with the same standard library.
Stress::Stress() : random_(seed() + std::hash<std::string>{}(GetParam())) {}

uint64_t Stress::seed() {
    const char* chosen = std::getenv("ZELK_SEED");
    // Text that does not start with a number makes stoull throw.
    return chosen ? std::stoull(chosen) : 1;
}

int Stress::amount(int brief, int full) {
    const char* form = std::getenv("ZELK_STRESS");
    return form && std::string_view(form) == "full" ? full : brief;
}

void Stress::playEpisodes(int total, const std::function<int()>& done, const std::function<void(Journey&)>& prepare,
                          const std::function<void(Journey&)>& play) {
    // The total is checked between episodes, so the last may overshoot it, and a total of 0 plays
    // none. In the full form only the total or a failure ends the loop.
    for (int episode = 0; done() < total && !HasFailure() && episode < amount(kBriefEpisodes, INT_MAX); ++episode) {
        SCOPED_TRACE(fmt::format("episode {} of ZELK_SEED={}", episode, seed()));
        Journey game(randomOptions());
        // As on the server that the game is played against, so that the family's and the war's windows are there.
        game.server().domain<practice::FamilyService>().open = true;
        prepare(game);
        goToPlace(game);
        play(game);
        // The full form takes minutes.
        fmt::print(stderr, "episode {}: {} of {}\n", episode, done(), total);
    }
}

JourneyOptions Stress::randomOptions() {
    constexpr std::array<engine::Screen, 3> kScreens{{{1280, 720}, {1024, 768}, {1600, 720}}};
    // Initialisers in braces run in order, so the draws do too. The last draw is skipped for
    // tables and the reel machine.
    return {
        .language = random_.range(0, 2) == 0 ? LANGUAGE_TYPE::KOREAN : LANGUAGE_TYPE::ENGLISH,
        .screen = kScreens.at(random_() % kScreens.size()),
        .seed = static_cast<uint32_t>(random_()),
        // They would stand in the way to a table or the reel machine.
        .announcements = !tableOfScene(GetParam()) && GetParam() != SlotManager::kScene && random_.range(0, 2) == 0};
}

void Stress::goToPlace(Journey& game) {
    const std::string& place = GetParam();
    if (const TestTable* const table = tableOfScene(place)) {
        game.reachLobby();
        const auto& companies = table->companies;
        game.enterTable(table->game, companies.at(random_() % companies.size()), 1);
    } else if (place == kLobby) {
        game.reachLobby();
    } else if (place == SlotManager::kScene) {
        game.reachLobby();
        enterSlotMachine(game);
    } else if (place == kLogin) {
        game.tap("BTN_Skip");
    }
    // Places without a branch above, such as the intro, are reached by waiting alone.
    game.waitUntil([&] { return isInPlace(game); }, place);
}

bool Stress::isInPlace(const Journey& game) const {
    const std::string_view place = GetParam();
    const auto navigation = NaviManagerManager::GetInst();
    if (game.hasQuit() || scenes().loading() || navigation->isDoorShowing()) return false;
    // Asked before the scene's name, because the panel lies over a scene: with it showing, the
    // client is at the login and not in the intro.
    if (navigation->isLoginShowing()) return place == kLogin;
    if (scenes().current() != place) return false;
    if (place == kFirstScene || place == kIntro) return true;
    return UserInfoManager::Instance().LoginSucceed_ && PacketManager::GetInst()->IsConnected();
}

bool Stress::reportErrors(const std::function<std::string()>& circumstances,
                          const std::function<bool(const std::string&)>& expected) {
    auto errors = takeLoggedErrors();
    // The predicate runs once for each error, which one that keeps count, such as
    // TableChanges::endedWithNowhereToGo, relies on.
    if (expected) std::erase_if(errors, expected);
    // Only the first error is quoted, and circumstances is called only when there is one.
    if (!errors.empty()) ADD_FAILURE() << "Logged error: " << errors.front() << "\nafter " << circumstances();
    return !errors.empty();
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Stress, testing::ValuesIn(Stress::places()),
                         [](const auto& test) { return test.param; });

}  // namespace zelk::test
