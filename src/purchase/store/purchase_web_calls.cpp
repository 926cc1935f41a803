#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_number.h"
#include "net/web/www_manager.h"
#include "platform/json.h"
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
    const Json record = Json::object()
                            .set("log_time", log_time)
                            .set("appid", appid)
                            .set("product_id", product_id)
                            .set("seq", seq)
                            .set("insideseq", insideseq);
    http::Form form = clientFields();
    const http::Form system = systemFields();
    for (const auto& field : system.fields()) {
        form.add(field.name, field.value);
        if (field.name == "OSType") form.add("Args", encryptArgs(record));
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

}  // namespace zelk
