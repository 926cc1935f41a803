/*
 * Builds the form fields that describe device, build and platform, and posts them to the web
 * servers. The forms are stacked from small builders, so a change in buildFields reaches every
 * request here. The requests are routines that continue when the reply arrives; their results
 * leave through callbacks, signals, the message boxes of PacketManager or UserInfoManager.
 */
#include "net/web/www_manager.h"

#include "engine/core/log.h"
#include "foundation/app_settings.h"
#include "foundation/const_values.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"
#include "net/packet_manager.h"
#include "net/wire/define_val.h"
#include "platform/crypto.h"
#include "platform/device.h"

namespace zelk {
namespace {

int languageNumber() {
    return toInt(SettingInfoManager::Instance().GetLanguage());
}

http::Form deviceField() {
    return http::Form().add("DeviceID", platform::device().uniqueId());
}

http::Form buildFields() {
    return http::Form()
        .add("ClientType", toInt(ConstValues::CLIENT_TYPE_))
        .add("ClientVersion", ConstValues::BundleVersion_)
        .add("ClientVersionCode", DEFINE_VAL::VERSION_CODE)
        .add("Language", languageNumber());
}

}  // namespace

// Gives the fields in the order DeviceID, VersionString, the build fields, OSType and OSType2.
http::Form WWWManager::commonForm() {
    return deviceField().append(clientFields()).append(systemFields());
}

// The caller's own fields stand between the user's id and the market fields. The device id is
// named UDID here, not DeviceID as in commonForm.
http::Form WWWManager::nodeServerForm(std::string_view userId, const http::Form& own) {
    return http::Form()
        .add("UDID", platform::device().uniqueId())
        .add("LANTYPE", toInt(SettingInfoManager::Instance().GetLanguage()))
        .add("UPD", "")
        .add("UserID", userId)
        .append(own)
        .append(marketFields());
}

http::Form WWWManager::clientFields() {
    return http::Form().add("VersionString", DEFINE_VAL::VERSION_STRING).append(buildFields());
}

http::Form WWWManager::marketFields() {
    const http::Form client = clientFields();
    http::Form form;
    for (const auto& field : client.fields()) {
        // Puts the market type directly before "Language" by looking for that name. If buildFields
        // renamed the field, the market type would silently drop out of the form.
        if (field.name == "Language") form.add("OPEN_MARKET_TYPE", toInt(ConstValues::MarketType_));
        form.add(field.name, field.value);
    }
    return form.append(systemFields());
}

http::Form WWWManager::systemFields() {
    // Not the coding of the login record: other platforms are 0 here but 3 in LoginOSType. Only
    // OSType2 carries the code, while OSType is "0" throughout.
    const int code = ConstValues::Platform_ == RuntimePlatform::Android  ? 1
                     : ConstValues::Platform_ == RuntimePlatform::IPhone ? 2
                                                                         : 0;
    return http::Form().add("OSType", "0").add("OSType2", code);
}

std::string WWWManager::AESEncrypt256(std::string_view Input, std::string_view key) {
    // Base64 turns the binary cipher text into characters that a text field can carry.
    return platform::base64Encode(platform::aesCbcEncrypt(Input, key));
}

std::string WWWManager::encryptArgs(const Json& record) {
    const AppSettings& settings = ConstValues::Settings();
    // Encrypts the JSON text of the whole record. Key and initialization vector both come from the
    // settings, and the receiver needs the same pair to read it.
    return platform::base64Encode(platform::aesCbcEncrypt(record.dump(), settings.argsKey, settings.argsIv));
}

bool WWWManager::isInternetReachability() {
    return platform::device().isNetworkReachable();
}

// The callbacks are taken by value, because they must live on in the routine until the reply is
// there.
Routine WWWManager::check_Need_Auth(std::function<void()> do_auth, std::function<void()> do_create, int login_state) {
    if (!isInternetReachability()) {
        PacketManager::GetInst()->CheckYourInternet();
        co_return;
    }
    const auto response = co_await http::post(ConstValues::InitWebServerIP_ + "/CheckFunc/IsUseAuth.php",
                                              commonForm().add("LOGIN_STATE", login_state));
    const Json reply = response.json();
    const auto result = reply["result"].asInt();
    // Tests whether there is a number at all, not whether it is zero. A failed request and an
    // unreadable reply both end here, so no separate test of the response is needed.
    if (!result) {
        log::warning("check_Need_Auth: {}", response.whyUnreadable());
        PacketManager::GetInst()->CheckYourInternet();
        co_return;
    }

    authAddresses_ = {reply["countrycode"].toText(), reply["SMSUrl"].toText(), reply["Check_SMS"].toText()};
    // Sent before the callback below, so that listeners already have the addresses when the next
    // step begins.
    authAddressesArrived.emit(authAddresses_);
    QvLogManager::GetInst()->Web_Log(fmt::format("=== CountryCode : {} SMSUrl : {} Check_SMS : {}",
                                                 authAddresses_.CountryCode_, authAddresses_.SMSUrl_,
                                                 authAddresses_.Check_SMS_));
    // A result of 1 leads to do_auth, while 0 or less leads to do_create. A callback that was not
    // given is skipped.
    if (const auto& next = *result > 0 ? do_auth : do_create) next();
}

Routine WWWManager::Check_IsADDMMIN() {
    // A copy from before the wait, to be compared with the account that is logged in when the
    // reply arrives.
    const std::string userId = UserInfoManager::Instance().UserID_;
    const auto response = co_await http::post(ConstValues::InitWebServerIP_ + "/070_AdminFunc/IsAAADmin.php",
                                              deviceField()
                                                  .add("VersionString", DEFINE_VAL::VERSION_STRING)
                                                  .add("UserID", userId)
                                                  .append(buildFields())
                                                  .append(systemFields())
                                                  .add("LanType", languageNumber()));
    // An answer that outlasts a log-out must not make the next account an administrator.
    if (!response.ok() || UserInfoManager::Instance().UserID_ != userId) co_return;
    const auto level = response.json()["Level"].asInt();
    // Without a readable level the stored one stays as it was; a level of 0 is a valid answer and
    // is stored.
    if (!level) {
        log::warning("Check_IsADDMMIN error !! : {}", response.whyUnreadable());
        co_return;
    }
    log::info("ADM Level:{}", *level);
    UserInfoManager::Instance().AdminLevel_ = *level;
}

Routine WWWManager::tip_loading() {
    // The language goes out twice, as "Language" within commonForm and as "LanType".
    const auto response = co_await http::post(ConstValues::InitWebServerIP_ + "/CheckFunc/Select_Tip.php",
                                              commonForm().add("LanType", languageNumber()));
    const Json reply = response.json();
    if (!reply.isObject()) log::warning("tip_loading error !! : {}", response.whyUnreadable());
    // Sent after a failed request too, so whoever waits for the tip is not left waiting.
    tipArrived.emit(reply["Message"].asText());
}

Routine WWWManager::web_log(std::string msg) {
    // The reply is ignored: a log line that does not arrive is neither repeated nor reported.
    co_await http::post(ConstValues::WebServerIP_ + "/003_Log/Make_Log.php",
                        commonForm().add("MYIP", UserInfoManager::Instance().UserID_).add("LOG", msg));
}

}  // namespace zelk
