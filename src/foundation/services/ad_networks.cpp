/*
 * Puts the ad networks behind small wrappers over platform::ads(). A network is connected with a
 * key and the player's id, then a video is loaded ahead of time, shown when ready, and followed by
 * the loading of the next one. A video watched to the end is reported to the game server with its
 * channel, which is how the reward is claimed. Offer walls are opened by their wrappers directly.
 */
#include "foundation/services/ad_networks.h"

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/enums/runtime_platform.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/advertisement_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "platform/outside_services.h"

namespace zelk {
namespace {

using platform::AdNetwork;
using platform::AdResult;
using platform::ads;

// The player's id is read at this moment, so UserID_ must be set before a network is connected.
void connect(AdNetwork network, std::string_view key) {
    ads().connect(network, key, UserInfoManager::Instance().UserID_);
}

// Network and channel are captured by value, because the callback may run after this function has
// returned.
void showRewardedVideo(AdNetwork network, ADVERTISEMENT_CHANNEL channel) {
    ads().showVideo(network, [network, channel](AdResult result) {
        if (result == AdResult::Finished) {
            SendFunctions::ETC_Send_Advertisemnt_Reward(channel);
        } else {
            log::info("The video {}", result == AdResult::Skipped ? "was skipped" : "failed");
        }
        // Runs for every result, so a skipped or failed video is also followed by a new load.
        ads().loadVideo(network);
    });
}

}  // namespace

void QvTapjoyManager::ConnectManually(std::string_view sdkKey) {
    connect(AdNetwork::Tapjoy, sdkKey);
    PreLoad_DirectVideo();
}

bool QvTapjoyManager::bLoaded() const {
    return ads().isConnected(AdNetwork::Tapjoy);
}

void QvTapjoyManager::PreLoad_DirectVideo() {
    const RuntimePlatform platform = ConstValues::Platform_;
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone) ads().loadVideo(AdNetwork::Tapjoy);
}

bool QvTapjoyManager::IsReadyVideo() const {
    return ads().isVideoReady(AdNetwork::Tapjoy);
}

// True means that a video was started, not that it was watched; the reward depends on the later
// result.
bool QvTapjoyManager::ShowDirectPlay() {
    if (!bLoaded() || !IsReadyVideo()) return false;
    showRewardedVideo(AdNetwork::Tapjoy, ADVERTISEMENT_CHANNEL::TAPJOY);
    return true;
}

void QvTapjoyManager::ShowOfferWall() {
    // Leaving before the wait circle is raised keeps the screen from being blocked for a wall that
    // will not open.
    if (!bLoaded()) return;
    PopupManager::GetInst()->OnOffWaitCircle(true);
    ads().showOfferWall(AdNetwork::Tapjoy, {}, [] { SendFunctions::Req_TapJoy_Use_Point(0); });
}

// Takes the key from the channels as they stand now, so the server's record must have been stored
// by Receive_AdvertisementUse first.
void TNKManager::Init() {
    connect(AdNetwork::Tnk, AdvertisementManager::GetInst()->channels().keys(ADVERTISEMENT_CHANNEL::TNK).Key_Init_);
}

bool TNKManager::IsReadyOfferwal() const {
    const auto& channels = AdvertisementManager::GetInst()->channels();
    // The server switches this wall on with the use byte 1, although elsewhere that means video.
    return channels.use(ADVERTISEMENT_CHANNEL::TNK) == ADVERTISEMENT_TYPE::VIDEO &&
           !channels.keys(ADVERTISEMENT_CHANNEL::TNK).Key_Offerwal_.empty();
}

void TNKManager::ShowOfferWall2() {
    ads().showOfferWall(AdNetwork::Tnk, tr(STRING_NUMBER::WORD_FREE_CHIP), {});
}

// Key_Video_ is not handed to the network: it only decides in IsReady whether videos are offered.
void UNITADManager::Init(std::string_view Key_Init, std::string_view Key_Video) {
    Key_Video_ = Key_Video;
    connect(AdNetwork::Engine, Key_Init);
    ads().loadVideo(AdNetwork::Engine);
}

bool UNITADManager::IsReady() const {
    return !Key_Video_.empty() && ads().isVideoReady(AdNetwork::Engine);
}

// Does not check for a loaded video itself; IsReady is the question to ask beforehand.
void UNITADManager::ShowAd() {
    showRewardedVideo(AdNetwork::Engine, ADVERTISEMENT_CHANNEL::UNITY_ADS);
}

bool QvIGAWorkManager::IsAvailable() const {
    return ads().isConnected(AdNetwork::AdPopcorn);
}

}  // namespace zelk
