/*
 * Puts together picture addresses and the support mail link as plain strings; nothing is
 * downloaded or opened here. Numbered pictures go through pictureUrl, which adds the language set
 * at the time of the call, so an address kept from before a language change still points to the
 * old picture.
 */
#include <fmt/format.h>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "platform/device.h"
#include "platform/url.h"

namespace zelk::ConstFunctions {
namespace {

using platform::percentEncode;

// A numbered picture on the web server, in the player's language.
std::string pictureUrl(std::string_view folder, int number, std::string_view variant = "") {
    // Folder "Events", number 3, variant "L_" and a language numbered 1 end in "Events/3_L_1.png";
    // without a variant it is "Events/3_1.png".
    return fmt::format("{}/{}/{}_{}{}.png", ConstValues::WebServerIP_, platform::escapeUrl(folder), number, variant,
                       toInt(SettingInfoManager::Instance().GetLanguage()));
}

}  // namespace

std::string GetUserPicURL(std::string_view userid, int PhotoFolder) {
    return fmt::format("{}/UploadUserPhotos/{}/{}.png", ConstValues::WebServerIP_, PhotoFolder, percentEncode(userid));
}

std::string GetFamilyMarkURL(std::string_view prefix, int64_t familyId) {
    // The prefix is used as it stands and has to bring its own closing slash: "marks/" and 42 give
    // "marks/42.png".
    return fmt::format("{}{}.png", prefix, familyId);
}

std::string GetNoticePicURL(int NoticeID) {
    return pictureUrl("UploadNoticePhotos", NoticeID);
}

std::string GetEventViewPicURL(std::string_view folder, int page, bool isLobby) {
    return pictureUrl(folder, page, isLobby ? "L_" : "");
}

std::string GetEventViewSubPicURL(std::string_view folder, int page) {
    return pictureUrl(folder, page, "sub_");
}

std::string GetGameCountEventPicURL(std::string_view folder, int number) {
    return pictureUrl(folder, number);
}

std::string GetMailString(std::string_view serverAddress) {
    const auto& user = UserInfoManager::Instance();
    const std::string address =
        serverAddress.empty() ? ConstValues::Setting("supportMail") : std::string(serverAddress);
    const std::string subject = "From " + tr(STRING_NUMBER::GAME_NAME);
    // The lines end in CR LF, which percent-encoding turns into %0D%0A, the form a line break
    // takes in a mailto body.
    const std::string body = fmt::format("{}UDID : {}\r\nUserID : {}\r\nUserName : {}\r\nClientVersion : {}\r\n",
                                         tr(STRING_NUMBER::MAIL_STRING), platform::device().uniqueId(), user.UserID_,
                                         user.UserNick_, ConstValues::BundleVersion_);
    // The address comes from the server: encoded on both sides of its last "@", it can add no header of its own.
    const size_t at = address.rfind('@');
    // "a&b@host" becomes "a%26b@host", and "a@b@host" becomes "a%40b@host", as just the last "@"
    // stays bare. Text without an "@" is encoded whole.
    const std::string to = at == std::string::npos
                               ? percentEncode(address)
                               : percentEncode(address.substr(0, at)) + "@" + percentEncode(address.substr(at + 1));
    return fmt::format("mailto:{}?subject={}&body={}", to, percentEncode(subject), percentEncode(body));
}

}  // namespace zelk::ConstFunctions
