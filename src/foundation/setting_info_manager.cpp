/*
 * Loads the settings from the preferences at construction and writes each change straight back.
 * The switches share set(), which skips an unchanged value and raises settingsChanged. The other
 * setters write without comparing and do not raise that signal. The language also goes to
 * StringManager, after loading and after each choice.
 */
#include "foundation/setting_info_manager.h"

#include "engine/core/clock.h"
#include "foundation/app_signals.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/strings/string_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace zelk {
namespace {

using platform::preferences;

constexpr std::string_view kLanguageKey = "LANGUAGE_TYPE_";
constexpr std::string_view kPushTokenKey = "PushToken_";
constexpr std::string_view kCardOpenTypeKey = "CardOpenType_";
constexpr std::string_view kLastDirectViewKey = "LastDirectView_";

constexpr int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;

// The fallback when no valid language is stored: "ko" gives Korean, any other device language
// English.
LANGUAGE_TYPE languageOfDevice() {
    return platform::device().language() == "ko" ? LANGUAGE_TYPE::KOREAN : LANGUAGE_TYPE::ENGLISH;
}

}  // namespace

SettingInfoManager::SettingInfoManager() {
    Load();
}

void SettingInfoManager::Load() {
    // A switch missing from this list would start at its default each time, whatever had been
    // stored for it.
    for (Switch* setting : {&sound_, &music_, &vibration_, &showMyInfo_, &acceptBuddy_, &push_, &nightPush_, &firstRun_,
                            &tutorialSeen_}) {
        setting->on = preferences().getInt(setting->key, setting->byDefault) != 0;
    }
    pushToken_ = preferences().getString(kPushTokenKey);
    lastDirectView_ = preferences().getInt64(kLastDirectViewKey);
    // A stored number outside AUTO to SQUEEZE is replaced by SQUEEZE.
    cardOpenType_ = enumBetween(preferences().getInt(kCardOpenTypeKey), CARD_OPEN_TYPE::AUTO, CARD_OPEN_TYPE::SQUEEZE)
                        .value_or(CARD_OPEN_TYPE::SQUEEZE);
    LANGUAGE_TYPE_ = enumBetween(preferences().getInt(kLanguageKey), LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::THAI)
                         .value_or(languageOfDevice());
    StringManager::Instance().setLanguage(LANGUAGE_TYPE_);
}

void SettingInfoManager::SetLanguage(LANGUAGE_TYPE language) {
    LANGUAGE_TYPE_ = language;
    preferences().setInt(kLanguageKey, toInt(language));
    StringManager::Instance().setLanguage(language);
}

void SettingInfoManager::SetPushToken(std::string token) {
    pushToken_ = std::move(token);
    preferences().setString(kPushTokenKey, pushToken_);
}

void SettingInfoManager::SetCardOpenType(CARD_OPEN_TYPE type) {
    cardOpenType_ = type;
    preferences().setInt(kCardOpenTypeKey, toInt(type));
    cardOpenTypeChosen.emit(type);
}

void SettingInfoManager::SetLastDirectView() {
    lastDirectView_ = NowTick();
    preferences().setString(kLastDirectViewKey, std::to_string(lastDirectView_));
}

// One day into 1970, at 86,400 Unix seconds, this gives 62,135,683,200.
int64_t SettingInfoManager::NowTick() {
    return kSecondsFromYearOneTo1970 + gameClock().unixSeconds();
}

void SettingInfoManager::set(Switch& setting, bool on) {
    // A repeated value is neither written nor announced, which spares listeners such as
    // SoundManager from reacting to no change.
    if (setting.on == on) return;
    setting.on = on;
    preferences().setInt(setting.key, on);
    appSignals().settingsChanged.emit();
}

}  // namespace zelk
