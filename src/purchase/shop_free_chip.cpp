/*
 * Runs the shop's free-chip tab and decides when its rewarded-video button is visible.
 * ShowDirectPlay tests the offer each frame and, about every two seconds, tries the ad service
 * named by the channel kept in Manager_ETC, moving that channel on when a service has no video.
 * OnBTN_DirectVideo reads the same channel, so a tap first turns to the service that the checks
 * settled on. Starting a video records the time, which begins the wait before the next one. The
 * video functions are static and reach the tab through shown().
 */
#include "purchase/shop_free_chip.h"

#include "engine/core/clock.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/popup/tell.h"
#include "foundation/services/ad_networks.h"
#include "foundation/services/advertisement_records.h"
#include "foundation/services/analytics.h"
#include "foundation/services/android_permissions_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "purchase/protocol/free_chip_records.h"
#include "purchase/refill/refill_offers.h"
#include "ui/layout.h"
#include "widgets/effects/particle_ani.h"

namespace zelk {
namespace {

constexpr float kCheckEvery = 2;
constexpr double kRewardCheckGuard = 3;
constexpr float kWaitCircleSeconds = 60;
// Blocks AD_0 to AD_2 of the layout; the same numbers index Use_ and Data_ in the channel record.
constexpr int kWallBlocks = 3;

// The tab that was enabled last, for the static functions; empty until one has been enabled and
// after that one is destroyed.
Ref<Shop_FreeChip>& shown() {
    static Ref<Shop_FreeChip> tab;
    return tab;
}

Manager_ETC& etc() {
    return Manager_ETC::Instance();
}

ADVERTISEMENT_TYPE freeChipUseOf(ADVERTISEMENT_CHANNEL channel) {
    return etc().SC_RST_ADVERTISEMENT_USE_.use(channel);
}

// True for a channel that is on for any use, not only for its offer wall.
bool inUse(ADVERTISEMENT_CHANNEL channel) {
    return freeChipUseOf(channel) != ADVERTISEMENT_TYPE::NONE;
}

// The rule but its wait.
bool videoOnOffer() {
    // A reward below 1 withdraws the offer, whatever the ad services have ready.
    return UserInfoManager::Instance().DirectVideoReward_ >= 1 && refill::videosOffered() &&
           (UNITADManager::GetInst()->IsReady() || QvTapjoyManager::GetInst()->IsReadyVideo());
}

// The channel lives in Manager_ETC, so the choice outlasts this tab and is what OnBTN_DirectVideo
// reads at the tap.
void setNext(ADVERTISEMENT_CHANNEL channel) {
    etc().Set_ADVERTISEMENT_CHANNEL(static_cast<int>(channel));
}

}  // namespace

bool Shop_FreeChip::IsPossibaleDirectPlay() {
    return videoOnOffer() && refill::videoWaitPassed();
}

void Shop_FreeChip::awake() {
    const ui::Layout view = ui::Layout::load(node(), "purchase/shop_free_chip");
    Button_DirectVideo_ = view.node("Button_DirectVideo_");
    Particle_Ani_ = view.node("Particle_Ani_").add<Particle_Ani>();
    view.onClick("BTN_TapJoy", this, &Shop_FreeChip::OnBTN_TapJoy);
    view.onClick("BTN_TNK", this, &Shop_FreeChip::OnBTN_TNK);
    view.onClick("BTN_AdPopCorn", this, &Shop_FreeChip::OnBTN_AdPopCorn);
    view.onClick("BTN_NotGetReward_0", this, &Shop_FreeChip::OnBTN_Check_Not_Get_Reward);
    view.onClick("BTN_NotGetReward_1", this, &Shop_FreeChip::OnBTN_Check_Not_Get_Reward_AdPop);
    view.onClick("Button_DirectVideo_", this, [] { OnBTN_DirectVideo(); });
}

void Shop_FreeChip::onDestroy() {
    // Another tab may have registered itself since; its entry must not be cleared by this one.
    if (shown().get() == this) shown() = {};
}

// Each time the tab is shown.
void Shop_FreeChip::onEnable() {
    shown() = *this;
    const ui::Layout view(node());
    for (const char* name : {"Label_Free_0_", "Label_Free_1_", "Label_Free_2_"})
        view.setText(name, tr(STRING_NUMBER::WORD_FREE_CHIP));
    for (const char* name : {"Label_Get_0_", "Label_Get_2_"}) view.setText(name, tr(STRING_NUMBER::WORD_GET));
    for (const char* name : {"Label_NotGetReward_0_", "Label_NotGetReward_1_"})
        view.setText(name, tr(STRING_NUMBER::CHECK_NOT_GET_REWARD));
    const SC_RST_ADVERTISEMENT_USE& channels = etc().SC_RST_ADVERTISEMENT_USE_;
    for (int channel = 0; channel < kWallBlocks; ++channel) {
        // A block needs both a channel that is in use and a key for its offer wall.
        const auto index = static_cast<size_t>(channel);
        view.show(ui::format("AD_{0}", channel), channels.Use_.at(index) != ADVERTISEMENT_TYPE::NONE &&
                                                     !channels.Data_.at(index).Key_Offerwal_.empty());
    }
    showVideoButton(false);
    // Starts the gap at its limit, so that the next update checks at once: 2 plus a frame of 0.016
    // is over 2. Starting from 0 would keep the button hidden for two seconds.
    fCheck_LeapGap_DirectPlay_ = kCheckEvery;
}

void Shop_FreeChip::showVideoButton(bool shown) {
    Button_DirectVideo_->setActive(shown);
    // The button is switched even when there is no particle effect to go with it.
    if (!Particle_Ani_) return;
    shown ? Particle_Ani_->Play() : Particle_Ani_->Stop();
}

void Shop_FreeChip::update() {
    ShowDirectPlay();
}

void Shop_FreeChip::ShowDirectPlay() {
    // Tested each frame, ahead of the timer, so a withdrawn offer hides the button without waiting
    // for the next check.
    if (!videoOnOffer()) return showVideoButton(false);
    fCheck_LeapGap_DirectPlay_ += gameClock().delta();
    if (fCheck_LeapGap_DirectPlay_ <= kCheckEvery) return;
    fCheck_LeapGap_DirectPlay_ = 0;
    if (!refill::videoWaitPassed()) {
        if (Button_DirectVideo_->activeSelf()) showVideoButton(false);
        return;
    }
    // A try that returns true keeps the channel. Otherwise the next channel is stored before its
    // service is tried, so that the stored channel matches the service that shows the button.
    switch (static_cast<ADVERTISEMENT_CHANNEL>(etc().Get_ADVERTISEMENT_CHANNEL())) {
        case ADVERTISEMENT_CHANNEL::TAPJOY:
            if (TAPJOY_DirectPlay()) return;
            setNext(ADVERTISEMENT_CHANNEL::UNITY_ADS);
            if (!UNITY_ADS_DirectPlay()) setNext(ADVERTISEMENT_CHANNEL::MOBVISTA);
            return;
        case ADVERTISEMENT_CHANNEL::MOBVISTA:
            // MOBVISTA has no try of its own here: the turn passes to Tapjoy and then to Unity
            // Ads, where it stays even if neither has a video.
            setNext(ADVERTISEMENT_CHANNEL::TAPJOY);
            if (TAPJOY_DirectPlay()) return;
            setNext(ADVERTISEMENT_CHANNEL::UNITY_ADS);
            UNITY_ADS_DirectPlay();
            return;
        case ADVERTISEMENT_CHANNEL::UNITY_ADS:
            if (UNITY_ADS_DirectPlay()) return;
            setNext(ADVERTISEMENT_CHANNEL::MOBVISTA);
            setNext(ADVERTISEMENT_CHANNEL::TAPJOY);
            TAPJOY_DirectPlay();
            return;
        default: return;
    }
}

bool Shop_FreeChip::TAPJOY_DirectPlay() {
    return tryService(QvTapjoyManager::GetInst()->IsReadyVideo());
}

bool Shop_FreeChip::UNITY_ADS_DirectPlay() {
    return tryService(UNITADManager::GetInst()->IsReady());
}

bool Shop_FreeChip::tryService(bool ready) {
    if (Button_DirectVideo_->activeSelf()) {
        // Still returns true after hiding, so the channel does not move in this check; with the
        // button hidden, the next check can pass the turn on.
        if (!ready) showVideoButton(false);
        return true;
    }
    // False is returned only here, with the button hidden and no video ready; it is what makes
    // ShowDirectPlay turn to another service.
    if (!ready) return false;
    if (refill::secondsSinceLastVideo() > refill::videoWaitSeconds()) showVideoButton(true);
    return true;
}

void Shop_FreeChip::OnBTN_DirectVideo() {
    playSound(SOUND_NUMBER::CLICK);
    // The offer may have ended since the button appeared; the tap then does nothing but click. The
    // wait is not tested here.
    if (!etc().IsADVERTISEMENT_USE() || !etc().IsADVERTISEMENT_TOTAL_COUNT()) return;
    switch (static_cast<ADVERTISEMENT_CHANNEL>(etc().Get_ADVERTISEMENT_CHANNEL())) {
        case ADVERTISEMENT_CHANNEL::MOBVISTA: return;
        case ADVERTISEMENT_CHANNEL::UNITY_ADS:
            // Falls back on the other service. When neither is ready, this branch ends in Tapjoy's
            // preload, while the default branch ends in the Unity call, which returns without
            // doing anything.
            return UNITADManager::GetInst()->IsReady() ? UNITY_ADS_VideoShow() : TAPJOY_VideoShow();
        default: return QvTapjoyManager::GetInst()->IsReadyVideo() ? TAPJOY_VideoShow() : UNITY_ADS_VideoShow();
    }
}

void Shop_FreeChip::UNITY_ADS_VideoShow() {
    if (!UNITADManager::GetInst()->IsReady()) return;
    UNITADManager::GetInst()->ShowAd();
    // The wait runs from the start of the video, not from its end.
    SettingInfoManager::Instance().SetLastDirectView();
    // There may be no tab to update, since this function is static.
    if (const Ref<Shop_FreeChip> tab = shown()) tab->showVideoButton(false);
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("다이렉트비디오_유니티");
}

// The button stays until the next check hides it: the new view starts the wait.
void Shop_FreeChip::TAPJOY_VideoShow() {
    const Ref<QvTapjoyManager> tapjoy = QvTapjoyManager::GetInst();
    // Without a video, loading one is asked for and the wait is not started, so the player loses
    // nothing by the tap.
    if (!tapjoy->IsReadyVideo()) return tapjoy->PreLoad_DirectVideo();
    SettingInfoManager::Instance().SetLastDirectView();
    tapjoy->ShowDirectPlay();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("다이렉트비디오_텝조이");
}

void Shop_FreeChip::OnBTN_TapJoy() {
    if (!inUse(ADVERTISEMENT_CHANNEL::TAPJOY)) return;
    playSound(SOUND_NUMBER::CLICK);
    if (QvTapjoyManager::GetInst()->bLoaded()) {
        QvTapjoyManager::GetInst()->ShowOfferWall();
    } else {
        tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
    }
    // Counts the tap, whether or not the wall could be opened.
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("무료침_텝조이누름");
}

void Shop_FreeChip::OnBTN_TNK() {
    if (!inUse(ADVERTISEMENT_CHANNEL::TNK)) return;
    playSound(SOUND_NUMBER::CLICK);
    if (TNKManager::GetInst()->IsReadyOfferwal()) {
        TNKManager::GetInst()->ShowOfferWall2();
    } else {
        tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
    }
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("무료침_TNK누름");
}

void Shop_FreeChip::OnBTN_AdPopCorn() {
    if (!inUse(ADVERTISEMENT_CHANNEL::ADPOPCORN)) return;
    playSound(SOUND_NUMBER::CLICK);
    // First of two permissions in a row: storage here, accounts in OnGrantedCallback_Picture, and
    // only then the wall. A denial of either ends in the same message. The answers arrive later,
    // so the callbacks are tied to the tab's life by whileAlive.
    AndroidPermissionsManager::RequestPermission_READ_EXTERNAL_STORAGE(
        whileAlive(*this, [this] { OnGrantedCallback_Picture(); }),
        whileAlive(*this, [this] { OnDeniedCallback_AdPopCorn(); }));
}

void Shop_FreeChip::OnGrantedCallback_Picture() {
    AndroidPermissionsManager::RequestPermission_GET_ACCOUNTS(
        whileAlive(*this, [this] { OnGrantedCallback_AdPopCorn(); }),
        whileAlive(*this, [this] { OnDeniedCallback_AdPopCorn(); }));
}

void Shop_FreeChip::OnGrantedCallback_AdPopCorn() {
    const Ref<QvIGAWorkManager> wall = QvIGAWorkManager::GetInst();
    // Both tests are needed: the manager itself may be absent, or present without a wall to open.
    if (wall && wall->IsAvailable()) return wall->OpenOfferWall();
    tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
}

void Shop_FreeChip::OnDeniedCallback_AdPopCorn() {
    tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
}

bool Shop_FreeChip::mayCheckRewards() {
    const double now = gameClock().now();
    // The time is shared by both missing-reward buttons, so a tap on one also holds back the
    // other. After a request at 10.0, a tap at 12.5 is refused and one at 13.5 passes. A refused
    // tap does not move the time, so tapping on does not prolong the guard. The test for 0 lets
    // the first tap through even right after start-up.
    if (fRewardCheckTime_ > 0 && now - fRewardCheckTime_ <= kRewardCheckGuard) return false;
    fRewardCheckTime_ = now;
    // Shown only for a request that will be sent; the time limit is passed along so that the
    // circle does not depend on a reply alone.
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
    return true;
}

void Shop_FreeChip::OnBTN_Check_Not_Get_Reward() {
    if (!inUse(ADVERTISEMENT_CHANNEL::TAPJOY)) return;
    playSound(SOUND_NUMBER::CLICK);
    if (mayCheckRewards()) SendFunctions::Req_TapJoy_Use_Point(0);
}

void Shop_FreeChip::OnBTN_Check_Not_Get_Reward_AdPop() {
    if (!inUse(ADVERTISEMENT_CHANNEL::ADPOPCORN)) return;
    playSound(SOUND_NUMBER::CLICK);
    if (mayCheckRewards()) SendFunctions::Send_Req_AddPopcorn();
}

}  // namespace zelk
