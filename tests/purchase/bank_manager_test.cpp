/*
 * Feeds server replies straight into the bank manager and reads the effect from its public fields,
 * the user's money and the popups on screen. A balance reply sets the whole state, a status notice
 * updates part of it, and deposits and withdrawals carry the new totals for one kind of money.
 * Each test gets the manager through its singleton, so the order of replies inside a test matters:
 * later expectations build on what earlier replies left.
 */
#include "purchase/bank/bank_manager.h"

#include <gtest/gtest.h>

#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"

namespace zelk {
namespace {

class Bank : public test::WithFoundation {
protected:
    Bank() { SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH); }
    // The edition is a static value that outlives the fixture, so a test that changes it would
    // otherwise alter the tests after it.
    ~Bank() override { ConstValues::CLIENT_TYPE_ = edition_; }

    BankManager& bank = BankManager::Instance();
    UserInfoManager& user = UserInfoManager::Instance();
    // Initialised before any test body runs, so it holds the edition from before the test's own
    // changes.
    CLIENT_TYPE edition_ = ConstValues::CLIENT_TYPE_;
};

TEST_F(Bank, TheBalanceReplyOffersTokensUnlessTheServerSaysNoneOrTheEditionIsAsia) {
    struct Case {
        CLIENT_TYPE edition;
        int64_t tokens;
        bool offered;
    };
    // A negative token balance means that the server offers no token bank, whereas 0 is an empty
    // one that is still offered. For ASIA the amount makes no difference: both 0 and 5 give false.
    for (const Case& c : {Case{CLIENT_TYPE::Pastrel, -1, false},
                          {CLIENT_TYPE::KOREAN, 0, true},
                          {CLIENT_TYPE::ASIA, 0, false},
                          {CLIENT_TYPE::ASIA, 5, false},
                          {CLIENT_TYPE::Selvar, 5, true}}) {
        ConstValues::CLIENT_TYPE_ = c.edition;
        bank.Receive_BankBalance({.Status_ = BANK_STATUS::RUNNING, .Balance2_ = c.tokens});
        EXPECT_EQ(bank.IsUse_TokenBank_, c.offered) << toInt(c.edition) << " " << c.tokens;
    }
}

TEST_F(Bank, NoBankHasNoTimeAndANoticeOfNoneEmptiesBoth) {
    // With status NONE the reply's 500 seconds are dropped, but its balances and unit are still
    // taken over.
    bank.Receive_BankBalance(
        {.Status_ = BANK_STATUS::NONE, .LeftSec_ = 500, .Balance1_ = 7, .Balance2_ = 8, .UseAmount_ = 10});
    EXPECT_EQ(bank.LeftSec_, 0);
    EXPECT_EQ(bank.BankBalance_, 7);
    EXPECT_EQ(bank.UseAmount_, 10);

    // EXPIRED is not treated like NONE: the seconds and both balances of the notice are kept.
    bank.Receive_ChangedBankStatus({.Status_ = BANK_STATUS::EXPIRED, .LeftSec_ = 3, .Balance1_ = 4, .Balance2_ = 5});
    EXPECT_EQ(bank.BankStatus_, BANK_STATUS::EXPIRED);
    EXPECT_EQ(bank.LeftSec_, 3);
    EXPECT_EQ(bank.BankBalance_Token_, 5);

    bank.Receive_ChangedBankStatus({.Status_ = BANK_STATUS::NONE, .LeftSec_ = 3, .Balance1_ = 4, .Balance2_ = 5});
    EXPECT_EQ(bank.LeftSec_, 0);
    EXPECT_EQ(bank.BankBalance_, 0);
    EXPECT_EQ(bank.BankBalance_Token_, 0);
    // The notice carries no unit.
    EXPECT_EQ(bank.UseAmount_, 10);
}

TEST_F(Bank, AMoveChangesOnlyItsOwnMoneyAndLogOutKeepsTheUnit) {
    user.Chip_ = 100;
    user.Chip2_ = 50;
    bank.Receive_BankBalance({.Status_ = BANK_STATUS::RUNNING, .Balance1_ = 1000, .Balance2_ = 0, .UseAmount_ = 4});

    // The token reply writes Chip2_ and the token balance only; the chips and their balance must
    // stay at 100 and 1000.
    bank.Receive_BankDeposit_Token({.DepositToken_ = 20, .CurToken_ = 30, .BankBalance_ = 20});
    EXPECT_EQ(user.Chip2_, 30);
    EXPECT_EQ(bank.BankBalance_Token_, 20);
    EXPECT_EQ(user.Chip_, 100);
    EXPECT_EQ(bank.BankBalance_, 1000);

    bank.Receive_BankWithdrawal({.WithdrawalChip_ = 400, .CurChip_ = 500, .BankBalance_ = 600});
    EXPECT_EQ(user.Chip_, 500);
    EXPECT_EQ(bank.BankBalance_, 600);
    // The unit of 4 from the first reply still applies: 600 / 4 = 150.
    EXPECT_EQ(bank.ShownBalance(bank.BankBalance_), 150);

    bank.Clear();
    EXPECT_EQ(bank.BankStatus_, BANK_STATUS::NONE);
    EXPECT_EQ(bank.BankBalance_, 0);
    EXPECT_EQ(bank.BankBalance_Token_, 0);
    EXPECT_EQ(bank.UseAmount_, 4);
    EXPECT_TRUE(bank.IsUse_TokenBank_);
}

TEST_F(Bank, ABalanceOnScreenIsInUnitsAndAUnitBelowOneCountsAsOne) {
    // The division rounds down, so 999,999 in units of a million shows 0. A negative balance shows
    // 0 as well, where plain division of -50 by 10 would give -5.
    for (const auto [unit, balance, shown] : {std::tuple{1'000'000, 12'000'000, 12},
                                              {1'000'000, 999'999, 0},
                                              {0, 5'000, 5'000},
                                              {-3, 5'000, 5'000},
                                              {10, 0, 0},
                                              {10, -50, 0}}) {
        bank.UseAmount_ = unit;
        EXPECT_EQ(bank.ShownBalance(balance), shown) << unit << " " << balance;
    }
}

TEST_F(Bank, ARefusalChangesNothingAndSaysWhy) {
    user.Chip_ = 100;
    bank.BankBalance_ = 70;
    const auto popups = PopupManager::GetInst();
    struct Case {
        uint8_t result;
        const char* text;
    };
    for (const Case& c : {Case{1, "There isn't enough in your vault."},
                          {2, "Your vault pass has expired."},
                          {3, "You don't have enough to deposit."},
                          {4, "Your vault is locked."}}) {
        // Turned on by hand for each case, so that its absence afterwards proves that a refusal
        // also ends the wait.
        popups->OnOffWaitCircle(true);
        // The reply carries 1 for both totals on purpose: if a refusal were applied, the 100 and
        // 70 checked after the loop would change.
        bank.Receive_BankDeposit({.Result_ = c.result, .CurChip_ = 1, .BankBalance_ = 1});
        EXPECT_FALSE(popups->IsShowWaitCircle());
        EXPECT_TRUE(sees(c.text)) << int{c.result};
        // Closes the box so that the next case is matched against its own text.
        tap("BTN_OK");
    }
    EXPECT_EQ(user.Chip_, 100);
    EXPECT_EQ(bank.BankBalance_, 70);

    // An unknown error says nothing; a result past the list gets an empty box.
    bank.Receive_BankWithdrawal({.Result_ = 5});
    // Gives a popup time to appear; without it, the check that none is shown could pass too early.
    world.run(0.3);
    EXPECT_FALSE(popups->IsShowPopup());
    bank.Receive_BankWithdrawal({.Result_ = 9});
    world.run(0.3);
    EXPECT_TRUE(popups->IsShowPopup());
    EXPECT_EQ(bank.BankBalance_, 70);
}

}  // namespace
}  // namespace zelk
