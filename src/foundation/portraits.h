#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// What a player's picture code (UploadPic_, PhotoUpload_) stands for.
namespace zelk::portraits {

inline constexpr int kNone = 0;
inline constexpr int kUploadedPhoto = 1;
inline constexpr int kFirstAvatar = 21;
inline constexpr int kAvatarCount = 22;

inline constexpr std::string_view kDefaultSprite = "Avata_Default";

constexpr bool isAvatar(int code) {
    return code >= kFirstAvatar && code < kFirstAvatar + kAvatarCount;
}

// Within "avatars/". A code that is no avatar's gives the default.
inline std::string spriteOf(int code) {
    return isAvatar(code) ? fmt::format("Avata_{:02}", code - kFirstAvatar) : std::string(kDefaultSprite);
}

}  // namespace zelk::portraits
