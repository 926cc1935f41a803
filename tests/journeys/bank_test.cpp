/*
 * Drives the bank window through a real client against an in-process practice server, checking
 * that chips move between the player's hand and the vault. Button taps first change only an amount
 * pending in the window, and the figures for both sides follow it; OK sends that amount to the
 * server, whose reply redraws the window. The pending amount is signed: negative for a deposit,
 * positive for a withdrawal. Balances live on the server and again in client singletons, so a test
 * that sets them by hand must set the side it goes on to check. The last test skips the server and
 * calls the window's handlers directly.
 */
#include <gtest/gtest.h>

#include "foundation/enums/client_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "practice_server/purchase/vaults.h"
#include "purchase/bank/bank_manager.h"
#include "purchase/bank/panel_bank.h"
#include "ui/button.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// Deliberately not a whole number of millions: a full deposit takes 12,000,000 and leaves 345,678
// on hand.
constexpr int64_t kChips = 12'345'678;

// Returns the server's own record by reference, so tests can both poll it and write to it.
practice::Vault& vaultOf(Journey& game) {
    return game.server().domain<practice::Vaults>().of(game.server().session().account());
}

// A lobby whose player holds kChips, on both sides.
void reachLobbyWith(Journey& game, int64_t chips = kChips) {
    // The lobby comes first, because the balance is written to the account of the server's current
    // session.
    game.reachLobby();
    game.server().session().account().chips = chips;
    UserInfoManager::Instance().Chip_ = chips;
}

void openBank(Journey& game) {
    // The menu button is tapped only when the menu isn't already showing.
    if (!game.sees("Panel_Menu_")) game.tap("BTN_Menu");
    game.tap("Button_Bank_");
    game.expect("Panel_Bank_");
}

TEST_P(Shots, TheWholeOfTheChipsGoesIntoTheBankAndComesBack) {
    Journey game(inLanguage());
    reachLobbyWith(game);
    openBank(game);
    game.shot("bank");

    // Nothing has reached the server yet; the labels show the outcome in advance, with the bank
    // counted in units of 1,000,000, so 12,000,000 reads as 12.
    game.tap("BTN_Max_Deposit");
    EXPECT_EQ(game.text("Label_Chip_"), "345,678");
    EXPECT_EQ(game.text("Label_BankChip_"), "12");
    game.shot("bank_pending_deposit");
    game.tap("BTN_DepositWithdrawal");
    game.waitUntil([&] { return vaultOf(game).chips == 12'000'000; }, "the deposit");
    // The vault changes on the server before the client has handled the reply, so the client's
    // balances need a moment more.
    game.wait(0.5);
    EXPECT_EQ(game.server().session().account().chips, 345'678);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 345'678);
    EXPECT_EQ(BankManager::Instance().BankBalance_, 12'000'000);
    // The reply redraws the window and drops what was pending.
    EXPECT_EQ(game.text("Label_Chip_"), "345,678");
    EXPECT_EQ(sharedWindow<Panel_Bank>().DepositWithdrawal_Chip_, 0);

    game.tap("BTN_Max_Withdraw");
    game.tap("BTN_DepositWithdrawal");
    game.waitUntil([&] { return vaultOf(game).chips == 0; }, "the withdrawal");
    game.wait(0.5);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, kChips);
    // The request carries the amount withdrawn as a positive number.
    EXPECT_EQ(game.sent<CS_REQ_BANK_WITHDRAWAL>().back().WithdrawalValue_, 12'000'000);
}

TEST_P(Shots, OutsideKoreaTheBankCountsInDollarsAndHasNoTokenSide) {
    // Edition and language are independent: the dollar format comes with the edition, while the
    // language changes only the word in the label below.
    Journey game(inLanguage({.edition = CLIENT_TYPE::ASIA}));
    reachLobbyWith(game);
    openBank(game);
    EXPECT_FALSE(game.sees("Parent_MoneyType_"));
    EXPECT_EQ(game.text("Label_Chip_"), "$ 12,345,678");
    game.tap("BTN_Max_Deposit");
    // The label shows the amount without its sign, although a pending deposit is held as a
    // negative number.
    EXPECT_EQ(game.text("Label_DepositWithdrawal_Chip_"),
              (GetParam() == LANGUAGE_TYPE::KOREAN ? "맡기기" : "Deposit") + std::string("   $ 12,000,000"));
    game.shot("bank_world");
}

TEST_P(Shots, OKWaitsForAnAmountAndTheTokenSideExplainsItselfInTokens) {
    Journey game(inLanguage());
    reachLobbyWith(game);
    openBank(game);
    // Looks the button up afresh on each call, so it reports the state at that moment.
    const auto ok = [&] { return game.expect("BTN_DepositWithdrawal").get<ui::Button>()->enabled(); };
    // Nothing pending: OK is greyed and sends nothing.
    EXPECT_FALSE(ok());
    game.tap("BTN_DepositWithdrawal");
    // Leaves time for a request to go out, so that finding none means something.
    game.wait(0.3);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    EXPECT_TRUE(game.sent<CS_REQ_BANK_DEPOSIT>().empty());
    game.tap("BTN_Max_Deposit");
    EXPECT_TRUE(ok());

    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    const std::string inChips = korean ? "금고 잔액은 1,000,000칩 단위로 표시됩니다."
                                       : "The vault's balance is shown in units of 1,000,000 chips.";
    const std::string inTokens = korean ? "금고 잔액은 1,000,000토큰 단위로 표시됩니다."
                                        : "The vault's balance is shown in units of 1,000,000 tokens.";
    EXPECT_EQ(game.text("Const_Label_Explanation"), inChips);
    game.tap("BTN_MoneyType_Token");
    EXPECT_EQ(game.text("Const_Label_Explanation"), inTokens);
    EXPECT_EQ(game.expect("Icon_Bank").get<ui::Sprite>()->sprite(), "rewards/VAULT_CHIP2");
    // The switch dropped what was pending.
    EXPECT_FALSE(ok());
    game.shot("bank_tokens");
    game.tap("BTN_MoneyType_Chip");
    EXPECT_EQ(game.text("Const_Label_Explanation"), inChips);
    EXPECT_EQ(game.expect("Icon_Bank").get<ui::Sprite>()->sprite(), "rewards/VAULT_CHIP");
}

TEST(BankJourney, AHeldArrowStepsEverFasterUntilItIsLetGo) {
    Journey game;
    // Enough chips that no step of the held arrow is cut short by the balance.
    reachLobbyWith(game, 1'000'000'000);
    openBank(game);
    const Panel_Bank& bank = sharedWindow<Panel_Bank>();
    // Steps at 0, 0.5, 0.8, 1.08 and 1.34 s.
    game.longPress("BTN_DepositArrow", 1.2);
    // Release at 1.2 s falls between the fourth and fifth steps, so four steps of 1,000,000 were
    // made.
    EXPECT_EQ(bank.DepositWithdrawal_Chip_, -4'000'000);
    // A further second without change shows that letting go stopped the repeat.
    game.wait(1);
    EXPECT_EQ(bank.DepositWithdrawal_Chip_, -4'000'000);

    // A tap on the step shown beside the arrow moves it on.
    game.tap("BTN_Price_Withdraw");
    EXPECT_EQ(game.text("LB_Price_Withdraw"), "5M");
    // The 4,000,000 shown in the bank cannot cover it: the step is cut to what is there.
    game.tap("BTN_WithdrawalArrrow");
    // The 5,000,000 step is cut to 4,000,000, and -4,000,000 + 4,000,000 leaves nothing pending.
    EXPECT_EQ(bank.DepositWithdrawal_Chip_, 0);
    // Arrows only change the pending amount, so no reply is being waited for.
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
}

TEST(BankJourney, AnExpiredBankRefusesDepositsOnly) {
    Journey game;
    reachLobbyWith(game);
    vaultOf(game).chips = 3'000'000;
    // One second in the past by the server's clock, which is enough to count as expired.
    vaultOf(game).paidUntil = game.server().unixSeconds() - 1;
    // Writing to the vault doesn't tell the client; the announcement does, and the wait below
    // holds until it has arrived.
    game.server().domain<practice::Vaults>().announce(game.server().session().account());
    game.waitUntil([] { return BankManager::Instance().BankStatus_ == BANK_STATUS::EXPIRED; }, "the notice");
    openBank(game);
    game.tap("BTN_DepositArrow");
    game.expect("Your vault pass has expired.");
    game.tap("BTN_OK");
    // The refused step left nothing pending, so the withdrawal below starts from zero.
    EXPECT_EQ(sharedWindow<Panel_Bank>().DepositWithdrawal_Chip_, 0);
    game.tap("BTN_WithdrawalArrrow");
    EXPECT_EQ(sharedWindow<Panel_Bank>().DepositWithdrawal_Chip_, 1'000'000);
    game.tap("BTN_DepositWithdrawal");
    game.waitUntil([&] { return vaultOf(game).chips == 2'000'000; }, "the withdrawal");
}

// The cases of the steps, each from the balances that the window was opened with.
TEST(BankJourney, StepsAndMaximaMoveThePendingAmountAndBothFiguresFollowIt) {
    Journey game;
    reachLobbyWith(game);
    openBank(game);
    Panel_Bank& window = sharedWindow<Panel_Bank>();
    UserInfoManager& user = UserInfoManager::Instance();
    BankManager& bank = BankManager::Instance();
    // Sets the client's balances only and redraws, which also clears the pending amount. The
    // server's figures no longer match, so this test never presses OK.
    const auto reopen = [&](int64_t chips, int64_t banked) {
        user.Chip_ = chips;
        bank.BankBalance_ = banked;
        window.RefreshInfo();
    };
    // Press and release together make a single step; without the release the arrow would count as
    // still held. Index 0 steps by 1,000,000 and index 1 by 5,000,000.
    const auto deposit = [&](int64_t index) {
        window.UseAmountIdx_Deposit = index;
        window.OnBTN_DepositArrow();
        window.OnBTN_DepositArrow_Off();
    };
    const auto withdraw = [&](int64_t index) {
        window.UseAmountIdx_Withdraw = index;
        window.OnBTN_WithdrawalArrrow();
        window.OnBTN_WithdrawalArrrow_Off();
    };

    // A step that the money cannot cover is cut to whole millions; then an empty step.
    reopen(3'500'000, 0);
    deposit(1);
    EXPECT_EQ(window.DepositWithdrawal_Chip_, -3'000'000);
    EXPECT_EQ(window.MyChip_, 500'000);
    deposit(1);
    // The 500,000 left holds no whole million, so the second step changes nothing.
    EXPECT_EQ(window.DepositWithdrawal_Chip_, -3'000'000);

    // A pending withdrawal can be stepped back with no chips on hand.
    reopen(0, 10'000'000);
    withdraw(1);
    EXPECT_EQ(window.BankBalance_, 5'000'000);
    deposit(1);
    EXPECT_EQ(window.DepositWithdrawal_Chip_, 0);
    EXPECT_EQ(window.BankBalance_, 10'000'000);
    EXPECT_EQ(window.MyChip_, 0);

    // A step that turns a withdrawal into a deposit moves both figures by the whole step.
    reopen(20'000'000, 10'000'000);
    withdraw(0);
    deposit(1);
    // +1,000,000 - 5,000,000 = -4,000,000, so the hand goes from 20,000,000 to 16,000,000 and the
    // bank from 10,000,000 to 14,000,000.
    EXPECT_EQ(window.DepositWithdrawal_Chip_, -4'000'000);
    EXPECT_EQ(window.MyChip_, 16'000'000);
    EXPECT_EQ(window.BankBalance_, 14'000'000);

    reopen(kChips, 2'500'000);
    window.OnBTN_Max_Deposit();
    EXPECT_EQ(window.DepositWithdrawal_Chip_, -12'000'000);
    EXPECT_EQ(window.MyChip_, 345'678);
    reopen(kChips, 2'500'000);
    window.OnBTN_Max_Withdraw();
    // Unlike a full deposit, a full withdrawal isn't cut to whole millions: the odd 500,000 comes
    // out too.
    EXPECT_EQ(window.DepositWithdrawal_Chip_, 2'500'000);
    EXPECT_EQ(window.BankBalance_, 0);

    // Index 5 is the last step size, so moving on wraps round to the first.
    window.UseAmountIdx_Deposit = 5;
    window.OnBTN_Price_Deposit();
    EXPECT_EQ(window.UseAmountIdx_Deposit, 0);

    // Switching kinds drops what was pending.
    window.OnBTN_Max_Withdraw();
    window.OnBTN_MoneyType_Token();
    EXPECT_EQ(window.DepositWithdrawal_Chip_, 0);
    window.OnBTN_MoneyType_Chip();

    // A day is 86,400 seconds; the two values sit on either side of that boundary.
    for (const auto [seconds, shown] : {std::pair{86'399, "Less than 1 day"}, {86'400, "1 day(s) left"}}) {
        bank.LeftSec_ = seconds;
        window.RefreshInfo();
        EXPECT_EQ(game.text("Label_LeftSec_"), shown);
    }

    // A unit below 1 counts as 1.
    bank.UseAmount_ = 0;
    reopen(0, 5'000);
    EXPECT_EQ(game.text("Label_BankChip_"), "5,000");
}

}  // namespace
}  // namespace zelk::test
