#pragma once

// The bank: its balance, and the moves of chips and tokens in and out of it.

#include <cstdint>

#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

enum class BANK_STATUS : uint8_t { NONE, RUNNING, EXPIRED, LOCKED };

// What a deposit or a withdrawal came to.
enum class BANK_REQ_RESULT : uint8_t { SUCCEED, NOT_ENOUGH_BALANCE, EXPIRED, NOT_ENOUGH_CHIP, LOCKED, UNKNOWN_ERROR };

namespace ETC_MSG_C2S {
inline constexpr Number REQ_BANK_BALANCE{21};
inline constexpr Number REQ_BANK_DEPOSIT{22};
inline constexpr Number REQ_BANK_WITHDRAWAL{23};
inline constexpr Number REQ_BANK_DEPOSIT_TOKEN{117};
inline constexpr Number REQ_BANK_WITHDRAWAL_TOKEN{118};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_BANK_BALANCE{30};
inline constexpr Number RESULT_BANK_DEPOSIT{31};
inline constexpr Number RESULT_BANK_WITHDRAWAL{32};
inline constexpr Number CHANGET_BANK_STATUS{33};
inline constexpr Number RESULT_BANK_DEPOSIT_TOKEN{136};
inline constexpr Number RESULT_BANK_WITHDRAWAL_TOKEN{137};
}  // namespace ETC_MSG_S2C

using CS_REQ_BANK_BALANCE = Request<Domain::Etc, ETC_MSG_C2S::REQ_BANK_BALANCE>;

// An amount to move, always positive.
struct BankDepositValue : UserOnData {
    int64_t DepositValue_{};
};
ZELK_RECORD(BankDepositValue, 20, DepositValue_);

struct BankWithdrawalValue : UserOnData {
    int64_t WithdrawalValue_{};
};
ZELK_RECORD(BankWithdrawalValue, 20, WithdrawalValue_);

using CS_REQ_BANK_DEPOSIT = As<BankDepositValue, Domain::Etc, ETC_MSG_C2S::REQ_BANK_DEPOSIT>;
using CS_REQ_BANK_WITHDRAWAL = As<BankWithdrawalValue, Domain::Etc, ETC_MSG_C2S::REQ_BANK_WITHDRAWAL>;
using CS_REQ_BANK_DEPOSIT_TOKEN = As<BankDepositValue, Domain::Etc, ETC_MSG_C2S::REQ_BANK_DEPOSIT_TOKEN>;
using CS_REQ_BANK_WITHDRAWAL_TOKEN = As<BankWithdrawalValue, Domain::Etc, ETC_MSG_C2S::REQ_BANK_WITHDRAWAL_TOKEN>;

// The bank as it stands. A negative Balance2_ says that the player has no token bank.
struct SC_RST_BANK_BALANCE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BANK_BALANCE> {
    BANK_STATUS Status_{};
    int64_t LeftSec_{};
    int64_t Balance1_{};
    int64_t Balance2_{};
    // What one unit of a balance on screen is worth.
    int64_t UseAmount_{};
};
ZELK_RECORD(SC_RST_BANK_BALANCE, 43, Status_, LeftSec_, Balance1_, Balance2_, UseAmount_);

// Pushed when the bank opens, runs out or is locked.
struct SC_CHANGED_BANK_STATUS : Reply<Domain::Etc, ETC_MSG_S2C::CHANGET_BANK_STATUS> {
    BANK_STATUS Status_{};
    int64_t LeftSec_{};
    int64_t Balance1_{};
    int64_t Balance2_{};
};
ZELK_RECORD(SC_CHANGED_BANK_STATUS, 35, Status_, LeftSec_, Balance1_, Balance2_);

// The four moves are answered alike: what moved (not read), and both balances after it. Result_ is a BANK_REQ_RESULT,
// or a value that it does not know.
struct SC_RST_BANK_DEPOSIT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BANK_DEPOSIT> {
    uint8_t Result_{};
    int64_t DepositChip_{};
    int64_t CurChip_{};
    int64_t BankBalance_{};
};
ZELK_RECORD(SC_RST_BANK_DEPOSIT, 35, Result_, DepositChip_, CurChip_, BankBalance_);

struct SC_RST_BANK_WITHDRAWAL : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BANK_WITHDRAWAL> {
    uint8_t Result_{};
    int64_t WithdrawalChip_{};
    int64_t CurChip_{};
    int64_t BankBalance_{};
};
ZELK_RECORD(SC_RST_BANK_WITHDRAWAL, 35, Result_, WithdrawalChip_, CurChip_, BankBalance_);

struct SC_RST_BANK_DEPOSIT_TOKEN : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BANK_DEPOSIT_TOKEN> {
    uint8_t Result_{};
    int64_t DepositToken_{};
    int64_t CurToken_{};
    int64_t BankBalance_{};
};
ZELK_RECORD(SC_RST_BANK_DEPOSIT_TOKEN, 35, Result_, DepositToken_, CurToken_, BankBalance_);

struct SC_RST_BANK_WITHDRAWAL_TOKEN : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BANK_WITHDRAWAL_TOKEN> {
    uint8_t Result_{};
    int64_t WithdrawalToken_{};
    int64_t CurToken_{};
    int64_t BankBalance_{};
};
ZELK_RECORD(SC_RST_BANK_WITHDRAWAL_TOKEN, 35, Result_, WithdrawalToken_, CurToken_, BankBalance_);

namespace SendFunctions {

// Asked once a login, after the player's own information.
inline void ETC_Send_BankBalance() {
    SendPacket(CS_REQ_BANK_BALANCE{});
}

void ETC_Send_BankDeposit(int64_t amount);
void ETC_Send_BankWithdrawal(int64_t amount);
void ETC_Send_BankDeposit_Token(int64_t amount);
void ETC_Send_BankWithdrawal_Token(int64_t amount);

}  // namespace SendFunctions
}  // namespace zelk
