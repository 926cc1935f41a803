/*
 * Checks the client's bookkeeping for jackpot world and the piggy bank by handing server replies
 * straight to their managers. Replies marked as succeeded change the managers' records and the
 * player's balances, while refusals leave them alone, though most jackpot world refusals also show
 * a message. Callbacks are set to counters, so a test can tell whether a panel would have been
 * notified. The managers and UserInfoManager are shared singletons, so a test sets the balances it
 * depends on before sending the reply.
 */
#include <gtest/gtest.h>

#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/panel_jackpot_help.h"
#include "minigames/pig_event_manager.h"
#include "net/wire/codec.h"

namespace zelk::test {
namespace {

class JackpotWorldManagerTest : public WithFoundation {
protected:
    // The messages are compared word for word, so the language has to be fixed before a reply
    // produces one.
    JackpotWorldManagerTest() { SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH); }

    JackpotWorldManager& manager = JackpotWorldManager::Instance();
    UserInfoManager& user = UserInfoManager::Instance();
};

// These run outside the lobby: the state and the money are still booked, but no panel is called.
TEST_F(JackpotWorldManagerTest, APurchaseBooksPricesTicketsAndBalancesWithTheSignKept) {
    int bought = 0;
    manager.onTicketBuy_ = [&bought] { ++bought; };
    // The point balance of -1 is booked as it stands, neither cut to zero nor read as a huge
    // unsigned number.
    manager.Receive_JackpotWorld_Buy({.Result_ = JACKPOTWORLD_BUY_RESULT::SUCCEED,
                                      .CurZelkPoint_ = -1,
                                      .CurChips_ = 4'000'000,
                                      .CurChips2_ = 70,
                                      .BuyTicketByZelkPoint_ = 100,
                                      .BuyTicketByChips_ = 1'000'000,
                                      .BuyTicketByChips2_ = 5'000,
                                      .TicketCount_ = 2});
    // A reference to the manager's live record, so the ticket check after the refusal below sees
    // any change that reply makes.
    const SC_RST_JACKPOTWORLD_INFO& info = manager.SC_RST_JACKPOTWORLD_INFO_;
    EXPECT_EQ(info.TicketCount_, 2);
    EXPECT_EQ(info.BuyTicketByZelkPoint_, 100);
    EXPECT_EQ(info.BuyTicketByChips_, 1'000'000);
    EXPECT_EQ(info.BuyTicketByChips2_, 5'000);
    EXPECT_EQ(user.ZelkPoint_, -1);
    EXPECT_EQ(user.Chip_, 4'000'000);
    EXPECT_EQ(user.Chip2_, 70);
    // The purchase was booked, yet the ticket callback stays silent because no lobby is there.
    EXPECT_EQ(bought, 0);

    // A refusal names the money and leaves everything as it was.
    manager.Receive_JackpotWorld_Buy({.Result_ = JACKPOTWORLD_BUY_RESULT::NOT_ENOUGH_CHIPS2, .TicketCount_ = 9});
    EXPECT_TRUE(sees("You don't have enough tokens."));
    // Closes the message, so that it does not stay open over what follows.
    tap("BTN_OK");
    EXPECT_EQ(info.TicketCount_, 2);
}

TEST_F(JackpotWorldManagerTest, AnEntryIsBookedOnlyOnSuccessAndEachRefusalSaysItsOwn) {
    struct Case {
        JACKPOTWORLD_USE_RESULT result;
        const char* says;
    };
    // Two cases expect silence: NOT_USE and the value 9, which stands for a result the client has
    // no message for. Neither may open a window.
    for (const Case& c : {Case{JACKPOTWORLD_USE_RESULT::NOT_ENOUGH_TICKET, "You need a Jackpot World ticket."},
                          Case{JACKPOTWORLD_USE_RESULT::OVER_DAILY, "You've used all of today's entries."},
                          Case{JACKPOTWORLD_USE_RESULT::IN_USE, "Use"}, Case{JACKPOTWORLD_USE_RESULT::NOT_USE, ""},
                          Case{JACKPOTWORLD_USE_RESULT{9}, ""}}) {
        // The refusal carries tempting counts, 7 tickets and 3 plays, so that booking them by
        // mistake would show in the zeros expected below.
        manager.Receive_JackpotWorld_Use({.Result_ = c.result, .TicketCount_ = 7, .CurSlotUsableCount_ = 3});
        EXPECT_EQ(manager.SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_, 0);
        EXPECT_EQ(manager.SC_RST_JACKPOTWORLD_INFO_.TicketCount_, 0);
        if (*c.says) {
            EXPECT_TRUE(sees(c.says)) << c.says;
            // The message must be gone before the next case, since the silent cases check that no
            // OK button is on screen.
            tap("BTN_OK");
        } else {
            EXPECT_FALSE(sees("BTN_OK"));
        }
    }
    // The same fields are booked once the result is a success: one ticket left, one of three
    // entries and all three plays.
    manager.Receive_JackpotWorld_Use({.Result_ = JACKPOTWORLD_USE_RESULT::SUCCEED,
                                      .TicketCount_ = 1,
                                      .MaxEntryAvailableCount_ = 3,
                                      .CurEntryAvailableCount_ = 1,
                                      .MaxSlotUsableCount_ = 3,
                                      .CurSlotUsableCount_ = 3});
    EXPECT_EQ(manager.SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_, 3);
    EXPECT_EQ(manager.SC_RST_JACKPOTWORLD_INFO_.CurEntryAvailableCount_, 1);
    EXPECT_EQ(manager.SC_RST_JACKPOTWORLD_INFO_.TicketCount_, 1);
}

TEST_F(JackpotWorldManagerTest, APlayCountsDownWithoutAMachineAndARefusalReachesNone) {
    int played = 0;
    // No callback is set yet, so this also proves that a play can be booked with nobody listening.
    manager.Receive_Jackpot_Random_Box_Use({.Result_ = JACKPOT_RANDOM_BOX_USE_RESULT::SUCCEED, .SlotUsableCount_ = 2});
    EXPECT_EQ(manager.SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_, 2);

    // From here on a counter listens. It must stay at 0 through all the refusals and reach 1 with
    // the success at the end.
    manager.onJackpot_Random_Box_Use_ = [&played](const SC_RST_JACKPOT_RANDOM_BOX_USE&) { ++played; };
    struct Case {
        JACKPOT_RANDOM_BOX_USE_RESULT result;
        uint8_t useType;
        LANGUAGE_TYPE language;
        const char* says;
    };
    // For NOT_ENOUGHT the use type picks the currency named: 5 gives gems, 1 chips and 12 tokens.
    // The other two results have a message of their own that does not name a currency.
    for (const Case& c :
         {Case{JACKPOT_RANDOM_BOX_USE_RESULT::NOT_ENOUGHT_TICKET, 1, LANGUAGE_TYPE::KOREAN,
               "입장권을 사용하지 않았음."},
          Case{JACKPOT_RANDOM_BOX_USE_RESULT::NOT_ENOUGHT, 5, LANGUAGE_TYPE::ENGLISH, "Not enough Gems."},
          Case{JACKPOT_RANDOM_BOX_USE_RESULT::NOT_ENOUGHT, 1, LANGUAGE_TYPE::ENGLISH, "Not enough Chips."},
          Case{JACKPOT_RANDOM_BOX_USE_RESULT::NOT_ENOUGHT, 12, LANGUAGE_TYPE::ENGLISH, "Not enough Tokens."},
          Case{JACKPOT_RANDOM_BOX_USE_RESULT::NOT_USE, 1, LANGUAGE_TYPE::ENGLISH, "This is unavailable right now."}}) {
        // Set before the reply, because the message is put together when the reply is handled.
        SettingInfoManager::Instance().SetLanguage(c.language);
        manager.Receive_Jackpot_Random_Box_Use({.Result_ = c.result, .UseType_ = c.useType, .SlotUsableCount_ = 0});
        EXPECT_TRUE(sees(c.says)) << c.says;
        tap("BTN_OK");
        // Each refusal says 0 plays left, but the 2 from the first success must stay.
        EXPECT_EQ(manager.SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_, 2);
    }
    EXPECT_EQ(played, 0);
    manager.Receive_Jackpot_Random_Box_Use({.Result_ = JACKPOT_RANDOM_BOX_USE_RESULT::SUCCEED, .SlotUsableCount_ = 1});
    // Unlike the ticket and info callbacks, this one is called outside the lobby too.
    EXPECT_EQ(played, 1);
}

TEST_F(JackpotWorldManagerTest, OutsideTheLobbyNoPanelHearsAndTheJackpotNoticeCarriesNoName) {
    // Both callbacks raise the same counter, so a single zero covers the two replies.
    int calls = 0;
    manager.onJackpotWorldInfo_ = [&calls] { ++calls; };
    manager.onJackpotWorldHighScoreInfo = [&calls](const SC_RST_JACKPOTWORLD_HIGHSCORE&) { ++calls; };
    manager.Receive_JackpotWorld_Info({.IsUse_ = 1, .TicketCount_ = 4});
    manager.Receive_Jackpot_HightScoreInfo({});
    EXPECT_EQ(calls, 0);
    // The record is updated even though no panel heard of it.
    EXPECT_EQ(manager.SC_RST_JACKPOTWORLD_INFO_.TicketCount_, 4);

    // A nameless winner is an empty row that still fills its place on the wire.
    SC_RST_JACKPOTWORLD_HIGHSCORE scores{};
    // Row 0 is left nameless in front of a named row, and the other name sits in row 9 of the
    // third list. If an empty name took less room than a full one, the names after it would be
    // read from the wrong place.
    scores.HighScoreList_[0].Data_[1].UserName_ = "달빛여왕";
    scores.HighScoreList_[2].Data_[9].UserName_ = "Lucky9";
    SC_RST_JACKPOTWORLD_HIGHSCORE read{};
    PacketUtil::Deserialize(read, PacketUtil::Serialize(scores));
    EXPECT_TRUE(read.HighScoreList_[0].Data_[0].UserName_.empty());
    EXPECT_EQ(read.HighScoreList_[0].Data_[1].UserName_, "달빛여왕");
    EXPECT_EQ(read.HighScoreList_[2].Data_[9].UserName_, "Lucky9");
}

TEST_F(JackpotWorldManagerTest, TheHelpListsOnePriceACurrencyFromItsFirstMachine) {
    // Only the chip price is set, so the help must leave out ticket lines for the other
    // currencies.
    manager.SC_RST_JACKPOTWORLD_INFO_ = {
        .BuyTicketByChips_ = 1'000'000, .MaxEntryAvailableCount_ = 3, .MaxSlotUsableCount_ = 5};
    auto& machines = manager.SC_RST_JACKPOT_RANDOM_BOX_INFO_.Random_Box_Info_;
    machines[0] = {.IsUse_ = 1, .NeedType_ = 1, .NeedValue_ = 2'000};
    // A second machine that takes chips, at another price. The help keeps the 2,000 of the first
    // one and does not list 9,000.
    machines[1] = {.IsUse_ = 1, .NeedType_ = 1, .NeedValue_ = 9'000};
    machines[2] = {.IsUse_ = 1, .NeedType_ = 2, .NeedValue_ = 10};
    EXPECT_EQ(Panel_JackpotHelp::HelpText(),
              "You can enter Jackpot World 3 times a day.\nChip ticket: $ 1,000,000\nMachine prices: Chips 2,000 , "
              "Gems 10\nEach visit gives up to 5 plays.");
    machines[0].IsUse_ = 0;
    machines[2].IsUse_ = 0;
    // With machine 0 off, the chip price falls through to machine 1. The line break straight after
    // 9,000 shows that the gem price went with machine 2.
    EXPECT_NE(Panel_JackpotHelp::HelpText().find("Machine prices: Chips 9,000\n"), std::string::npos);
}

// Both managers are singletons that the replies change, so each test first sends a bank state of
// its own.
class PiggyBankTest : public WithFoundation {
protected:
    PigEventManager& pig = PigEventManager::Instance();
    UserInfoManager& user = UserInfoManager::Instance();
};

TEST_F(PiggyBankTest, ASideBreaksFromTenThousandUnderACapAndFullnessIsEitherSide) {
    struct Case {
        int64_t maxChips, chips, maxTokens, tokens;
        bool breaks, full;
    };
    // A side counts only with a cap above zero: 50'000'000 saved under a cap of 0 neither breaks
    // nor is full, and a cap of -1 behaves the same. In the fourth case the chips miss the minimum
    // by one, but the tokens reach 10'000 over a cap of 5'000, and that side alone makes the bank
    // both breakable and full.
    for (const Case& c : {Case{0, 50'000'000, 0, 50'000'000, false, false}, Case{20'000, 9'999, 0, 0, false, false},
                          Case{20'000, 10'000, 0, 0, true, false}, Case{20'000, 9'999, 5'000, 10'000, true, true},
                          Case{20'000, 20'000, 0, 0, true, true}, Case{-1, 30'000, 0, 0, false, false}}) {
        pig.Receive_GoldPiggyBank_Info(
            {.IsUse_ = 1, .MaxChips_ = c.maxChips, .Chips_ = c.chips, .MaxChips2_ = c.maxTokens, .Chips2_ = c.tokens});
        EXPECT_EQ(pig.canBreak(), c.breaks) << c.chips << " / " << c.tokens;
        EXPECT_EQ(pig.isMax(), c.full) << c.chips << " / " << c.tokens;
    }
}

TEST_F(PiggyBankTest, APayoutIsBookedOnceAndTakenOutOfTheBankNeverBelowNothing) {
    pig.Receive_GoldPiggyBank_Info(
        {.IsUse_ = 1, .MaxChips_ = 1'000'000, .Chips_ = 300, .MaxChips2_ = 100, .Chips2_ = 80, .ItemCount_ = 2});
    // Starting balances, so the sums below can be followed: 1'000 chips plus 500 paid, and 5 gems
    // plus 7 paid.
    user.Chip_ = 1'000;
    user.Gem_ = 5;
    int results = 0;
    pig.onGoldHammerUse_Result_ = [&results](const SC_RST_GOLDHAMMER_USE&) { ++results; };

    // Refused: nothing changes and nothing is told.
    pig.Receive_GoldHammer_Use({.Result_ = GOLDHAMMER_ITEM_USE_RESULT::NOT_ENOUGHT,
                                .RewardType1_ = 1,
                                .RewardValue1_ = 300,
                                .LeftItemCount_ = 0});
    EXPECT_EQ(results, 0);
    EXPECT_EQ(pig.GoldHammerCount_, 2);
    EXPECT_EQ(user.Chip_, 1'000);

    // Pays 500 chips out of a bank that holds 300. The wallet gets the full 500 and the bank stops
    // at 0 instead of -200. The second reward has type 0, so its 999 is ignored and the 80 tokens
    // stay.
    pig.Receive_GoldHammer_Use({.Result_ = GOLDHAMMER_ITEM_USE_RESULT::SUCCEED,
                                .RewardType1_ = 1,
                                .RewardValue1_ = 500,
                                .RewardType2_ = 0,
                                .RewardValue2_ = 999,
                                .LeftItemCount_ = 1});
    EXPECT_EQ(results, 1);
    EXPECT_EQ(pig.GoldHammerCount_, 1);
    EXPECT_EQ(user.Chip_, 1'500);
    EXPECT_EQ(pig.PIG_Chip_(), 0);
    EXPECT_EQ(pig.PIG_Token_(), 80);

    // Gems are paid but were never in the bank.
    pig.SetRewardType_Value(toInt(REWARD_TYPE::GEM), 7);
    EXPECT_EQ(user.Gem_, 12);
    EXPECT_EQ(pig.PIG_Token_(), 80);
    // A token payout within the savings is simply taken off: 80 less 30 leaves 50.
    pig.SetRewardType_Value(toInt(REWARD_TYPE::CHIP_2), 30);
    EXPECT_EQ(pig.PIG_Token_(), 50);
}

// A forged reply that pays the lowest amount there is, out of a well-filled bank: the bank and the wallet stop at the
// ends of their range.
TEST_F(PiggyBankTest, ANegativePayoutNearTheLimitStopsAtTheEndsOfTheRange) {
    // The chips saved here are already above half of the int64 range, so adding almost the whole
    // range to them cannot fit.
    pig.Receive_GoldPiggyBank_Info({.IsUse_ = 1,
                                    .MaxChips_ = INT64_MAX,
                                    .Chips_ = 6'035'039'623'060'374'665,
                                    .MaxChips2_ = INT64_MAX,
                                    .Chips2_ = 58'958'183'229'077'690,
                                    .ItemCount_ = 2});
    // At -5 the wallet would end four below INT64_MIN, so it has to stop there. The token wallet
    // starts at 0 and lands exactly on -INT64_MAX, which still fits and must not be moved.
    user.Chip_ = -5;
    user.Chip2_ = 0;
    pig.Receive_GoldHammer_Use({.Result_ = GOLDHAMMER_ITEM_USE_RESULT::SUCCEED,
                                .RewardType1_ = toInt(REWARD_TYPE::CHIP),
                                .RewardValue1_ = -INT64_MAX,
                                .RewardType2_ = toInt(REWARD_TYPE::CHIP_2),
                                .RewardValue2_ = -INT64_MAX,
                                .LeftItemCount_ = 1});
    // Taking a negative payout out of the bank adds to it, so both sides run into the upper end.
    EXPECT_EQ(pig.PIG_Chip_(), INT64_MAX);
    EXPECT_EQ(pig.PIG_Token_(), INT64_MAX);
    EXPECT_EQ(user.Chip_, INT64_MIN);
    EXPECT_EQ(user.Chip2_, -INT64_MAX);
}

}  // namespace
}  // namespace zelk::test
