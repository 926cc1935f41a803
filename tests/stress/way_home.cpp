#include "stress/way_home.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/user_info_manager.h"
#include "harness/test_tables.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "net/active_table.h"
#include "net/login_request_list.h"
#include "net/packet_manager.h"
#include "platform/system_dialog.h"
#include "slots/model/jackpot_pick.h"
#include "slots/reel_manager.h"
#include "slots/slot_manager.h"
#include "ui/button.h"
#include "ui/inspect.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// A leave that a table has reserved comes with the end of its hand, and a Badugi hand whose every change runs out takes
// over two minutes: as many moves as an outing gives a round.
constexpr int kMostMovesHome = 600;
constexpr double kSecondsBetweenMoves = 0.6;
// Longer than any window takes to fade and than the lobby takes to bring up its next notice. The newcomer's tour is
// awaited by asking the lobby.
constexpr int kCalmMoves = 6;
constexpr std::string_view kCloseMark = "kit/button_close";

// What someone who wants to get to the lobby taps, the most urgent first. Else it is the back key.
// The reel machine's bonus panel, which the back key leaves alone, answers only its own OK.
constexpr std::array kWaysOn{"Panel_Popup_/BTN_OK", "BTN_Skip",       "BTN_Tuto_Skip",  "BTN_Lobby",
                             "BTN_Stand",           "BTN_RetryLogin", "BTN_OtherLogin", "mUIP_result/mUIButt_Ok"};

bool isCovered() {
    return HideGameObjectManager::Instance().IsShowSubPanel_Android_BackButton() || platform::systemDialogs().anyOpen();
}

bool takesAttention(WindowKind kind) {
    return kind == WindowKind::SubPanel || kind == WindowKind::FullScreen || kind == WindowKind::Popup;
}

void collectOpenWindows(const Node& node, std::vector<const Node*>& windows) {
    if (!node.activeInHierarchy()) return;
    if (const auto kind = windowKindOf(node); kind && takesAttention(*kind)) windows.push_back(&node);
    for (const std::unique_ptr<Node>& child : node.children()) collectOpenWindows(*child, windows);
}

// Every window that the game has made and that waits for the player, as the game itself counts them.
std::vector<const Node*> openWindows() {
    std::vector<const Node*> windows;
    if (anyWindowOpen()) collectOpenWindows(engine::world().root(), windows);
    return windows;
}

// The mark that every window and dialog of the kit draws on its close button, whatever the button is called.
bool isCloseMark(const Node& node) {
    const Ref<ui::Sprite> mark = node.get<ui::Sprite>();
    return mark && node.get<ui::Button>() && mark->fullName(mark->sprite()) == kCloseMark;
}

void collectCloseMarks(const Node& node, std::vector<const Node*>& marks) {
    if (!node.activeInHierarchy()) return;
    if (isCloseMark(node)) marks.push_back(&node);
    for (const std::unique_ptr<Node>& child : node.children()) collectCloseMarks(*child, marks);
}

// A window that the back key leaves alone is closed by its own button: the close mark of a dialog within it, which
// lies in front, or else of the window itself.
bool closeAWindow(Journey& game) {
    return std::ranges::any_of(openWindows(), [&](const Node* window) {
        std::vector<const Node*> marks;
        collectCloseMarks(*window, marks);
        return std::ranges::any_of(marks | std::views::reverse,
                                   [&](const Node* mark) { return game.tapIfFree(mark->path()); }) ||
               game.tapIfFree(fmt::format("{}/BTN_Close", window->name()));
    });
}

// What keeps this from being a lobby that waits for the player; empty when nothing does.
std::string unrest(const Journey& game) {
    if (game.hasQuit()) return "the game has quit";
    const auto popups = PopupManager::GetInst();
    if (scenes().current() != "Lobby") return "another scene";
    if (!UserInfoManager::Instance().LoginSucceed_) return "not logged in";
    if (!PacketManager::GetInst()->IsConnected()) return "not connected";
    if (!LoginRequestList::Instance().empty()) return "login requests are left";
    if (const auto& panels = HideGameObjectManager::Instance().entries(); !panels.empty())
        return "the back key's " + panels.back().panel->path();
    if (platform::systemDialogs().anyOpen()) return "a system dialog";
    if (const auto navigation = NaviManagerManager::GetInst(); navigation->isDoorShowing()) {
        const engine::Animator& door = *navigation->Anim_ScreenTrans;
        return fmt::format("the door, {} at {:.2f} of its clip{}{}", door.clipName(), door.normalizedTime(),
                           door.speed() == 0 ? ", held" : "", door.live() ? "" : ", not running");
    }
    if (popups->IsShowWaitCircle()) return "the wait circle";
    if (popups->IsShowPopup()) return "a message box";
    if (const auto windows = openWindows(); !windows.empty()) return "the window " + windows.front()->name();
    if (game.sees("Shadow_")) return "a shadow";
    if (game.sees("BTN_Tuto_Skip")) return "the tutorial";
    // It begins once the hall has been quiet for a while, as the hall counts quiet; it then wants its skip.
    if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && lobby->isTourToCome()) return "the tour to come";
    return {};
}

// A button that acts on a tap: a disabled one swallows it.
bool tapIfLive(Journey& game, std::string_view name) {
    const Ref<Node> node = ui::findVisible(name);
    const Ref<ui::Button> button = node ? node->get<ui::Button>() : nullptr;
    return button && button->enabled() && game.tapIfFree(name);
}

// While a win plays out the reel machine keeps its player, whatever the back key says: the jackpot's pick waits for its
// pots to be opened and then for its prize's OK, and a win's count ends sooner for a tap on its backdrop.
bool playOutTheMachine(Journey& game) {
    const Ref<ReelManager> reels = ReelManager::GetInst();
    if (!reels || reels->backPressActs()) return false;
    const slots::JackpotPick& pick = reels->layout().jackpot();
    for (int pot = 0; pot < slots::JackpotPick::kPots; ++pot) {
        if (!pick.opened(pot) && tapIfLive(game, fmt::format("mUIB_MeatPot_{}", pot))) return true;
    }
    return tapIfLive(game, "mUIPL_Scene3/mUIB_OK") || game.tapIfFree("Backdrop");
}

void moveHomewards(Journey& game) {
    if (game.hasQuit()) {
        game.restart();
        return;
    }
    if (std::ranges::any_of(kWaysOn, [&](const char* name) { return game.tapIfFree(name); })) return;
    if (closeAWindow(game)) return;
    if (game.tapIfFree("BTN_Guest_")) {
        game.wait(kSecondsBetweenMoves);
        if (!game.sees("Panel_Terms_Service_")) return;
        game.tap("Check_0");
        game.tap("BTN_Agree");
        return;
    }
    const Ref<ActiveTable> table = openTable();
    const bool inMachine = scenes().current() == SlotManager::kScene;
    // A leave that the table has reserved, as its exit button says, comes with the end of the hand; another press of
    // the back key would call it off.
    const bool leaveReserved = table && game.sees("UILabel_Reserved");
    // Meanwhile the hand is played on by the table's own moves, which are quicker than its timers.
    if (const TestTable* const played = tableOfScene(scenes().current()); leaveReserved && !isCovered() && played) {
        if (std::ranges::any_of(played->moves, [&](std::string_view move) { return game.tapIfFree(move); })) return;
    }
    if (inMachine && !isCovered() && playOutTheMachine(game)) return;
    if (isCovered() || (table && table->mayLeaveNow() && !leaveReserved) || inMachine) game.back();
}

}  // namespace

bool isOnScreen(Vec2 point) {
    return point == glm::clamp(point, Vec2(0), screen().pixels());
}

void returnToLobby(Journey& game) {
    // What last stood in the way, for a lobby that keeps settling and unsettling.
    std::string lastUnrest;
    for (int moves = 0, calm = 0; calm < kCalmMoves; ++moves) {
        if (moves == kMostMovesHome) {
            throw JourneyFailure(fmt::format("there is no way back to the lobby ({}, lately {}) from\n{}", unrest(game),
                                             lastUnrest, game.tree()));
        }
        const std::string now = unrest(game);
        if (!now.empty()) lastUnrest = now;
        calm = now.empty() ? calm + 1 : 0;
        if (calm == 0) moveHomewards(game);
        game.wait(kSecondsBetweenMoves);
    }
}

}  // namespace zelk::test
