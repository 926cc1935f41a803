/*
 * Buys goods through Zidado's payment sheet and Dezedi's payment page while a practice server
 * answers the game, and compares what the player sees with what the server received and credited.
 * Small helpers set the market, start a purchase either through the shop's windows or by the bare
 * request, and read the server's own balance. A Zidado purchase runs from sign to sheet to
 * verification to finish report, and its tests cut or falsify that chain at different points. A
 * Dezedi purchase runs from token to page to close, and it is the close that makes the game ask
 * for the goods. The wait circle and the chip balance serve throughout as signs that a purchase
 * has ended and how.
 */
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/login_fixture.h"
#include "journeys/shots.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/www_manager.h"
#include "platform/browser/browser.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/store.h"
#include "practice_server/core/server.h"
#include "practice_server/purchase/in_app_purchases.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/shop_info_manager.h"
#include "ui/canvas.h"

// Zidado's purchase service and Dezedi's payment page, each played through its practice stand-in.
namespace zelk::practice {
// The cut-order test calls this to put the regular purchase handlers back after it has replaced
// the one for Zidado's finish report.
void installWebStores(Server& server);
}  // namespace zelk::practice

namespace zelk::test {
namespace {

// The paths serve both to look up what the game sent and as keys for replacing a reply.
constexpr std::string_view kZidadoSignPath = "/060_zidado/Zidado_GetSign.php";
constexpr std::string_view kZidadoVerifyPath = "/060_zidado/Zidado_Verify.php";
constexpr std::string_view kDezediTokenPath = "/061_dezedi/dezedi_gettoken.php";
constexpr std::string_view kWebLogPath = "/003_Log/Make_Log.php";
// 800,000 chips and 5,500 ZelkPoint, without a sale.
constexpr std::string_view kChipPackCell = "Page_Shop_0/2/BTN_Buy";
// This is the number by which the purchase request names the pack that the cell above sells, so
// both ways of starting a purchase are checked against the same kPackChips.
constexpr uint8_t kChipPack = 2;
constexpr int64_t kPackChips = 800'000;

bool waitCircle() {
    return PopupManager::GetInst()->IsShowWaitCircle();
}

// Reads the account held by the practice server, not a label in the game, so a difference means
// that goods were really credited. The session is looked up anew on each call, which keeps the
// helper usable after a restart or a reconnect.
int64_t serverChips(Journey& game) {
    return game.server().session().account().chips;
}

// As a player buys the chip pack in the shop.
void buyChipPack(Journey& game) {
    // The shop is opened only once the catalogue has arrived, since the taps that follow need its
    // cells.
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.tap(kChipPackCell);
    game.tap("ShopItemBuy_/BTN_Buy");
    // The question has a variant with the purchase stamps.
    game.expect("Panel_Buy_");
    // The half second lets the panel settle before the test looks for the variant's button.
    // BTN_Buy2 is tried first, and the plain BTN_Buy is the fallback when it cannot be tapped.
    game.wait(0.5);
    if (!game.tapIfFree("Panel_Buy_/BTN_Buy2")) game.tap("Panel_Buy_/BTN_Buy");
    // A new account's bonus coupons are offered first; none is taken.
    game.tap("Panel_InAppBonusCoupon_/BTN_BonusCoupon_Adjust");
}

// As the shop's buy dialog starts a purchase, without the shop's windows.
void startPurchase() {
    // The circle has to be up before the request goes out. Several tests wait for it to disappear,
    // and without this line such a wait would be over at once, before any reply had come.
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::SHOP_Req_BuyInAppStart(kChipPack, STORE_ITEM_BUY_TYPE::SIBT_INAPP);
}

// Searches the log lines that the web server received for values that must stay out of them. Both
// callers switch the log to plain lines before buying.
void expectNoSecretLogged(Journey& game, const std::vector<std::string>& secrets) {
    const auto logged = game.server().web().received(kWebLogPath);
    // Without this check an empty log would pass, because the loop would have nothing to search.
    EXPECT_FALSE(logged.empty());
    for (const auto& line : logged) {
        for (const std::string& secret : secrets) {
            // An empty string is found at position 0 of any text, so an absent value would count
            // as a leak in each line.
            if (secret.empty()) continue;
            EXPECT_EQ(line.field("LOG").find(secret), std::string::npos) << line.field("LOG");
        }
    }
}

// ---- Zidado

JourneyOptions atZidado(JourneyOptions options = {}) {
    // Only the market is replaced; an edition or language given by the caller stays as it was.
    options.market = OPEN_MARKET_TYPE::M_ZIDADO;
    return options;
}

// The lobby alone is not enough, as the product details arrive separately and a purchase needs
// them. Tests that restart the game call this again for the same reason.
void reachZidado(Journey& game) {
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "Zidado's product details");
}

// As `./play --edition ZIDADO --market M_ZIDADO` runs a Zidado build.
TEST_P(Shots, AZidadoPurchaseIsSignedPaidVerifiedAndReported) {
    Journey game(inLanguage(atZidado({.edition = CLIENT_TYPE::ZIDADO})));
    reachZidado(game);
    // Zidado's own service makes the store available; Google Play's is never set up.
    EXPECT_FALSE(platform::store().isInitialized());
    QvLogManager::GetInst()->LogLevel = QvLogManager::kPlainLines;
    const int64_t before = serverChips(game);
    buyChipPack(game);
    game.expect("PracticeZidado");
    // Zidado's sheet stops the wait circle's clock.
    game.wait(15);
    // The circle is still up after 15 seconds with the sheet open, so a slow player does not lose
    // the purchase to its time limit.
    EXPECT_TRUE(waitCircle());
    game.shot("zidado_dialog");
    game.tap("BTN_ZidadoPay_0");
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    game.expect(korean ? "800,000칩을 구매했습니다." : "You bought 800,000 chips.");
    game.tap("BTN_OK");
    game.expect(korean ? "구매가 완료되었습니다." : "Purchase complete.");
    EXPECT_FALSE(waitCircle());

    // Follows one purchase through its three messages. Exactly one of each is expected, so a
    // doubled request fails here even if the chips come out right.
    const auto signs = game.server().web().received(kZidadoSignPath);
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs[0].field("merchantName"), "Zelk Casino");
    EXPECT_EQ(signs[0].field("OPEN_MARKET_TYPE"), "5");
    const auto verified = game.server().web().received(kZidadoVerifyPath);
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0].field("NEW"), "1");
    // The request id ties the steps together: it goes out with the sign, comes back with the
    // verification and ends as the report's PayLoad_. The order id first appears at the
    // verification and ends as OrderID_.
    EXPECT_EQ(verified[0].field("requestId"), signs[0].field("requestId"));
    EXPECT_EQ(verified[0].field("productNo"), signs[0].field("productNo"));
    const auto reports = game.sent<CS_REQ_BUY_INAPP_FINISH_ZIDADO>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].PayLoad_, signs[0].field("requestId"));
    EXPECT_EQ(reports[0].OrderID_, verified[0].field("orderID"));
    EXPECT_TRUE(reports[0].OrderID_.starts_with("ZD"));
    EXPECT_EQ(serverChips(game), before + kPackChips);
    expectNoSecretLogged(
        game, {reports[0].PayLoad_, reports[0].OrderID_, verified[0].field("sign"), signs[0].field("requestId")});
}

// Goes through six purchases that must end without goods: two paid but not verified, one declined,
// one cancelled, one with a bad sign and one with an unreadable sign reply. They share one game,
// so a circle or message left behind by one would disturb the next.
TEST(ZidadoJourney, AnUnverifiedOrderIsToldAndNotReportedAndAnUnpaidOneEndsTheWait) {
    Journey game(atZidado());
    reachZidado(game);
    const int64_t before = serverChips(game);
    const std::string unavailable = tr(STRING_NUMBER::NOT_AVAILABLE_TEMP);
    // Refused, or not answered at all: the player has paid, and is told that it did not go through.
    for (const practice::WebReply& reply :
         {practice::WebReply::json(Json::object().set("result", "1")), practice::WebReply::failure(500)}) {
        game.server().web().override(std::string(kZidadoVerifyPath), reply);
        startPurchase();
        game.tap("BTN_ZidadoPay_0");
        game.expect(unavailable);
        EXPECT_FALSE(waitCircle());
        game.tap("BTN_OK");
    }
    // Puts the regular verification back, so that the next two endings come from the sheet's own
    // answers and not from the replaced reply.
    game.server().web().restore(std::string(kZidadoVerifyPath));
    for (const char* answer : {"BTN_ZidadoPay_1", "BTN_CancelZidadoPay"}) {
        startPurchase();
        game.tap(answer);
        game.expectGone("PracticeZidado");
        // The loop variable is a plain character pointer, so one side is made a std::string to
        // compare the letters and not the addresses. Only the declined payment is expected to show
        // a text; the cancelled one just closes.
        if (answer == std::string("BTN_ZidadoPay_1")) {
            EXPECT_EQ(game.text("Label_Text"), ui::translate("SYSTEM_PAY_DECLINED_TEXT"));
            game.tap("BTN_Yes");
        }
        game.waitUntil([] { return !waitCircle(); }, "the wait circle gone");
    }
    // A sign that the web server would not give is refused by Zidado without its sheet.
    game.server().web().override(std::string(kZidadoSignPath),
                                 practice::WebReply::json(Json::object().set("sign", "forged").set("unsign", "")));
    // startPurchase raises the circle before it returns, so the wait below cannot succeed before
    // the refusal has come.
    startPurchase();
    game.waitUntil([] { return !waitCircle(); }, "the wait circle gone");
    EXPECT_FALSE(game.sees("PracticeZidado"));
    // And a reply that is no JSON ends the wait too.
    game.server().web().override(std::string(kZidadoSignPath), {.body = "<html>"});
    startPurchase();
    game.waitUntil([] { return !waitCircle(); }, "the wait circle gone");
    // Checked once at the end, this covers all six purchases: no finish was reported and the
    // balance did not move.
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_ZIDADO>().empty());
    EXPECT_EQ(serverChips(game), before);
}

// The orders that the practice Zidado holds as paid and not finished by the game.
size_t unfinishedAtZidado(Journey& game) {
    const auto text = platform::readFile(game.dataFolder() / "practice_zidado.json");
    const auto stored = text ? Json::parse(*text) : std::nullopt;
    return stored ? stored->size() : 0;
}

// Taps away what the lost connection left in front of its own message, then takes that.
void reconnect(Journey& game) {
    // The lost-connection message is closed with BTN_OK like other messages. The loop therefore
    // looks for its text before each tap, or it would tap away the very message it waits for.
    const std::string lost = tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY);
    // When nothing can be tapped a try takes half a second, so 40 tries last at most about 20
    // seconds of waiting. If the message has not come by then, the expect after the loop fails.
    for (int tries = 0; tries < 40 && !game.sees(lost); ++tries) {
        if (!game.tapIfFree("BTN_OK")) game.wait(0.5);
    }
    game.expect(lost);
    game.tap("BTN_OK");
}

// A paid order cut at each step: the game killed after Zidado's sheet, the link lost while the web server verifies
// it (so that its finish cannot be sent), and the link lost before the server's reply, after it granted the goods or
// before. The order is finished at the next start or login, the goods come exactly once, and a granted order is not
// listed again.
TEST(ZidadoJourney, APaidOrderCutAtEachStepIsFinishedOnceAtTheNextStartOrLogin) {
    enum class Cut { Killed, WhileVerified, BeforeTheGrant, AfterTheGrant };
    for (const Cut cut : {Cut::Killed, Cut::WhileVerified, Cut::BeforeTheGrant, Cut::AfterTheGrant}) {
        SCOPED_TRACE(static_cast<int>(cut));
        // Each cut gets a new game, so no order or balance carries over from the cut before.
        Journey game(atZidado());
        reachZidado(game);
        const int64_t before = serverChips(game);
        practice::Server& server = game.server();
        // For these two cuts the server's handler is replaced by one that sends no reply of its
        // own. AfterTheGrant delivers the goods first, while BeforeTheGrant drops the report
        // without any effect.
        if (cut == Cut::BeforeTheGrant || cut == Cut::AfterTheGrant) {
            server.on<CS_REQ_BUY_INAPP_FINISH_ZIDADO>(
                [&server, cut](practice::Session& session, const CS_REQ_BUY_INAPP_FINISH_ZIDADO& report) {
                    // The purchase is looked up by the request id that the report carries. The
                    // result can be null, hence the test before it is delivered.
                    practice::Issued* purchase = practice::issuedUnder(server, report.PayLoad_);
                    if (cut == Cut::AfterTheGrant && purchase)
                        practice::deliver(server, session, *purchase, report.OrderID_);
                });
        }
        // Set before the purchase starts, the delay of 3 leaves a gap between the arrival of the
        // verification request and its answer, and the link is dropped inside that gap.
        if (cut == Cut::WhileVerified) server.web().setDelay(3);
        startPurchase();
        game.tap("BTN_ZidadoPay_0");
        switch (cut) {
            case Cut::Killed:
                game.restart();
                reachZidado(game);
                break;
            case Cut::WhileVerified:
                game.waitUntil([&] { return !server.web().received(kZidadoVerifyPath).empty(); }, "the order's check");
                server.dropConnections();
                // Waiting 4 outlasts the delay of 3, so the answer comes while the link is down.
                // The next check shows that no finish went out, and the order is left for the
                // login after the reconnect.
                game.wait(4);
                server.web().setDelay(0);
                EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_ZIDADO>().empty());
                reconnect(game);
                break;
            default:
                // The order of steps matters here. The report must first reach the replaced
                // handler, then the regular handlers go back, and only then is the link cut.
                // Restoring them later could let the repeated report meet the silent handler
                // again.
                game.waitUntil([&] { return !game.sent<CS_REQ_BUY_INAPP_FINISH_ZIDADO>().empty(); }, "the report");
                game.wait(1);
                practice::installWebStores(server);
                server.dropConnections();
                reconnect(game);
                break;
        }
        game.waitUntil([&] { return unfinishedAtZidado(game) == 0; }, "the order finished", 20);
        // For AfterTheGrant this is where a second grant would show: the balance would be
        // 1,600,000 above the start, not 800,000.
        EXPECT_EQ(serverChips(game), before + kPackChips);

        // One more start checks that the finished order is not taken up again. The short wait
        // gives a late credit time to show before the balance is read.
        game.restart();
        reachZidado(game);
        game.wait(2);
        EXPECT_EQ(serverChips(game), before + kPackChips);
    }
}

// The server credits only an order that it verified for the request: another order id gets nothing.
TEST(ZidadoJourney, TheServerRefusesAFinishForAnOrderItDidNotVerify) {
    // The request id is a real one, taken from the sign request, and the sheet is then cancelled.
    // What the server refuses is therefore the order id that was never verified, not an unknown
    // request.
    Journey game(atZidado());
    reachZidado(game);
    const int64_t before = serverChips(game);
    startPurchase();
    game.expect("PracticeZidado");
    const std::string requestId = game.server().web().received(kZidadoSignPath).back().field("requestId");
    game.tap("BTN_CancelZidadoPay");
    ASSERT_TRUE(SendFunctions::SHOP_Req_BuyInAppFinish_ZIDADO(requestId, "ZD-forged"));
    game.expect(tr(STRING_NUMBER::ERROR_OCCURRED));
    EXPECT_EQ(serverChips(game), before);
}

// Calls the verification callback directly with an empty order id, after cancelling the sheet so
// that no real verification interferes. The request id and product number come from a real sign
// request.
TEST(ZidadoJourney, AVerifiedOrderWithoutAnIdIsReportedWithADash) {
    Journey game(atZidado());
    reachZidado(game);
    startPurchase();
    game.expect("PracticeZidado");
    const auto signed_ = game.server().web().received(kZidadoSignPath).back();
    const std::string requestId = signed_.field("requestId");
    game.tap("BTN_CancelZidadoPay");
    QvDruvonManager::Instance().Zidado_CallBack_Verify("0", "sign", "", requestId, signed_.field("productNo"));
    game.waitUntil([&] { return !game.sent<CS_REQ_BUY_INAPP_FINISH_ZIDADO>().empty(); }, "the report");
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_ZIDADO>()[0].OrderID_, "-");
    EXPECT_EQ(game.sent<CS_REQ_BUY_INAPP_FINISH_ZIDADO>()[0].PayLoad_, requestId);
}

// ---- Dezedi

JourneyOptions atDezedi(JourneyOptions options = {}) {
    options.market = OPEN_MARKET_TYPE::M_DEZEDI;
    return options;
}

// Lists the payloads in the order they were sent. A request made right after the page closes
// carries the page's own payload; the later ones and the shop button's carry "0".
std::vector<std::string> dezediPayloads(Journey& game) {
    std::vector<std::string> payloads;
    for (const auto& finish : game.sent<CS_REQ_BUY_INAPP_FINISH_DEZEDI>()) payloads.push_back(finish.PayLoad_);
    return payloads;
}

// Paying on the page does not yet send the game's finish request; closing the page does. The test
// checks that nothing was sent before the close, then follows the goods until the circle is gone.
TEST_P(Shots, ADezediPurchaseIsPaidOnItsPageAndTheClosedPageFetchesTheGoods) {
    Journey game(inLanguage(atDezedi()));
    game.reachLobby();
    QvLogManager::GetInst()->LogLevel = QvLogManager::kPlainLines;
    const int64_t before = serverChips(game);
    buyChipPack(game);
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    game.expect(korean ? "테스트 카드로 결제하기" : "Pay with the test card");
    EXPECT_TRUE(InAppBrowserBridge::GetInst()->IsInAppBrowser_DEzedi);
    // The page names the pack and its price.
    game.expect(korean ? "800,000 칩 + 5,500 젤크포인트" : "800,000 chips + 5,500 Zelk Points");
    game.expect(korean ? "가격: 5,500원" : "Price: $ 5.49");
    game.shot("dezedi_page");
    game.tap(korean ? "테스트 카드로 결제하기" : "Pay with the test card");
    game.expect(korean ? "결제가 완료되었습니다. 이 창을 닫으면 게임으로 돌아가 상품을 받습니다."
                       : "The payment is complete. Close this page to go back to the game, where the goods arrive.");
    game.shot("dezedi_page_paid");
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_DEZEDI>().empty());

    game.tap("BTN_BrowserClose");
    // The close asks with the page's payload, under the wait circle.
    game.waitUntil([] { return waitCircle(); }, "the wait circle");
    game.expect(korean ? "800,000칩을 구매했습니다." : "You bought 800,000 chips.");
    game.tap("BTN_OK");
    game.expect(korean ? "구매가 완료되었습니다." : "Purchase complete.");
    // Six seconds are enough for all five repeats that an unpaid page gets. Finding just one "0"
    // in the list afterwards shows that the success ended the series.
    game.wait(6);
    EXPECT_FALSE(waitCircle());
    const std::string payload = game.server().web().received(kDezediTokenPath).back().field("payload");
    // The success came during the first wait, which one more request still follows.
    EXPECT_EQ(dezediPayloads(game), (std::vector<std::string>{payload, "0"}));
    EXPECT_FALSE(ShopInfoManager::Instance().NeedRequestAgain_DEzedi);
    EXPECT_EQ(serverChips(game), before + kPackChips);
    expectNoSecretLogged(game, {payload});
}

// Buys straight from the event panel that opens with the shop, which buyChipPack closes instead.
TEST(DezediJourney, TheEventShopsItemIsPaidOnThePaymentPage) {
    Journey game(atDezedi());
    game.reachLobby();
    const int64_t before = serverChips(game);
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.tap("Pay with the test card");
    game.tap("BTN_BrowserClose");
    game.expect("You bought 3,000,000 chips.");
    EXPECT_EQ(serverChips(game), before + 3'000'000);
}

// The Dezedi edition's shop asks once more for a paid page that never closed, here because the game was killed.
TEST_P(Shots, APaidPageThatNeverClosedIsFetchedByTheShopsButtonInTheDezediEdition) {
    // This journey sets the edition as well as the market, and signs in by hand before the lobby.
    // The other Dezedi tests set the market alone.
    LoginJourney game(inLanguage(atDezedi({.edition = CLIENT_TYPE::DEZEDI})));
    game.signInWith("Facebook_");
    game.tap("Button_Ok_");
    game.expectLobby();
    const int64_t before = serverChips(game);
    buyChipPack(game);
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    game.tap(korean ? "테스트 카드로 결제하기" : "Pay with the test card");
    game.expect(korean ? "결제가 완료되었습니다. 이 창을 닫으면 게임으로 돌아가 상품을 받습니다."
                       : "The payment is complete. Close this page to go back to the game, where the goods arrive.");
    game.restart();
    game.reachLobby();
    // Starting again does not ask for the goods by itself, so the credit below comes from the
    // button.
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_DEZEDI>().empty());

    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expect("BTN_Req_BuyInAppFinish_DEZEDI");
    EXPECT_EQ(game.text("Label_Req_BuyInAppFinish_DEZEDI"), tr("UNRECEIVED_POINT"));
    game.shot("shop_dezedi_unreceived");
    game.tap("BTN_Req_BuyInAppFinish_DEZEDI");
    EXPECT_TRUE(waitCircle());
    game.expect(korean ? "800,000칩을 구매했습니다." : "You bought 800,000 chips.");
    // The restarted game no longer sends the page's payload, and "0" is enough for the server to
    // find the paid purchase.
    EXPECT_EQ(dezediPayloads(game), (std::vector<std::string>{"0"}));
    EXPECT_EQ(serverChips(game), before + kPackChips);
    game.tap("BTN_OK");
    game.expect(korean ? "구매가 완료되었습니다." : "Purchase complete.");
    EXPECT_FALSE(waitCircle());
}

// The close sends the payload once, and then "0" follows about once a second. After 2.5 seconds
// two repeats have gone out, and after 5.5 seconds all five, which makes six requests in total.
TEST(DezediJourney, APageClosedUnpaidIsAskedAboutFiveTimesMoreAndShowsNothing) {
    Journey game(atDezedi());
    game.reachLobby();
    const int64_t before = serverChips(game);
    startPurchase();
    game.tap("Cancel the payment");
    game.expect("The payment was cancelled, and nothing was charged. Close this page to go back to the game.");
    // The back key goes back a page, then closes the browser.
    game.back();
    game.back();
    game.expectGone("Browser");
    EXPECT_TRUE(waitCircle());
    // Stopping at the half second keeps the count clear of the moment when a repeat is sent.
    game.wait(2.5);
    const std::string payload = game.server().web().received(kDezediTokenPath).back().field("payload");
    EXPECT_EQ(dezediPayloads(game), (std::vector<std::string>{payload, "0", "0"}));
    game.wait(3);
    EXPECT_EQ(dezediPayloads(game), (std::vector<std::string>{payload, "0", "0", "0", "0", "0"}));
    EXPECT_FALSE(waitCircle());
    EXPECT_FALSE(game.sees("BTN_OK"));
    EXPECT_EQ(serverChips(game), before);
}

// Each reply fails in a different way: a result of "1" with a web address, a bare 0 in place of an
// object, and a result of "0" with a file address. In all three cases the circle must go and the
// browser stay closed.
TEST(DezediJourney, NoPageOpensForARefusalAReplyThatIsNoJsonOrAnAddressThatIsNoWebPage) {
    Journey game(atDezedi());
    game.reachLobby();
    for (const practice::WebReply& reply :
         {practice::WebReply::json(Json::object().set("result", "1").set("url", "http://127.0.0.1/")),
          practice::WebReply{.body = "0"},
          practice::WebReply::json(Json::object().set("result", "0").set("url", "file:///etc/passwd"))}) {
        game.server().web().override(std::string(kDezediTokenPath), reply);
        startPurchase();
        game.waitUntil([] { return !waitCircle(); }, "the wait circle gone");
        EXPECT_FALSE(platform::browser().isOpen()) << reply.body;
    }
    // The flag is set while the payment page is open. Had it stayed on after a refusal, closing
    // some other page could be taken for the end of a payment.
    EXPECT_FALSE(InAppBrowserBridge::GetInst()->IsInAppBrowser_DEzedi);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_DEZEDI>().empty());
}

// Hands finish replies straight to the shop without a purchase, then runs the repeat routine with
// a single try.
TEST(DezediJourney, TheFinishRepliesShowTheirOwnTextsAndOneTryAsksOnce) {
    Journey game(atDezedi({.language = LANGUAGE_TYPE::KOREAN}));
    game.reachLobby();
    ShopInfoManager& shop = ShopInfoManager::Instance();
    // An empty text means that no message box is expected.
    struct Case {
        STORE_ITEM_INAPP_BUY_RESULT result;
        std::string shown;
    };
    for (const Case& reply :
         std::vector<Case>{{STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NONE_SHOW, ""},
                           {STORE_ITEM_INAPP_BUY_RESULT::SIIBR_COUPON_EXPIRED, "사용기한이 만료되었습니다."},
                           {STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOITEM, tr(STRING_NUMBER::CANT_BUY)}}) {
        // The circle is raised for each case, so its absence afterwards is the work of the reply.
        PopupManager::GetInst()->OnOffWaitCircle(true);
        shop.Receive_InAppBuyFinish_DEZEDI({.Result_ = static_cast<uint8_t>(reply.result)});
        game.wait(0.5);
        EXPECT_FALSE(waitCircle());
        if (reply.shown.empty()) {
            EXPECT_FALSE(game.sees("BTN_OK"));
        } else {
            game.expect(reply.shown);
            game.tap("BTN_OK");
        }
    }
    // The owner is a local of the test, so it lives through the waits below while the routine
    // runs.
    const engine::Object owner;
    startRoutine(owner, shop.CoRequestAgain_DEzedi(1));
    EXPECT_TRUE(waitCircle());
    // Traces one try: nothing is sent at 0.5 seconds, one request has gone out by 1.5, and by 2.5
    // the circle is gone with the count still at one.
    game.wait(0.5);
    EXPECT_TRUE(game.sent<CS_REQ_BUY_INAPP_FINISH_DEZEDI>().empty());
    game.wait(1);
    EXPECT_EQ(dezediPayloads(game), (std::vector<std::string>{"0"}));
    game.wait(1);
    EXPECT_FALSE(waitCircle());
    EXPECT_EQ(dezediPayloads(game).size(), 1u);
}

// Two calls that no flow of the game makes: their forms.
TEST(PurchaseWebCalls, TheBaseSignatureAndThePurchaseReportSendTheirForms) {
    Journey game(atDezedi());
    game.reachLobby();
    const engine::Object owner;
    // The call is a routine, so it is started with an owner and its form goes out while the game
    // is stepped.
    startRoutine(owner, WWWManager::Instance().Zidado_GetSign_Base("zelk.store.2"));
    PopupManager::GetInst()->Send_OneStore_DEZEDI_IAP_Done("payload", 7);
    game.waitUntil([&] { return !game.server().web().received("/062_onestore/onestore_purchase.php").empty(); },
                   "the report");
    // The wait above is for the purchase report alone; this second gives the signature's form time
    // to arrive too.
    game.wait(1);
    const auto base = game.server().web().received("/060_zidado/getkey_Forbase.php");
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0].field("productId"), "zelk.store.2");
    // The market number follows the game's options: "6" here under Dezedi, where the Zidado
    // purchase above sends "5".
    EXPECT_EQ(base[0].field("OPEN_MARKET_TYPE"), "6");
    EXPECT_FALSE(base[0].field("DeviceID").empty());
    const auto report = game.server().web().received("/062_onestore/onestore_purchase.php")[0];
    // Three of the fields go out as UNKNOWN_ texts in this set-up, not as empty strings.
    EXPECT_EQ(report.field("installerPackageName"), "UNKNOWN_INSTALLER");
    EXPECT_EQ(report.field("packagename"), "com.zelk.casino");
    EXPECT_EQ(report.field("adId"), "UNKNOWN_ADID");
    EXPECT_EQ(report.field("simOperator"), "UNKNOWN_SIM_OPERATOR");
    EXPECT_EQ(report.field("payload"), "payload");
    EXPECT_EQ(report.field("OrderID"), "7");
    EXPECT_EQ(report.field("NEW"), "1");
    EXPECT_EQ(report.field("OSType2"), "1");
}

}  // namespace
}  // namespace zelk::test
