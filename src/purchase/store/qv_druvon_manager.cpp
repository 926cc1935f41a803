#include "purchase/store/qv_druvon_manager.h"

#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "foundation/app_signals.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/async_socket.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/www_manager.h"
#include "platform/crypto.h"
#include "platform/json.h"
#include "platform/url.h"
#include "platform/zidado.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "shop/shop_info_manager.h"

namespace zelk {
namespace {

constexpr std::string_view kDruvonVerifyPath = "/VerifyingReceipt/Android_VerifyInappReceipt.php";
constexpr std::string_view kTestOrderId = "testorder_id";
constexpr std::string_view kZidadoVerifyPath = "/060_zidado/Zidado_Verify.php";
// What a Zidado finish says for an order without an id.
constexpr std::string_view kNoZidadoOrder = "-";

void hideDruvonWaitCircle() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

// Only a connected login connection carries the report; a request sent while it connects would be dropped.
bool loginConnected() {
    return AsyncSocket::Instance().SOCKETSTATE_() == SOCKETSTATE::SOCKET_CONNECTED;
}

// Every in-app key of the shop, in the shop's order: the in-app list's categories, then the special offers.
std::vector<std::string> shopItemKeys() {
    std::vector<std::string> keys;
    const ShopInfoManager& shop = ShopInfoManager::Instance();
    shop.InApp_Item_List().forEach([&keys](const STORE_ITEM_INAPP& item) { keys.push_back(item.ItemKey_); });
    for (const STORE_ITEM_SPECIAL& offer : shop.InApp_Special_Item_List()) keys.push_back(offer.ItemKey_);
    return keys;
}

// The purchase data and the signature inside a receipt; none when the receipt cannot be read.
struct ReceiptParts {
    Json data;
    std::string signature;
};

std::optional<ReceiptParts> partsOf(std::string_view receipt) {
    const auto outer = Json::parse(receipt);
    const auto payload = outer ? (*outer)["Payload"].asText() : std::nullopt;
    const auto inner = payload ? Json::parse(*payload) : std::nullopt;
    const auto json = inner ? (*inner)["json"].asText() : std::nullopt;
    const auto signature = inner ? (*inner)["signature"].asText() : std::nullopt;
    const auto data = json ? Json::parse(*json) : std::nullopt;
    if (!data || !signature || !data->isObject()) return std::nullopt;
    return ReceiptParts{*data, *signature};
}

std::optional<CMyProductInfo> productInfoOf(const platform::StorePurchase& purchase) {
    const auto parts = partsOf(purchase.receipt);
    if (!parts) return std::nullopt;
    const Json& data = parts->data;
    const auto orderId = data["orderId"].asText();
    const auto token = data["purchaseToken"].asText();
    const auto time = data["purchaseTime"].asInt64();
    const auto wrapped = data["developerPayload"].asText();
    const auto developer = wrapped ? Json::parse(*wrapped) : std::nullopt;
    const auto inner = developer ? (*developer)["developerPayload"].asText() : std::nullopt;
    if (!orderId || !token || !time || !inner) return std::nullopt;
    return CMyProductInfo{.Product_Purchased = purchase.transactionId,
                          .id = purchase.productId,
                          .developerPayload = *inner,
                          .orderId = *orderId,
                          .signature = parts->signature,
                          .purchaseToken = *token,
                          .purchaseTime = *time};
}

std::string transactionOf(std::string_view receipt) {
    const auto outer = Json::parse(receipt);
    return outer ? (*outer)["TransactionID"].toText() : std::string();
}

}  // namespace

void QvDruvonManager::InitInApp(const std::string& key) {
    if (ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_ZIDADO) {
        log::info("The Zidado store is made available by its product details");
        return;
    }
    platform::StoreService& store = platform::store();
    // Keys that the shop has learnt since the set-up are registered as they come; after a new login the purchases
    // still pending are offered again, as a set-up offers them.
    if (bInAppAvailable_) {
        store.addProducts(shopItemKeys());
        if (std::exchange(offerAgain_, false)) store.restorePending();
        return;
    }
    if (settingUp_) return;
    settingUp_ = true;
    store.initialize(
        key, shopItemKeys(), *this,
        {.initialized = [this] { OnInitialized(); },
         .initializeFailed = [this](platform::StoreSetUpFailure reason) { OnInitializeFailed(reason); },
         .processPurchase = [this](const platform::StorePurchase& purchase) { return ProcessPurchase(purchase); },
         .purchaseFailed = [this](const std::string&,
                                  platform::StorePurchaseFailure reason) { OnPurchaseFailed(reason); }});
}

void QvDruvonManager::OnInitialized() {
    settingUp_ = false;
    bInAppAvailable_ = true;
    // The set-up delivers what is pending.
    offerAgain_ = false;
    // What the shop listed while the store answered.
    platform::store().addProducts(shopItemKeys());
}

void QvDruvonManager::OnInitializeFailed(platform::StoreSetUpFailure reason) {
    settingUp_ = false;
    bInAppAvailable_ = false;
    log::info("The store could not be set up: {}", static_cast<int>(reason));
}

bool QvDruvonManager::Req_Buy(const std::string& itemkey, const std::string& payload) {
    if (!bInAppAvailable_ || !loginConnected()) return false;
    if (ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_ZIDADO) {
        // The server's payload is Zidado's request id.
        startRoutine(*this, WWWManager::Instance().Zidado_GetSign_ForBuy(ConstValues::Setting("zidadoMerchant"),
                                                                         itemkey, payload));
        return true;
    }
    platform::StoreService& store = platform::store();
    if (!store.isAvailable(itemkey)) {
        log::info("The store does not offer that item");
        return false;
    }
    store.initiatePurchase(itemkey, payload);
    return true;
}

platform::PurchaseProcessing QvDruvonManager::ProcessPurchase(const platform::StorePurchase& purchase) {
    // Delivered again while it is being checked: the one in hand goes on.
    if (ProductInfo_SuccessBuy.contains(purchase.transactionId)) return platform::PurchaseProcessing::Pending;
    const auto info = productInfoOf(purchase);
    if (!info) {
        log::info("A delivered purchase has a receipt that cannot be read; it stays pending");
        hideDruvonWaitCircle();
        return platform::PurchaseProcessing::Pending;
    }
    ProductInfo_SuccessBuy[purchase.transactionId] = *info;
    Verify(ConstValues::WebServerIP_ + std::string(kDruvonVerifyPath), info->signature, purchase.receipt,
           My64Decode(info->developerPayload));
    return platform::PurchaseProcessing::Pending;
}

void QvDruvonManager::Verify(const std::string& inURL, const std::string& signature, const std::string& receipt,
                             const std::string& payload) {
    startRoutine(*this, WWWManager::Instance()._Verify_Android(
                            inURL, signature, receipt, payload,
                            [this](const std::string& text, const std::string& verifiedPayload,
                                   const std::string& verifiedReceipt, const std::string& verifiedSignature) {
                                _OnCompletedVerifyReceipt(text, verifiedPayload, verifiedReceipt, verifiedSignature);
                            }));
}

void QvDruvonManager::_OnCompletedVerifyReceipt(const std::string& ResultText, const std::string&,
                                                const std::string& receipt, const std::string&) {
    const auto parts = partsOf(receipt);
    const std::string productId = parts ? parts->data["productId"].toText() : std::string();
    const std::string transaction = transactionOf(receipt);
    // The purchase is reported whatever the web server says: the game server decides about the goods.
    if (ResultText != "0") hideDruvonWaitCircle();
    if (!loginConnected()) {
        // Not reported, so not consumed: the store delivers it again after the next set-up.
        ProductInfo_SuccessBuy.erase(transaction);
        appSignals().connectionLost.emit();
        return;
    }
    Req_Consume(productId, transaction);
}

void QvDruvonManager::Req_Consume(const std::string&, const std::string& transactionId) {
    const auto found = ProductInfo_SuccessBuy.find(transactionId);
    if (found == ProductInfo_SuccessBuy.end()) return;
    const CMyProductInfo purchase = found->second;
    // Not reported, it stays pending at the store, which offers it again.
    if (!bInAppAvailable_) {
        ProductInfo_SuccessBuy.erase(found);
        log::info("The store is not set up; the purchase stays pending");
        return;
    }
    if (!consumePurchaseSucceededEvent(purchase)) {
        ProductInfo_SuccessBuy.erase(transactionId);
        return;
    }
    // Consumed only once the server has granted it: a link that breaks before its reply leaves it pending.
    reported_.push_back(transactionId);
}

void QvDruvonManager::OnReportAnswered(bool granted) {
    if (reported_.empty()) return;
    const std::string transaction = reported_.front();
    reported_.pop_front();
    ProductInfo_SuccessBuy.erase(transaction);
    if (granted) {
        platform::store().confirmPendingPurchase(transaction);
    } else {
        log::info("The server did not grant a reported purchase; it stays pending at the store");
    }
}

void QvDruvonManager::OnNewLogin() {
    for (const std::string& transaction : std::exchange(reported_, {})) ProductInfo_SuccessBuy.erase(transaction);
    for (const auto& [requestId, order] : std::exchange(zidadoReported_, {})) zidadoUnderWay_.erase(requestId);
    offerAgain_ = true;
    // Zidado lists its paid orders anew; the first login's set-up asks by itself.
    if (ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_ZIDADO && bInAppAvailable_) {
        offerAgain_ = false;
        platform::zidado().queryPurchases();
    }
}

bool QvDruvonManager::consumePurchaseSucceededEvent(const CMyProductInfo& purchase) {
    const std::string PayLoad = My64Decode(purchase.developerPayload);
    const bool real = !purchase.orderId.empty();
    const bool sent =
        SendFunctions::SHOP_Req_BuyInAppFinish_AOS(PayLoad, real ? purchase.orderId : std::string(kTestOrderId),
                                                   purchase.signature, purchase.purchaseToken, purchase.purchaseTime);
    hideDruvonWaitCircle();
    if (!sent) {
        // A proof longer than its field would reach the server cut: the purchase is kept for a client that can send it.
        log::warning("A purchase's proof does not fit the finish request; it stays pending");
        tell(STRING_NUMBER::ERROR_OCCURRED);
        return false;
    }
    int32_t& bought = UserInfoManager::Instance().BuyCount_;
    if (bought < std::numeric_limits<int32_t>::max()) ++bought;
    if (real) Adbrix_Manager::Adbrix_Purchase(PayLoad, purchase.id);
    return true;
}

void QvDruvonManager::OnPurchaseFailed(platform::StorePurchaseFailure reason) {
    hideDruvonWaitCircle();
    log::info("The store did not take the purchase: {}", static_cast<int>(reason));
    if (reason != platform::StorePurchaseFailure::ExistingPurchasePending) return;
    // An earlier purchase of the product is paid and not yet granted: it is offered to the server once more.
    tell(tr("PURCHASE_STILL_PENDING"));
    if (bInAppAvailable_ && loginConnected()) platform::store().restorePending();
}

void QvDruvonManager::Zidado_CheckUpdate() {
    platform::ZidadoService& zidado = platform::zidado();
    if (!std::exchange(zidadoRegistered_, true)) {
        zidado.registerHandlers(*this, {.productDetail = &productDetail_,
                                        .productPay = &productPay_,
                                        .purchase = &purchase_,
                                        .checkUpdate = &checkUpdate_});
    }
    zidado.checkUpdate();
    zidado.queryProductDetails(shopItemKeys());
}

void QvDruvonManager::Zidado_GetPurchase(const std::string&) {
    bInAppAvailable_ = true;
}

void QvDruvonManager::Zidado_CallBack_ProductPay(const std::string& merchantName, const std::string& productNo,
                                                 const std::string& requestId, const std::string& sign,
                                                 const std::string&) {
    platform::zidado().pay(
        {.merchantName = merchantName, .productNo = productNo, .requestId = requestId, .sign = sign});
}

void QvDruvonManager::Zidado_FinishPaid(const platform::ZidadoPurchaseList& paid) {
    for (const platform::ZidadoPurchase& order : paid.purchases) {
        if (zidadoUnderWay_.contains(order.requestId)) continue;
        log::info("A paid Zidado order is finished now");
        Zidado_Verify(order.sign, order.orderID, order.requestId, order.productId);
    }
}

void QvDruvonManager::Zidado_Verify(const std::string& sign, const std::string& orderID, const std::string& requestId,
                                    const std::string& productNo) {
    // Once at a time: the order listed again while it is on its way is left to go on.
    zidadoUnderWay_[requestId] = orderID;
    startRoutine(*this,
                 WWWManager::Instance()._Verify_Zidado(ConstValues::WebServerIP_ + std::string(kZidadoVerifyPath), sign,
                                                       orderID, requestId, productNo));
}

// The finish's reply ends the wait.
void QvDruvonManager::Zidado_CallBack_Verify(const std::string& inResultText, const std::string&,
                                             const std::string& orderID, const std::string& requestId,
                                             const std::string&) {
    // Unfinished, the order stays listed at Zidado and is taken up again at the next start or login.
    if (inResultText != "0") {
        zidadoUnderWay_.erase(requestId);
        hideDruvonWaitCircle();
        tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
        return;
    }
    if (!SendFunctions::SHOP_Req_BuyInAppFinish_ZIDADO(requestId,
                                                       orderID.empty() ? std::string(kNoZidadoOrder) : orderID)) {
        log::warning("A Zidado order could not be reported; it is finished later");
        zidadoUnderWay_.erase(requestId);
        hideDruvonWaitCircle();
        tell(STRING_NUMBER::ERROR_OCCURRED);
        return;
    }
    zidadoReported_.emplace_back(requestId, orderID);
}

void QvDruvonManager::OnZidadoAnswered(bool granted) {
    if (zidadoReported_.empty()) return;
    const auto [requestId, orderID] = zidadoReported_.front();
    zidadoReported_.pop_front();
    zidadoUnderWay_.erase(requestId);
    // A granted order is finished at Zidado, and not listed again.
    if (granted) platform::zidado().finishOrder(orderID);
}

void ProductDetailImpl::OnResult(int resultCode, const platform::ZidadoProductDetails& response) {
    log::info("Zidado's product details: {} ({} products)", resultCode, response.products.size());
    for (const platform::ZidadoProduct& product : response.products)
        log::debug("Zidado product {}: {}", product.productNo, product.productName);
    QvDruvonManager::Instance().Zidado_GetPurchase("");
}

void ProductPayImpl::OnResult(int resultCode, const platform::ZidadoPayResponse& response) {
    if (resultCode != platform::kZidadoSucceeded) {
        log::info("Zidado did not take the payment: {}", resultCode);
        return hideDruvonWaitCircle();
    }
    QvDruvonManager::Instance().Zidado_Verify(response.sign, response.orderID, response.requestId, response.productNo);
}

void PurchaseImpl::OnResult(int resultCode, const platform::ZidadoPurchaseList& response) {
    log::info("Zidado's unfinished purchases on this device: {} ({})", response.purchases.size(), resultCode);
    if (resultCode == platform::kZidadoSucceeded) QvDruvonManager::Instance().Zidado_FinishPaid(response);
}

void CheckUpdateCallbackImpl::OnResult(int resultCode, const platform::ZidadoUpdateCheck&) {
    log::info("Zidado's update check: {}", resultCode);
    QvDruvonManager::Instance().InitInApp("");
}

void QvDruvonManager::DEzedi_GetToken(const std::string& Payload) {
    startRoutine(*this, WWWManager::Instance().DEzedi_GetToken(Payload));
}

// The address comes from the web server: only a web page is opened, and the browser escapes it.
void QvDruvonManager::DEzedi_ShowPage(const std::string& url, const std::string& payload) {
    if (!platform::isWebUrl(url)) {
        log::warning("The Dezedi payment page has no web address");
        return hideDruvonWaitCircle();
    }
    const Ref<InAppBrowserBridge> bridge = InAppBrowserBridge::GetInst();
    bridge->onDEzediClosed.disconnect(*this);
    bridge->onDEzediClosed.connect(this, &QvDruvonManager::DEzedi_Closed);
    bridge->ShowDEzedi(url, payload);
}

// The page cannot tell whether it was paid: the game server knows, and is asked until it answers.
void QvDruvonManager::DEzedi_Closed(const std::string& payload) {
    SendFunctions::SHOP_Req_BuyInAppFinish_DEZEDI(payload);
    const Ref<InAppBrowserBridge> bridge = InAppBrowserBridge::GetInst();
    startRoutine(*bridge, ShopInfoManager::Instance().CoRequestAgain_DEzedi(InAppBrowserBridge::kDEzediRepeats));
}

std::string QvDruvonManager::My64Decode(std::string_view input) {
    const auto decoded = platform::base64Decode(input);
    return decoded ? *decoded : std::string(input);
}

}  // namespace zelk
