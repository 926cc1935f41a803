/*
 * Drives purchases through the practice store and the client's handling of the replies around
 * them. The first tests tap through the event item's purchase, from the shop to the payload
 * request and the store's page. The others send server records straight into the session, or call
 * the send functions directly, and check messages, balances, the stored key and what was sent.
 * Client state lives in singletons, so several tests set it or read it there.
 */
#include <gtest/gtest.h>

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/baccarat_game.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/event_buy_info_manager.h"
#include "shop/protocol/lobby_purchase_records.h"
#include "shop/shop_info_manager.h"
#include "shop/view/panel_stamp_info.h"

namespace zelk::test {
namespace {

// The store's set-up ends some time after the lobby appears, so tests that buy or touch the
// store's key wait for it here first.
void reachStore(Journey& game) {
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
}

TEST(ShopPayload, TheEventItemIsPaidAtTheStoreThroughAPayloadAndItsChipsArrive) {
    Journey game;
    reachStore(game);
    // The key came before the lists.
    EXPECT_FALSE(ShopInfoManager::Instance().InAppKey_.empty());
    // Taken before the purchase, since the wait below looks for exactly this balance plus
    // 3,000,000.
    const int64_t chips = UserInfoManager::Instance().Chip_;
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect("PracticeStore");
    const auto asked = game.sent<CS_REQ_PAYLOAD_AOS>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].StoreItemSeq_, 1);
    // The event item goes by the payload request alone; the start request that other store items
    // use must not go out beside it.
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_START>().empty());
    game.tap("BTN_Card_0");
    game.waitUntil([&] { return UserInfoManager::Instance().Chip_ == chips + 3'000'000; }, "the event item's chips");
    game.expect("You bought 3,000,000 chips.");
    game.tap("BTN_OK");
    game.expect("Purchase complete.");
    game.tap("BTN_OK");

    // Bought, the event item is offered no more: neither in this run nor in the next.
    game.waitUntil([] { return EventBuyInfoManager::Instance().pSC_EVENT_BUY_INFO_.Show_ == 0; }, "the offer ended");
    game.back();
    game.expectGone("Panel_Shop_Korean_");
    game.tap("BTN_Store");
    game.expect("Panel_Shop_Korean_");
    // An absence can't be waited for, so the event window gets a second in which it could have
    // opened before the check that it hasn't.
    game.wait(1);
    EXPECT_FALSE(game.sees("Panel_Shop_Event_"));
    game.restart();
    reachStore(game);
    game.tap("BTN_Store");
    game.expect("Panel_Shop_Korean_");
    game.wait(1);
    EXPECT_FALSE(game.sees("Panel_Shop_Event_"));
}

TEST(ShopPayload, TheEventItemsQuestionOffersNoCouponsSinceItsPurchaseTakesNone) {
    Journey game;
    reachStore(game);
    // The coupon button depends on the stamp card being offered. Without this wait its absence
    // below could merely mean that the card had not come yet.
    game.waitUntil([] { return sharedWindow<Panel_StampInfo>().offered(); }, "the stamp card");
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Buy");
    game.expect("Panel_Buy_/BTN_Buy");
    EXPECT_FALSE(game.sees("Panel_Buy_/BTN_Buy_StampCoupon"));
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect("PracticeStore");
    EXPECT_FALSE(game.sees("Panel_InAppBonusCoupon_"));
    EXPECT_EQ(game.sent<CS_REQ_PAYLOAD_AOS>().size(), 1u);
}

TEST(ShopPayload, TheEventItemAsksForTheYearlyCheckOnceAYearHasPassed) {
    Journey game;
    reachStore(game);
    constexpr int64_t kDay = 24 * 60 * 60;
    // Starts from the open event window and doesn't tap the store button, so it can run a second
    // time after the check is cancelled.
    const auto buyTheEventItem = [&] {
        game.tap("Panel_Shop_Event_/BTN_Buy");
        game.tap("Panel_Buy_/BTN_Buy");
    };
    // 366 days back is past the year, so the purchase must stop at the question before any payload
    // is asked for.
    UserInfoManager::Instance().AuthUnixTime_ = ConstFunctions::UnixTimeNow() - 366 * kDay;
    game.tap("BTN_Store");
    buyTheEventItem();
    game.expect(tr("WORD_GAME_MANAGEMENT"));
    EXPECT_TRUE(game.sent<CS_REQ_PAYLOAD_AOS>().empty());
    game.tap("BTN_Cancel");
    EXPECT_TRUE(game.sees("Panel_Shop_Event_")) << "the event window stays for another try";

    // Within the year, by the hour that the taps may take.
    UserInfoManager::Instance().AuthUnixTime_ = ConstFunctions::UnixTimeNow() - 365 * kDay + 60 * 60;
    // Now 365 days less one hour have passed, so the same taps go straight through to the store.
    buyTheEventItem();
    game.expect("PracticeStore");
    EXPECT_EQ(game.sent<CS_REQ_PAYLOAD_AOS>().size(), 1u);
}

TEST(ShopPayload, TheLobbysBuyFinishTakesTheBalanceWhateverItSaysAndNamesWhatCame) {
    struct Case {
        uint8_t result;
        int64_t bought;
        int64_t bonus;
        std::string told;
    };
    Journey game;
    game.reachLobby();
    // Result 3 comes first, so the balance is seen to be taken even from a reply that reports an
    // error. With result 0 the amounts choose the text: 0 and 0 give the plain one, 5,000 and 0
    // name the chips, and 0 and 1 name both, since a bonus alone is enough for the longer text.
    for (const Case& c :
         {Case{3, 5'000, 0, tr(STRING_NUMBER::ERROR_OCCURRED)}, Case{0, 0, 0, tr(STRING_NUMBER::FINISH_BUY_NORMAL)},
          Case{0, 5'000, 0, tr(STRING_NUMBER::SUCCEED_BUY_CHIP, "5,000")},
          Case{0, 0, 1, tr(STRING_NUMBER::SUCCEED_BUY_CHIP_AND_BONUS, "0", "1")}}) {
        // Shown by hand before each reply, so that finding it hidden afterwards is the reply's
        // doing.
        PopupManager::GetInst()->OnOffWaitCircle(true);
        game.server().session().send(SC_RST_BUY_FINISH{
            .Result_ = c.result, .BuyValue_ = c.bought, .BonusValue_ = c.bonus, .CurrentValue_ = 123'456});
        game.expect(c.told);
        EXPECT_EQ(UserInfoManager::Instance().Chip_, 123'456) << c.told;
        EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle()) << c.told;
        game.tap("BTN_OK");
    }
}

TEST(ShopPayload, ChipsBoughtAtABaccaratTableAddToWhatIsLeftToBetBesideTheBetsOnTheTable) {
    BaccaratGame game({});
    game.startWith(100'000);
    game.bet("Player", 2);
    // The bet of 2,000 has left the table's own count at 100,000 - 2,000 = 98,000, while the
    // server's balance below still includes it.
    ASSERT_EQ(BaccaratGame::play().OwnChip_, 98'000);
    // The new balance is 100,000 + 800,000 + 80,000 = 980,000. What is left to bet must be that
    // less the 2,000 staked, 978,000; copying the balance over would let the stake be bet twice.
    game.server().session().send(
        SC_RST_BUY_FINISH{.Count_ = 1, .BuyValue_ = 800'000, .BonusValue_ = 80'000, .CurrentValue_ = 980'000});
    game.expect(tr(STRING_NUMBER::SUCCEED_BUY_CHIP_AND_BONUS, "800,000", "80,000"));
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 980'000);
    EXPECT_EQ(BaccaratGame::play().OwnChip_, 978'000) << "the 2,000 on the table are not to be bet again";
    EXPECT_EQ(BaccaratGame::ownBet(BET_AREA::BA_PLAYER), 2'000);
}

TEST(ShopPayload, EveryRefusalHidesTheWaitAndSaysWhyAndAnUnknownResultIsAnError) {
    Journey game;
    reachStore(game);
    // Each refusal stands beside its expected text. The last value is cast from a bare number to
    // stand for a result the client doesn't know, and must read like the general error.
    const struct {
        BUY_RESULT result;
        std::string text;
    } cases[] = {
        {BUY_RESULT::NO_ITEM, tr("ERROR_OCCURRED")},
        {BUY_RESULT::BUY_LIMIT, tr("OVER_PURCHASE_LIMITATION", ConstFunctions::GetChipsString(250'000))},
        {BUY_RESULT::ANOTHER_MEMBERSHIP, tr("MEMBERSHIP_ALREADY_HAVE")},
        {BUY_RESULT::SERVER_MAINTENACE, tr("MAINTANENCE_WITHIN", 60)},
        {static_cast<BUY_RESULT>(9), tr("ERROR_OCCURRED")},
    };
    for (const auto& c : cases) {
        // The first and last cases expect the same text, so the result's number is needed to tell
        // which of them failed.
        SCOPED_TRACE(static_cast<int>(c.result));
        PopupManager::GetInst()->OnOffWaitCircle(true);
        // The 250,000 goes with every reply, but only the purchase limit's text shows it.
        game.server().session().send(
            SC_RST_PAYLOAD{.Result_ = static_cast<uint8_t>(c.result), .LeftBuyLimit_ = 250'000});
        game.expect(c.text);
        EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
        game.tap("BTN_OK");
        // The old message must be gone before the next reply, or it could be taken for the next
        // case's answer.
        game.expectGone(c.text);
    }
}

TEST(ShopPayload, AKeyIsTakenOnlyWhenItsUseIsOne) {
    Journey game;
    reachStore(game);
    game.server().session().send(SC_RST_STORE_KEY_INFO{.Use_ = 0, .InAppKey_ = "other"});
    game.server().session().send(SC_RST_BILLING_START{});
    // Nothing is meant to change, so there is no condition to wait for; the pause lets both
    // records arrive before the key is compared.
    game.wait(0.5);
    EXPECT_EQ(ShopInfoManager::Instance().InAppKey_, "zelk-practice-store");
    game.server().session().send(SC_RST_STORE_KEY_INFO{.Use_ = 1, .InAppKey_ = "fresh"});
    game.waitUntil([] { return ShopInfoManager::Instance().InAppKey_ == "fresh"; }, "the new key");
}

TEST(ShopPayload, AFinishThatDoesNotFitItsFieldsIsNotSent) {
    Journey game;
    reachStore(game);
    // Three calls carry one overlong field each, of 1,025 or 65 characters, and must return false.
    // The fourth fits and is sent, which shows that sending works and that the empty lists below
    // come from the refusals.
    EXPECT_FALSE(SendFunctions::Req_Finish_Buy(1, "payload", std::string(1025, 'r'), "token", "order"));
    EXPECT_FALSE(SendFunctions::ETC_Send_BuyFinish(1, std::string(65, 'p'), "receipt", "token", "order"));
    EXPECT_FALSE(SendFunctions::Req_Finish_Buy_IOS("payload", std::string(65, 't')));
    EXPECT_TRUE(SendFunctions::ETC_Send_BuyFinish_IOS("payload", "transaction"));
    game.wait(0.2);
    EXPECT_TRUE(game.sent<CS_REQ_FINISH_BUY>().empty());
    EXPECT_TRUE(game.sent<CS_REQ_FINISH_BUY_NEW>().empty());
    EXPECT_TRUE(game.sent<CS_REQ_FINISH_BUY_IOS>().empty());
    EXPECT_EQ(game.sent<CS_REQ_FINISH_BUY_NEW_IOS>().size(), 1u);
}

}  // namespace
}  // namespace zelk::test
