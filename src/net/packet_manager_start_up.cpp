/*
 * Starts the web checks that come before login and holds the message boxes that end an attempt.
 * Each box goes through hangUpAndTell with a callback: for lost internet and maintenance it starts
 * CheckIsPossibleLogin again, for a new game or an update it opens an address. The running checks
 * are kept in startUpCheck_ and versionCheck_, so that a new attempt can stop the old one.
 */
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "net/packet_manager.h"
#include "net/web/www_manager.h"
#include "platform/device.h"

namespace zelk {
namespace {

PopupCallBack opening(std::string url) {
    // The closure owns the address, because the callback may run after the caller's string is
    // gone.
    return [url = std::move(url)] { platform::device().openUrl(url); };
}

PopupCallBack tryingAgain() {
    return [] { PacketManager::GetInst()->CheckIsPossibleLogin(); };
}

}  // namespace

void PacketManager::CheckIsPossibleLogin() {
    PopupManager::GetInst()->OnOffWaitCircle(true);
    // An earlier attempt that still waits for the web server would end in a second message box.
    stopChecks();
    startUpCheck_ = startRoutine(WWWManager::Instance().check_Possible());
}

void PacketManager::CheckNeedUpdate() {
    // Stops only the previous version check; a start-up check in progress runs on.
    versionCheck_.stop();
    versionCheck_ = startRoutine(WWWManager::Instance().check_Version());
}

void PacketManager::stopChecks() {
    startUpCheck_.stop();
    versionCheck_.stop();
}

void PacketManager::CheckYourInternet() {
    hangUpAndTell(tr(STRING_NUMBER::PLEASE_CHECK_INTERNET), tryingAgain());
}

void PacketManager::Proc_Maintenace(const std::string& message) {
    hangUpAndTell(message, tryingAgain());
}

void PacketManager::Proc_NewGame(const std::string& Url, const std::string& message) {
    hangUpAndTell(message, opening(Url));
}

void PacketManager::Proc_Update() {
    // With a second link the box gets two callbacks, AppURL_ first and AppURL2_ second, and a
    // button for each.
    if (ConstValues::AppURL2_ == ConstValues::kNoSecondLink) {
        hangUpAndTell(tr(STRING_NUMBER::NEED_UPDATE_APP), opening(ConstValues::AppURL_));
        return;
    }
    hangUpAndTell(tr(STRING_NUMBER::NEED_UPDATE_APP_MANUAL), opening(ConstValues::AppURL_),
                  opening(ConstValues::AppURL2_), BUTTON_TYPE::OK_CANCEL);
}

void PacketManager::OpenURL() {
    platform::device().openUrl(ConstValues::AppURL_);
}

}  // namespace zelk
