#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/membership_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "net/web/www_manager.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "platform/practice/practice_services.h"
#include "practice_server/core/server.h"
#include "practice_server/core/web_message.h"
#include "practice_server/purchase/in_app_purchases.h"
#include "purchase/bank/bank_manager.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/protocol/catalogue_records.h"
#include "shop/shop_info_manager.h"
#include "shop/view/shop_look.h"
#include "ui/canvas.h"
#include "ui/inspect.h"

namespace zelk::practice {
void installGooglePlay(Server& server);
}  // namespace zelk::practice

namespace zelk::test {
namespace {

constexpr std::string_view kVerifyPath = "/VerifyingReceipt/Android_VerifyInappReceipt.php";
// 800,000 chips and 5,500 ZelkPoint, without a sale.
constexpr uint8_t kChipPack = 2;
constexpr int64_t kPackChips = 800'000;

void reachStore(Journey& game) {
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
}

// As the shop's buy dialog starts a purchase.
void startPurchase(Journey& game, uint8_t item = kChipPack) {
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::SHOP_Req_BuyInAppStart(item, STORE_ITEM_BUY_TYPE::SIBT_INAPP);
    game.expect("PracticeStore");
}

size_t pendingAtTheStore(Journey& game) {
    const auto text = platform::readFile(game.dataFolder() / "practice_store.json");
    const auto stored = text ? Json::parse(*text) : std::nullopt;
    return stored ? stored->size() : 0;
}

int64_t serverChips(Journey& game) {
    return game.server().session().account().chips;
}

TEST_P(Shots, APurchaseIsPaidAtTheStoreCheckedReportedAndThenConsumed) {
    Journey game(inLanguage());
    reachStore(game);
    // Every line goes to the web log.
    QvLogManager::GetInst()->LogLevel = QvLogManager::kPlainLines;
    const int64_t before = serverChips(game);
    const int64_t points = game.server().session().account().zelkPoints;
    startPurchase(game);
    // The store's own dialog stops the wait circle's clock.
    game.wait(15);
    EXPECT_TRUE(PopupManager::GetInst()->IsShowWaitCircle());
    game.shot("purchase_store_dialog");
    // The sheet names the item and its price, as the shop lists them.
    EXPECT_EQ(game.text("PracticeStore/Label_Item"),
              fmt::format("800,000 {} + 5,500 {}", ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP),
                          ConstFunctions::GetRewardTypeString(REWARD_TYPE::ZELKPOINT)));
    EXPECT_EQ(game.text("PracticeStore/Label_Price"), shop_look::storePrice(5'500));
    game.tap("BTN_Card_0");
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    // The goods come first, with the balance after them, and then the end of the purchase.
    game.expect(korean ? "800,000칩을 구매했습니다." : "You bought 800,000 chips.");
    game.shot("purchase_chips");
    game.tap("BTN_OK");
    game.expect(korean ? "구매가 완료되었습니다." : "Purchase complete.");

    const auto verified = game.server().web().received(kVerifyPath);
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_FALSE(verified[0].field("signature").empty());
    const auto reports = game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].OrderID_.starts_with("GPA."));
    EXPECT_EQ(reports[0].ReceipValue_, verified[0].field("signature"));
    EXPECT_EQ(serverChips(game), before + kPackChips);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, before + kPackChips);
    // Its 5,500 ZelkPoint and the running bonuses' 30%, as the Korean shop's pack shows them.
    EXPECT_EQ(game.server().session().account().zelkPoints, points + 7'150);
    EXPECT_EQ(UserInfoManager::Instance().ZelkPoint_, points + 7'150);
    EXPECT_EQ(pendingAtTheStore(game), 0u);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    // The lobby counts the chips in once the popups are closed.
    game.tap("BTN_OK");
    game.waitUntil(
        [&] { return game.text("Plate_Chip/Label_Money") == ConstFunctions::GetChipsString(before + kPackChips); },
        "the chips counted in");

    // None of the purchase's secrets reached the web log.
    const auto logged = game.server().web().received("/003_Log/Make_Log.php");
    EXPECT_FALSE(logged.empty());
    for (const auto& line : logged) {
        for (const std::string& secret :
             std::vector<std::string>{reports[0].PayLoad_, reports[0].OrderID_, reports[0].ReceipValue_,
                                      reports[0].Token_, verified[0].field("signed_data")}) {
            EXPECT_EQ(line.field("LOG").find(secret), std::string::npos) << line.field("LOG");
        }
    }
}

// The balance and the message boxes that tell of it come in one burst of replies: the gain flies once they are read,
// and never behind them.
TEST(PurchaseJourney, TheGainFliesOnceThePurchasesMessageBoxesAreRead) {
    Journey game;
    reachStore(game);
    startPurchase(game);
    game.wait(15);
    game.tap("BTN_Card_0");
    bool flown = false;
    for (int frame = 0; frame < 900 && !flown; ++frame) {
        game.step();
        const auto popups = PopupManager::GetInst();
        flown = ui::findVisible("Obj_ZelkPoint") || ui::findVisible("Obj_Chip");
        EXPECT_FALSE(flown && popups->HasPopups()) << "the gain flew behind a message box at frame " << frame;
        if (popups->IsShowPopup() && frame % 60 == 59) game.tap("BTN_OK");
    }
    EXPECT_TRUE(flown);
}

TEST(PurchaseJourney, APurchasePaidBeforeTheGameWasKilledIsReportedOnceAtTheNextStart) {
    Journey game;
    reachStore(game);
    const int64_t before = serverChips(game);
    startPurchase(game);
    game.tap("BTN_Card_0");
    // Killed the moment the card approved, before the store delivered the purchase.
    game.restart();
    EXPECT_EQ(pendingAtTheStore(game), 1u);
    reachStore(game);
    game.waitUntil([&] { return pendingAtTheStore(game) == 0; }, "the purchase consumed");
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size(), 1u);
    EXPECT_EQ(serverChips(game), before + kPackChips);
    // The top bar reads what the server now holds, once the purchase's message boxes are read and the gain has flown.
    for (int second = 0; second < 10; ++second) {
        game.wait(1);
        if (PopupManager::GetInst()->IsShowPopup()) game.tap("BTN_OK");
    }
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(serverChips(game)));
    EXPECT_EQ(game.text("Plate_ZelkPoint/Label_ZelkPoint"),
              ConstFunctions::GetStringWith3Dot(game.server().session().account().zelkPoints));

    game.restart();
    reachStore(game);
    game.wait(3);
    // The server remembers what every run sent: still the one report.
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size(), 1u);
    EXPECT_EQ(serverChips(game), before + kPackChips);
}

TEST(PurchaseJourney, AVerificationCutOffLeavesThePurchasePendingAndItIsDeliveredOnceLater) {
    Journey game;
    reachStore(game);
    const int64_t before = serverChips(game);
    game.server().web().setDelay(5);
    startPurchase(game);
    game.tap("BTN_Card_0");
    game.wait(1);
    // The connection goes while the web server checks the receipt.
    game.server().dropConnections();
    game.wait(6);
    game.server().web().setDelay(0);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().empty());
    EXPECT_EQ(pendingAtTheStore(game), 1u);

    game.restart();
    reachStore(game);
    game.waitUntil([&] { return pendingAtTheStore(game) == 0; }, "the purchase consumed");
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size(), 1u);
    EXPECT_EQ(serverChips(game), before + kPackChips);
}

void dropAndReconnect(Journey& game) {
    game.expect(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY), 16);
    game.tap("BTN_OK");
}

// The link breaks as the report reaches the server: before it grants the goods, or after it has and before its reply
// is read. Either way the purchase stays at the store until a grant is read, is offered again after the new login
// without a restart, and the goods come exactly once.
TEST(PurchaseJourney, AReportCutBeforeTheServersReplyIsConsumedOnceGrantedAfterTheNewLogin) {
    for (const bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        Journey game;
        reachStore(game);
        const int64_t before = serverChips(game);
        practice::Server& server = game.server();
        server.on<CS_REQ_BUY_INAPP_FINISH_AOS>(
            [&server, granted](practice::Session& session, const CS_REQ_BUY_INAPP_FINISH_AOS& report) {
                practice::Issued* purchase = practice::issuedUnder(server, report.PayLoad_);
                if (granted && purchase) practice::deliver(server, session, *purchase, report.OrderID_);
            });
        startPurchase(game);
        game.tap("BTN_Card_0");
        game.waitUntil([&] { return game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size() == 1; }, "the report");
        game.wait(1);
        // The goods' own message, which the server sent with the credit.
        if (granted) game.tap("BTN_OK");
        practice::installGooglePlay(server);
        EXPECT_EQ(pendingAtTheStore(game), 1u) << "consumed before the server answered";
        server.dropConnections();
        dropAndReconnect(game);
        game.waitUntil([&] { return pendingAtTheStore(game) == 0; }, "the purchase consumed", 20);
        EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size(), 2u);
        EXPECT_EQ(serverChips(game), before + kPackChips);
        game.waitUntil([&] { return UserInfoManager::Instance().Chip_ == before + kPackChips; }, "the chips");
    }
}

// While an earlier purchase of the product waits for the server, buying it again says why it cannot be yet.
TEST(PurchaseJourney, BuyingAProductWhosePurchaseIsStillPendingSaysWhy) {
    Journey game;
    reachStore(game);
    game.server().web().setDelay(4);
    startPurchase(game);
    game.tap("BTN_Card_0");
    game.wait(1);
    SendFunctions::SHOP_Req_BuyInAppStart(kChipPack, STORE_ITEM_BUY_TYPE::SIBT_INAPP);
    game.expect(tr("PURCHASE_STILL_PENDING"));
    EXPECT_FALSE(game.sees("PracticeStore"));
    game.server().web().setDelay(0);
    game.tap("BTN_OK");
    game.waitUntil([&] { return pendingAtTheStore(game) == 0; }, "the purchase consumed");
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size(), 1u);
}

// The server grants only what the store signed: a report with another token, order or time, or a signature of its
// own, gets nothing; the true one gets the goods.
TEST(PurchaseJourney, TheServerRefusesAReportTheStoreDidNotSign) {
    Journey game;
    reachStore(game);
    const int64_t before = serverChips(game);
    // The receipt's check never ends here, so the game reports nothing by itself.
    game.server().web().setDelay(60);
    startPurchase(game);
    game.tap("BTN_Card_0");
    game.waitUntil([&] { return pendingAtTheStore(game) == 1; }, "the payment");
    const auto text = platform::readFile(game.dataFolder() / "practice_store.json");
    const Json held = (*Json::parse(*text))[0];
    const std::string order = held["orderId"].toText();
    const std::string token = held["purchaseToken"].toText();
    const std::string payload = held["developerPayload"].toText();
    const int64_t time = held["purchaseTime"].toInt(0);
    const std::string signature = platform::practiceStoreSignature(
        platform::practiceStorePurchaseData(order, held["productId"].toText(), time, payload, token));
    struct Report {
        std::string order, signature, token;
        int64_t time;
        bool grants;
    };
    for (const Report& report :
         {Report{order, "forged", token, time, false}, Report{order, signature, "other", time, false},
          Report{"GPA.0000-0000-0000-00000", signature, token, time, false},
          Report{order, signature, token, time + 1, false}, Report{order, signature, token, time, true}}) {
        SCOPED_TRACE(report.grants);
        ASSERT_TRUE(SendFunctions::SHOP_Req_BuyInAppFinish_AOS(payload, report.order, report.signature, report.token,
                                                               report.time));
        game.wait(1);
        EXPECT_EQ(serverChips(game), report.grants ? before + kPackChips : before);
    }
}

TEST(PurchaseJourney, AReceiptCheckThatFailsWhileTheConnectionIsDownIsNeitherReportedNorConsumed) {
    Journey game;
    reachStore(game);
    // A refusal and a web server that did not answer alike: neither is reported without the connection.
    size_t reported = 0;
    for (const practice::WebReply& reply :
         {practice::WebReply{.body = "1", .delay = 5}, practice::WebReply{.status = 500, .delay = 5}}) {
        game.server().web().override(std::string(kVerifyPath), reply);
        startPurchase(game);
        game.tap("BTN_Card_0");
        game.wait(1);
        game.server().dropConnections();
        game.wait(6);
        EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size(), reported) << reply.status;
        EXPECT_EQ(pendingAtTheStore(game), 1u) << reply.status;
        // With the connection back it is reported once, whatever the verdict.
        game.restart();
        reachStore(game);
        ++reported;
        game.waitUntil([&] { return game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size() == reported; }, "the report", 20);
        game.wait(1);
        EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size(), reported) << reply.status;
        EXPECT_EQ(pendingAtTheStore(game), 0u) << reply.status;
    }
}

TEST(PurchaseJourney, AnItemTheStoreDoesNotListStartsNothingAndACancelHidesTheCircle) {
    Journey game;
    reachStore(game);
    EXPECT_FALSE(QvDruvonManager::Instance().Req_Buy("zelk.store.unknown", "payload"));

    startPurchase(game);
    game.tap("BTN_CancelPurchase");
    game.expectGone("PracticeStore");
    game.wait(0.5);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().empty());

    // A declined card pays nothing either; a refused receipt is still reported, for the server to judge.
    // "0" with a line break after it is no "0".
    game.server().web().override(std::string(kVerifyPath), {.body = "0\n"});
    startPurchase(game);
    game.tap("BTN_Card_1");
    game.expect("SystemQuestion");
    EXPECT_EQ(game.text("Label_Text"), ui::translate("SYSTEM_PAY_DECLINED_TEXT")) << "the store says why";
    EXPECT_FALSE(game.sees("BTN_No")) << "a notice has one button";
    game.wait(0.5);
    EXPECT_TRUE(PopupManager::GetInst()->IsShowWaitCircle()) << "the game hears of it once the player has read it";
    game.tap("BTN_Yes");
    game.expectGone("SystemQuestion");
    game.wait(0.5);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    EXPECT_FALSE(anyWindowOpen()) << "the shop's own answer is no message box";
    EXPECT_EQ(pendingAtTheStore(game), 0u);
    startPurchase(game);
    game.tap("BTN_Card_0");
    game.waitUntil([&] { return !game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().empty(); }, "the report");
    game.wait(1);
    EXPECT_EQ(pendingAtTheStore(game), 0u);
}

// The store's notice of a declined card, over the shop, as the player opened it.
TEST_P(Shots, TheStoreSaysWhenACardIsDeclined) {
    Journey game(inLanguage());
    reachStore(game);
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    startPurchase(game);
    game.tap("BTN_Card_1");
    game.expect("SystemQuestion");
    game.shot("purchase_declined");
    game.tap("BTN_Yes");
    game.expectGone("SystemQuestion");
    game.shot("purchase_declined_gone", 0.5);
}

TEST(PurchaseJourney, APurchaseDeliveredWhileAnotherIsCheckedIsReportedBesideIt) {
    // 2,000,000 chips and more.
    constexpr uint8_t kBiggerPack = 3;
    constexpr int64_t kBiggerPackChips = 2'000'000;
    Journey game;
    reachStore(game);
    const int64_t before = serverChips(game);
    startPurchase(game);
    game.tap("BTN_Card_0");
    game.restart();
    // The one left from the last run is delivered at the set-up and checked slowly; the next is paid meanwhile.
    game.server().web().setDelay(4);
    reachStore(game);
    startPurchase(game, kBiggerPack);
    game.tap("BTN_Card_0");
    game.waitUntil([&] { return game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().size() == 2; }, "both reports", 30);
    game.server().web().setDelay(0);
    game.wait(1);
    const auto reports = game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>();
    EXPECT_NE(reports[0].OrderID_, reports[1].OrderID_);
    EXPECT_NE(reports[0].PayLoad_, reports[1].PayLoad_);
    EXPECT_EQ(serverChips(game), before + kPackChips + kBiggerPackChips);
    EXPECT_EQ(pendingAtTheStore(game), 0u);
}

TEST(PurchaseJourney, ARefusedStartHidesTheWaitAndSaysWhy) {
    using enum STORE_ITEM_INAPP_BUY_RESULT;
    struct Case {
        STORE_ITEM_INAPP_BUY_RESULT result;
        std::string told;
    };
    Journey game;
    reachStore(game);
    for (const Case& c : std::vector<Case>{
             {SIIBR_NOITEM, tr(STRING_NUMBER::CANT_BUY)},
             {SIIBR_LIMIT_OVER, tr(STRING_NUMBER::OVER_PURCHASE_LIMITATION, ConstFunctions::GetChipsString(250'000))},
             {SIIBR_ALREADY_MEMBER, tr(STRING_NUMBER::MEMBERSHIP_ALREADY_HAVE)},
             {SIIBR_SERVER_MAINTENANCE, tr(STRING_NUMBER::MAINTANENCE_WITHIN, 60)},
             {SIIBR_NOT_AUTH, tr(STRING_NUMBER::WORD_GAME_MANAGEMENT)},
             {SIIBR_NOT_ENOUGH_NEED_VALUE, tr(STRING_NUMBER::NOT_ENOUGH_ZELKPOINT)},
             {SIIBR_ONLY_ONETIME_BUY, tr(STRING_NUMBER::CANT_BUY)},
             {SIIBR_COUPON_EXPIRED, tr(STRING_NUMBER::CANT_BUY)}}) {
        PopupManager::GetInst()->OnOffWaitCircle(true);
        game.server().session().send(
            SC_RST_STORE_BUY_INAPP_START{.Result_ = static_cast<uint8_t>(c.result), .LeftBuyLimit_ = 250'000});
        game.expect(c.told);
        EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle()) << c.told;
        game.tap("BTN_OK");
        game.expectGone(c.told);
    }
    EXPECT_FALSE(game.sees("PracticeStore"));
}

TEST(PurchaseJourney, AFinishThatNamesAnOfferDropsItAndAsksForTheOffersAgainOnce) {
    Journey game;
    reachStore(game);
    ShopInfoManager& shop = ShopInfoManager::Instance();
    game.waitUntil([&] { return shop.isInApp_Special_Time(); }, "the special offer");
    const size_t asked = game.sent<CS_REQ_STORE_ITEM_SPECIAL_LIST>().size();
    const int32_t bought = shop.TotalBuyCount_;
    shop.Receive_InAppBuyFinish_AOS({{.LastBuy_Identifier_ = 0}});
    game.expect(tr(STRING_NUMBER::FINISH_BUY_NORMAL));
    game.tap("BTN_OK");
    EXPECT_TRUE(shop.isInApp_Special_Time());
    EXPECT_EQ(shop.TotalBuyCount_, bought + 1);

    shop.Receive_InAppBuyFinish_AOS({{.LastBuy_Identifier_ = 100}});
    EXPECT_FALSE(shop.isInApp_Special_Time());
    game.expect(tr(STRING_NUMBER::FINISH_BUY_NORMAL));
    game.wait(0.5);
    EXPECT_EQ(game.sent<CS_REQ_STORE_ITEM_SPECIAL_LIST>().size(), asked + 1);
    EXPECT_EQ(shop.TotalBuyCount_, bought + 2);
    // A refusal changes nothing.
    game.tap("BTN_OK");
    shop.Receive_InAppBuyFinish_AOS({{.Result_ = 1, .LastBuy_Identifier_ = 1}});
    game.expect(tr(STRING_NUMBER::CANT_BUY));
    EXPECT_TRUE(shop.isInApp_First_Purchase_Time());
    EXPECT_EQ(shop.TotalBuyCount_, bought + 2);
}

TEST(PurchaseJourney, AMembershipPaysItsBankDaysAndTheBankSaysSoAtOnce) {
    // Membership, daily chips and thirty days of the bank.
    constexpr uint8_t kMembership = 11;
    Journey game;
    reachStore(game);
    const int64_t before = BankManager::Instance().LeftSec_;
    startPurchase(game, kMembership);
    game.tap("BTN_Card_0");
    game.waitUntil([&] { return BankManager::Instance().LeftSec_ > before; }, "the bank's notice");
    EXPECT_GE(BankManager::Instance().LeftSec_, before + 30 * BankManager::kSecondsPerDay - 60);
    game.waitUntil([] { return UserInfoManager::Instance().MemberShip_ == MEMBERSHIP_TYPE::ECONOMIE; }, "the class");
    EXPECT_GT(UserInfoManager::Instance().MemberShip_Left_Sec_, 29 * 24 * 60 * 60);

    // While it runs, the server refuses another, should a start reach it.
    game.expect("Purchase complete.");
    game.tap("BTN_OK");
    SendFunctions::SHOP_Req_BuyInAppStart(kMembership + 1, STORE_ITEM_BUY_TYPE::SIBT_INAPP);
    game.expect(tr(STRING_NUMBER::MEMBERSHIP_ALREADY_HAVE));
}

// The store's test purchases may come without an order id: the report names a test order, whatever the web server
// said of the receipt.
TEST(PurchaseJourney, APurchaseWithoutAnOrderIdIsReportedAsATestOrder) {
    Journey game;
    reachStore(game);
    const std::string receipt = Json::object().set("TransactionID", "T1").dump();
    QvDruvonManager& manager = QvDruvonManager::Instance();
    manager.ProductInfo_SuccessBuy["T1"] = {.Product_Purchased = "T1",
                                            .id = "zelk.store.2",
                                            .developerPayload = platform::base64Encode("payload"),
                                            .orderId = "",
                                            .signature = "signature",
                                            .purchaseToken = "token",
                                            .purchaseTime = 5};
    PopupManager::GetInst()->OnOffWaitCircle(true);
    manager._OnCompletedVerifyReceipt("0 ", "payload", receipt, "signature");
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    game.waitUntil([&] { return !game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>().empty(); }, "the report");
    const auto report = game.sent<CS_REQ_BUY_INAPP_FINISH_AOS>()[0];
    EXPECT_EQ(report.OrderID_, "testorder_id");
    EXPECT_EQ(report.PayLoad_, "payload");
    EXPECT_EQ(report.ReceipValue_, "signature");
    // Kept until the server has answered the report.
    game.waitUntil([&] { return manager.ProductInfo_SuccessBuy.empty(); }, "the server's answer");
}

TEST(PurchaseStore, APayloadThatIsNoBase64IsTakenAsItStands) {
    for (const auto& [given, taken] : std::vector<std::pair<std::string, std::string>>{
             {platform::base64Encode("페이로드 1"), "페이로드 1"}, {"not base64!", "not base64!"}, {"", ""}}) {
        EXPECT_EQ(QvDruvonManager::My64Decode(given), taken) << given;
    }
}

// The two verifications that no flow of this client starts: their forms, and what their handlers are given.
TEST(PurchaseWebCalls, TheAppleAndFacebookChecksSendTheirFormsAndHandOnTheirVerdicts) {
    Journey game;
    game.reachLobby();
    const engine::Object owner;
    const std::string address = ConstValues::WebServerIP_;
    std::vector<std::string> results;
    const auto iosCheck = [&](std::string reply) {
        game.server().web().override("/Verify/IOS.php", {.body = std::move(reply)});
        startRoutine(owner, WWWManager::Instance()._Verify_IOS(
                                address + "/Verify/IOS.php", "key", "receipt", "developer",
                                [&](const std::string& result, const std::string& key, const std::string&,
                                    const std::string&) { results.push_back(result + "/" + key); }));
        const size_t before = results.size();
        game.waitUntil([&] { return results.size() > before; }, "the verdict");
    };
    iosCheck(" 1\n");
    iosCheck(R"({"result":"0"})");
    EXPECT_EQ(results, (std::vector<std::string>{"1/key", "0/key"}));
    const auto sent = game.server().web().received("/Verify/IOS.php").back();
    EXPECT_EQ(sent.field("receipt"), "receipt");
    EXPECT_EQ(sent.field("payload"), "developer");
    EXPECT_EQ(sent.field("OSType"), "1");
    EXPECT_EQ(sent.field("OSType2"), "2");
    EXPECT_EQ(sent.field("NEW"), "1");

    std::string facebook;
    game.server().web().override("/Verify/Facebook.php", {.body = "0"});
    startRoutine(owner, WWWManager::Instance()._Verify_Facebook(
                            address + "/Verify/Facebook.php", "request", "payload",
                            [&](const std::string& text, const std::string& payload, const std::string& request) {
                                facebook = text + "/" + payload + "/" + request;
                            }));
    game.waitUntil([&] { return !facebook.empty(); }, "the verdict");
    EXPECT_EQ(facebook, "0/payload/request");
    EXPECT_EQ(game.server().web().received("/Verify/Facebook.php").back().field("NEW"), "1");
}

}  // namespace
}  // namespace zelk::test
