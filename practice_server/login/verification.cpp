/*
 * Serves the web side of identity verification: whether a login route needs it, sending a code,
 * checking a code, and a page with buttons to pass or fail. installVerification() binds the paths,
 * and send() and check() tell the Korean form of a request from the other and shape the reply to
 * match. Both forms share one SmsService, which holds the daily counts and the open codes in
 * memory. A code has to be sent before it can be checked, because the check needs the sequence
 * that sending returned.
 */
#include <map>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/language_type.h"
#include "platform/crypto.h"
#include "practice_server/login/account_policy.h"
#include "practice_server/login/outbox.h"

// Identity verification: the page of the Korean editions, and the codes by SMS.
namespace zelk::practice {
namespace {

constexpr const char* kSendPath = "/sms/send";
constexpr const char* kCheckPath = "/sms/check";
constexpr int kCodeDigits = 6;
constexpr int kCodesADay = 3;
constexpr int64_t kSecondsPerDay = 86'400;

// These go to the client as the numbers 0, 1 and 2, so their order is part of the protocol.
enum Result { kAccepted, kRejected, kDailyLimitReached };

// Not from the server's seeded chance, which deals the cards.
std::string drawCode() {
    std::string code = platform::randomBytes(kCodeDigits);
    // The cast to uint8_t comes first because char may be signed. The byte 200 gives 200 % 10 = 0,
    // so '0'; read as -56 it would give -6 and a character that is no digit.
    for (char& digit : code) digit = static_cast<char>('0' + static_cast<uint8_t>(digit) % 10);
    return code;
}

class SmsService {
public:
    struct Sending {
        Result result;
        std::string sequence;
    };

    explicit SmsService(Server& server) : server_(server) {}

    // Returns the sequence that the client must present with the code. A refusal carries an empty
    // sequence and sends no message.
    Sending sendCode(const std::string& phone) {
        if (phone.empty()) return {kRejected};
        // The count goes up before it is compared, so the fourth request of a day is the first
        // refused. Days are whole multiples of 86,400 seconds and so change at midnight UTC:
        // second 172,799 belongs to day 1 and 172,800 to day 2.
        if (++sentByDay_[{phone, server_.unixSeconds() / kSecondsPerDay}] > kCodesADay) return {kDailyLimitReached};
        const std::string sequence = std::to_string(++lastSequence_);
        const std::string code = drawCode();
        // The phone number is part of the key, so a code is accepted only for the number it was
        // sent to.
        codes_[{sequence, phone}] = code;
        server_.domain<Outbox>().send({"your verification code", code});
        return {kAccepted, sequence};
    }

    Result checkCode(const std::string& sequence, const std::string& phone, const std::string& code) {
        const auto found = codes_.find({sequence, phone});
        if (found == codes_.end() || found->second != code) return kRejected;
        // An accepted code is used up; presenting it again is rejected.
        codes_.erase(found);
        return kAccepted;
    }

private:
    Server& server_;
    int lastSequence_ = 0;
    std::map<std::pair<std::string, int64_t>, int> sentByDay_;
    std::map<std::pair<std::string, std::string>, std::string> codes_;
};

// The client reads the Korean service's members by their position.
WebReply koreanReply(Result result, const std::string& message, const std::string& sequence) {
    const Json details =
        Json::object({{"rslt_cd", toInt(result)}, {"rslt_msg", message}, {"mbphn_no", ""}, {"svc_tx_seqno", sequence}});
    return WebReply::json(Json::object({{"Result", toInt(result)}, {"Data", details}}));
}

WebReply send(SmsService& sms, const WebRequest& request) {
    // The Korean form arrives as a JSON object and the other as plain fields. The two also name
    // the phone number differently.
    if (request.args.isObject()) {
        const auto sending = sms.sendCode(request.args["mbphn_no"].toText());
        return koreanReply(sending.result, {}, sending.sequence);
    }
    const auto sending = sms.sendCode(request.field("PhoneNumber"));
    return WebReply::json(Json::object({{"Result", toInt(sending.result)}, {"Seq", sending.sequence}}));
}

// Each link carries its answer in its address. The script drops the first 8 characters, the length
// of "message:", and posts the rest, such as "failed". Returning false keeps the browser from
// following the link as well.
WebReply verificationPage() {
    return WebReply::page("본인 인증 · Identity check",
                          "<p>연습 서버는 개인정보를 묻지 않습니다. 인증한 뒤 버튼을 다시 눌러 주세요.</p>"
                          "<p>The practice server asks for no personal data. Once verified, tap your button again.</p>"
                          "<ul><li><a href=\"message:success:0:0:0:01000000000\">인증하기 · Verify me</a></li>"
                          "<li><a href=\"message:failed\">인증 실패 · Fail the check</a></li></ul>"
                          // As a real page tells the game, where its script runs; the links do where it does not.
                          "<script>for (const link of document.querySelectorAll('a[href^=\"message:\"]')) {"
                          "link.onclick = () => { window.webkit.messageHandlers.zelk.postMessage("
                          "decodeURIComponent(link.getAttribute('href').slice(8))); return false; }; }</script>");
}

// The sequence field that is filled in tells which form is being answered. A request with neither
// is someone opening the page, not submitting a code.
WebReply check(SmsService& sms, const WebRequest& request) {
    if (const std::string sequence = request.field("svc_tx_seqno"); !sequence.empty()) {
        const bool korean = request.number("Language") == toInt(LANGUAGE_TYPE::KOREAN);
        return koreanReply(sms.checkCode(sequence, request.field("mbphn_no"), request.field("sms_cert_no")),
                           korean ? "본인 인증이 완료되었습니다." : "You are verified.", sequence);
    }
    if (const std::string sequence = request.field("Seq"); !sequence.empty()) {
        const Result result = sms.checkCode(sequence, request.field("PhoneNumber"), request.field("AuthCode"));
        return WebReply::json(Json::object({{"Result", toInt(result)}}));
    }
    return verificationPage();
}

// The reply also tells the client where to send and check codes, so these paths must be the ones
// that installVerification() binds.
WebReply needsVerification(const AccountPolicy& policy, const WebRequest& request) {
    const bool needed = policy.verifiedRoutes.contains(static_cast<LOGIN_TYPE>(request.number("LOGIN_STATE")));
    return WebReply::json(Json::object(
        {{"result", needed ? 1 : 0}, {"countrycode", "82"}, {"SMSUrl", kSendPath}, {"Check_SMS", kCheckPath}}));
}

}  // namespace

// The policy and the service are looked up at each request rather than held from here.
void installVerification(Server& server) {
    WebServer& web = server.web();
    web.on("/CheckFunc/IsUseAuth.php",
           [&server](const WebRequest& request) { return needsVerification(server.domain<AccountPolicy>(), request); });
    web.on(kSendPath, [&server](const WebRequest& request) { return send(server.domain<SmsService>(), request); });
    web.on(kCheckPath, [&server](const WebRequest& request) { return check(server.domain<SmsService>(), request); });
}

}  // namespace zelk::practice
