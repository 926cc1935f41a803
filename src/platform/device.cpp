/*
 * Describes the machine to the game and passes clipboard text, addresses and the wish for a lit
 * screen to the desktop through SDL. The flag given at construction decides whether SDL is called:
 * without it the clipboard stays in a member, addresses are only recorded and the language is
 * "en". The model, system and network queries ask the operating system afresh on each call,
 * whatever the flag says.
 */
#include "platform/device.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/log.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/url.h"

namespace zelk::platform {
namespace {

constexpr size_t kIdBytes = 16;
constexpr std::array<std::string_view, 6> kOpenableSchemes = {"http",   "https",     "mailto",
                                                              "market", "itms-apps", "onestore"};

// A stored id counts only when it is exactly 32 lowercase hex digits. A file with a trailing
// newline has 33 characters, so it is replaced by a new id. The new id is returned even when
// writing it fails.
std::string loadOrMakeId(const std::filesystem::path& file) {
    const std::string stored = readFile(file).value_or("");
    if (stored.size() == kIdBytes * 2 && stored.find_first_not_of("0123456789abcdef") == std::string::npos)
        return stored;
    std::string id = hexEncode(randomBytes(kIdBytes));
    writeFile(file, id);
    return id;
}

utsname kernel() {
    utsname names{};
    ::uname(&names);
    return names;
}

using Interfaces = std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)>;

Interfaces networkInterfaces() {
    ifaddrs* first = nullptr;
    // On failure the pointer is null: the deleter is then not run, and a loop over the list ends
    // at once.
    return {::getifaddrs(&first) == 0 ? first : nullptr, ::freeifaddrs};
}

}  // namespace

Device::Device(const std::filesystem::path& dataFolder, bool useDesktop)
    : useDesktop_(useDesktop), uniqueId_(loadOrMakeId(dataFolder / "device-id")) {}

std::string Device::model() const {
    return fmt::format("PC ({})", kernel().machine);
}

std::string Device::operatingSystem() const {
    const utsname names = kernel();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::language() const {
    if (!useDesktop_) return "en";
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // The result is copied into a string before the list that owns the characters is freed.
    return locales && locales->language ? locales->language : "en";
}

bool Device::isNetworkReachable() const {
    const Interfaces interfaces = networkInterfaces();
    if (!interfaces) return true;  // where we may not ask, the request itself finds out
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        if (entry->ifa_flags & IFF_UP) return true;
    }
    return false;
}

std::string Device::localAddress() const {
    const Interfaces interfaces = networkInterfaces();
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the null test must come before the family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        std::array<char, INET_ADDRSTRLEN> text{};
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text.data(),
                    text.size());
        return text.data();
    }
    return {};
}

std::string Device::clipboard() const {
    if (!useDesktop_) return privateClipboard_;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::setClipboard(std::string_view text) {
    // The copy is kept in desktop mode too, because SDL needs a terminated string and a view need
    // not be one.
    privateClipboard_ = text;
    if (useDesktop_) SDL_SetClipboardText(privateClipboard_.c_str());
}

bool Device::canOpen(std::string_view url) {
    return std::ranges::find(kOpenableSchemes, urlScheme(url)) != kOpenableSchemes.end();
}

void Device::keepScreenAwake(bool awake) const {
    if (useDesktop_) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Device::openUrl(std::string_view url) {
    if (!canOpen(url)) {
        log::warning("Refused to open an address with the scheme \"{}\"", urlScheme(url));
        return false;
    }
    // Recorded before the attempt, so an address that the system then fails to open is still in
    // the list. A refused one is not.
    openedUrls_.push_back(escapeUrl(url));
    if (!useDesktop_ || SDL_OpenURL(openedUrls_.back().c_str()) == 0) return true;
    log::warning("Cannot open an address: {}", SDL_GetError());
    return false;
}

}  // namespace zelk::platform
