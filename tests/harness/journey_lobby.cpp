#include "engine/core/scenes.h"
#include "foundation/enums/scene_index.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/test_tables.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "net/login_request_list.h"
#include "shop/shop_info_manager.h"
#include "ui/inspect.h"
#include "ui/scroll_view.h"

namespace zelk::test {
namespace {

// The lobby's own popups have all come up by then.
constexpr double kQuietSeconds = 1.2;
constexpr double kEnterSeconds = 10;
constexpr int kMostPopups = 12;
constexpr double kOfferSeconds = 1.5;

bool isDoorOpen() {
    return !NaviManagerManager::GetInst()->isDoorShowing();
}

// Also where it is hidden, as the carousel hides the cards far from its middle.
const Node* findBelow(const Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (child->name() == name) return child.get();
        if (const Node* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* up = &node; up; up = up->parent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

// Where a swipe that moves the strip `way` (left below zero) takes hold of it, at the height of `held`. The middle card
// may take drags of its own, as the event card steps its banners by them, so the swipe starts on the nearest card
// behind the way it goes, as a player's thumb does; at `held` when no other card is free.
Vec2 carouselGrip(const Node& strip, float middleX, Vec2 held, float way) {
    const Vec2 middle(middleX, held.y);
    const Node* const cards = findBelow(strip, "Cards");
    const Node* centre = nullptr;
    std::vector<const Node*> faces;
    for (const auto& slot : cards ? cards->children() : std::span<const std::unique_ptr<Node>>()) {
        const Node* const face = findBelow(*slot, "Card");
        if (!face || !face->activeInHierarchy()) continue;
        faces.push_back(face);
        const auto distance = [&](const Node* card) { return std::abs(ui::screenPosition(*card).x - middle.x); };
        if (!centre || distance(face) < distance(centre)) centre = face;
    }
    std::optional<Vec2> grip;
    for (const Node* face : faces) {
        const Vec2 point(ui::screenPosition(*face).x, middle.y);
        const Ref<Node> touched = ui::nodeAt(point);
        if (face == centre || !touched || !isWithin(*touched, strip) || isWithin(*touched, *centre)) continue;
        if ((point.x - middle.x) * way > 0) continue;
        if (!grip || std::abs(point.x - middle.x) < std::abs(grip->x - middle.x)) grip = point;
    }
    return grip.value_or(held);
}

bool isCovered() {
    return PopupManager::GetInst()->IsShowPopup() ||
           HideGameObjectManager::Instance().IsShowSubPanel_Android_BackButton();
}

}  // namespace

void Journey::reachLobby() {
    const auto& user = UserInfoManager::Instance();
    const auto needsLogin = [] { return NaviManagerManager::GetInst()->isLoginShowing(); };
    waitUntil([&] { return sees("BTN_Skip") || needsLogin() || user.LoginSucceed_; }, "the start");
    if (sees("BTN_Skip")) tap("BTN_Skip");
    waitUntil([&] { return needsLogin() || user.LoginSucceed_; }, "the login panel or a stored login");
    if (!user.LoginSucceed_) logInAsGuest();

    settleInLobby();
}

// Waits for the lobby, and closes what it shows over itself: after a table, the shop's offer too.
void Journey::settleInLobby() {
    const auto& user = UserInfoManager::Instance();
    waitUntil(
        [&] { return user.SCENE_INDEX_ == SCENE_INDEX::LOBBY && isDoorOpen() && LoginRequestList::Instance().empty(); },
        "the lobby");
    if (options_.announcements) return;
    // After a table the shop's offer comes a second after the lobby, once its picture is in.
    if (ShopInfoManager::Instance().bGamePlay_) wait(kOfferSeconds);
    for (int closed = 0; isCovered(); ++closed) {
        if (closed == kMostPopups) fail("the lobby's popups do not end");
        back();
        wait(kQuietSeconds);
    }
}

void Journey::openGame(GAME_TYPE game) {
    const std::string_view card = testTable(game).card;
    turnCarouselTo(card);
    tap(card);
    expect("Label_Game_");
}

// A swipe across part of the screen, held still at its end so that the strip does not coast on, and the centring
// that follows; until the card stands in the middle.
void Journey::turnCarouselTo(std::string_view card) {
    constexpr int kMostSwipes = 8;
    constexpr float kLongestSwipe = 0.4f;
    constexpr double kSwipeSeconds = 0.4;
    constexpr double kHoldSeconds = 0.15;
    constexpr float kCentredWithin = 40;
    constexpr int kFramesAtRest = 10;
    constexpr std::string_view kStrip = "Panel_GameSelect_/Strip";

    const Ref<ui::ScrollView> strip = expect(kStrip).get<ui::ScrollView>();
    int framesAtRest = 0;
    const auto atRest = [&] {
        framesAtRest = strip && !strip->isMoving() ? framesAtRest + 1 : 0;
        return framesAtRest >= kFramesAtRest;
    };
    const float longest = kLongestSwipe * screen().pixels().x;
    for (int swipes = 0;; ++swipes) {
        framesAtRest = 0;
        waitUntil(atRest, "the carousel to come to rest");
        const float middle = ui::screenPosition(expect("Panel_GameSelect_/CarouselMiddle")).x;
        const Node* const shown = strip ? findBelow(strip->node(), card) : nullptr;
        if (!shown) fail(fmt::format("the carousel has no \"{}\"", card));
        const float away = ui::screenPosition(*shown).x - middle;
        if (std::abs(away) < kCentredWithin * screen().density()) return;
        if (swipes == kMostSwipes) fail(fmt::format("the carousel does not turn to \"{}\"", card));
        const float way = -std::clamp(away, -longest, longest);
        press(carouselGrip(strip->node(), middle, pointOf(kStrip), way));
        moveTo(finger_ + Vec2(way, 0), kSwipeSeconds);
        wait(kHoldSeconds);
        release();
    }
}

void Journey::enterTable(GAME_TYPE game, Company company, int roomType) {
    settleInLobby();
    openGame(game);
    if (const std::optional<STRING_NUMBER> firstKind = testTable(game).firstRoomKind) {
        tap(tr(*firstKind + std::max(roomType - 1, 0)));
    } else if (roomType != 0 && sees("Panel_LobbyTableList_NEW_")) {
        // A city's card flies in, and a tap on it starts the game.
        tap(fmt::format("Tap_{}/Card", roomType));
    } else {
        if (roomType != 0) tap(fmt::format("Tap_{}", roomType));
        const bool alone = company == Company::Alone || testTable(game).isPlayedAlone();
        tap(alone ? "BTN_RoomStart_Solo_" : "BTN_StartGame");
    }
    // Some games ask for their options first.
    for (const auto* choice : {"BTN_Play", "BTN_6_Deck"}) {
        if (sees(choice)) tap(choice);
    }
    waitUntil([] { return !LobbyEventReceiver::IsLoaded() && isDoorOpen(); }, "the table", kEnterSeconds);
}

}  // namespace zelk::test
