#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/onestore.h"
#include "platform/outside_services.h"
#include "platform/store.h"
#include "platform/video.h"

// Stand-ins that a player can operate. They talk to nobody, and say so on screen.
namespace zelk::platform {

std::unique_ptr<SignInService> makePracticeSignIn();
std::unique_ptr<AdService> makePracticeAds();
std::unique_ptr<AnalyticsService> makePracticeAnalytics();
std::unique_ptr<PushService> makePracticePush();
std::unique_ptr<VideoService> makePracticeVideo();
std::unique_ptr<StoreService> makePracticeStore();
std::unique_ptr<OneStoreService> makePracticeOneStore();

// What the practice store signs a purchase's data with, and the practice web server checks: a digest, since nothing
// here is secret.
std::string practiceStoreSignature(std::string_view purchaseData);

}  // namespace zelk::platform
