#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "foundation/base_singleton.h"
#include "platform/store.h"
#include "purchase/store/zidado_handlers.h"

namespace zelk {

// One purchase that the store has delivered, until it is reported and consumed. None of it may reach a log.
struct CMyProductInfo {
    // What the store calls it, and how it is consumed.
    std::string Product_Purchased;
    std::string id;
    // Base64, as the receipt holds it.
    std::string developerPayload;
    std::string orderId;
    std::string signature;
    std::string purchaseToken;
    int64_t purchaseTime = 0;
};

// The front end of the platform store of the build's market (Google Play here; the practice stand-in is in
// platform/practice/). A purchase goes: Req_Buy opens the store's dialog; the store delivers the paid purchase, which
// stays pending; the web server checks the receipt; the purchase is reported to the game server with the Google Play
// finish (12/4), and consumed at the store once the server's reply (12/7) says it granted the goods. Until it is
// consumed the store delivers it again at the next set-up, after a restart too, and after a new login, so nothing paid
// is lost.
//
// The shop calls:
// - InitInApp(key) when its special-offer list first ends and after the second store list, with the store's public
//   key. It registers every in-app key of the shop's catalogue; a later call registers keys that have come since.
// - Req_Buy(itemKey, payload) with the start reply's product key and payload (result 0). It returns false when no
//   purchase could start, and the shop then hides its wait circle: the store is not set up, the login connection is
//   not connected, or the store does not list that key. On true the store's dialog is up, which stops the wait
//   circle's clock, and the store flow hides the circle when it reports the purchase or the player gives up.
class QvDruvonManager : public BaseSingleton<QvDruvonManager> {
public:
    void InitInApp(const std::string& key);
    bool Req_Buy(const std::string& itemkey, const std::string& payload);

    // Checks a delivered purchase's receipt at the web server, then hands the answer to _OnCompletedVerifyReceipt.
    void Verify(const std::string& inURL, const std::string& signature, const std::string& receipt,
                const std::string& payload);
    void _OnCompletedVerifyReceipt(const std::string& ResultText, const std::string& payload,
                                   const std::string& receipt, const std::string& signature);
    // Reports the purchase of that receipt, to be consumed once the server has granted it; the key is only for the
    // log's sake.
    void Req_Consume(const std::string& itemkey, const std::string& transactionId);
    // The server's reply to the oldest report still unanswered: a grant consumes it at the store, anything else leaves
    // it pending there.
    void OnReportAnswered(bool granted);
    // A new login: the replies to what the last connection carried never come. Purchases still pending, and Zidado's
    // orders not yet finished, are offered again once the shop's lists are in.
    void OnNewLogin();

    // Zidado's paid orders of this device that are not finished yet: each is verified and reported once.
    void Zidado_FinishPaid(const platform::ZidadoPurchaseList& paid);

    // Base64 of UTF-8 text decoded, or the input itself when it is no Base64.
    static std::string My64Decode(std::string_view input);

    // Zidado (market 5). The shop's first special list sets the service up: the update check, then the product
    // details, which make the store available. A purchase: Req_Buy has the web server sign the request, Zidado's sheet
    // pays, the web server verifies the paid order, and the Zidado finish (12/11) reports it.
    void Zidado_CheckUpdate();
    void Zidado_GetPurchase(const std::string& productId);
    void Zidado_CallBack_ProductPay(const std::string& merchantName, const std::string& productNo,
                                    const std::string& requestId, const std::string& sign, const std::string& unsign);
    void Zidado_Verify(const std::string& sign, const std::string& orderID, const std::string& requestId,
                       const std::string& productNo);
    void Zidado_CallBack_Verify(const std::string& inResultText, const std::string& sign, const std::string& orderID,
                                const std::string& requestId, const std::string& productNo);
    // The server's reply to the oldest Zidado finish still unanswered: a grant finishes the order at Zidado.
    void OnZidadoAnswered(bool granted);
    // The answer to the base signature, which nothing asks for.
    void Zidado_CallBack_PurchaseInfo(const std::string& /*productId*/, const std::string& /*sign*/) {}

    // Dezedi (market 6): the web server gives the payment page, which opens in the in-app browser. When it closes,
    // the Dezedi finish (12/12) asks the game server what was paid, and asks again while it waits for the answer.
    void DEzedi_GetToken(const std::string& Payload);
    void DEzedi_ShowPage(const std::string& url, const std::string& payload);

    bool bInAppAvailable_ = false;
    // By the store's transaction id, from its delivery until the server has answered its report: one record a
    // purchase, so that purchases delivered together, or again, are each reported once.
    std::map<std::string, CMyProductInfo> ProductInfo_SuccessBuy;

private:
    platform::PurchaseProcessing ProcessPurchase(const platform::StorePurchase& purchase);
    void OnInitialized();
    void OnInitializeFailed(platform::StoreSetUpFailure reason);
    void OnPurchaseFailed(platform::StorePurchaseFailure reason);
    // False when the purchase could not be sent; it then stays pending.
    bool consumePurchaseSucceededEvent(const CMyProductInfo& purchase);

    void DEzedi_Closed(const std::string& payload);

    bool settingUp_ = false;
    bool zidadoRegistered_ = false;
    // What was reported and waits for the server's reply, in the order sent: the store's transaction id.
    std::deque<std::string> reported_;
    // Zidado's orders on their way (verified, reported, not yet answered), by request id, and the requests reported
    // in the order sent with their orders.
    std::map<std::string, std::string> zidadoUnderWay_;
    std::deque<std::pair<std::string, std::string>> zidadoReported_;
    // A new login asks for what is still unfinished.
    bool offerAgain_ = false;
    ProductDetailImpl productDetail_;
    ProductPayImpl productPay_;
    PurchaseImpl purchase_;
    CheckUpdateCallbackImpl checkUpdate_;
};

}  // namespace zelk
