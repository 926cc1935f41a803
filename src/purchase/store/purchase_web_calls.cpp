#include "foundation/services/qv_log_manager.h"
#include "net/web/www_manager.h"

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

}  // namespace zelk
