#pragma once

#include <memory>

#include "platform/outside_services.h"
#include "platform/video.h"

// Stand-ins that a player can operate. They talk to nobody, and say so on screen.
namespace zelk::platform {

std::unique_ptr<SignInService> makePracticeSignIn();
std::unique_ptr<AdService> makePracticeAds();
std::unique_ptr<AnalyticsService> makePracticeAnalytics();
std::unique_ptr<PushService> makePracticePush();
std::unique_ptr<VideoService> makePracticeVideo();

}  // namespace zelk::platform
