/*
 * Takes a press on a start button through the game's options, the money check and the choice of a
 * table to a request sent behind the door. Baccarat, Blackjack and Hold'em pass through a dialog
 * first, while the two poker games choose at once. The selected room lives in UserInfoManager,
 * where the tabs write it and each later step reads it again. If the server answers that the
 * player is still seated elsewhere, the reply comes back here and another table may be tried. The
 * forms derived from this class supply the rules that differ and must set BTN_Tap_Manager_ before
 * RebuildList is called.
 */
#include "lobby/tables/table_list_body.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/tables/panel_baccarat_room_option.h"
#include "lobby/tables/panel_black_jack_room_option.h"
#include "lobby/tables/panel_fast_join_hd_set.h"
#include "lobby/tables/panel_holdem_room_option.h"
#include "lobby/tables/room_tabs.h"
#include "lobby/tables/table_entry.h"
#include "lobby/tables/tried_tables.h"

namespace zelk {
namespace {

using BaccaratChoice = Panel_Baccarat_RoomOption::Choice;
using HoldemChoice = Panel_Holdem_RoomOption::Choice;

constexpr int kMostRetries = 5;
constexpr int kOwnTable = 1;

GAME_TYPE currentGame() {
    return UserInfoManager::Instance().GAME_TYPE_();
}

int selectedRoom() {
    return UserInfoManager::Instance().SelectTableType_;
}

std::string_view iconOf(GAME_TYPE game) {
    switch (game) {
        case GAME_TYPE::BACCARAT: return "Icon_baccarat_loby";
        case GAME_TYPE::BLACKJACK: return "Icon_BlackJack";
        case GAME_TYPE::POKER: return "Icon_Poker";
        case GAME_TYPE::BADUGI: return "icon_BADUGI";
        case GAME_TYPE::HOLDEM: return "icon_holdem";
        case GAME_TYPE::GOSTOP: return "Icon_GOSTOP_ingame";
        default: return {};
    }
}

// Fills in only what the game uses. Poker and Badugi keep option1 at kNoOption and option2 at 0; a
// Blackjack table of 8 decks sends option1 as 8.
EnterRequest requestFor(GAME_TYPE game, const TableSummary& table) {
    EnterRequest request{game, EnterRequest::kShared, table.RoomType_, table.TableIndex_};
    // For Hold'em this field carries the seat count in place of kShared.
    if (game == GAME_TYPE::HOLDEM) request.multiType = table.seats;
    if (game == GAME_TYPE::BLACKJACK) request.option1 = table.decks;
    if (game == GAME_TYPE::BACCARAT) {
        request.option1 = toInt(table.OpenType_);
        request.option2 = table.Super6_;
    }
    return request;
}

// Playing alone needs no search through the table list, so the table index is the fixed kOwnTable.
void Baccarat_Solo_Late_EnterGame(const BaccaratChoice& choice) {
    enterBehindDoor({GAME_TYPE::BACCARAT, EnterRequest::kAlone, selectedRoom(), kOwnTable, toInt(choice.OpenType_),
                     choice.Super6_});
}

void Blackjack_Solo_Late_EnterGame(int Option_Deck_) {
    // The request names BLACKJACK_SOLO, although the current game in UserInfoManager stays
    // BLACKJACK. That is why startBlackjack checks for BLACKJACK in both cases.
    enterBehindDoor({GAME_TYPE::BLACKJACK_SOLO, EnterRequest::kAlone, selectedRoom(), kOwnTable, Option_Deck_});
}

void giveUpEntering(STRING_NUMBER reason) {
    const auto popups = PopupManager::GetInst();
    tell(reason);
    popups->OnOffWaitCircle(false);
    NaviManagerManager::GetInst()->MoveToUp();
}

}  // namespace

void TableListBody::awake() {
    view_ = ui::Layout(node());
    // The three dialogs are created here, so hideOptions and the show methods rely on awake having
    // run. Only Baccarat and Hold'em report through startPressed; Blackjack is given its callback
    // each time it is shown.
    Panel_Baccarat_RoomOption_ = node().createChild("Panel_Baccarat_RoomOption_").add<Panel_Baccarat_RoomOption>();
    Panel_BlackJack_RoomOption_ = node().createChild("Panel_BlackJack_RoomOption_").add<Panel_BlackJack_RoomOption>();
    Panel_Holdem_RoomOption_ = node().createChild("Panel_Holdem_RoomOption_").add<Panel_Holdem_RoomOption>();
    Panel_Baccarat_RoomOption_->startPressed.connect(this, &TableListBody::OnBTN_Baccarat_StartGame);
    Panel_Holdem_RoomOption_->startPressed.connect(this, &TableListBody::OnBTN_Holdem_StartGame);
}

void TableListBody::RebuildList(GAME_TYPE gametype, int affordableRooms) {
    // The buttons are set for the new game before a tab is selected among them.
    BTN_Tap_Manager_->_SetButton(gametype, affordableRooms);
    Set_GameIcon(gametype);
    Select_Tab(selectedRoom());
}

void TableListBody::Select_Tab(int TableType) {
    BTN_Tap_Manager_->Select_Tab(TableType);
    // The room is stored before the signal goes out, because listeners such as the window's limit
    // panel read it from UserInfoManager.
    UserInfoManager::Instance().SelectTableType_ = TableType;
    roomSelected.emit();
}

void TableListBody::hideOptions() {
    Panel_Baccarat_RoomOption_->Hide();
    Panel_BlackJack_RoomOption_->Hide();
    Panel_Holdem_RoomOption_->Hide();
}

void TableListBody::Set_GameIcon(GAME_TYPE gametype) const {
    const std::string_view icon = iconOf(gametype);
    // A game without an icon leaves the sprites as they were.
    if (icon.empty()) return;
    view_.setSprite("Sprite_Icon_", icon);
    view_.setSprite("Sprite_Shadow_", icon);
}

void TableListBody::OnBTN_StartGame() {
    const GAME_TYPE game = currentGame();
    switch (game) {
        case GAME_TYPE::BACCARAT: return showBaccaratOptions(true);
        case GAME_TYPE::BLACKJACK: return showBlackjackOptions(false);
        case GAME_TYPE::POKER:
        case GAME_TYPE::BADUGI: return startPoker(game);
        case GAME_TYPE::HOLDEM: return showHoldemOptions();
        // GOSTOP has neither options nor a search: it asks for room 1, table 1 whatever tab is
        // selected.
        case GAME_TYPE::GOSTOP: return Late_EnterGame({.game = game, .roomType = 1, .tableIndex = 1});
        default: log::warning("게임타입:{}", toInt(game)); return showRoomIsFull();
    }
}

// Games other than these two do nothing here.
void TableListBody::OnBTN_StartGame_Solo() {
    if (currentGame() == GAME_TYPE::BACCARAT) showBaccaratOptions(false);
    if (currentGame() == GAME_TYPE::BLACKJACK) showBlackjackOptions(true);
}

void TableListBody::showBaccaratOptions(bool shared) {
    // The start handler takes no arguments, so the shared choice carries the way of playing until
    // the dialog's button is pressed.
    BaccaratChoice::Instance().MultiTable_ = shared;
    Panel_Baccarat_RoomOption_->Show();
}

void TableListBody::showBlackjackOptions(bool alone) {
    // The dialog is a child of this node, so it cannot outlive the list.
    Panel_BlackJack_RoomOption_->Show(alone, [this, alone](int decks) { startBlackjack(decks, alone); });
}

// The dialog is shown the limit of the first listed table in the selected room, or 0 if the room
// has no tables.
void TableListBody::showHoldemOptions() {
    const std::vector<TableSummary> tables = tablesOf(GAME_TYPE::HOLDEM);
    const auto first = std::ranges::find(tables, selectedRoom(), &TableSummary::RoomType_);
    Panel_Holdem_RoomOption_->Show(first == tables.end() ? 0 : first->BetLimit_);
}

void TableListBody::OnBTN_Baccarat_StartGame() {
    constexpr GAME_TYPE game = GAME_TYPE::BACCARAT;
    // The dialog was opened by an earlier press, so the game is compared again before anything is
    // sent.
    if (currentGame() != game) return showRoomIsFull();
    if (!checkMoney(game, selectedRoom())) return;

    const BaccaratChoice& choice = BaccaratChoice::Instance();
    // The solo way leaves before the search, so it works even when the room has no suitable table.
    // It hides the dialog itself, which enterTable does for the shared way.
    if (!choice.MultiTable_) {
        hideOptions();
        return Baccarat_Solo_Late_EnterGame(choice);
    }
    const auto table = chooseTable(
        tablesOf(game), {.roomType = selectedRoom(), .openType = choice.OpenType_, .super6 = choice.Super6_});
    if (!table) return showRoomIsFull();
    enterTable(game, *table);
}

void TableListBody::startBlackjack(int decks, bool alone) {
    constexpr GAME_TYPE game = GAME_TYPE::BLACKJACK;
    if (currentGame() != game) {
        // Only the shared way shows a message when the game has changed; the solo way just stops.
        if (!alone) showRoomIsFull();
        return;
    }
    if (!checkMoney(game, selectedRoom())) return;

    if (alone) {
        hideOptions();
        return Blackjack_Solo_Late_EnterGame(decks);
    }
    // Open type and Super 6 are left out of the wish, so the room, the deck count and a free seat
    // decide.
    const auto table = chooseTable(tablesOf(game), {.roomType = selectedRoom(), .decks = decks});
    if (!table) return showRoomIsFull();
    enterTable(game, *table);
}

void TableListBody::startPoker(GAME_TYPE game) {
    if (!checkMoney(game, selectedRoom())) return;
    const auto table = chooseTable(tablesOf(game), {.roomType = selectedRoom(), .limit = permittedLimits(game)});
    if (!table) return showRoomIsFull();
    enterTable(game, *table);
    // The table is noted in TriedTables only once one was found and its entry has begun.
    TriedTables::Instance().Rem_InTableIndex(game, *table);
}

void TableListBody::OnBTN_Holdem_StartGame() {
    constexpr GAME_TYPE game = GAME_TYPE::HOLDEM;
    if (currentGame() != game) return showRoomIsFull();
    // With false, the message for too little money gives the bare amount without the name of the
    // money.
    if (!checkMoney(game, selectedRoom(), false)) return;

    const HoldemChoice& choice = HoldemChoice::Instance();
    // The player's limit and seat count go into the wish, and the derived form decides how to
    // choose with it.
    const auto table = chooseHoldem({.roomType = selectedRoom(), .limit = choice.BetLimit_, .seats = choice.Player_});
    if (!table) return showRoomIsFull();
    enterTable(game, *table);
    TriedTables::Instance().Rem_InTableIndex(game, *table);
}

void TableListBody::OnBTN_FastJoin_HD() {
    // The limit kept from the Hold'em dialog is reset before fastJoin runs.
    HoldemChoice::Instance().resetLimit();
    // The order matters: fastJoin is called only for a poker game. Either failure ends in the same
    // message, since fastJoin reports only true or false.
    if (!isPokerGame(currentGame()) || !fastJoin(currentGame())) showRoomIsFull();
}

void TableListBody::OnBTN_FastJoin_HD_Set() {
    sharedWindow<Panel_FastJoin_HD_Set>().Show();
}

bool TableListBody::Fast_StartGame_OR_Result(GAME_TYPE game, const TableWish& wish) {
    auto& user = UserInfoManager::Instance();
    // The room is selected before the checks and stays selected when the result is false. A caller
    // that tries several rooms therefore leaves the last one tried as the selection.
    user.SelectTableType_ = wish.roomType;
    const std::optional<RoomSummary> room = findRoom(game, wish.roomType);
    if (!room || user.Chip_ < room->minimum) return false;

    const auto table = chooseTable(tablesOf(game), wish);
    if (!table) return false;
    enterTable(game, *table);
    if (game == GAME_TYPE::HOLDEM) TriedTables::Instance().Rem_InTableIndex(game, *table);
    return true;
}

void TableListBody::enterTable(GAME_TYPE game, const TableSummary& table) {
    hideOptions();
    Late_EnterGame(requestFor(game, table));
}

void TableListBody::Late_EnterGame(const EnterRequest& request) {
    // The request is copied and the list is held as a Ref, since both are used after the wait. If
    // the list is gone when the reply arrives, the Ref tests false and the attempt is given up
    // without touching it.
    enterBehindDoor([request, list = Ref<TableListBody>(*this)] {
        request.send();
        NaviManagerManager::GetInst()->onEnterTable_YOU_PLAYING = [list](const SC_RST_ENTER_TABLE& reply) {
            if (list) return list->OnEnterTable_YOU_PLAYING(reply);
            giveUpEntering(STRING_NUMBER::JOINT_TRY_LATER);
        };
    });
}

// The server still has the player at that table, so another of the same room is tried.
void TableListBody::OnEnterTable_YOU_PLAYING(const SC_RST_ENTER_TABLE& reply) {
    // Starting from 0, the first five of these replies may lead to another attempt. The sixth
    // makes the count 6, which is above kMostRetries, so it is set back to 0 and the player gets
    // the message.
    if (++YOU_PLAYING_Count_ > kMostRetries) {
        YOU_PLAYING_Count_ = 0;
        return giveUpEntering(STRING_NUMBER::JOINT_TRY_LATER);
    }
    const GAME_TYPE game = reply.GameType_;
    // Only the poker games move on to another table; the others stop at the first such reply.
    if (!isPokerGame(game)) return giveUpEntering(STRING_NUMBER::JOINT_TRY_LATER);

    // The refused table would often be the best match again, so its index is excluded. Only the
    // table of this reply is left out, and the limit follows the form's own rule for retries.
    TableWish wish{.roomType = selectedRoom(), .limit = retryLimits(game), .exceptIndex = reply.TableIndex_};
    // For Hold'em the new table keeps the seat count the player chose.
    if (game == GAME_TYPE::HOLDEM) wish.seats = HoldemChoice::Instance().Player_;
    const auto table = chooseTable(tablesOf(game), wish);
    if (!table) return giveUpEntering(STRING_NUMBER::ROOM_IS_FULL);
    enterTable(game, *table);
}

}  // namespace zelk
