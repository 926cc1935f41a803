/*
 * Runs the room tabs and the switch between chips and tokens. awake collects the tabs and makes
 * each emit its room number, _SetButton redraws them for a game, and Select_Tab moves the
 * highlight. A change of money closes the surrounding window and has the lobby choose the game
 * again.
 */
#include "lobby/tables/room_tabs.h"

#include "engine/anim/tween.h"
#include "foundation/enums/game_type.h"
#include "foundation/node_functions.h"
#include "foundation/user_info_manager.h"
#include "foundation/window.h"
#include "lobby/lobby_event_receiver.h"
#include "ui/grid.h"
#include "ui/touchable.h"

namespace zelk {
namespace {

constexpr float kHighlightSeconds = 0.2f;
constexpr int kTabsWithoutRooms = 5;

}  // namespace

void RoomTabs::awake() {
    view_ = ui::Layout(node());
    TapSelect_Texture_ = view_.find("TapSelect_Texture_");
    for (const Ref<Node>& tab : view_.findAll("Tap_")) {
        Tap_.emplace_back(*tab);
        // Taken after the tab was added, so the first tab stands for room 1.
        const int roomType = static_cast<int>(Tap_.size());
        tab->getInChildren<ui::Touchable>()->clicked.connect(this, [this, roomType] { roomPressed.emit(roomType); });
    }
    view_.onClick("BTN_Use_Chip", this, &RoomTabs::OnBTN_Use_Chip);
    view_.onClick("BTN_Use_Token", this, &RoomTabs::OnBTN_Use_Token);
}

void RoomTabs::_SetButton(GAME_TYPE gametype, int affordable) {
    // Stored first, because showMoneySide and shownCount below read the game from here.
    REM_gametype = gametype;
    view_.show("BTN_RoomStart_Solo_", isBankedGame(gametype) || gametype == GAME_TYPE::BLACKJACK_SOLO);
    view_.show("Label_MultiHand_", gametype == GAME_TYPE::BLACKJACK);
    showMoneySide();

    for (int position = 0; position < std::ssize(Tap_); ++position) {
        const ui::Layout& tab = Tap_[position];
        const std::optional<RoomSummary> room = findRoom(gametype, position + 1);
        tab.root().setActive(position < shownCount());
        tab.show("Exp_X2_", room && room->doubleExp);
        // affordable works as a count from the first room: with 2, positions 0 and 1 pass false
        // and position 2 passes true.
        if (room) showRoom(tab, position, *room, position >= affordable);
    }
    finishButtons();
    // Comes after the loop, so that the grid places the tabs as they were just shown or hidden.
    view_.find<ui::Grid>("UIGrid_")->reposition();
}

void RoomTabs::Select_Tab(int TableType) {
    const bool shown = TableType >= 1 && TableType <= shownCount();
    // A number outside the shown tabs, such as 0, hides the highlight, and the tab list is never
    // read with it.
    TapSelect_Texture_->setActive(shown);
    if (!shown) return;
    const Vec3 overTab = ConstFunctions::OverlayPosition(*TapSelect_Texture_, Tap_[TableType - 1].root());
    engine::tweenPosition(*TapSelect_Texture_, overTab, kHighlightSeconds);
}

int RoomTabs::shownCount() const {
    // Capped by the tabs in the layout: eight rooms and six tabs give 6.
    return std::min<int>(hasRooms(REM_gametype) ? roomCount(REM_gametype) : kTabsWithoutRooms, Tap_.size());
}

void RoomTabs::showMoneySide() const {
    const Node& side = view_.node(playsWithTokens(REM_gametype) ? "BTN_Use_Token" : "BTN_Use_Chip");
    view_.node("Lit").setPosition(side.position());
}

// The lobby chooses the form again, since each money has its own.
void RoomTabs::switchMoney(REWARD_TYPE money) {
    // A press on the money already in use ends here, so the window isn't closed for nothing.
    if (std::exchange(UserInfoManager::Instance().REWARD_TYPE_PHBG_, money) == money) return;
    node().getInParents<Window>()->Hide();
    LobbyEventReceiver::GetInst()->ChangeGame(REM_gametype);
}

}  // namespace zelk
