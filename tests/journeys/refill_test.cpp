/*
 * Plays the free refill at a Baccarat table, in the lobby after leaving one poor, and around the
 * store page address. The same money is held in three places, the practice server's account,
 * UserInfoManager and the table's own play state, so the tests set them together where they should
 * agree and apart where one side must decide alone. A payment is awaited in the client's total,
 * which changes once the server's answer has come in.
 */
#include <gtest/gtest.h>

#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/baccarat_game.h"
#include "journeys/shots.h"
#include "platform/device.h"
#include "platform/json.h"
#include "practice_server/core/server.h"
#include "practice_server/purchase/vaults.h"
#include "purchase/bank/bank_manager.h"
#include "purchase/protocol/refill_requests.h"
#include "purchase/refill/panel_allin_refill.h"
#include "purchase/refill/panel_refill.h"

namespace zelk::test {
namespace {

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// Returned by reference, so a test can write the server's wallet through it as well as read it.
int64_t& refillServerChips(Journey& game) {
    return game.server().session().account().chips;
}

// At a Baccarat table with so many chips on both sides, and the refill window open from the table's button.
void openRefillAtTable(BaccaratGame& game, int64_t chips) {
    // All three holders get the same amount. If the server's were left out, its answer would be
    // worked out from another wallet than the one the window shows.
    game.serverChips() = chips;
    user().Chip_ = chips;
    BaccaratGame::play().OwnChip_ = chips;
    game.tap("Button_FreeChip_");
    game.expect("Panel_Refill_");
}

TEST_P(Shots, BelowTenThousandChipsARefillPaysAtTheTableAndTheCountDrops) {
    BaccaratGame game({}, inLanguage());
    openRefillAtTable(game, 9'999);
    // Read before the tap, because the payment itself takes one off. The label at the end shows 4,
    // so the day starts with 5.
    const int32_t left = user().LeftRefillCount_;
    ASSERT_GT(left, 0);
    game.shot("refill", 1.6);

    game.tap("BTN_Refill");
    // 9,999 is the highest wallet still under the limit, and 9,999 + 30,000 = 39,999.
    game.waitUntil([&] { return user().Chip_ == 39'999; }, "the refill");
    EXPECT_EQ(refillServerChips(game), 39'999);
    EXPECT_EQ(user().LeftRefillCount_, left - 1);
    // The table plays with chips, so its own money is the new total too.
    EXPECT_EQ(BaccaratGame::play().OwnChip_, 39'999);
    game.shot("refill_paid", 0.6);
    EXPECT_EQ(game.text("LeftCount_"), GetParam() == LANGUAGE_TYPE::KOREAN ? "남은 횟수 4회" : "4 left today");
}

TEST(RefillJourney, TenThousandChipsOrOneInTheBankIsRefusedWithoutAsking) {
    BaccaratGame game({});
    openRefillAtTable(game, 10'000);
    game.tap("BTN_Refill");
    game.expect("You can refill only with fewer than 10,000 chips.");
    game.tap("BTN_OK");

    // The wallet is now empty, so the single chip in the bank is the one reason left for a
    // refusal.
    user().Chip_ = 0;
    BankManager::Instance().BankBalance_ = 1;
    game.tap("BTN_Refill");
    game.expect("You can refill only with fewer than 10,000 chips.");
    game.tap("BTN_OK");
    // Looked at once after both refusals: neither tap may have sent a request, which shows that
    // the window decided by itself.
    EXPECT_TRUE(game.sent<CS_REQ_REFILL_CHIP>().empty());
}

TEST(RefillJourney, TheServerRefusesAFullWalletABankedChipAndTheDaysEnd) {
    BaccaratGame game({});
    openRefillAtTable(game, 5'000);
    // What the window believes does not bind the server.
    game.server().domain<practice::Vaults>().of(game.server().session().account()).chips = 1;
    game.tap("BTN_Refill");
    game.expect("You can refill only with fewer than 10,000 chips.");
    game.tap("BTN_OK");
    EXPECT_EQ(refillServerChips(game), 5'000);

    // With the vault empty again the refills can be paid. Each round sets both wallets back to 0,
    // since the 30,000 of the round before would be refused, and would also satisfy the wait below
    // before anything new was paid.
    game.server().domain<practice::Vaults>().of(game.server().session().account()).chips = 0;
    for (int paid = 0; paid < 5; ++paid) {
        refillServerChips(game) = 0;
        user().Chip_ = 0;
        game.wait(3.1);
        game.tap("BTN_Refill");
        game.waitUntil([&] { return user().Chip_ == 30'000; }, "a refill");
        game.tap("BTN_OK");
    }
    EXPECT_EQ(user().LeftRefillCount_, 0);
    // Wallet and vault are both empty for the sixth try, so the used-up count alone can refuse it.
    refillServerChips(game) = 0;
    user().Chip_ = 0;
    game.wait(3.1);
    game.tap("BTN_Refill");
    game.expect("You've had all of today's free chips.");
}

TEST_P(Shots, LeavingATablePoorOffersTheRefillHalfASecondLaterAndItPays) {
    BaccaratGame game({}, inLanguage());
    game.serverChips() = 5'000;
    user().Chip_ = 5'000;
    BaccaratGame::play().OwnChip_ = 5'000;
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.waitUntil([] { return user().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby");
    // Half a second after the lobby is there.
    game.wait(0.3);
    // Looked at 0.3 seconds after the lobby is reached, so an offer that opened at once would fail
    // here. The next line then gives it another half second to appear.
    EXPECT_FALSE(isWindowOpen<Panel_AllIn_Refill>());
    game.expect("Panel_AllIn_Refill_", 0.5);
    const Panel_AllIn_Refill& offer = sharedWindow<Panel_AllIn_Refill>();
    EXPECT_EQ(offer.Refill_Type_, 1);
    game.shot("refill_all_in");

    game.tap("BTN_Refill");
    // The refill is added to what was left: 5,000 + 30,000 = 35,000.
    game.waitUntil([&] { return user().Chip_ == 35'000; }, "the refill");
    EXPECT_FALSE(offer.isOpen());
    EXPECT_EQ(refillServerChips(game), 35'000);
}

TEST(RefillJourney, TheAllInOfferNeedsBothBanksEmpty) {
    BaccaratGame game({});
    game.serverChips() = 5'000;
    user().Chip_ = 5'000;
    // One token in the token bank is enough to hold the offer back, though the wallet is as poor
    // as in the test above.
    BankManager::Instance().BankBalance_Token_ = 1;
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
    // Waits well past the half second after which the offer would come, so that its absence means
    // something.
    game.wait(1);
    EXPECT_FALSE(isWindowOpen<Panel_AllIn_Refill>());
}

// A table that plays for tokens keeps its own money through a chip refill, and takes the token one.
TEST(RefillJourney, ATokenBaccaratTableTakesOnlyTheTokenRefillAsItsMoney) {
    BaccaratGame game({});
    user().BetTypes_[toInt(GAME_TYPE::BACCARAT)] = toInt(REWARD_TYPE::CHIP_2);
    BaccaratGame::play().OwnChip_ = 700;
    game.server().session().send(SC_RST_REFILL_CHIP{.RefillChip_ = 30'000, .TotalChip_ = 31'000});
    // The wait shows that the message has been handled. Without it the 700 below could pass merely
    // because nothing had arrived yet.
    game.waitUntil([] { return user().Chip_ == 31'000; }, "the chip refill");
    EXPECT_EQ(BaccaratGame::play().OwnChip_, 700);
    game.server().session().send(SC_RST_REFILL_TOKEN{.RefillValue_ = 3'000, .TotalValue_ = 3'700});
    game.waitUntil([] { return user().Chip2_ == 3'700; }, "the token refill");
    EXPECT_EQ(BaccaratGame::play().OwnChip_, 3'700);
}

// The store page comes from the web: an address that is no web page is not taken, and the review opens the one that
// the settings gave.
TEST(RefillJourney, TheReviewOpensOnlyAWebAddress) {
    BaccaratGame game({});
    const std::string page = ConstValues::AppURL_;
    EXPECT_TRUE(page.starts_with("http")) << page;
    game.tap("Button_FreeChip_");
    // The row that asks for a review shows a review's mark, not the video's it shows in its other use.
    EXPECT_TRUE(game.sees("Icon_Review_"));
    EXPECT_FALSE(game.sees("Icon_Video_"));
    game.tap("Button_Review_");
    EXPECT_EQ(platform::device().openedUrls().back(), page);
    EXPECT_TRUE(UserInfoManager::Instance().IsClickReviewButton_);

    ConstValues::AppURL_ = "market://details?id=com.zelk.casino";
    // The list still holds the page opened before, so its size is compared rather than its last
    // entry.
    const size_t opened = platform::device().openedUrls().size();
    game.tap("Button_Review_");
    EXPECT_EQ(platform::device().openedUrls().size(), opened);
}

TEST(RefillJourney, TheVersionCheckTakesOnlyAWebAddressForTheStorePage) {
    Journey game;
    const std::string page = ConstValues::AppURL_;
    // Set before the lobby is reached, because the version check is made on the way there.
    game.server().web().override("/CheckFunc/Select_Version.php",
                                 practice::WebReply::json(Json::object().set("result", 0).set("url", "market://x")));
    game.reachLobby();
    EXPECT_EQ(ConstValues::AppURL_, page);
}

}  // namespace
}  // namespace zelk::test
