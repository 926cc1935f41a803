/*
 * Runs the bank window, where the player lines up a deposit or a withdrawal and then confirms it.
 * The pending amount is DepositWithdrawal_Chip_, negative for a deposit and positive for a
 * withdrawal. RefreshInfo loads the real balances, and the figures on screen are those balances
 * shifted by the pending amount. The arrows and the Max buttons change only the pending amount; OK
 * sends it, and after a successful reply BankManager calls RefreshInfo, which starts again from
 * nothing pending.
 */
#include "purchase/bank/panel_bank.h"

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/menu/panel_menu.h"
#include "lobby/menu/panel_menu_tab.h"
#include "purchase/bank/bank_manager.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

using ConstFunctions::GetStringWith3Dot;

constexpr double kFirstRepeat = 0.5;
constexpr double kRepeat = 0.3;
constexpr double kQuickest = 0.03;
constexpr double kQuicker = 0.02;
constexpr Color kChosenTab = ConstFunctions::GetColorFromRGB(0, 253, 255);
constexpr Color kOtherTab = ConstFunctions::GetColorFromRGB(128, 128, 128);

BankManager& bank() {
    return BankManager::Instance();
}

// The popup of a bank state that refuses the step; none for a state that allows it.
std::optional<STRING_NUMBER> refusalOf(BANK_STATUS status) {
    switch (status) {
        case BANK_STATUS::NONE: return STRING_NUMBER::BANK_EXPLAIN3;
        case BANK_STATUS::EXPIRED: return STRING_NUMBER::BANK_EXPLAIN4;
        case BANK_STATUS::LOCKED: return STRING_NUMBER::BANK_EXPLAIN5;
        default: return std::nullopt;
    }
}

int64_t nextIndex(int64_t index) {
    // After the last amount the choice returns to the first: in a table of five, 3 leads to 4 and
    // 4 to 0. This keeps the index valid for stepAt, whose at() throws on one out of range.
    return index < static_cast<int64_t>(Panel_Bank::Table_UseAmount.size()) - 1 ? index + 1 : 0;
}

int64_t stepAt(int64_t index) {
    return Panel_Bank::Table_UseAmount.at(static_cast<size_t>(index));
}

}  // namespace

void Panel_Bank::Show() {
    open();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("메뉴_금고");
}

void Panel_Bank::bind(const ui::Layout& view) {
    view.node("Panel_Menu_Tab_").add<Panel_Menu_Tab>(Panel_Menu_Tab::Tab::Bank);
    view.onClick("BTN_Price_Deposit", this, &Panel_Bank::OnBTN_Price_Deposit);
    view.onClick("BTN_Price_Withdraw", this, &Panel_Bank::OnBTN_Price_Withdraw);
    view.onPress("BTN_DepositArrow", this, [this](bool down) {
        if (down) return OnBTN_DepositArrow();
        OnBTN_DepositArrow_Off();
    });
    view.onPress("BTN_WithdrawalArrrow", this, [this](bool down) {
        if (down) return OnBTN_WithdrawalArrrow();
        OnBTN_WithdrawalArrrow_Off();
    });
    view.onClick("BTN_Max_Deposit", this, &Panel_Bank::OnBTN_Max_Deposit);
    view.onClick("BTN_Max_Withdraw", this, &Panel_Bank::OnBTN_Max_Withdraw);
    view.onClick("BTN_MoneyType_Chip", this, &Panel_Bank::OnBTN_MoneyType_Chip);
    view.onClick("BTN_MoneyType_Token", this, &Panel_Bank::OnBTN_MoneyType_Token);
    view.onClick("BTN_DepositWithdrawal", this, &Panel_Bank::OnBTN_DepositWithdrawal);
}

// On each opening, and when the language changes.
void Panel_Bank::refresh() {
    Panel_Menu_Tab::showIn(view(), isWindowOpen<Panel_Menu>());
    Init();
}

void Panel_Bank::onClosed() {
    // Ends a repeat still running from a held arrow, which would otherwise go on changing the
    // amount behind a closed window.
    stopArrows();
}

void Panel_Bank::Init() {
    const ui::Layout& layout = view();
    layout.find<ui::Label>("Label_Ok_")->setText(tr(STRING_NUMBER::WORD_CONFIRM));
    layout.show("Parent_MoneyType_", bank().IsUse_TokenBank_);
    layout.setText("Const_Label_Tab_Chip_", tr(STRING_NUMBER::WORD_CHIP_2));
    layout.setText("Const_Label_Tab_Token_", tr(STRING_NUMBER::WORD_TOKEN));
    layout.setText("Const_Label_Deposit_", tr(STRING_NUMBER::WORD_DEPOSIT));
    layout.setText("Const_Label_Withdrawal_", tr(STRING_NUMBER::WORD_WITHDRAWAL));
    // Comes last and resets the pending amount, so a change of language drops it too.
    RefreshInfo();
}

void Panel_Bank::RefreshInfo() {
    // BankManager and Init both end up here. The fields of a closed window are left alone, since
    // the next opening loads them.
    if (!isOpen()) return;
    DepositWithdrawal_Chip_ = 0;
    const UserInfoManager& user = UserInfoManager::Instance();
    // Any selection other than CHIP_2 counts as chips.
    const bool chips = Selected_MoneyType_ != REWARD_TYPE::CHIP_2;
    // These two are the fixed base for all later steps; the shown figures start equal to them
    // because nothing is pending.
    realMoney_ = chips ? user.Chip_ : user.Chip2_;
    realBank_ = chips ? bank().BankBalance_ : bank().BankBalance_Token_;
    MyChip_ = realMoney_;
    BankBalance_ = realBank_;

    const ui::Layout& layout = view();
    layout.setSprite("Sprite_Selected_MoneyType_", chips ? "Icon_Money" : "Icon_Token");
    layout.setSprite("Icon_Bank", chips ? "rewards/VAULT_CHIP" : "rewards/VAULT_CHIP2");
    layout.find<ui::Sprite>("Sprite_MoneyType_Select_Chip_")->setColor(chips ? kChosenTab : kOtherTab);
    layout.find<ui::Sprite>("Sprite_MoneyType_Select_Token_")->setColor(chips ? kOtherTab : kChosenTab);
    const std::string& bankWord = tr(STRING_NUMBER::WORD_BANK);
    std::string title = bankWord;
    // The token bank is always named as such, but the chip bank only where the token bank exists
    // beside it.
    if (!chips) {
        title = tr(STRING_NUMBER::WORD_TOKEN) + " " + bankWord;
    } else if (bank().IsUse_TokenBank_) {
        title = tr(STRING_NUMBER::WORD_CHIP_2) + " " + bankWord;
    }
    layout.setText("Const_Label_Bank_", title);
    // The unit is the same for both kinds; the explanation names the kind's own money.
    const std::string unit = GetStringWith3Dot(bank().UseAmount_);
    layout.setText("Const_Label_Explanation",
                   chips ? tr(STRING_NUMBER::BANK_EXPLAIN1, unit) : tr("BANK_EXPLAIN_TOKEN_UNIT", unit));
    RefreshText();
}

void Panel_Bank::RefreshText() {
    const ui::Layout& layout = view();
    // Whole days, rounded down: 200,000 seconds give 2, and 86,399 give 0, which shows the text
    // for less than a day.
    const int64_t days = bank().LeftSec_ >= 1 ? bank().LeftSec_ / BankManager::kSecondsPerDay : 0;
    layout.setText("Label_LeftSec_",
                   days >= 1 ? tr(STRING_NUMBER::WORD_LEFT_DAYS, days) : tr(STRING_NUMBER::WORD_LESS_THAN_DAY, 1));

    const bool korean = ConstValues::IsKoreanEdition();
    const std::string money = GetStringWith3Dot(MyChip_);
    layout.setText("Label_Chip_", korean ? money : ui::format("$ {0}", money));
    // Only the bank's balance is shown in units; the money in hand and the pending amount appear
    // in full.
    layout.setText("Label_BankChip_", GetStringWith3Dot(bank().ShownBalance(BankBalance_)));

    const auto pending = layout.find<ui::Label>("Label_DepositWithdrawal_Chip_");
    pending->setColor(ConstFunctions::GetColorFromRGB(255, 255, 255));
    if (DepositWithdrawal_Chip_ == 0) {
        pending->setText(ui::format(korean ? "{0}" : "$ {0}", 0));
    } else {
        // The word carries the direction, so the amount is shown without its sign: -5,000 reads as
        // a deposit of 5,000.
        const bool deposit = DepositWithdrawal_Chip_ < 0;
        const std::string amount = GetStringWith3Dot(deposit ? -DepositWithdrawal_Chip_ : DepositWithdrawal_Chip_);
        const std::string& word = tr(deposit ? STRING_NUMBER::WORD_DEPOSIT : STRING_NUMBER::WORD_WITHDRAWAL);
        pending->setText(ui::format(korean ? "{0}    {1}" : "{0}   $ {1}", word, amount));
    }
    layout.setText("LB_Price_Deposit", ConstFunctions::GetChipsShortStringForMark(stepAt(UseAmountIdx_Deposit)));
    layout.setText("LB_Price_Withdraw", ConstFunctions::GetChipsShortStringForMark(stepAt(UseAmountIdx_Withdraw)));
    // With nothing pending OK has nothing to send, and looks it.
    layout.find<ui::Button>("BTN_DepositWithdrawal")->setEnabled(DepositWithdrawal_Chip_ != 0);
}

void Panel_Bank::OnBTN_Price_Deposit() {
    UseAmountIdx_Deposit = nextIndex(UseAmountIdx_Deposit);
    RefreshText();
}

void Panel_Bank::OnBTN_Price_Withdraw() {
    UseAmountIdx_Withdraw = nextIndex(UseAmountIdx_Withdraw);
    RefreshText();
}

// Gives the step to take from the money in hand. A step larger than what is left shrinks to the
// whole units left, the integer division dropping the remainder: for a kUnit of 100, a step of
// 1,000 with 250 in hand becomes 200. Money from a pending withdrawal counts as in hand.
std::optional<int64_t> Panel_Bank::depositStep(int64_t step) const {
    const auto fits = [this](int64_t amount) { return MyChip_ >= amount || DepositWithdrawal_Chip_ >= amount; };
    if (fits(step)) return step;
    const int64_t whole = MyChip_ / kUnit * kUnit;
    return fits(whole) ? std::optional(whole) : std::nullopt;
}

// The mirror of depositStep on the bank's side. A pending deposit is negative, hence the changed
// sign in the test.
std::optional<int64_t> Panel_Bank::withdrawalStep(int64_t step) const {
    const auto fits = [this](int64_t amount) { return BankBalance_ >= amount || -DepositWithdrawal_Chip_ >= amount; };
    if (fits(step)) return step;
    const int64_t whole = BankBalance_ / kUnit * kUnit;
    return fits(whole) ? std::optional(whole) : std::nullopt;
}

// Both figures follow from the real balances and the pending amount, so a step that turns a withdrawal into a deposit
// moves the money on each side by the whole step.
void Panel_Bank::takeDeposit(int64_t step) {
    playSound(SOUND_NUMBER::BANK_GOLDBAR);
    // With 1,000 in hand, 500 in the bank and a withdrawal of 300 pending, the screen shows 1,300
    // and 200. A deposit step of 500 makes the pending amount -200 and the figures 800 and 700;
    // their sum stays 1,500.
    DepositWithdrawal_Chip_ -= step;
    MyChip_ = realMoney_ + DepositWithdrawal_Chip_;
    BankBalance_ = realBank_ - DepositWithdrawal_Chip_;
    RefreshText();
}

void Panel_Bank::takeWithdrawal(int64_t step) {
    playSound(SOUND_NUMBER::BANK_CHIPS);
    DepositWithdrawal_Chip_ += step;
    MyChip_ = realMoney_ + DepositWithdrawal_Chip_;
    BankBalance_ = realBank_ - DepositWithdrawal_Chip_;
    RefreshText();
}

void Panel_Bank::OnBTN_DepositArrow() {
    // Both arrows share arrow_, so the earlier repeat is stopped before a new one can start, and a
    // refused press leaves none running.
    stopArrows();
    if (const auto refusal = refusalOf(bank().BankStatus_)) return tell(*refusal);
    const auto step = depositStep(stepAt(UseAmountIdx_Deposit));
    if (!step) return;
    // The first step is taken on the press itself; the routine adds the later ones while the flag
    // stays set.
    takeDeposit(*step);
    bDepositArrow_ = true;
    arrow_ = startRoutine(EM_DepositArrow());
}

void Panel_Bank::OnBTN_WithdrawalArrrow() {
    stopArrows();
    const BANK_STATUS status = bank().BankStatus_;
    // A running or expired bank allows withdrawals; any other state does so only while one of the
    // two banks holds something.
    const bool allowed = status == BANK_STATUS::RUNNING || status == BANK_STATUS::EXPIRED || bank().HasBalance();
    if (!allowed) {
        bWithdrawalArrrow_ = false;
        return tell(status == BANK_STATUS::LOCKED ? STRING_NUMBER::BANK_EXPLAIN5 : STRING_NUMBER::BANK_EXPLAIN3);
    }
    const auto step = withdrawalStep(stepAt(UseAmountIdx_Withdraw));
    if (!step) return;
    takeWithdrawal(*step);
    bWithdrawalArrrow_ = true;
    arrow_ = startRoutine(EM_WithdrawalArrrow());
}

Routine Panel_Bank::EM_DepositArrow() {
    // The flag and the index go in as references to the panel's own members, so the repeat notices
    // when the flag is cleared, and reads the index after its first wait.
    return repeatWhileHeld(bDepositArrow_, UseAmountIdx_Deposit, &Panel_Bank::depositStep, &Panel_Bank::takeDeposit);
}

Routine Panel_Bank::EM_WithdrawalArrrow() {
    return repeatWhileHeld(bWithdrawalArrrow_, UseAmountIdx_Withdraw, &Panel_Bank::withdrawalStep,
                           &Panel_Bank::takeWithdrawal);
}

// The steps come 0.5 s after the press, then 0.3, 0.28, 0.26 s apart and so on, from 0.04 s on every 0.02 s. The step
// is the one chosen when the repeat began; the bank's state is not asked again.
Routine Panel_Bank::repeatWhileHeld(bool& held, const int64_t& index, StepTest test, StepTaker take) {
    co_await seconds(kFirstRepeat);
    const int64_t step = stepAt(index);
    double delay = kRepeat;
    while (held) {
        // Tested before every step, because each one lowers the balance it draws on; the amount
        // granted may be smaller than the chosen step.
        const auto taken = (this->*test)(step);
        if (!taken) {
            held = false;
            co_return;
        }
        (this->*take)(*taken);
        co_await seconds(delay);
        // The bound of 0.03 lies midway between the last two delays, 0.04 and 0.02, so small
        // rounding errors cannot cause one more subtraction, which would bring the wait to about
        // 0.
        if (delay > kQuickest) delay -= kQuicker;
    }
}

void Panel_Bank::stopArrows() {
    // Stops the routine only; the two held flags are left as they are.
    arrow_.stop();
}

void Panel_Bank::OnBTN_Max_Deposit() {
    // Starts from the figure on screen, so a pending withdrawal is turned back as well. For a
    // kUnit of 100, 1,250 in hand leaves 50 and lowers the pending amount by 1,200. A second press
    // finds only the remainder and changes nothing.
    const int64_t rest = MyChip_ % kUnit;
    DepositWithdrawal_Chip_ -= MyChip_ - rest;
    MyChip_ = realMoney_ + DepositWithdrawal_Chip_;
    BankBalance_ = realBank_ - DepositWithdrawal_Chip_;
    RefreshText();
}

void Panel_Bank::OnBTN_Max_Withdraw() {
    // Takes the bank's balance without rounding. Whatever was pending before, the amount ends at
    // realBank_ and the bank shows 0.
    DepositWithdrawal_Chip_ += BankBalance_;
    MyChip_ = realMoney_ + DepositWithdrawal_Chip_;
    BankBalance_ = realBank_ - DepositWithdrawal_Chip_;
    RefreshText();
}

void Panel_Bank::OnBTN_MoneyType_Chip() {
    Selected_MoneyType_ = REWARD_TYPE::CHIP;
    // Reloading drops the pending amount, so one lined up in tokens cannot be sent as chips; the
    // token button does the same the other way round.
    RefreshInfo();
}

void Panel_Bank::OnBTN_MoneyType_Token() {
    Selected_MoneyType_ = REWARD_TYPE::CHIP_2;
    RefreshInfo();
}

void Panel_Bank::OnBTN_DepositWithdrawal() {
    // Nothing pending means nothing to send, and the wait circle must not come up without a
    // request whose reply takes it down.
    if (DepositWithdrawal_Chip_ == 0) return;
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    const bool tokens = Selected_MoneyType_ == REWARD_TYPE::CHIP_2;
    // The sign picks the request and the selected kind picks its chip or token form. Requests
    // carry a positive amount, so a deposit is negated. The pending amount is not cleared here: it
    // stays on screen if the server refuses, and a success resets it through RefreshInfo.
    if (DepositWithdrawal_Chip_ < 0) {
        const int64_t amount = -DepositWithdrawal_Chip_;
        tokens ? SendFunctions::ETC_Send_BankDeposit_Token(amount) : SendFunctions::ETC_Send_BankDeposit(amount);
    } else {
        const int64_t amount = DepositWithdrawal_Chip_;
        tokens ? SendFunctions::ETC_Send_BankWithdrawal_Token(amount) : SendFunctions::ETC_Send_BankWithdrawal(amount);
    }
}

}  // namespace zelk
