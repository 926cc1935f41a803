/*
 * Sends the SMS verification's web requests as coroutines and acts on their replies. Each request
 * builds its form, waits in ask() for the parsed reply, has the result judged by codeWasSent() or
 * codeWasRight(), and stops there if the player has been told of a failure. A sent code opens the
 * keypad with the sequence number of the message, which the check request must send back later; a
 * right code goes through finish(). The Korean replies are read by position and the world ones by
 * name, but both meet in the same judging functions.
 */
#include "login/auth/verification_requests.h"

#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_number.h"
#include "login/auth/auth_manager.h"
#include "login/auth/panel_auth.h"
#include "login/login_flow.h"
#include "net/web/www_manager.h"
#include "platform/device.h"
#include "platform/json_record.h"

namespace zelk::login {
namespace {

constexpr int kAccepted = 0;
constexpr int kRejected = 1;
constexpr int kDailyLimitReached = 2;

// The Korean service's replies are read by position: the result, then an object of details.
constexpr size_t kResultAt = 0;
// Positions count from zero: the greeting is the second member of the details, the sequence number
// the fourth. Reordered members in a reply would therefore be misread.
constexpr size_t kDetailsAt = 1;
constexpr size_t kGreetingAt = 1;
constexpr size_t kSequenceAt = 3;

// A position past the end gives an empty value instead of an invalid access, so the calls can be
// nested without checking that the details are there.
Json memberAt(const Json& object, size_t position) {
    return position < object.members().size() ? object.members()[position].value : Json{};
}

// Empty, once the player has been told, when the answer is no JSON.
Task<std::optional<Json>> ask(std::string path, http::Form form) {
    // The path and the form are taken by value because the coroutine outlives the call that starts
    // it.
    const auto response = co_await http::post(ConstValues::InitWebServerIP_ + path, std::move(form));
    // Comes before any check of the response, so that the failing paths end the wait as well.
    showWaitCircle(false);
    if (!response.ok() || response.body.empty()) {
        tell(STRING_NUMBER::PLEASE_CHECK_INTERNET);
        co_return std::nullopt;
    }
    auto reply = Json::parse(response.body);
    if (!reply) tell(response.body);
    co_return reply;
}

// Acceptance counts only together with a sequence number, because the code could not be checked
// without it. An accepted reply with an empty number ends in the general error message.
bool codeWasSent(const Json& result, const std::string& sequence) {
    const auto number = result.asInt();
    if (number == kAccepted && !sequence.empty()) return true;
    if (number == kRejected) {
        tell(STRING_NUMBER::WORD_REJECTED_VERIFICATION_PROCESS);
    } else if (number == kDailyLimitReached) {
        tell(STRING_NUMBER::WORD_DAILY_VERIFICATION_LIMITED_3TIMES);
    } else {
        tell(STRING_NUMBER::WORD_ERROR_VERIFICATION_CODE);
    }
    return false;
}

bool codeWasRight(const Json& result) {
    return require(result.asInt() == kAccepted, STRING_NUMBER::WORD_FAILED_RE_ENTER_VERIFICATION_CODE);
}

Ref<Panel_Auth> openPanel() {
    return ifOpen<Panel_Auth>();
}

// The result is recorded before the callback runs, so the callback can build on it. The panel may
// have been closed in the meantime and the callback may be empty; the recording takes place either
// way.
void finish(const std::string& code, const std::string& phone, const PopupCallBack& callback) {
    if (const auto panel = openPanel()) panel->Hide();
    AuthManager::Instance().recordVerification(code, phone);
    if (callback) callback();
}

http::Form deviceField() {
    return http::Form().add("UDID", platform::device().uniqueId());
}

}  // namespace

void startVerificationRequest(Routine request) {
    showWaitCircle(true);
    // AuthManager carries the routine rather than a panel, which is why it can go on after the
    // window has closed. The routines look the panel up again with openPanel() once their reply is
    // in.
    engine::startRoutine(AuthManager::Instance(), std::move(request));
}

Routine Check_Adult(VerifyUser_data identity) {
    const auto form = WWWManager::marketFields().add("Args", WWWManager::encryptArgs(platform::toJson(identity)));
    const auto reply = co_await ask(AuthManager::Instance().SMSUrl_, form);
    if (!reply) co_return;
    // Replaces the number of the earlier message, so the identity that goes to the keypad serves
    // both the check and another resend.
    identity.svc_tx_seqno = memberAt(memberAt(*reply, kDetailsAt), kSequenceAt).toText();
    if (!codeWasSent(memberAt(*reply, kResultAt), identity.svc_tx_seqno)) co_return;
    if (const auto panel = openPanel()) panel->ToCheck(identity);
}

Routine Check_Adult_World(std::string CountryCode, std::string PhoneNumber) {
    const auto form = deviceField()
                          .add("CountryCode", CountryCode)
                          .add("PhoneNumber", PhoneNumber)
                          .append(WWWManager::marketFields());
    const auto reply = co_await ask(AuthManager::Instance().SMSUrl_, form);
    if (!reply) co_return;
    const std::string sequence = (*reply)["Seq"].toText();
    if (!codeWasSent((*reply)["Result"], sequence)) co_return;
    QvLogManager::GetInst()->Web_Log("Check_Adult_World svcseq: " + sequence);
    if (const auto panel = openPanel()) panel->ToCheck_World(sequence, CountryCode, PhoneNumber);
}

Routine Enter_AuthCode(std::string svc_tx_seqno, std::string mbphn_no, std::string sms_cert_no,
                       PopupCallBack callback) {
    const auto form = http::Form()
                          .add("svc_tx_seqno", svc_tx_seqno)
                          .add("mbphn_no", mbphn_no)
                          .add("sms_cert_no", sms_cert_no)
                          .append(WWWManager::marketFields());
    const auto reply = co_await ask(AuthManager::Instance().Check_SMS_, form);
    if (!reply) co_return;
    const auto greeting = memberAt(memberAt(*reply, kDetailsAt), kGreetingAt).asText();
    // The greeting is dereferenced below, so a reply without one is judged as an empty value and
    // not by its result.
    if (!codeWasRight(greeting ? memberAt(*reply, kResultAt) : Json{})) co_return;
    tell(*greeting);
    finish(sms_cert_no, mbphn_no, callback);
}

Routine Enter_AuthCode_World(std::string Seq, std::string PhoneNumber, std::string AuthCode, PopupCallBack callback) {
    const auto form = deviceField()
                          .add("Seq", Seq)
                          .add("PhoneNumber", PhoneNumber)
                          .add("AuthCode", AuthCode)
                          .append(WWWManager::marketFields());
    const auto reply = co_await ask(AuthManager::Instance().Check_SMS_, form);
    if (reply && codeWasRight((*reply)["Result"])) finish(AuthCode, PhoneNumber, callback);
}

}  // namespace zelk::login
