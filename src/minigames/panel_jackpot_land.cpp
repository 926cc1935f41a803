/*
 * Runs the entry popup of the jackpot world on the state kept in JackpotWorldManager. Show hooks
 * two callbacks into that manager and Hide takes them out again, so ticket events reach this
 * window between the two. The entry button goes through Entrance, which picks between the game
 * view, a popup about tickets and a refusal. Using a ticket just sends the request; the game view
 * opens when the manager's callback runs.
 */
#include "minigames/panel_jackpot_land.h"

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/panel_jackpot_game.h"
#include "minigames/panel_jackpot_help.h"
#include "minigames/panel_jackpot_land_ticket_create.h"
#include "ui/layout.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

JackpotWorldManager& jackpots() {
    return JackpotWorldManager::Instance();
}

// A reference to the manager's own record, so each call reads the present figures and no copy has
// to be kept in step.
const SC_RST_JACKPOTWORLD_INFO& info() {
    return jackpots().SC_RST_JACKPOTWORLD_INFO_;
}

void hideIfOpen(auto window) {
    if (window) window->Hide();
}

}  // namespace

void Panel_JackpotLand::bind(const ui::Layout& view) {
    view.onClick("BTN_Help", this, &Panel_JackpotLand::OnBTN_Help);
    view.onClick("BTN_Entrance", this, &Panel_JackpotLand::OnBTN_Entrance);
}

// Ticket and help windows left open are closed first. The callbacks are in place before the window
// may go on to the game, and a player with plays left is sent there at once through the same path
// as a used ticket.
void Panel_JackpotLand::Show() {
    open();
    hideIfOpen(ifOpen<Panel_JackpotLandTicketCreate>());
    hideIfOpen(ifOpen<Panel_JackpotHelp>());
    // whileAlive ties the callback to this window, since the manager it is stored in is a
    // singleton and not owned by the window.
    jackpots().onTicketUse_ = whileAlive(*this, [this] { OnJackpotWorldEntrance(); });
    jackpots().onTicketBuy_ = whileAlive(*this, [this] { OnJackpotWorldTicketBuy(); });
    Refresh();
    if (info().CurSlotUsableCount_ < 1) {
        // With no plays left, a game view that is still open has nothing to play and is closed.
        hideIfOpen(ifOpen<Panel_JackpotGame>());
    } else {
        OnJackpotWorldEntrance();
    }
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("잭팟월드_팝업");
}

// Clearing both callbacks keeps a ticket event that comes after closing from opening the game
// view. The lobby may be absent, hence the test.
void Panel_JackpotLand::Hide() {
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Check_JackpotWorld_CurSlotCount();
    jackpots().onTicketUse_ = nullptr;
    jackpots().onTicketBuy_ = nullptr;
    close();
}

void Panel_JackpotLand::Refresh() {
    const ui::Layout& layout = view();
    layout.setText("Const_Label_JackpotLand_0", tr(STRING_NUMBER::WORD_JACKPOT_WORLD));
    layout.setText("Const_Label_JackpotLand_1", tr(STRING_NUMBER::WORD_JACKPOT_WORLD));
    layout.setText("Const_Label_Entrance_", tr(STRING_NUMBER::WORD_JACKPOT_WORLD_ENTER));
    layout.setText("Const_Label_RewardInfo_", tr(STRING_NUMBER::WORD_AVAILABLE_PRODUCTS));
    layout.setText("Const_Label_Help_", tr(STRING_NUMBER::WORD_EXPLANATION));
    layout.setText("Const_Label_Possible_",
                   tr(STRING_NUMBER::WORD_ONLY_TIMES_A_DAY_COUNT, info().MaxEntryAvailableCount_));
    RefreshCount();
}

// Kept apart from Refresh because ticket events change these two labels and none of the fixed
// texts.
void Panel_JackpotLand::RefreshCount() {
    const ui::Layout& layout = view();
    layout.setText("Label_Ticket_Count_", ConstFunctions::GetStringWith3Dot(info().TicketCount_));
    layout.setText("Label_Use_Count_",
                   ui::format("{0}/{1}", info().CurEntryAvailableCount_, info().MaxEntryAvailableCount_));
}

void Panel_JackpotLand::OnJackpotWorldEntrance() {
    RefreshCount();
    sharedWindow<Panel_JackpotGame>().Show();
}

void Panel_JackpotLand::OnJackpotWorldTicketBuy() {
    RefreshCount();
}

void Panel_JackpotLand::OnBTN_Help() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_JackpotHelp>().Show();
}

void Panel_JackpotLand::OnBTN_Entrance() {
    playSound(SOUND_NUMBER::CLICK);
    Entrance();
}

// The first check that matches decides. The count is of entries already made: with a maximum of 3,
// a count of 2 asks for confirmation and a count of 3 gets the refusal.
void Panel_JackpotLand::Entrance() {
    if (info().IsUse_ != 1) return Hide();
    // Plays left from an entry need no new ticket.
    if (info().CurSlotUsableCount_ > 0) return OnJackpotWorldEntrance();
    auto* popups = PopupManager::GetInst().get();
    if (info().TicketCount_ < 1) {
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::NEED_JACKPOTWORLD_TICKET),
                             whileAlive(*this, [this] { TicketCreate(); }));
    } else if (info().CurEntryAvailableCount_ < info().MaxEntryAvailableCount_) {
        popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WORD_JACKPOT_WORLD_ENTER),
                             whileAlive(*this, [this] { TicketUse(); }));
    } else {
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::WORD_JACKPOTWORLD_EXCEED_MAXIMUM));
    }
}

// Changes no count itself; the labels are redrawn by OnJackpotWorldEntrance once onTicketUse_ is
// called.
void Panel_JackpotLand::TicketUse() {
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::ETC_Send_JackpotWorld_Use();
}

void Panel_JackpotLand::TicketCreate() {
    sharedWindow<Panel_JackpotLandTicketCreate>().Show();
}

}  // namespace zelk
