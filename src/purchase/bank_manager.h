/*
 * Keeps one shared record of the player's bank: its status, the seconds left, and separate chip
 * and token balances, all open to direct reading and writing.
 */
#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

enum class BANK_STATUS : uint8_t { NONE, RUNNING, EXPIRED, LOCKED };

// The player's bank account.
class BankManager : public BaseSingleton<BankManager> {
public:
    void Clear() { Unbuilt("bank", Toast::Never); }
    BANK_STATUS BankStatus_ = BANK_STATUS::NONE;
    int64_t LeftSec_ = 0;
    int64_t UseAmount_ = 0;
    int64_t BankBalance_ = 0;
    int64_t BankBalance_Token_ = 0;
};

}  // namespace zelk
