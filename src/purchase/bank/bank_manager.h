#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "purchase/protocol/bank_records.h"

namespace zelk {

// The client's copy of the player's bank, which keeps chips and, where the server offers it, tokens apart from the
// money in play. The server decides every move; the replies set these fields, and the screens read them directly.
class BankManager : public BaseSingleton<BankManager> {
public:
    static constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

    // At log-out. The unit amount and the token switch stay until the next balance reply.
    void Clear();

    void Receive_BankBalance(const SC_RST_BANK_BALANCE& record);
    void Receive_ChangedBankStatus(const SC_CHANGED_BANK_STATUS& record);
    void Receive_BankDeposit(const SC_RST_BANK_DEPOSIT& record);
    void Receive_BankWithdrawal(const SC_RST_BANK_WITHDRAWAL& record);
    void Receive_BankDeposit_Token(const SC_RST_BANK_DEPOSIT_TOKEN& record);
    void Receive_BankWithdrawal_Token(const SC_RST_BANK_WITHDRAWAL_TOKEN& record);

    // A balance as the screens show it, in units of UseAmount_; a unit below 1 counts as 1.
    int64_t ShownBalance(int64_t balance) const;
    // Whether either bank holds anything.
    bool HasBalance() const { return BankBalance_ > 0 || BankBalance_Token_ > 0; }

    // Forced to 0 while the status is NONE.
    int64_t LeftSec_ = 0;
    int64_t BankBalance_ = 0;
    int64_t BankBalance_Token_ = 0;
    // What one unit of a balance on screen is worth.
    int64_t UseAmount_ = 0;
    BANK_STATUS BankStatus_ = BANK_STATUS::NONE;
    bool IsUse_TokenBank_ = false;

private:
    static void ErrorMessage(uint8_t result);
    // Redraws the lobby's money and, with `bankWindow`, the open bank window; nothing outside the lobby.
    static void RefreshLobby(bool bankWindow);
    // A move's reply: on success the balance on hand and the bank's.
    void ReceiveMove(uint8_t result, int64_t& money, int64_t current, int64_t& bank, int64_t bankAfter);
};

}  // namespace zelk
