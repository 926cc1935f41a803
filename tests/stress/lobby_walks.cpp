#include "stress/lobby_walks.h"

#include <fmt/ranges.h>

#include <deque>
#include <set>

#include "engine/core/world.h"
#include "engine/gfx/draw_list.h"
#include "platform/preferences.h"
#include "practice_server/family/family.h"
#include "stress/way_home.h"
#include "ui/button.h"
#include "ui/inspect.h"

namespace zelk::test {
namespace {

constexpr size_t kMostTaps = 3;
constexpr double kSecondsAfterTap = 1;

// The paths of the buttons that are tapped, in turn.
using Walk = std::vector<std::string>;

std::vector<Node*> freeButtons() {
    std::vector<Node*> buttons;
    for (const engine::PlacedNode& placed : engine::canvasDrawOrder()) {
        const Ref<Node> touched =
            placed.node->get<ui::Button>() ? ui::nodeAt(ui::screenPosition(*placed.node)) : nullptr;
        if (touched.get() == placed.node) buttons.push_back(touched.get());
    }
    return buttons;
}

// False when one of the buttons is not there this time.
bool follow(Journey& game, const Walk& walk) {
    for (const std::string& path : walk) {
        const auto buttons = freeButtons();
        const auto button = std::ranges::find(buttons, path, &Node::path);
        if (button == buttons.end()) return false;
        game.press(ui::screenPosition(**button));
        game.release();
        game.wait(kSecondsAfterTap);
    }
    return true;
}

void settleInLobby(Journey& game) {
    // As on the server that the game is played against, so that the family's and the war's windows are there.
    game.server().domain<practice::FamilyService>().open = true;
    // The family's help page comes at the first visit only; taken as read, each walk through the family button meets
    // the same window.
    platform::preferences().setInt("FamilyHelpDone", 0);
    game.reachLobby();
    returnToLobby(game);
}

}  // namespace

void walkThroughLobby(const std::function<void(const std::string&, const Outing&)>& onRequest) {
    walkFromLobby({}, kMostTaps, onRequest);
}

void walkFromLobby(std::string_view button, size_t depth,
                   const std::function<void(const std::string&, const Outing&)>& onRequest) {
    Journey game;
    settleInLobby(game);

    Walk opening;
    if (!button.empty()) {
        const Ref<Node> found = ui::findVisible(button);
        if (!found) throw JourneyFailure(fmt::format("the lobby shows no {}", button));
        opening.push_back(found->path());
    }
    std::set<std::string> seen;
    for (std::deque<Walk> walks{opening}; !walks.empty(); walks.pop_front()) {
        const Walk walk = walks.front();
        const Outing outing{.name = fmt::format("the taps on {}", fmt::join(walk, ", ")),
                            .prepare = settleInLobby,
                            .play = [walk](Journey& again) { follow(again, walk); }};
        game.server().web().tamper = [&](const std::string& path, practice::WebReply&) { onRequest(path, outing); };
        const bool leadsOn =
            follow(game, walk) && walk.size() < opening.size() + depth && scenes().current() == "Lobby";
        game.server().web().tamper = {};

        for (const Node* button : leadsOn ? freeButtons() : std::vector<Node*>()) {
            if (seen.insert(button->path()).second) walks.emplace_back(walk).push_back(button->path());
        }
        returnToLobby(game);
    }
    fmt::print("{} buttons walked\n", seen.size());
}

}  // namespace zelk::test
