#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/onestore.h"
#include "platform/outside_services.h"
#include "platform/store.h"
#include "platform/video.h"
#include "platform/zidado.h"

// Stand-ins that a player can operate. They talk to nobody, and say so on screen.
namespace zelk::platform {

std::unique_ptr<SignInService> makePracticeSignIn();
std::unique_ptr<AdService> makePracticeAds();
std::unique_ptr<AnalyticsService> makePracticeAnalytics();
std::unique_ptr<PushService> makePracticePush();
std::unique_ptr<VideoService> makePracticeVideo();
std::unique_ptr<StoreService> makePracticeStore();
std::unique_ptr<OneStoreService> makePracticeOneStore();
std::unique_ptr<ZidadoService> makePracticeZidado();

// What the practice store signs a purchase's data with, and the practice web server checks: a digest, since nothing
// here is secret.
std::string practiceStoreSignature(std::string_view purchaseData);
// The purchase data that the practice store signs, from its parts: a server that holds the parts of a report can
// rebuild it and check the signature, and with it the order and the token.
std::string practiceStorePurchaseData(std::string_view orderId, std::string_view productId, int64_t purchaseTime,
                                      std::string_view developerPayload, std::string_view purchaseToken);

// What the practice Zidado and the practice web server sign with, each checking the other's: a digest again. The
// signed texts are a pay request's and a paid order's fields, joined.
std::string practiceZidadoSignature(std::string_view signedText);
std::string zidadoPayText(std::string_view merchantName, std::string_view productNo, std::string_view requestId);
std::string zidadoOrderText(std::string_view orderID, std::string_view requestId, std::string_view productNo);

}  // namespace zelk::platform
