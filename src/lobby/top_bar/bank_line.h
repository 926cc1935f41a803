#pragma once

#include <algorithm>

#include "foundation/const_functions.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "purchase/bank/bank_manager.h"
#include "ui/layout.h"

namespace zelk {

// Writes the bank's balance into "LB_BankBalance" and, while the bank runs, its days left into "LB_Bank_Day".
inline void showBankLine(const ui::Layout& view) {
    constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
    const BankManager& bank = BankManager::Instance();
    const int64_t units = bank.BankBalance_ > 0 && bank.UseAmount_ > 0 ? bank.BankBalance_ / bank.UseAmount_ : 0;
    view.setText("LB_BankBalance", ConstFunctions::GetChipsString(units));

    const int64_t days = std::max<int64_t>(bank.LeftSec_ / kSecondsPerDay, 1);
    view.show("LB_Bank_Day", bank.BankStatus_ == BANK_STATUS::RUNNING);
    view.setText("LB_Bank_Day", withUnit(std::to_string(days), tr(STRING_NUMBER::WORD_DAY)));
}

}  // namespace zelk
