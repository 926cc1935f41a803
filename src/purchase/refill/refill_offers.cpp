/*
 * Works out what the refill screens show: whether a rewarded video may be offered, how long until
 * the next one, how an amount is written and how many days a new-player event has left. Nothing is
 * stored here; answers come from the arguments and from the Manager_ETC, UserInfoManager and
 * SettingInfoManager singletons at the moment of the call. The wait functions share one pair of
 * figures, the time since the last video and the required wait, so a countdown and a yes-or-no
 * test agree.
 */
#include "purchase/refill/refill_offers.h"

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/services/ad_networks.h"
#include "foundation/services/advertisement_records.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "platform/device.h"
#include "platform/url.h"
#include "ui/layout.h"

namespace zelk::refill {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;

bool forVideo(ADVERTISEMENT_TYPE use) {
    return use == ADVERTISEMENT_TYPE::VIDEO || use == ADVERTISEMENT_TYPE::BOTH;
}

}  // namespace

bool onForVideo(ADVERTISEMENT_CHANNEL channel) {
    return forVideo(Manager_ETC::Instance().SC_RST_ADVERTISEMENT_USE_.use(channel));
}

int64_t videoWaitSeconds() {
    // The setting is in minutes; it is widened to 64 bits before the multiplication, so the
    // product is not worked out in a narrower type. 5 minutes give 300.
    return static_cast<int64_t>(UserInfoManager::Instance().Direct_Term_Min_) * 60;
}

int64_t secondsSinceLastVideo() {
    return SettingInfoManager::NowTick() - SettingInfoManager::Instance().GetLastDirectVideoViewTick();
}

bool videoWaitPassed() {
    return secondsSinceLastVideo() >= videoWaitSeconds();
}

int64_t secondsUntilNextVideo() {
    // With a wait of 300 seconds, 120 gone leave 180, while 450 gone give -150, which is returned
    // as 0.
    const int64_t left = videoWaitSeconds() - secondsSinceLastVideo();
    return left > 0 ? left : 0;
}

bool videosOffered() {
    const Manager_ETC& etc = Manager_ETC::Instance();
    return etc.ShowAd_ && etc.IsADVERTISEMENT_USE() && etc.IsADVERTISEMENT_TOTAL_COUNT();
}

bool videoReady() {
    const bool channelOn = onForVideo(ADVERTISEMENT_CHANNEL::UNITY_ADS) || onForVideo(ADVERTISEMENT_CHANNEL::TAPJOY) ||
                           onForVideo(ADVERTISEMENT_CHANNEL::TNK);
    return channelOn && (UNITADManager::GetInst()->IsReady() || QvTapjoyManager::GetInst()->IsReadyVideo());
}

std::string amountText(int64_t amount, bool dollars) {
    const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
    std::string text = korean ? ConstFunctions::GetChips_Shop_KR(amount) : ConstFunctions::GetStringWith3Dot(amount);
    // The notation follows the chosen language but the sign follows the edition, so Korean text
    // outside a Korean edition still gets the "$ ".
    if (dollars && !ConstValues::IsKoreanEdition()) text = "$ " + text;
    return text;
}

// 86,400 seconds are 1 day, 86,401 are 2, and 0 stays 0.
int64_t newUserDaysLeft(int64_t secondsLeft) {
    // Rounded up without adding to the seconds, which the server may send as large as they come.
    return secondsLeft / kSecondsPerDay + (secondsLeft % kSecondsPerDay > 0 ? 1 : 0);
}

bool fillNewUserBox(const ui::Layout& view, const char* box, const char* labels) {
    const NewUserEvent& event = Manager_ETC::Instance().NewUserEvent_;
    // A Muilti_ or GiveDay_ of 0 stops the event just as an expired time does; the box is then
    // hidden and its labels are left as they were.
    const bool runs = event.LeftSec_ > 0 && event.Muilti_ != 0 && event.GiveDay_ != 0;
    view.show(box, runs);
    if (!runs) return false;
    const std::string prefix = labels;
    view.setText(prefix + "_Title_", tr(STRING_NUMBER::EVENT_FOR_NEW_USER));
    view.setText(prefix + "_Day_",
                 ui::format("({0})", tr(STRING_NUMBER::AFTER_DAYS_REGI, newUserDaysLeft(event.LeftSec_))));
    view.setText(prefix + "_Refill_", tr(STRING_NUMBER::FREE_REFILL));
    view.setText(prefix + "_Muilti_", ui::format("{0}", event.Muilti_));
    return true;
}

// The address comes from the web: only a web page opens, and never through a shell.
void openReviewPage() {
    const std::string& address = ConstValues::AppURL_;
    if (!platform::isWebUrl(address)) {
        log::warning("The store page is no web address; it is not opened");
        return;
    }
    platform::device().openUrl(address);
}

}  // namespace zelk::refill
