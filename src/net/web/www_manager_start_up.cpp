/*
 * Takes the client from launch to the game connection by asking the web server for addresses, then
 * for the edition, then for a verdict on the version. check_Possible awaits the edition check
 * itself and then hands control to PacketManager, while check_Version is a routine of its own
 * whose good outcomes end in check_Version_OK, which connects. The steps share ConstValues: the
 * first stores the addresses from which the later ones build their URLs, so check_Version needs a
 * WebServerIP_ that is already set.
 */
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "engine/core/log.h"
#include "foundation/app_settings.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/packet_manager.h"
#include "net/web/www_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/url.h"

namespace zelk {
namespace {

constexpr std::string_view kStartUpEndpoint = "/CheckFunc/IsUpdateNow.php";
constexpr std::string_view kUpdateCountKey = "UPDATE_COUNT";
constexpr int kChecksWithoutQuestion = 3;
constexpr int kGuessedMaintenanceMinutes = 60;
constexpr float kWaitCircleSeconds = 60;

// The order is the protocol: check_Version casts the reply's "result" straight to this type, so 0
// is UpToDate and 3 is ReinstallRequired.
enum class UpdateVerdict { UpToDate, UpdateOffered, UpdateRequired, ReinstallRequired };

// The start-up and edition checks number the platforms in a way of their own.
int startUpPlatformCode() {
    // Agrees with systemFields() only on the two phones; that one sends 0 for every other
    // platform, where this sends 4 or 3.
    switch (ConstValues::Platform_) {
        case RuntimePlatform::Android: return 1;
        case RuntimePlatform::IPhone: return 2;
        case RuntimePlatform::WebPlayer: return 4;
        default: return 3;
    }
}

http::Form clientForm() {
    return http::Form().add("DeviceID", platform::device().uniqueId()).append(WWWManager::clientFields());
}

http::Form startUpForm(std::string_view osType) {
    const auto& user = UserInfoManager::Instance();
    return clientForm()
        .add("OSType", osType)
        .add("OSType2", startUpPlatformCode())
        .add("UserID", user.UserID_)
        .add("UserNick", user.UserNick_);
}

std::string startUpUrl() {
    return ConstValues::InitWebServerIP_ + std::string(kStartUpEndpoint);
}

// Takes all of the addresses or none.
bool storeServers(const Json& reply, int32_t port) {
    const auto game = reply["gameserverip"].asText();
    const auto web = reply["webserverip"].asText();
    const auto node = reply["nodeserverip"].asText();
    // The reply's positive "result" doubles as the game server's port, so it must fit 16 bits:
    // 70000 is refused here, before anything has been written.
    if (!game || !web || !node || !std::in_range<uint16_t>(port)) return false;
    ConstValues::GameServerPort_ = port;
    ConstValues::GameServerIP_ = *game;
    ConstValues::WebServerIP_ = *web;
    ConstValues::NodeServerIP = *node;
    QvLogManager::GetInst()->LogLevel = reply["logok"].toInt(0);
    return true;
}

void showMaintenance(const Json& reply) {
    PacketManager::GetInst()->Proc_Maintenace(
        reply["message"].toText(tr(STRING_NUMBER::MAINTANENCE_WITHIN, kGuessedMaintenanceMinutes)));
}

void offerNewGame(const std::string& url, const std::string& message) {
    QvLogManager::GetInst()->Web_Log("NEWNEW 666 :  ");
    log::info("{} {}", message, url);
    PacketManager::GetInst()->Proc_NewGame(url, message);
}

bool needsEditionCheck() {
    const auto& development = ConstValues::Settings().developmentServers;
    // A client started against a development server keeps the edition it was built with, whatever
    // its platform.
    if (std::ranges::find(development, ConstValues::InitWebServerIP_) != development.end()) return false;
    return ConstValues::Platform_ == RuntimePlatform::IPhone || ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::Pastrel;
}

// False when the servers are closed.
Task<bool> findNodeServer() {
    if (!ConstValues::NodeServerIP.empty()) co_return true;
    const auto response = co_await http::post(startUpUrl(), startUpForm("1"));
    const Json reply = response.json();
    const auto result = reply["result"].asInt();
    if (!result) log::warning("WWWManager Error:{}", response.whyUnreadable());
    // An empty optional compares less than any number, so an unreadable reply leaves the address
    // as it was.
    if (result > 0) ConstValues::NodeServerIP = reply["nodeserverip"].toText();
    // An unreadable reply counts as 1, so only a readable zero or negative result means closed.
    co_return result.value_or(1) > 0;
}

// False when the reply cannot be read.
bool applyCountryCheck(const Json& reply) {
    const auto result = reply["Result_"].asInt();
    if (!result) return false;
    // A nonzero result is still a readable answer: the edition stays unchanged and the caller logs
    // no error. True therefore does not mean that the edition was switched.
    if (*result != 0) {
        log::info("tResult:{}", *result);
        return true;
    }
    const auto needUse = reply["NeedUse_"].asInt();
    if (!needUse) return false;
    log::info("tNeedUse_:{}", *needUse);
    if (*needUse != 1) return true;

    const auto edition = reply["ClientType_"].asInt64();
    // An edition that SetClientType refuses is reported like an unreadable reply.
    if (!edition || !ConstValues::SetClientType(*edition)) return false;
    log::info("cvtC:{}", boost::describe::enum_to_string(ConstValues::CLIENT_TYPE_, ""));
    return true;
}

void offerUpdate() {
    // The stored count is how many more checks may pass without asking. From 0 the player is asked
    // and 3 is stored; the next three checks find 3, 2 and 1 and connect at once, and the one
    // after them finds 0 and asks again.
    const int checksLeft = platform::preferences().getInt(kUpdateCountKey);
    platform::preferences().setInt(kUpdateCountKey, checksLeft > 0 ? checksLeft - 1 : kChecksWithoutQuestion);
    if (checksLeft > 0) {
        WWWManager::check_Version_OK();
        return;
    }
    PopupManager::GetInst()->OnOffWaitCircle(false);
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::UPDATE, tr(STRING_NUMBER::WORD_UT_SELECT),
                                          WWWManager::app_update, WWWManager::check_Version_OK);
}

void requireUpdate(STRING_NUMBER reason) {
    // Clears the count, so that an update which is merely offered later is put to the player at
    // the first check.
    platform::preferences().setInt(kUpdateCountKey, 0);
    PopupManager::GetInst()->OnOffWaitCircle(false);
    tell(reason, WWWManager::app_update);
}

}  // namespace

Routine WWWManager::check_Possible() {
    if (!isInternetReachability()) {
        PacketManager::GetInst()->CheckYourInternet();
        co_return;
    }
    const auto response = co_await http::post(startUpUrl(), startUpForm("0"));
    const Json reply = response.json();
    const auto result = reply["result"].asInt();

    // A positive result whose addresses or port are refused fails this test and, not being
    // negative, ends in the maintenance notice.
    if (result && *result > 0 && storeServers(reply, *result)) {
        PopupManager::GetInst()->OnOffWaitCircle(false);
        // Awaited before the version check is asked for, because the edition it may change is
        // global state. Its failures are only logged, so start-up goes on with the present
        // edition.
        co_await EM_CheckClinetTypeByIP();
        PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
        PacketManager::GetInst()->CheckNeedUpdate();
    } else if (result && *result < 0 && reply["newgame_url"].isString()) {
        offerNewGame(reply["newgame_url"].toText(), reply["message"].toText());
    } else {
        // A plain 0 is the ordinary maintenance answer and is not logged. A missing result also
        // differs from 0, so an unreadable reply is.
        if (result != 0) log::warning("check_Possible: {}", response.whyUnreadable());
        showMaintenance(reply);
    }
}

Routine WWWManager::EM_CheckClinetTypeByIP() {
    if (!needsEditionCheck()) co_return;
    if (!co_await findNodeServer()) co_return;

    const std::string url = fmt::format("{}/sp_api/check_country?ip={}&ClientType={}", ConstValues::NodeServerIP,
                                        platform::device().localAddress(), toInt(ConstValues::CLIENT_TYPE_));
    const auto response = co_await http::post(url, startUpForm("1"));
    // The precision cuts the logged body to 500 characters.
    log::info("ckip recv:{:.500}", response.body);
    if (!applyCountryCheck(response.json())) log::warning("CheckClient Error:{}", response.whyUnreadable());
}

Routine WWWManager::check_Version() {
    if (!isInternetReachability()) {
        PacketManager::GetInst()->CheckYourInternet();
        co_return;
    }
    const auto response = co_await http::post(
        ConstValues::WebServerIP_ + "/CheckFunc/Select_Version.php",
        clientForm().add("OPEN_MARKET_TYPE", toInt(ConstValues::MarketType_)).append(systemFields()));
    const Json reply = response.json();
    // The store page is opened outside the game: only a web address is taken.
    if (const std::string url = reply["url"].toText(); platform::isWebUrl(url)) ConstValues::AppURL_ = url;
    const auto result = reply["result"].asInt();
    // Without a verdict the client does not connect, and the player is told to check the
    // connection instead.
    if (!result) {
        log::warning("check_Version: {}", response.whyUnreadable());
        PacketManager::GetInst()->CheckYourInternet();
        co_return;
    }

    switch (static_cast<UpdateVerdict>(*result)) {
        case UpdateVerdict::UpToDate:
            platform::preferences().setInt(kUpdateCountKey, 0);
            check_Version_OK();
            break;
        case UpdateVerdict::UpdateOffered: offerUpdate(); break;
        case UpdateVerdict::UpdateRequired: requireUpdate(STRING_NUMBER::WORD_UT_MUST); break;
        case UpdateVerdict::ReinstallRequired: requireUpdate(STRING_NUMBER::WORD_UT_NEED_REMOVE); break;
        // Any other number, negative ones included, is a valid value of the enumeration and lands
        // here. The old AppURL2_ is kept when the reply brings none.
        default:
            log::info("check_Version Failed");
            ConstValues::AppURL2_ = reply["url2"].toText(ConstValues::AppURL2_);
            PacketManager::GetInst()->Proc_Update();
    }
}

void WWWManager::check_Version_OK() {
    // Turned on again because offerUpdate hides the circle before its popup, and this may be that
    // popup's handler.
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
    QvLogManager::GetInst()->Web_Log("check_Version OK - AppURL_ : " + ConstValues::AppURL_);
    PacketManager::GetInst()->Connect();
}

void WWWManager::app_update() {
    // Opens the address held at the moment of the call, which check_Version has replaced
    // beforehand if its reply carried a web address.
    platform::device().openUrl(ConstValues::AppURL_);
}

}  // namespace zelk
