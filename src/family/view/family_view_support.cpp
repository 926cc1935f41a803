/*
 * Holds the helpers the family windows draw with: marks, position titles, row names, time texts
 * and the help page. The time functions share one scale, seconds since 1970 shifted to Korean
 * time, so a battle's moment and the current time can be subtracted directly. Apart from the
 * loader that drawMark leaves on its picture, nothing is kept between calls.
 */
#include "family/view/family_view_support.h"

#include <algorithm>
#include <cctype>

#include "engine/core/clock.h"
#include "family/family_addresses.h"
#include "family/view/panel_family_webview.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/runtime_platform.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "net/web/qv_download_texture.h"
#include "net/web/web_view_manager.h"
#include "platform/device.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/utf16.h"

namespace zelk::family_view {
namespace {

constexpr float kWaitSeconds = 60;
constexpr int kFirstRowName = 1000000;

}  // namespace

void drawMark(Node& picture, Node* standIn, int64_t familyId, bool uploaded) {
    const Ref<QvDownLoadTexture> loader =
        picture.get<QvDownLoadTexture>() ? picture.get<QvDownLoadTexture>() : picture.add<QvDownLoadTexture>();
    const std::string url = uploaded ? FamilyMarkURL(familyId) : std::string{};
    if (url.empty()) {
        loader->RemovePhoto();
        picture.setActive(false);
        if (standIn) standIn->setActive(true);
        return;
    }
    picture.setActive(true);
    loader->RemovePhoto();
    loader->url = url;
    loader->DrawPhoto(false);
    if (standIn) standIn->setActive(false);
}

bool hasFourByteCharacter(std::string_view text) {
    return !ConstFunctions::IsUTF3Byte(text);
}

std::string firstCharacters(std::string_view text, int count) {
    return ui::utf16Prefix(text, count);
}

int characterCount(std::string_view text) {
    return ui::utf16Length(text);
}

void waitForReply() {
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitSeconds);
}

// Place 1 gives 0999999 and place 2 gives 0999998. The fixed width of seven digits makes the order
// of the names as text equal to their order as numbers.
std::string rowName(int place) {
    return ui::format("{0:D7}", kFirstRowName - place);
}

PositionLook positionLook(FAMILY_MEMBER_STATUS status) {
    switch (status) {
        case FAMILY_MEMBER_STATUS::ZELK: return {tr("WORD_ZELK"), 0xFF3A3A, true};
        case FAMILY_MEMBER_STATUS::VICEZELK: return {tr("WORD_VICE_ZELK"), 0x823AFF, true};
        case FAMILY_MEMBER_STATUS::NO_2: return {tr("WORD_FAMILY_NO_2"), 0xFFB83A, true};
        case FAMILY_MEMBER_STATUS::NORMAL: return {tr("WORD_MEMBER"), 0x4D878D, true};
        default: return {};
    }
}

PositionLook showPosition(ui::Layout& row, FAMILY_MEMBER_STATUS status) {
    PositionLook look = positionLook(status);
    row.show("Sprite_JopTitle_", look.shown);
    row.setText("Label_JopTitle_", look.text);
    // The leader's title wears a small crown where the row has room for one.
    if (row.has("Crown_")) row.show("Crown_", status == FAMILY_MEMBER_STATUS::ZELK);
    // A status without a title is hidden and keeps its former tint. For the others the packed
    // colour is split into bytes: 0xFF3A3A becomes 255, 58, 58.
    if (look.shown) {
        row.find<ui::Sprite>("Sprite_JopTitle_")
            ->setColor(Color::bytes((look.rgb >> 16) & 0xFF, (look.rgb >> 8) & 0xFF, look.rgb & 0xFF));
    }
    return look;
}

std::string sinceLastLogin(int64_t lastLoginUnixSeconds) {
    const int64_t now = gameClock().unixSeconds();
    // A login time ahead of the clock counts as zero minutes. 7500 seconds are 125 minutes and
    // read "2h 5m"; 93600 seconds are 26 hours and read "1d 2h".
    const int64_t minutes = std::max<int64_t>(0, now - lastLoginUnixSeconds) / 60;
    const int64_t hours = minutes / 60;
    if (hours < 24) return ui::format("{0}h {1}m", hours, minutes % 60);
    return ui::format("{0}d {1}h", hours / 24, hours % 24);
}

int64_t secondsOf(const DateTime& moment) {
    // Days from the civil date, as the proleptic Gregorian calendar counts them from 1970.
    const int y = moment.Year - (moment.Month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (moment.Month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + moment.Day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = static_cast<int64_t>(era) * 146097 + doe - 719468;
    return days * 86400 + moment.Hour * 3600 + moment.Minute * 60 + moment.Second;
}

int64_t koreanNow() {
    constexpr int64_t kNineHours = 9 * 3600;
    return gameClock().unixSeconds() + kNineHours;
}

int64_t koreanCountedNow() {
    constexpr int64_t kNineHours = 9 * 3600;
    return static_cast<int64_t>(gameClock().ambientUnixNow(engine::kAmbientHertz)) + kNineHours;
}

std::string battleCountdown(const DateTime& target) {
    return battleCountdown(target, koreanNow());
}

std::string battleCountdown(const DateTime& target, int64_t koreanSecond) {
    const int64_t span = secondsOf(target) - koreanSecond;
    // 93780 seconds split into 1 day, 2 hours and 3 minutes. Once the target has passed, the parts
    // are zero or negative, so their sum stays below 1 and the text is the one for less than a
    // minute.
    const int64_t days = span / 86400;
    const int64_t hours = span % 86400 / 3600;
    const int64_t minutes = span % 3600 / 60;
    const int64_t seconds = span % 60;
    if (days + hours + minutes < 1) return tr("WORD_LESS_THAN_MINUTE", 1);
    if (days >= 1) return ui::format("{0}d {1}h {2}m", days, hours, minutes);
    if (hours > 0) return ui::format("{0}h {1}m", hours, minutes);
    return ui::format("{0}m {1}s", minutes, seconds);
}

void openHelpPage(int page) {
    auto& web = WebViewManager::Instance();
    if (ConstValues::Platform_ == RuntimePlatform::Android || ConstValues::Platform_ == RuntimePlatform::IPhone) {
        sharedWindow<Panel_Family_WebView>().Show(page);
        return;
    }
    web.Language_Family_ = static_cast<int>(SettingInfoManager::Instance().GetLanguage());
    // The address comes from the server: only a web page goes to the browser, never through a shell.
    const std::string url = FamilyHelpURL(page);
    // An empty address opens nothing.
    if (!url.empty()) platform::device().openUrl(url);
}

}  // namespace zelk::family_view
