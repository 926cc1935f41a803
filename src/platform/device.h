#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::platform {

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, AutoRotation };

// What the game asks of a screen that can turn. A desktop window keeps its shape; the browser view follows it.
struct ScreenRotation {
    Orientation orientation = Orientation::AutoRotation;
    bool allowLandscape = true;
    bool allowPortrait = false;
    bool allowPortraitUpsideDown = false;
};

// The machine, and what the game hands to the programs around it.
class Device {
public:
    // Unless `useDesktop`, the clipboard is private and addresses are only recorded.
    Device(const std::filesystem::path& dataFolder, bool useDesktop);

    // 32 hex digits, made once for each data folder.
    const std::string& uniqueId() const { return uniqueId_; }
    std::string model() const;
    std::string operatingSystem() const;
    // The two-letter code of the user's language, such as "ko".
    std::string language() const;

    // Whether any interface is up. Loopback counts, because the servers may run on this machine.
    bool isNetworkReachable() const;
    // The first IPv4 address other than loopback; empty when there is none.
    std::string localAddress() const;

    std::string clipboard() const;
    void setClipboard(std::string_view text);

    // Hands a web, store or mail address to the system, without a shell. Any other scheme is refused.
    bool openUrl(std::string_view url);
    static bool canOpen(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // Starts a phone's app by its package name. False when it is not installed, as on a desktop it never is.
    bool launchApp(std::string_view /*package*/) const { return false; }
    // The package name of the store app that installed the game; empty when no store did, as on a desktop.
    std::string installerPackageName() const { return {}; }

    // A desktop has no motor: this only counts.
    void vibrate() { ++vibrations_; }
    int vibrations() const { return vibrations_; }

    // Otherwise the system's setting decides when the screen sleeps.
    void keepScreenAwake(bool awake) const;

    ScreenRotation& rotation() { return rotation_; }

private:
    bool useDesktop_;
    std::string uniqueId_;
    std::string privateClipboard_;
    std::vector<std::string> openedUrls_;
    int vibrations_ = 0;
    ScreenRotation rotation_;
};

Device& device();

}  // namespace zelk::platform
