/*
 * Connects each slot record from the server to the object that handles it. A small function per
 * record type forwards it, a Command alias binds that function to its type, and slotRoutes gathers
 * the aliases into the table it returns. Replies about the machine's entry go to SlotManager and
 * the mini slot's to Manager_Slot, while the lobby's own records end in MiniSlotManager, a notice
 * or the user's balances.
 */
#include "slots/slot_routes.h"

#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "net/command.h"
#include "slots/manager_slot.h"
#include "slots/mini_slot_manager.h"
#include "slots/panel_in_game_slot.h"
#include "slots/protocol/in_game_slot_records.h"
#include "slots/protocol/mini_slot_records.h"
#include "slots/protocol/slot_records.h"
#include "slots/slot_manager.h"

namespace zelk {
namespace {

void onSlotInfo(const SC_GC_SLOT_INFO_2& info) {
    SlotManager::Instance().Receive_NewSlot_Info(info);
}

void onSlotEnter(const SC_GC_SLOT_ENTER& reply) {
    SlotManager::Instance().Receive_NewSlot_Enter(reply);
}

void onSlotLeave(const SC_GC_SLOT_LEAVE& reply) {
    SlotManager::Instance().Receive_NewSlot_Leave(reply);
}

void onMiniSlotInfo(const SC_RST_SLOT_INFO& record) {
    Manager_Slot::Instance().Receive_SlotInfo(record);
}

void onMiniSlotSpin(const SC_RST_SLOT_SPIN& record) {
    Manager_Slot::Instance().Receive_SlotSpin(record);
}

void onMiniSlotJackpot(const SC_SLOT_JACKPOT& record) {
    Manager_Slot::Instance().Receive_SlotJackpot(record);
}

void onMiniSlotWinners(const SC_RST_SLOT_WON_USER_LIST& record) {
    Manager_Slot::Instance().Setting_New(record);
}

void onMiniSlotWinner(const SC_RST_SLOT_WON_USER& record) {
    Manager_Slot::Instance().Receive_SlotWinner(record);
}

void onMiniSlotEnter(const SC_RST_SLOT_ENTER& record) {
    // The wait circle goes away before the reply is looked at, so it is gone after a refused entry
    // as well as a successful one.
    PopupManager::GetInst()->OnOffWaitCircle(false);
    Manager_Slot::Instance().Receive_Slot_Enter(record);
}

void onInGameSlotInfo(const SC_RST_INGAMESLOT_INFO& record) {
    Manager_Slot::Instance().Receive_InGameSlotInfo(record);
}

void onInGameSlotSpin(const SC_RST_INGAMESLOT_SPIN& record) {
    // The spin goes straight to the panel, while the info record above goes to Manager_Slot.
    // sharedWindow yields a reference, so no open check stands before the call.
    sharedWindow<Panel_InGameSlot>().Receive_SlotSipn(record);
}

void onPrizeInfo(const SC_MINISLOT_PRIZE_INFO& record) {
    MiniSlotManager::Instance().SetPrize(record);
}

void onLobbyMiniSlotWinner(const SC_RST_MINISLOT_WON_USER& record) {
    // The winner is copied into the lambda because record is only a reference, and the notice text
    // is built when the lambda is called, which may be after this function has returned.
    PopupManager::GetInst()->Show_Notice_Message(
        [winner = record.WonUser_] { return MiniSlotManager::Instance().winnerNotice(winner); });
}

// Accepted and dropped: the record keeps its route, but nothing is taken from it.
void onLobbyMiniSlotWinners(const SC_RST_MINISLOT_WON_USER_LIST&) {}

// The lobby domain's spin is sent by no screen; its balances are taken, and anything but a played spin in the lobby
// is an error.
void onLobbyMiniSlotSpin(const SC_RST_MINISLOT_SPIN& record) {
    // Both balances are written before the result is tested, so a refused spin updates them too. A
    // Result_ of 0 in the lobby stays silent; 0 in INGAME_DOVOVOR, or 3 in either scene, shows the
    // error.
    auto& user = UserInfoManager::Instance();
    user.Gem_ = record.LeftGem_;
    user.Chip_ = record.CurChip_;
    if (record.Result_ != 0 || user.SCENE_INDEX_ != SCENE_INDEX::LOBBY)
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("ERROR_OCCURRED"));
}

using Execute_SC_GC_SLOT_INFO_2 = Command<SC_GC_SLOT_INFO_2, &onSlotInfo>;
using Execute_SC_GC_SLOT_ENTER = Command<SC_GC_SLOT_ENTER, &onSlotEnter>;
using Execute_SC_GC_SLOT_LEAVE = Command<SC_GC_SLOT_LEAVE, &onSlotLeave>;
using Execute_SC_RST_SLOT_INFO = Command<SC_RST_SLOT_INFO, &onMiniSlotInfo>;
using Execute_SC_RST_SLOT_SPIN = Command<SC_RST_SLOT_SPIN, &onMiniSlotSpin>;
using Execute_SC_SLOT_JACKPOT = Command<SC_SLOT_JACKPOT, &onMiniSlotJackpot>;
using Execute_SC_RST_SLOT_WON_USER_LIST = Command<SC_RST_SLOT_WON_USER_LIST, &onMiniSlotWinners>;
using Execute_SC_RST_SLOT_WON_USER = Command<SC_RST_SLOT_WON_USER, &onMiniSlotWinner>;
using Execute_SC_RST_SLOT_ENTER = Command<SC_RST_SLOT_ENTER, &onMiniSlotEnter>;
using Execute_SC_RST_INGAMESLOT_INFO = Command<SC_RST_INGAMESLOT_INFO, &onInGameSlotInfo>;
using Execute_SC_RST_INGAMESLOT_SPIN = Command<SC_RST_INGAMESLOT_SPIN, &onInGameSlotSpin>;
using Execute_SC_MINISLOT_PRIZE_INFO = Command<SC_MINISLOT_PRIZE_INFO, &onPrizeInfo>;
using Execute_SC_RST_MINISLOT_WON_USER = Command<SC_RST_MINISLOT_WON_USER, &onLobbyMiniSlotWinner>;
using Execute_SC_RST_MINISLOT_WON_USER_LIST = Command<SC_RST_MINISLOT_WON_USER_LIST, &onLobbyMiniSlotWinners>;
using Execute_SC_RST_MINISLOT_SPIN = Command<SC_RST_MINISLOT_SPIN, &onLobbyMiniSlotSpin>;

}  // namespace

// A new record needs three things: a handler, a Command alias and its name in this list. An alias
// left out here still compiles, but its handler is not reached through this table.
RouteTable slotRoutes() {
    return routesOf<Execute_SC_GC_SLOT_INFO_2, Execute_SC_GC_SLOT_ENTER, Execute_SC_GC_SLOT_LEAVE,
                    Execute_SC_RST_SLOT_INFO, Execute_SC_RST_SLOT_SPIN, Execute_SC_SLOT_JACKPOT,
                    Execute_SC_RST_SLOT_WON_USER_LIST, Execute_SC_RST_SLOT_WON_USER, Execute_SC_RST_SLOT_ENTER,
                    Execute_SC_RST_INGAMESLOT_INFO, Execute_SC_RST_INGAMESLOT_SPIN, Execute_SC_MINISLOT_PRIZE_INFO,
                    Execute_SC_RST_MINISLOT_WON_USER, Execute_SC_RST_MINISLOT_WON_USER_LIST,
                    Execute_SC_RST_MINISLOT_SPIN>();
}

}  // namespace zelk
