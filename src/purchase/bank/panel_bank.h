#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "foundation/enums/reward_type.h"
#include "foundation/window.h"

namespace zelk {

// The lobby's bank: the money on hand, the bank's balance and its days, and one pending deposit or withdrawal that the
// arrows build up step by step (a tap for one step, a hold for ever faster ones) and OK sends. With the token bank on,
// a switch chooses chips or tokens.
class Panel_Bank : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Bank_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr std::array<int64_t, 6> Table_UseAmount{1'000'000,  5'000'000,   10'000'000,
                                                            50'000'000, 100'000'000, 1'000'000'000};
    // What a short step is rounded down to.
    static constexpr int64_t kUnit = Table_UseAmount[0];

    Panel_Bank() : Window("purchase/panel_bank") {}

    void Show();
    // Reloads the money and the balance of the chosen kind and drops the pending amount; nothing while closed.
    void RefreshInfo();

    void OnBTN_Price_Deposit();
    void OnBTN_Price_Withdraw();
    void OnBTN_DepositArrow();
    void OnBTN_WithdrawalArrrow();
    void OnBTN_DepositArrow_Off() { bDepositArrow_ = false; }
    void OnBTN_WithdrawalArrrow_Off() { bWithdrawalArrrow_ = false; }
    void OnBTN_Max_Deposit();
    void OnBTN_Max_Withdraw();
    void OnBTN_MoneyType_Chip();
    void OnBTN_MoneyType_Token();
    void OnBTN_DepositWithdrawal();

    // Negative for a deposit of its size, positive for a withdrawal.
    int64_t DepositWithdrawal_Chip_ = 0;
    // As shown: the real balances with the pending amount moved across.
    int64_t MyChip_ = 0;
    int64_t BankBalance_ = 0;
    bool bDepositArrow_ = false;
    bool bWithdrawalArrrow_ = false;
    REWARD_TYPE Selected_MoneyType_ = REWARD_TYPE::CHIP;
    // Kept while the window lives, over closing and opening.
    int64_t UseAmountIdx_Deposit = 0;
    int64_t UseAmountIdx_Withdraw = 0;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onClosed() override;

    void Init();
    void RefreshText();
    // The step that can be taken now, or none: a step that the shown money cannot cover is rounded down to whole
    // units once.
    std::optional<int64_t> depositStep(int64_t step) const;
    std::optional<int64_t> withdrawalStep(int64_t step) const;
    void takeDeposit(int64_t step);
    void takeWithdrawal(int64_t step);
    Routine EM_DepositArrow();
    Routine EM_WithdrawalArrrow();
    using StepTest = std::optional<int64_t> (Panel_Bank::*)(int64_t) const;
    using StepTaker = void (Panel_Bank::*)(int64_t);
    Routine repeatWhileHeld(bool& held, const int64_t& index, StepTest test, StepTaker take);
    void stopArrows();

    // The balances that the pending amount is counted from.
    int64_t realMoney_ = 0;
    int64_t realBank_ = 0;
    RoutineHandle arrow_;
};

}  // namespace zelk
