/*
 * Keeps the client's copy of the bank in step with the server and sends the requests that move
 * money in and out of it. A request changes nothing locally: the reply reaches ReceiveMove, which
 * takes over both balances and has the screens redrawn by RefreshLobby. Balance replies and status
 * notices set the same fields directly.
 */
#include "purchase/bank/bank_manager.h"

#include <algorithm>

#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "purchase/bank/panel_bank.h"

namespace zelk {

void BankManager::Clear() {
    BankStatus_ = BANK_STATUS::NONE;
    LeftSec_ = 0;
    BankBalance_ = 0;
    BankBalance_Token_ = 0;
}

int64_t BankManager::ShownBalance(int64_t balance) const {
    // With a unit of 10,000 a balance of 25,000 shows as 2. The lower bound of 1 avoids a division
    // by zero while UseAmount_ is still 0, and a balance below 1 shows as 0.
    return balance >= 1 ? balance / std::max<int64_t>(UseAmount_, 1) : 0;
}

void BankManager::Receive_BankBalance(const SC_RST_BANK_BALANCE& record) {
    BankStatus_ = record.Status_;
    UseAmount_ = record.UseAmount_;
    LeftSec_ = record.Status_ != BANK_STATUS::NONE ? record.LeftSec_ : 0;
    BankBalance_ = record.Balance1_;
    BankBalance_Token_ = record.Balance2_;
    // A negative second balance switches the token bank off. It is still stored as it came, which
    // HasBalance allows for by testing for more than 0.
    IsUse_TokenBank_ = record.Balance2_ >= 0 && ConstValues::CLIENT_TYPE_ != CLIENT_TYPE::ASIA;
    RefreshLobby(false);
}

// The unit and the token switch are not touched here. Unlike a balance reply, a status of NONE
// also sets both balances to 0.
void BankManager::Receive_ChangedBankStatus(const SC_CHANGED_BANK_STATUS& record) {
    BankStatus_ = record.Status_;
    const bool running = record.Status_ != BANK_STATUS::NONE;
    LeftSec_ = running ? record.LeftSec_ : 0;
    BankBalance_ = running ? record.Balance1_ : 0;
    BankBalance_Token_ = running ? record.Balance2_ : 0;
    RefreshLobby(true);
}

void BankManager::Receive_BankDeposit(const SC_RST_BANK_DEPOSIT& record) {
    ReceiveMove(record.Result_, UserInfoManager::Instance().Chip_, record.CurChip_, BankBalance_, record.BankBalance_);
}

void BankManager::Receive_BankWithdrawal(const SC_RST_BANK_WITHDRAWAL& record) {
    ReceiveMove(record.Result_, UserInfoManager::Instance().Chip_, record.CurChip_, BankBalance_, record.BankBalance_);
}

void BankManager::Receive_BankDeposit_Token(const SC_RST_BANK_DEPOSIT_TOKEN& record) {
    ReceiveMove(record.Result_, UserInfoManager::Instance().Chip2_, record.CurToken_, BankBalance_Token_,
                record.BankBalance_);
}

void BankManager::Receive_BankWithdrawal_Token(const SC_RST_BANK_WITHDRAWAL_TOKEN& record) {
    ReceiveMove(record.Result_, UserInfoManager::Instance().Chip2_, record.CurToken_, BankBalance_Token_,
                record.BankBalance_);
}

// The two references name the fields of the kind that moved, so one method serves all four
// replies. The server's figures overwrite both sides and nothing is added up, so the same reply
// twice gives the same balances. On failure both stay as they were.
void BankManager::ReceiveMove(uint8_t result, int64_t& money, int64_t current, int64_t& bank, int64_t bankAfter) {
    // The bank window put the circle up when it sent the request; it comes down whatever the
    // result.
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (result != toInt(BANK_REQ_RESULT::SUCCEED)) {
        ErrorMessage(result);
        return;
    }
    money = current;
    bank = bankAfter;
    RefreshLobby(true);
}

void BankManager::ErrorMessage(uint8_t result) {
    const auto text = [](STRING_NUMBER id) { tell(id); };
    switch (static_cast<BANK_REQ_RESULT>(result)) {
        case BANK_REQ_RESULT::SUCCEED:
        // An unknown error ends without a box.
        case BANK_REQ_RESULT::UNKNOWN_ERROR: return;
        case BANK_REQ_RESULT::NOT_ENOUGH_BALANCE: return text(STRING_NUMBER::BANK_FAILED_1);
        case BANK_REQ_RESULT::EXPIRED: return text(STRING_NUMBER::BANK_EXPLAIN4);
        case BANK_REQ_RESULT::NOT_ENOUGH_CHIP: return text(STRING_NUMBER::BANK_FAILED_2);
        case BANK_REQ_RESULT::LOCKED: return text(STRING_NUMBER::BANK_EXPLAIN5);
    }
    // A result that this client does not know still gets its box, empty.
    tell(std::string{});
}

void BankManager::RefreshLobby(bool bankWindow) {
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby) return;
    if (lobby->UserInfo_) lobby->UserInfo_->RefreshInfo();
    if (bankWindow) {
        // The window's RefreshInfo also drops a pending amount, so after a move or a status notice
        // the player starts again from the new balances.
        if (const auto bank = ifOpen<Panel_Bank>()) bank->RefreshInfo();
    }
    lobby->PokerGroupTable_Refresh();
}

}  // namespace zelk

namespace zelk {

void SendFunctions::ETC_Send_BankDeposit(int64_t amount) {
    // The amount is in full money, not in units of UseAmount_. The inner braces fill the record's
    // first base or member, which holds the value.
    SendPacket(CS_REQ_BANK_DEPOSIT{{.DepositValue_ = amount}});
}

void SendFunctions::ETC_Send_BankWithdrawal(int64_t amount) {
    SendPacket(CS_REQ_BANK_WITHDRAWAL{{.WithdrawalValue_ = amount}});
}

void SendFunctions::ETC_Send_BankDeposit_Token(int64_t amount) {
    SendPacket(CS_REQ_BANK_DEPOSIT_TOKEN{{.DepositValue_ = amount}});
}

void SendFunctions::ETC_Send_BankWithdrawal_Token(int64_t amount) {
    SendPacket(CS_REQ_BANK_WITHDRAWAL_TOKEN{{.WithdrawalValue_ = amount}});
}

}  // namespace zelk
