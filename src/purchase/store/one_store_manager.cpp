/*
 * Takes a OneStore purchase from the game server's purchase sequence to the consume at the store.
 * The bridge class turns the steps into SDK or web calls, and the answers come back as JSON text
 * to the flow class, which picks the next step. A payment is saved, paid, checked by the SDK,
 * checked by the web server and reported to the game server, whose reply leads to the consume and
 * the deletion of the save. The saved payload lets an interrupted purchase resume from the history
 * request that ends the set-up chain, and verifying_ keeps that chain from verifying it twice at
 * once.
 */
#include "purchase/store/one_store_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/open_market_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/navi_manager_manager.h"
#include "net/async_socket.h"
#include "net/packet_manager.h"
#include "net/web/www_manager.h"
#include "platform/json.h"
#include "platform/onestore.h"
#include "platform/preferences.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/shop_info_manager.h"

namespace zelk {
namespace {

constexpr std::string_view kVerifyPath = "/VerifyingReceipt/OneStore_Verify.php";
// Codes are compared as text, so the zeros count: "0" would not pass as a success.
constexpr std::string_view kSucceeded = "0000";
constexpr std::string_view kBought = "PH00";
constexpr int kMaintenanceMinutes = 60;

// The server's Result_ is cast straight to this type, so the order is part of the protocol: 2 must
// stay BUY_LIMIT. A value of 5 or more matches no case.
enum class ONESTORE_BUY_RESULT : uint8_t { SUCCEED, NO_ITEM, BUY_LIMIT, ANOTHER_MEMBERSHIP, SERVER_MAINTENACE };

OneStoreManager_IAP& flow() {
    return OneStoreManager_IAP::Instance();
}

OneStorePayLoad& saved() {
    return OneStorePayLoad::Instance();
}

void hideStoreWaitCircle() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

void webLog(const std::string& line) {
    QvLogManager::GetInst()->Web_Log(line);
}

void webError(const std::string& line) {
    QvLogManager::GetInst()->Web_LogError(line);
}

// Text that cannot be parsed becomes a default Json, so the handlers need no branch of their own
// for it.
Json parsed(const std::string& text) {
    return Json::parse(text).value_or(Json{});
}

// The request id, code and message of an SDK error.
std::string errorLine(std::string_view step, const std::string& text) {
    const Json error = parsed(text);
    return ui::format("OneStore {0} : {1} {2} {3}", step, error["requestId"].toText(), error["errorCode"].toText(),
                      error["errorMessage"].toText());
}

}  // namespace

bool OneStorePayLoad::IsSaved() {
    return platform::preferences().has(kSaveKey);
}

// The bridge.

bool OneStoreManager::guarded(std::string_view operation, const std::string& detail) const {
    // Logged before the flag is returned, so a refused call leaves a line too.
    webLog(ui::format("OneStoreManager.{0} {1} available : {2}", operation, detail, bInAppAvailable_));
    return bInAppAvailable_;
}

void OneStoreManager::Init(bool bDebug) {
    // The set-up runs again with each store list, but the adapter is created once. A later call
    // with another bDebug therefore changes nothing.
    if (bInAppAvailable_) return;
    platform::OneStoreService& sdk = platform::oneStore();
    // The flag stays false here, so the next store list tries again; until then guarded turns the
    // requests away.
    if (!sdk.hasCurrentActivity()) return webLog("OneStoreManager.Init : no activity");
    // The callbacks capture nothing and look the flow up when they run. A payment error goes to
    // the same handler as a receipt error, since both end the purchase in the same way.
    sdk.createAdapter(
        std::string(kNodeName), bDebug, *this,
        {.CommandResponse = [](const std::string& text) { flow().CommandResponse(text); },
         .CommandError = [](const std::string& text) { flow().CommandError(text); },
         .PaymentResponse = [](const std::string& text) { flow().PaymentResponse(text); },
         .PaymentError = [](const std::string& text) { flow().ReceiptVerificationError(text); },
         .ReceiptVerificationResponse = [](const std::string& text) { flow().ReceiptVerificationResponse(text); },
         .ReceiptVerificationError = [](const std::string& text) { flow().ReceiptVerificationError(text); }});
    bInAppAvailable_ = true;
    webLog(ui::format("OneStoreManager.Init debug : {0}", bDebug));
}

void OneStoreManager::RequestProductInfo(const std::string& AppID) {
    if (!guarded("RequestProductInfo", AppID)) return;
    platform::oneStore().call("requestProductInfo", {false, AppID});
}

void OneStoreManager::RequestCheckPurchasability(const std::string& AppID, const std::vector<std::string>& ItemList) {
    if (!guarded("RequestCheckPurchasability", AppID + " " + fmt::format("{}", fmt::join(ItemList, ",")))) return;
    platform::oneStore().call("requestCheckPurchasability", {false, AppID, ItemList});
}

void OneStoreManager::RequestPurchaseHistory(const std::string& AppID, const std::vector<std::string>& ItemList) {
    if (!guarded("RequestPurchaseHistory", AppID + " " + fmt::format("{}", fmt::join(ItemList, ",")))) return;
    platform::oneStore().call("requestPurchaseHistory", {false, AppID, ItemList});
}

bool OneStoreManager::RequestPaymenet(const std::string& itemkey, int64_t insideseq) {
    if (!guarded("RequestPaymenet", itemkey)) {
        webError("OneStoreManager.RequestPaymenet : not available");
        return false;
    }
    // A false return makes StartPayment delete the purchase it has just saved, so a payment that
    // was never asked for does not block the next one.
    if (AsyncSocket::Instance().SOCKETSTATE_() != SOCKETSTATE::SOCKET_CONNECTED) {
        webError("OneStoreManager.RequestPaymenet : not connected");
        return false;
    }
    const std::string sequence = std::to_string(insideseq);
    platform::oneStore().call("requestPayment", {flow().AppID(), itemkey, std::string(), sequence, sequence});
    return true;
}

// Needs no guarded check when called from PaymentResponse: that answer came from the adapter, so
// the adapter exists.
void OneStoreManager::VerifyReceipt(const std::string& appid, const std::string& txid, const std::string& signdata) {
    webLog("OneStoreManager.VerifyReceipt " + appid);
    platform::oneStore().call("verifyReceipt", {appid, txid, signdata});
}

// Consumes the item at the store. The answer comes back as change_product_properties, which
// CommandResponse drops.
void OneStoreManager::RequestSubtractPoints(const std::string& AppID, const std::string& ItemKey) {
    if (!guarded("RequestSubtractPoints", AppID + " " + ItemKey)) return;
    platform::oneStore().call("requestChangeProductProperties",
                              {false, std::string("subtract_points"), AppID, std::vector<std::string>{ItemKey}});
}

// The web request runs as a routine that can outlast this call, so the strings are taken by value
// and moved into it.
void OneStoreManager::Verify(std::string inURL, std::string log_time, std::string appid, std::string product_id,
                             int32_t seq, int64_t insideseq) {
    webLog("OneStoreManager.Verify " + product_id);
    startRoutine(WWWManager::Instance()._Verify_OneStore(std::move(inURL), std::move(log_time), std::move(appid),
                                                         std::move(product_id), seq, insideseq,
                                                         [](const std::string& text, const std::string& product) {
                                                             flow()._OnCompletedVerifyReceiptOneStore(text, product);
                                                         }));
}

// The flow.

std::vector<std::string> OneStoreManager_IAP::ItemKeyList() const {
    std::vector<std::string> keys;
    for (const auto& [key, seq] : ItemKeyList_) keys.push_back(key);
    return keys;
}

void OneStoreManager_IAP::Receive_OneStoreInfo(const SC_RST_ONESSTORE_INFO& info) {
    // Kept whole and first, because InitInApp reads IsUse_ from this copy through IsUse().
    SC_RST_ONESSTORE_INFO_ = info;
    AppID_ = info.AppID_;
    // With 0 the game uses the Android market instead: QvDruvonManager gets the in-app key and no
    // OneStore request is made.
    if (info.IsUse_ == 0) {
        ConstValues::MarketType_ = OPEN_MARKET_TYPE::M_ANDROID;
        QvDruvonManager::Instance().InitInApp(ShopInfoManager::Instance().InAppKey_);
        return;
    }
    ConstValues::MarketType_ = OPEN_MARKET_TYPE::M_ONESTORE;
    // The list comes anew each time; without the clear, items no longer sold would still be asked
    // about.
    ItemKeyList_.clear();
    std::string line = "OneStore items :";
    for (const ONESTORE_ITEM_DATA& item : info.StoreItemList_) {
        // A sequence of 0 ends the list: with 3, 7, 0, 9 the items 3 and 7 are taken and 9 is not
        // read.
        if (item.Seq_ == 0) break;
        ItemKeyList_[item.ItemKey_] = item.Seq_;
        line += ui::format(" [{0} {1} {2} {3}]", item.Seq_, std::string(item.ItemKey_), item.PayValue_, item.BuyValue_);
    }
    webLog(line);
    // Must come before ProductInfo, which guarded refuses until the adapter exists.
    InitInApp();
    ProductInfo();
}

void OneStoreManager_IAP::InitInApp() {
    const uint8_t use = IsUse();
    // 1 creates the adapter without debug and 2 with it. Any other value creates none, and the
    // requests that follow are refused.
    if (use == 1 || use == 2) OneStoreManager::GetInst()->Init(use == 2);
}

void OneStoreManager_IAP::ProductInfo() {
    OneStoreManager::GetInst()->RequestProductInfo(AppID_);
}

void OneStoreManager_IAP::QueryInvent() {
    OneStoreManager::GetInst()->RequestCheckPurchasability(AppID_, ItemKeyList());
}

void OneStoreManager_IAP::PurchaseHistory() {
    OneStoreManager::GetInst()->RequestPurchaseHistory(AppID_, ItemKeyList());
}

// The set-up runs product info, purchasability and history in turn; the history finds a purchase that was paid and
// not yet reported.
void OneStoreManager_IAP::CommandResponse(const std::string& text) {
    const Json response = parsed(text);
    const std::string method = response["method"].toText();
    const Json& result = response["result"];
    // The result code is not looked at in these two steps, so the chain goes on to the history
    // even after an unsuccessful answer. An answer through CommandError stops it.
    if (method == "request_product_info") return QueryInvent();
    if (method == "check_purchasability") return PurchaseHistory();
    if (method == "change_product_properties") return;
    if (method != "request_purchase_history") {
        return webLog(ui::format("OneStore CommandResponse {0} {1} {2}", method, result["code"].toText(),
                                 result["message"].toText()));
    }
    // Without a readable history nothing is known about the saved purchase, so it is kept and
    // lookUpSaved_ stays set for the next answer.
    if (result["code"].toText() != kSucceeded) return;
    const Json& products = result["product"];
    std::optional<std::pair<std::string, int64_t>> lastCounted;
    const bool held = OneStorePayLoad::IsSaved();
    for (size_t i = 0; i < products.size(); ++i) {
        const Json& product = products[i];
        const int64_t validity = product["validity"].asInt64().value_or(0);
        // A missing validity counts as 0, so a bought product without one is passed over, like one
        // whose validity has run out.
        if (product["status"]["code"].toText() != kBought || validity < 1) continue;
        const std::string id = product["id"].toText();
        if (held && id == saved().product_id) {
            // Under way already: verified once.
            if (verifying_ == saved().insideseq) return;
            // log_time is still kNotVerified if the purchase was interrupted before OneStore
            // verified its receipt; otherwise it is the time saved then.
            return verifyAtWebServer(saved().log_time);
        }
        lastCounted = {id, validity};
    }
    // Looked up for a refused start, a purchase saved but not held at OneStore was never paid: it no longer stands in
    // the way of the next.
    if (std::exchange(lookUpSaved_, false) && held && verifying_ != saved().insideseq) saved().Delete();
    // Reached when no product matched the saved purchase. This is a log line only, and of several
    // such products it names the last.
    if (lastCounted) {
        webError(ui::format("OneStore history : unreported {0} validity {1}", lastCounted->first, lastCounted->second));
    }
}

// The saved purchase is left alone: a failed command says nothing about whether it was paid.
void OneStoreManager_IAP::CommandError(const std::string& text) {
    hideStoreWaitCircle();
    webError(errorLine("CommandError", text));
}

void OneStoreManager_IAP::StartPayment(const std::string& itemKey, int32_t seq, int64_t insideSeq) {
    if (OneStorePayLoad::IsSaved()) {
        hideStoreWaitCircle();
        tell(tr("PURCHASE_STILL_PENDING"));
        // An empty verifying_ is unequal to every sequence, so the look-up runs when nothing is
        // under way. If 812 is saved and verifying_ holds 812, the player just gets the message.
        if (verifying_ != saved().insideseq) {
            lookUpSaved_ = true;
            PurchaseHistory();
        }
        return;
    }
    OneStorePayLoad& payload = saved();
    payload.insideseq = insideSeq;
    payload.product_id = itemKey;
    payload.seq = seq;
    payload.log_time = OneStorePayLoad::kNotVerified;
    // Saved before the payment is asked for: if the game stops while OneStore is charging, the
    // next history still has a product_id to match.
    payload.Save();
    if (OneStoreManager::GetInst()->RequestPaymenet(itemKey, insideSeq)) return;
    payload.Delete();
    hideStoreWaitCircle();
}

void OneStoreManager_IAP::Receive_OneStorePayLoad(const SC_RST_ONESTORE_PAYLOAD& reply) {
    switch (static_cast<ONESTORE_BUY_RESULT>(reply.Result_)) {
        case ONESTORE_BUY_RESULT::SUCCEED: return StartPayment(reply.ItemKey_, reply.Seq_, reply.InsideSeq_);
        case ONESTORE_BUY_RESULT::NO_ITEM: hideStoreWaitCircle(); return tell(STRING_NUMBER::ERROR_OCCURRED);
        case ONESTORE_BUY_RESULT::BUY_LIMIT:
            hideStoreWaitCircle();
            return tell(
                tr(STRING_NUMBER::OVER_PURCHASE_LIMITATION, ConstFunctions::GetChipsString(reply.LeftBuyLimit_)));
        case ONESTORE_BUY_RESULT::ANOTHER_MEMBERSHIP:
            hideStoreWaitCircle();
            return tell(STRING_NUMBER::MEMBERSHIP_ALREADY_HAVE);
        case ONESTORE_BUY_RESULT::SERVER_MAINTENACE:
            hideStoreWaitCircle();
            return tell(tr(STRING_NUMBER::MAINTANENCE_WITHIN, kMaintenanceMinutes));
        default: return;
    }
}

void OneStoreManager_IAP::PaymentResponse(const std::string& text) {
    const Json response = parsed(text);
    if (response["method"].toText() != "purchase") return;
    const Json& result = response["result"];
    // Any other code means the payment did not go through, so the save is removed and a new
    // purchase can start.
    if (result["code"].toText() != kSucceeded) {
        saved().Delete();
        hideStoreWaitCircle();
        return webLog(
            ui::format("OneStore PaymentResponse {0} {1}", result["code"].toText(), result["message"].toText()));
    }
    OneStoreManager::GetInst()->VerifyReceipt(AppID_, result["txid"].toText(), result["receipt"].toText());
}

void OneStoreManager_IAP::ReceiptVerificationResponse(const std::string& text) {
    const Json answer = parsed(text);
    const Json& products = answer["product"];
    // OneStore's success without a product to name is no success.
    if (answer["detail"].toText() != kSucceeded || !products.isArray() || products.size() == 0) {
        saved().Delete();
        hideStoreWaitCircle();
        return webLog(ui::format("OneStore ReceiptVerificationResponse {0} {1}", answer["detail"].toText(),
                                 answer["message"].toText()));
    }
    const Json& first = products[0];
    saved().log_time = first["log_time"].toText();
    // Saved again before the web check, so a repeat after an interruption sends the real log_time
    // and not kNotVerified.
    saved().Save();
    // Set before the request goes out, so a history answer arriving meanwhile finds the sequence
    // under way and leaves it.
    verifying_ = saved().insideseq;
    // appid and product_id come from the verified receipt, the two sequences from the saved
    // purchase, which is where the server's numbers are kept.
    OneStoreManager::GetInst()->Verify(ConstValues::WebServerIP_ + std::string(kVerifyPath), saved().log_time,
                                       first["appid"].toText(), first["product_id"].toText(), saved().seq,
                                       saved().insideseq);
}

// Payment errors arrive here too, so their log line also reads ReceiptVerificationError.
void OneStoreManager_IAP::ReceiptVerificationError(const std::string& text) {
    saved().Delete();
    hideStoreWaitCircle();
    webError(errorLine("ReceiptVerificationError", text));
}

// The resumed check has no receipt at hand, so the app id comes from the server's information and
// the product from the save.
void OneStoreManager_IAP::verifyAtWebServer(const std::string& logTime) {
    verifying_ = saved().insideseq;
    OneStoreManager::GetInst()->Verify(ConstValues::WebServerIP_ + std::string(kVerifyPath), logTime, AppID_,
                                       saved().product_id, saved().seq, saved().insideseq);
}

void OneStoreManager_IAP::_OnCompletedVerifyReceiptOneStore(const std::string& ResultText, const std::string&) {
    // A reply that did not come, or cannot be read, is no verdict: the purchase stays saved, for the next set-up to
    // verify again, and the player is told as for a refusal.
    const auto reply = Json::parse(ResultText);
    // An unreadable reply or one without a Result becomes -1; 0 alone lets the report go out.
    const int64_t result = reply ? (*reply)["Result"].asInt64().value_or(-1) : -1;
    if (result != 0) {
        verifying_.reset();
        tell(STRING_NUMBER::WORD_PAYMENT_ERROR_GAME_RESET);
        webError(ui::format("OneStore web verification : {0}", result));
        return hideStoreWaitCircle();
    }
    // The purchase is verified but cannot be reported now. It stays saved, and clearing verifying_
    // lets a later history answer take it up again.
    if (!PacketManager::GetInst()->IsConnected()) {
        verifying_.reset();
        if (const auto navigation = NaviManagerManager::GetInst()) navigation->LostConnection();
        return;
    }
    // seq travels as its low byte, so 7 goes as 7 and 300 as 44, while insideseq goes whole.
    if (!SendFunctions::SHOP_Req_BuyInAppFinish_ONESTORE(static_cast<uint8_t>(saved().seq & 0xFF), saved().insideseq)) {
        // Not sent: the saved purchase is verified again at the next login's set-up.
        verifying_.reset();
        return hideStoreWaitCircle();
    }
    // Reached once the report is sent. verifying_ stays set until the server answers or a new
    // login resets it.
    Adbrix_Manager::Adbrix_Buy_Shop_OneStore(saved().seq);
}

// Consumed at OneStore whatever the server says: it has answered for the purchase.
void OneStoreManager_IAP::Receive_OneStoreBuyFinish(const SC_RST_ONESTORE_BUY_FINISH& reply) {
    hideStoreWaitCircle();
    verifying_.reset();
    OneStoreManager::GetInst()->RequestSubtractPoints(AppID_, saved().product_id);
    if (reply.Result_ == 0) {
        tell(STRING_NUMBER::FINISH_BUY_NORMAL);
    } else {
        tell(saved().insideseq > 0 ? STRING_NUMBER::WORD_ADMIN_QUESTION : STRING_NUMBER::ERROR_OCCURRED);
    }
    // From here StartPayment accepts a new purchase.
    saved().Delete();
}

}  // namespace zelk
