/*
 * Buys through a practice OneStore, breaks the purchase off at different steps, and checks that it
 * is still paid out once. A purchase leaves traces in several places which the tests compare: the
 * payload saved in the preferences, the store's file of held purchases, the web server's receipt
 * check, the finish report, and the chips on the game server. On the normal path the web check
 * comes before the report, and the held purchase is consumed at the end. The last tests skip the
 * store's dialog or the server and hand replies straight to the managers.
 */
#include <gtest/gtest.h>

#include "foundation/app_settings.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "practice_server/core/server.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/protocol/onestore_records.h"
#include "purchase/store/one_store_manager.h"
#include "shop/shop_info_manager.h"
#include "ui/canvas.h"

namespace zelk::practice {
// Declared here because a test that silences the finish report needs to register the server's
// usual purchase handlers again.
void installGooglePlay(Server& server);
}  // namespace zelk::practice

namespace zelk::test {
namespace {

// The web server's receipt check. Tests replace its reply, restore it and count its requests under
// this one path.
constexpr std::string_view kVerifyPath = "/VerifyingReceipt/OneStore_Verify.php";
// 800,000 chips and 5,500 ZelkPoint, without a sale.
constexpr uint8_t kChipPack = 2;
constexpr int64_t kPackChips = 800'000;

// Replaces any configure hook already in the options; the other options pass through unchanged.
JourneyOptions atOneStore(JourneyOptions options = {}) {
    options.configure = [](AppSettings& settings) { settings.market = OPEN_MARKET_TYPE::M_ONESTORE; };
    return options;
}

// The store's set-up can end later than the lobby appears, so both are waited for. After a
// restart, this set-up is also what picks up a purchase left unfinished.
void reachOneStore(Journey& game) {
    game.reachLobby();
    game.waitUntil([] { return OneStoreManager::GetInst()->bInAppAvailable_; }, "OneStore's set-up");
}

// Sends the start request directly instead of going through the shop's windows, and so raises the
// wait circle itself. It returns once the store's dialog is up, ready for a payment button. A
// start that is meant to be refused can't use it, because that dialog never comes.
void startPurchase(Journey& game) {
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::SHOP_Req_BuyInAppStart(kChipPack, STORE_ITEM_BUY_TYPE::SIBT_INAPP);
    game.expect("PracticeOneStore");
}

// Counts the purchases that the practice store still holds. A file that is missing or can't be
// parsed counts as zero, the same as when all are consumed.
size_t heldAtOneStore(Journey& game) {
    const auto text = platform::readFile(game.dataFolder() / "practice_onestore.json");
    const auto stored = text ? Json::parse(*text) : std::nullopt;
    return stored ? stored->size() : 0;
}

// An empty string under the key counts as nothing saved.
bool payloadSaved() {
    return !platform::preferences().getString(OneStorePayLoad::kSaveKey).empty();
}

// Reads the balance from the server's account, not from the client's display, so it shows what was
// really granted.
int64_t serverChips(Journey& game) {
    return game.server().session().account().chips;
}

// Paid at OneStore, refused by the web server's check: the player is told, and the purchase stays saved.
void payRefusedByTheWebCheck(Journey& game) {
    // The refusal stays in force after this helper returns. A test that wants the purchase to go
    // through later must restore the path first.
    game.server().web().override(std::string(kVerifyPath), practice::WebReply::json(Json::object().set("Result", 1)));
    startPurchase(game);
    game.tap("BTN_Pay_0");
    game.expect("A payment error occurred.");
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    game.tap("BTN_OK");
}

TEST_P(Shots, AOneStorePurchaseIsPaidVerifiedTwiceReportedAndConsumed) {
    Journey game(inLanguage(atOneStore()));
    reachOneStore(game);
    const int64_t before = serverChips(game);
    startPurchase(game);
    // OneStore's own dialog stops the wait circle's clock.
    game.wait(15);
    EXPECT_TRUE(PopupManager::GetInst()->IsShowWaitCircle());
    EXPECT_TRUE(payloadSaved());
    game.shot("onestore_dialog");
    game.tap("BTN_Pay_0");
    game.expect(GetParam() == LANGUAGE_TYPE::KOREAN ? "800,000칩을 구매했습니다." : "You bought 800,000 chips.");
    game.tap("BTN_OK");
    // Consuming the purchase may finish after the player has closed the message, so it is waited
    // for instead of checked at once.
    game.waitUntil([&] { return heldAtOneStore(game) == 0; }, "the purchase consumed");
    EXPECT_EQ(serverChips(game), before + kPackChips);
    EXPECT_FALSE(payloadSaved());
    const auto reports = game.sent<CS_REQ_BUY_INAPP_FINISH_ONESTORE>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].ItemIndex_, kChipPack);
    const auto verified = game.server().web().received(kVerifyPath);
    ASSERT_EQ(verified.size(), 1u);
    // A log time still equal to the not-verified mark would mean that the web check was asked
    // before the store's own verification had filled it in.
    EXPECT_NE(verified[0].args["log_time"].toText(), OneStorePayLoad::kNotVerified);
    EXPECT_FALSE(verified[0].fields.contains("NEW"));
}

// Goes through the event shop's windows instead of the start helper, so the item comes from the
// window. It is worth 3,000,000 chips, not the 800,000 of the pack used elsewhere.
TEST(OneStoreJourney, TheEventShopSellsItsOwnItemThroughOneStore) {
    Journey game(atOneStore());
    reachOneStore(game);
    const int64_t before = serverChips(game);
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.tap("BTN_Pay_0");
    game.expect("You bought 3,000,000 chips.");
    game.tap("BTN_OK");
    game.waitUntil([&] { return heldAtOneStore(game) == 0; }, "the purchase consumed");
    EXPECT_EQ(serverChips(game), before + 3'000'000);
}

// Three starts of the game: the first pays and is refused by the web check, the second finishes
// the purchase, and the third must find nothing left to do.
TEST(OneStoreJourney, AWebRefusalKeepsThePurchaseAndTheNextSetUpFinishesItOnce) {
    Journey game(atOneStore());
    reachOneStore(game);
    const int64_t before = serverChips(game);
    payRefusedByTheWebCheck(game);
    EXPECT_TRUE(payloadSaved());
    EXPECT_EQ(heldAtOneStore(game), 1u);
    EXPECT_EQ(serverChips(game), before);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_ONESTORE>().empty());

    // Restored before the restart, because the set-up verifies the saved purchase again and would
    // otherwise meet the same refusal.
    game.server().web().restore(std::string(kVerifyPath));
    game.restart();
    reachOneStore(game);
    game.waitUntil([&] { return heldAtOneStore(game) == 0; }, "the purchase consumed");
    EXPECT_EQ(serverChips(game), before + kPackChips);
    EXPECT_FALSE(payloadSaved());
    // The shop asks for OneStore's information twice, and each answer walks the history: the server pays once.
    const size_t reported = game.sent<CS_REQ_BUY_INAPP_FINISH_ONESTORE>().size();
    EXPECT_EQ(reported, 1u) << "verified and reported once";

    // The list of sent requests carries over the restart, so the count has to stay at 1. The three
    // seconds give an unwanted second report time to appear.
    game.restart();
    reachOneStore(game);
    game.wait(3);
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_ONESTORE>().size(), reported);
    EXPECT_EQ(serverChips(game), before + kPackChips);
}

// A purchase paid and not yet reported is never overwritten by a new start: the start is refused with the reason,
// and the waiting purchase is looked up at OneStore and finished.
TEST(OneStoreJourney, AStartWhileAPaidPurchaseWaitsIsRefusedAndTheWaitingOneIsFinished) {
    Journey game(atOneStore());
    reachOneStore(game);
    const int64_t before = serverChips(game);
    payRefusedByTheWebCheck(game);
    ASSERT_TRUE(payloadSaved());
    // Noted before the second start, so that the report can be shown to carry the first purchase's
    // number and not a new one.
    const int64_t waiting = OneStorePayLoad::Instance().insideseq;
    game.server().web().restore(std::string(kVerifyPath));

    // The start helper isn't used here, since it would wait for the store's dialog, and this start
    // has to be refused before that opens.
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::SHOP_Req_BuyInAppStart(kChipPack, STORE_ITEM_BUY_TYPE::SIBT_INAPP);
    game.expect(tr("PURCHASE_STILL_PENDING"));
    EXPECT_FALSE(game.sees("PracticeOneStore"));
    game.tap("BTN_OK");
    game.waitUntil([&] { return heldAtOneStore(game) == 0; }, "the waiting purchase consumed");
    EXPECT_EQ(serverChips(game), before + kPackChips);
    const auto reports = game.sent<CS_REQ_BUY_INAPP_FINISH_ONESTORE>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].InsideSeq_, waiting);
    EXPECT_FALSE(payloadSaved());

    // With nothing waiting, the next start pays as ever.
    startPurchase(game);
    game.tap("BTN_Pay_0");
    // Twice the pack, 1,600,000 chips above the first balance: one for the purchase that waited
    // and one for this new one.
    game.waitUntil([&] { return serverChips(game) == before + 2 * kPackChips; }, "the second purchase");
}

// Killed after OneStore's sheet, or cut before the server's reply to the report: the goods come exactly once, at the
// latest at the next start, and the purchase is consumed.
TEST(OneStoreJourney, APurchaseCutAtEachStepIsGrantedExactlyOnce) {
    // Killed restarts the game right after the payment button. BeforeTheReply lets the report go
    // out, then drops the connection before an answer.
    enum class Cut { Killed, BeforeTheReply };
    for (const Cut cut : {Cut::Killed, Cut::BeforeTheReply}) {
        SCOPED_TRACE(static_cast<int>(cut));
        Journey game(atOneStore());
        reachOneStore(game);
        const int64_t before = serverChips(game);
        practice::Server& server = game.server();
        // The report reaches a server that never answers it.
        if (cut == Cut::BeforeTheReply) server.on<CS_REQ_BUY_INAPP_FINISH_ONESTORE>([](practice::Session&) {});
        startPurchase(game);
        game.tap("BTN_Pay_0");
        if (cut == Cut::Killed) {
            game.restart();
        } else {
            // The connection may be dropped only after the report has gone out; otherwise this
            // would test a cut before the report.
            game.waitUntil([&] { return !game.sent<CS_REQ_BUY_INAPP_FINISH_ONESTORE>().empty(); }, "the report");
            // The usual handlers go back in before the connection drops, so that a report sent
            // after reconnecting is answered. With the silent handler left in place, the purchase
            // would never be finished.
            practice::installGooglePlay(server);
            server.dropConnections();
            game.expect(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY), 16);
            game.tap("BTN_OK");
        }
        reachOneStore(game);
        game.waitUntil([&] { return heldAtOneStore(game) == 0; }, "the purchase consumed", 20);
        // The exact sum catches both failures: a lost purchase leaves the balance unchanged, and
        // one granted twice adds 1,600,000.
        EXPECT_EQ(serverChips(game), before + kPackChips);
        EXPECT_FALSE(payloadSaved());
    }
}

TEST(OneStoreJourney, AWebCheckThatDoesNotAnswerEndsTheWaitAndKeepsThePurchase) {
    Journey game(atOneStore());
    reachOneStore(game);
    // A server failure in place of a verdict. It must end like a refusal: the player is told,
    // nothing is reported, and the purchase stays both saved and held for a later try.
    game.server().web().override(std::string(kVerifyPath), practice::WebReply::failure(500));
    startPurchase(game);
    game.tap("BTN_Pay_0");
    game.expect("A payment error occurred.");
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    EXPECT_TRUE(payloadSaved());
    EXPECT_EQ(heldAtOneStore(game), 1u);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_ONESTORE>().empty());
}

TEST(OneStoreJourney, ADeclinedOrCancelledPaymentForgetsThePurchase) {
    Journey game(atOneStore());
    reachOneStore(game);
    // Both answers run in one session. The second start works only if the first round forgot its
    // payload, since a purchase still waiting would block it.
    for (const char* answer : {"BTN_Pay_1", "BTN_CancelPayment"}) {
        startPurchase(game);
        game.tap(answer);
        // Only the declined payment brings up a system question that must be closed. The
        // comparison goes through std::string because comparing a char pointer with a literal
        // would compare addresses.
        if (answer == std::string("BTN_Pay_1")) {
            game.expect("SystemQuestion");
            EXPECT_EQ(game.text("Label_Text"), ui::translate("SYSTEM_PAY_DECLINED_TEXT"));
            game.tap("BTN_Yes");
        }
        game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the wait circle gone");
        EXPECT_FALSE(payloadSaved()) << answer;
        EXPECT_EQ(heldAtOneStore(game), 0u);
    }
}

TEST(OneStoreJourney, TheInformationNamesTheItemsUpToTheFirstEmptyOneAndTheLaterKeyWins) {
    Journey game(atOneStore());
    reachOneStore(game);
    SC_RST_ONESSTORE_INFO info{.IsUse_ = 3, .AppID_ = std::string("OA1")};
    // Slots 0 and 1 share the key "a", slot 2 stays empty and slot 3 holds "b". Reading stops at
    // slot 2, so "b" is never taken, and 7 replaces 4 under "a", which leaves a map with the
    // single entry a = 7.
    info.StoreItemList_[0] = {.Seq_ = 4, .ItemKey_ = std::string("a")};
    info.StoreItemList_[1] = {.Seq_ = 7, .ItemKey_ = std::string("a")};
    info.StoreItemList_[3] = {.Seq_ = 9, .ItemKey_ = std::string("b")};
    OneStoreManager_IAP& flow = OneStoreManager_IAP::Instance();
    flow.Receive_OneStoreInfo(info);
    EXPECT_EQ(flow.ItemKeyList_, (std::map<std::string, int32_t>{{"a", 7}}));
    EXPECT_EQ(ConstValues::MarketType_, OPEN_MARKET_TYPE::M_ONESTORE);

    // With zero here the same information moves the market from OneStore to Android, while the 3
    // above kept it at OneStore.
    info.IsUse_ = 0;
    flow.Receive_OneStoreInfo(info);
    EXPECT_EQ(ConstValues::MarketType_, OPEN_MARKET_TYPE::M_ANDROID);
}

// A finish reply, the purchase number that OneStore gave, and what the player is told.
struct FinishCase {
    // Zero means success; the cases use 1 and 8 as refusals.
    uint8_t result;
    // Decides the message for a refusal: zero gives the general error, any other number used here
    // sends the player to support, as money has been paid.
    int64_t insideSeq;
    std::string_view told;
};

TEST(OneStoreJourney, AFinishReplyConsumesThePurchaseWhateverItSaysAndTellsWhatWentWrong) {
    Journey game(atOneStore());
    reachOneStore(game);
    // Refused at the web server: paid, held at OneStore and saved, as an interrupted purchase is.
    game.server().web().override(std::string(kVerifyPath), practice::WebReply::json(Json::object().set("Result", 1)));
    OneStoreManager_IAP& flow = OneStoreManager_IAP::Instance();
    for (const FinishCase& c : {FinishCase{1, 0, "Something went wrong."},
                                FinishCase{1, 5, "Your payment could not be completed.\nPlease contact support."},
                                FinishCase{0, 5, "Purchase complete."}}) {
        // Each round makes a real held purchase first, so that consuming it can be observed. It
        // also needs the round before to have cleared the saved payload, or this start would be
        // refused.
        startPurchase(game);
        game.tap("BTN_Pay_0");
        game.expect("A payment error occurred.\nPlease restart the game.");
        game.tap("BTN_OK");
        ASSERT_EQ(heldAtOneStore(game), 1u);
        // Overwrites the number from the real purchase, so that the case alone picks the message.
        // The reply is then handed to the manager directly, without a report to the server.
        OneStorePayLoad::Instance().insideseq = c.insideSeq;
        flow.Receive_OneStoreBuyFinish(SC_RST_ONESTORE_BUY_FINISH{.Result_ = c.result});
        game.expect(c.told);
        game.tap("BTN_OK");
        // Holds for the refusals as well: after any of these replies the store no longer keeps the
        // purchase.
        game.waitUntil([&] { return heldAtOneStore(game) == 0; }, "the purchase consumed");
        EXPECT_FALSE(payloadSaved()) << c.told;
    }
}

TEST(OneStoreJourney, AShopFinishThatRefusesSendsAPaidPurchaseToSupportAndForgetsItEitherWay) {
    Journey game(atOneStore());
    reachOneStore(game);
    for (const FinishCase& c : {FinishCase{1, 0, "Something went wrong."},
                                FinishCase{8, 7, "Your payment could not be completed.\nPlease contact support."},
                                FinishCase{0, 7, "Purchase complete."}}) {
        OneStorePayLoad& payload = OneStorePayLoad::Instance();
        payload.insideseq = c.insideSeq;
        // Only the payload is saved and nothing is paid, so this test checks the message and the
        // forgetting, not the store's file.
        payload.Save();
        ShopInfoManager::Instance().Receive_InAppBuyFinish_ONESTORE({{.Result_ = c.result}});
        game.expect(c.told);
        game.tap("BTN_OK");
        EXPECT_FALSE(payloadSaved()) << c.told;
    }
}

TEST(OneStoreJourney, TheHistoryVerifiesTheSavedPurchaseOnlyWhenItIsBoughtAndValid) {
    struct Case {
        std::string_view status;
        int validity;
        size_t verified;
    };
    Journey game(atOneStore());
    reachOneStore(game);
    OneStorePayLoad& saved = OneStorePayLoad::Instance();
    // The history below lists this same product id, so only the status and the validity differ
    // between the cases.
    saved.product_id = "zelk.store.2";
    saved.Save();
    OneStoreManager_IAP& flow = OneStoreManager_IAP::Instance();
    // Starts from the requests already received, and each case adds what it should cause: PH01
    // with validity 1 adds none, PH00 with 0 adds none, PH00 with 1 adds one.
    size_t verified = game.server().web().received(kVerifyPath).size();
    for (const Case& c : {Case{"PH01", 1, 0}, Case{"PH00", 0, 0}, Case{"PH00", 1, 1}}) {
        const Json product = Json::object()
                                 .set("id", saved.product_id)
                                 .set("validity", c.validity)
                                 .set("status", Json::object().set("code", c.status));
        flow.CommandResponse(
            Json::object()
                .set("method", "request_purchase_history")
                .set("result", Json::object().set("code", "0000").set("product", Json::array().push(product)))
                .dump());
        // Two of the cases expect no request, and there is no event to wait for when nothing
        // happens. A fixed second gives a wrong request time to arrive.
        game.wait(1);
        verified += c.verified;
        EXPECT_EQ(game.server().web().received(kVerifyPath).size(), verified) << c.status << " " << c.validity;
    }
}

TEST(OneStoreJourney, AVerificationWithoutAProductFailsAndForgetsThePurchase) {
    Journey game(atOneStore());
    reachOneStore(game);
    OneStoreManager_IAP& flow = OneStoreManager_IAP::Instance();
    OneStorePayLoad::Instance().product_id = "chips";
    // Saved, and the wait circle raised, so that the checks below can see both being cleared by
    // the reply.
    OneStorePayLoad::Instance().Save();
    PopupManager::GetInst()->OnOffWaitCircle(true);
    // The reply is well formed but its product list is empty, and that ends the purchase instead
    // of passing it on to the web check.
    flow.ReceiptVerificationResponse(R"({"status":0,"detail":"0000","message":"","product":[]})");
    EXPECT_FALSE(payloadSaved());
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    game.wait(1);
    // Covers the whole session, so the web check must not have been asked during the set-up
    // either.
    EXPECT_TRUE(game.server().web().received(kVerifyPath).empty());
}

}  // namespace
}  // namespace zelk::test
