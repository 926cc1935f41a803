#pragma once

#include <string>
#include <string_view>

#include "foundation/persistent_singleton.h"

// One wrapper for each ad network. A wrapper claims the reward itself when its video has been watched to the end.
namespace zelk {

// Rewarded videos and an offer wall.
class QvTapjoyManager : public PersistentSingleton<QvTapjoyManager> {
public:
    static constexpr std::string_view kNodeName = "QvTapjoyManager";

    void ConnectManually(std::string_view sdkKey);
    bool bLoaded() const;

    // Phones only.
    void PreLoad_DirectVideo();
    bool IsReadyVideo() const;
    // False when there is no video to show.
    bool ShowDirectPlay();
    // Closing the wall asks the server for what was earned there.
    void ShowOfferWall();
};

// An offer wall.
class TNKManager : public PersistentSingleton<TNKManager> {
public:
    static constexpr std::string_view kNodeName = "TNKManager";

    void Init();
    bool IsReadyOfferwal() const;
    void ShowOfferWall2();
};

// The engine's own rewarded videos.
class UNITADManager : public PersistentSingleton<UNITADManager> {
public:
    static constexpr std::string_view kNodeName = "UNITADManager";

    void Init(std::string_view Key_Init, std::string_view Key_Video);
    bool IsReady() const;
    void ShowAd();

private:
    std::string Key_Video_;
};

// AdPopcorn, whose offer wall no edition opens.
class QvIGAWorkManager : public PersistentSingleton<QvIGAWorkManager> {
public:
    static constexpr std::string_view kNodeName = "QvIGAWorkManager";

    bool IsAvailable() const;
    void OpenOfferWall() {}
};

}  // namespace zelk
