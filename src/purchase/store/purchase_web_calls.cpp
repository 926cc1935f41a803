#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_number.h"
#include "net/web/www_manager.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/json_record.h"
#include "purchase/store/qv_druvon_manager.h"
#include "ui/text/trimmed.h"

// The purchase calls of the web server. A call may log its path and outcome; receipts, signatures, tokens, payloads,
// order ids and device ids never reach a log.
namespace zelk {
namespace {

// The client's fields, then OSType "0", "NEW" "1" and OSType2, as the verifications send them.
http::Form verificationTail() {
    http::Form form = WWWManager::clientFields();
    const http::Form system = WWWManager::systemFields();
    for (const auto& field : system.fields()) {
        form.add(field.name, field.value);
        if (field.name == "OSType") form.add("NEW", "1");
    }
    return form;
}

void logFailure(std::string_view routine, const http::Response& reply) {
    QvLogManager::GetInst()->Web_LogError(std::string(routine) + " : " + reply.error);
}

// DeviceID and the client's fields, the call's own, then the market and OSType "0": the Zidado and Dezedi requests.
http::Form storeForm(const http::Form& own) {
    return http::Form()
        .add("DeviceID", platform::device().uniqueId())
        .append(WWWManager::clientFields())
        .append(own)
        .add("OPEN_MARKET_TYPE", toInt(ConstValues::MarketType_))
        .add("OSType", "0");
}

// The reply as a JSON object; none, with the reason in the log, when it did not come or is none.
std::optional<Json> objectReply(std::string_view routine, const http::Response& reply) {
    if (!reply.ok()) {
        logFailure(routine, reply);
        return std::nullopt;
    }
    auto json = Json::parse(reply.body);
    if (!json || !json->isObject()) {
        log::warning("{}: the reply is no JSON object", routine);
        return std::nullopt;
    }
    return json;
}

void hideWebCallWaitCircle() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

// What the OneStore verification posts, as JSON in this order.
struct Verify_OneStore_Data {
    // OneStore's purchase log time, all zeros until OneStore has verified the receipt.
    std::string log_time;
    std::string appid;
    std::string product_id;
    // The store item's and the purchase's numbers at the game server.
    int32_t seq = 0;
    int64_t insideseq = 0;
};
BOOST_DESCRIBE_STRUCT(Verify_OneStore_Data, (), (log_time, appid, product_id, seq, insideseq))

}  // namespace

Routine WWWManager::_Verify_Android(std::string inURL, std::string signature, std::string signed_data,
                                    std::string payload, VerifyAndroidHandler handler) {
    http::Form form;
    form.add("signature", signature).add("signed_data", signed_data).add("payload", payload);
    form.append(verificationTail());
    const http::Response reply = co_await http::post(std::move(inURL), std::move(form));
    if (!reply.ok()) logFailure("_Verify_Android", reply);
    handler(reply.body, payload, signed_data, signature);
}

Routine WWWManager::_Verify_Facebook(std::string inURL, std::string signed_request, std::string payload,
                                     VerifyFacebookHandler handler) {
    http::Form form;
    form.add("signed_request", signed_request).add("payload", payload);
    form.append(verificationTail());
    const http::Response reply = co_await http::post(std::move(inURL), std::move(form));
    if (!reply.ok()) logFailure("_Verify_Facebook", reply);
    handler(reply.body, payload, signed_request);
}

Routine WWWManager::_Verify_IOS(std::string inURL, std::string itemKey, std::string payload,
                                std::string develperPayload, VerifyIOSHandler handler) {
    http::Form form;
    form.add("receipt", payload).add("payload", develperPayload).add("sandbox", "");
    form.append(clientFields()).add("OSType", "1").add("NEW", "1").add("OSType2", "2");
    const http::Response reply = co_await http::post(std::move(inURL), std::move(form));
    if (!reply.ok()) logFailure("_Verify_IOS", reply);
    const std::string trimmed = ui::trimmed(reply.body);
    const auto json = Json::parse(trimmed);
    const auto result = json && json->isObject() ? (*json)["result"].asText() : std::nullopt;
    handler(result.value_or(trimmed), itemKey, payload, develperPayload);
}

// Its record travels encrypted in "Args", between OSType and OSType2, and it posts no "NEW".
Routine WWWManager::_Verify_OneStore(std::string inURL, std::string log_time, std::string appid, std::string product_id,
                                     int32_t seq, int64_t insideseq, VerifyOneStoreHandler handler) {
    const Verify_OneStore_Data record{
        .log_time = log_time, .appid = appid, .product_id = product_id, .seq = seq, .insideseq = insideseq};
    http::Form form = clientFields();
    const http::Form system = systemFields();
    for (const auto& field : system.fields()) {
        form.add(field.name, field.value);
        if (field.name == "OSType") form.add("Args", encryptArgs(platform::toJson(record)));
    }
    const http::Response reply = co_await http::post(std::move(inURL), std::move(form));
    if (!reply.ok()) logFailure("_Verify_OneStore", reply);
    try {
        handler(reply.body, product_id);
    } catch (const std::exception& error) {
        logFailure("_Verify_OneStore", http::Response{.error = error.what()});
        tell(STRING_NUMBER::WORD_ADMIN_QUESTION);
        PopupManager::GetInst()->OnOffWaitCircle(false);
    }
}

// A reply that did not come, or cannot be read, is no verdict: the player is told, as for a refusal.
Routine WWWManager::_Verify_Zidado(std::string inURL, std::string sign, std::string orderID, std::string requestId,
                                   std::string productNo) {
    http::Form form;
    form.add("sign", sign).add("orderID", orderID).add("requestId", requestId).add("productNo", productNo);
    form.append(verificationTail());
    const http::Response reply = co_await http::post(std::move(inURL), std::move(form));
    const auto json = objectReply("_Verify_Zidado", reply);
    const std::string result = json ? (*json)["result"].toText() : std::string();
    QvDruvonManager::Instance().Zidado_CallBack_Verify(result, sign, orderID, requestId, productNo);
}

Routine WWWManager::Zidado_GetSign_ForBuy(std::string merchantName, std::string productNo, std::string requestId) {
    const http::Response reply = co_await http::post(
        ConstValues::WebServerIP_ + "/060_zidado/Zidado_GetSign.php",
        storeForm(
            http::Form().add("merchantName", merchantName).add("productNo", productNo).add("requestId", requestId)));
    const auto json = objectReply("Zidado_GetSign_ForBuy", reply);
    if (!json) co_return hideWebCallWaitCircle();
    QvDruvonManager::Instance().Zidado_CallBack_ProductPay(merchantName, productNo, requestId, (*json)["sign"].toText(),
                                                           (*json)["unsign"].toText());
}

Routine WWWManager::Zidado_GetSign_Base(std::string productId) {
    const http::Response reply = co_await http::post(ConstValues::WebServerIP_ + "/060_zidado/getkey_Forbase.php",
                                                     storeForm(http::Form().add("productId", productId)));
    const auto json = objectReply("Zidado_GetSign_Base", reply);
    if (!json) co_return;
    QvDruvonManager::Instance().Zidado_CallBack_PurchaseInfo(productId, (*json)["sign"].toText());
}

// "result" "0" gives the page's "url"; its "token" is the page's business.
Routine WWWManager::DEzedi_GetToken(std::string payload) {
    const http::Response reply = co_await http::post(ConstValues::WebServerIP_ + "/061_dezedi/dezedi_gettoken.php",
                                                     storeForm(http::Form().add("payload", payload)));
    const auto json = objectReply("DEzedi_GetToken", reply);
    if (!json || (*json)["result"].toText() != "0") co_return hideWebCallWaitCircle();
    QvDruvonManager::Instance().DEzedi_ShowPage((*json)["url"].toText(), payload);
}

// A store's installer is named, or said to be unknown, as is what a desktop cannot tell.
Routine WWWManager::Send_OneStore_DEZEDI_IAP_Done(std::string payload, int64_t OrderID) {
    const std::string installer = platform::device().installerPackageName();
    http::Form form;
    form.add("packagename", ConstValues::Setting("packageName"))
        .add("adId", "UNKNOWN_ADID")
        .add("payload", payload)
        .add("simOperator", "UNKNOWN_SIM_OPERATOR")
        .add("installerPackageName", installer.empty() ? "UNKNOWN_INSTALLER" : installer)
        .append(clientFields())
        .add("OPEN_MARKET_TYPE", toInt(ConstValues::MarketType_))
        .add("OrderID", OrderID)
        .add("OSType", "0")
        .add("NEW", "1")
        .add("OSType2", "1");
    const http::Response reply =
        co_await http::post(ConstValues::WebServerIP_ + "/062_onestore/onestore_purchase.php", std::move(form));
    if (!reply.ok()) logFailure("Send_OneStore_DEZEDI_IAP_Done", reply);
}

}  // namespace zelk
