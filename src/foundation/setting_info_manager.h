/*
 * Answers queries from values in memory, which Load() fills at construction. The on/off settings
 * are Switch records that join a value to its preference key and default, and their setters all
 * end in set(). The language, push token, card opening and video time have fields and setters of
 * their own. Listeners hear of a changed switch through the app-wide settingsChanged, and of a
 * card choice through cardOpenTypeChosen.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/card_open_type.h"
#include "foundation/enums/language_type.h"

namespace zelk {

// The player's settings. Each is read from the stored preferences and written back as soon as it changes.
class SettingInfoManager : public BaseSingleton<SettingInfoManager> {
public:
    // The two are stored apart: General in push_, Night in nightPush_.
    enum class PushAlert { General, Night };

    SettingInfoManager();
    // Replaces the values in memory with the stored ones, without raising settingsChanged.
    void Load();

    LANGUAGE_TYPE GetLanguage() const { return LANGUAGE_TYPE_; }
    void SetLanguage(LANGUAGE_TYPE language);

    bool GetSoundEnable() const { return sound_.on; }
    void SetSoundEnable(bool on) { set(sound_, on); }
    bool GetBGMEnable() const { return music_.on; }
    void SetBGMEnable(bool on) { set(music_, on); }
    bool GetVibrationEnable() const { return vibration_.on; }
    void SetVibrationEnable(bool on) { set(vibration_, on); }
    bool GetShowMyInfo() const { return showMyInfo_.on; }
    void SetShowMyInfo(bool on) { set(showMyInfo_, on); }
    bool GetAcceptBuddy() const { return acceptBuddy_.on; }
    void SetAcceptBuddy(bool on) { set(acceptBuddy_, on); }
    bool GetPushAlertEnable(PushAlert kind) const { return (kind == PushAlert::Night ? nightPush_ : push_).on; }
    void SetPushAlertEnable(PushAlert kind, bool on) { set(kind == PushAlert::Night ? nightPush_ : push_, on); }

    // True until a boot has been completed on this device.
    bool IsFirstRun() const { return firstRun_.on; }
    // Until this has stored false, the default of true answers IsFirstRun().
    void SetFirstRunDone() { set(firstRun_, false); }
    bool GetTutorialSeen() const { return tutorialSeen_.on; }
    void SetTutorialSeen(bool seen) { set(tutorialSeen_, seen); }

    const std::string& GetPushToken() const { return pushToken_; }
    void SetPushToken(std::string token);

    // What the dialog before a Baccarat start proposes.
    CARD_OPEN_TYPE GetCardOpenType() const { return cardOpenType_; }
    void SetCardOpenType(CARD_OPEN_TYPE type);
    // Raised at each choice, even when the same type is chosen again.
    Signal<CARD_OPEN_TYPE> cardOpenTypeChosen;

    // When a rewarded video was last watched, in seconds since the year 1; 0 for never.
    int64_t GetLastDirectVideoViewTick() const { return lastDirectView_; }
    void SetLastDirectView();
    // On the same scale as GetLastDirectVideoViewTick(), so subtracting the two gives elapsed
    // seconds.
    static int64_t NowTick();

private:
    // A new Switch must also be added to the list in Load(), or its stored value is not read.
    struct Switch {
        // Names the stored value; under a changed key, the player's earlier choice is no longer
        // found.
        std::string_view key;
        bool byDefault;
        // Must stay below byDefault, since members are initialised in the order of their
        // declaration.
        bool on = byDefault;
    };

    void set(Switch& setting, bool on);

    LANGUAGE_TYPE LANGUAGE_TYPE_ = LANGUAGE_TYPE::ENGLISH;
    Switch sound_{"SoundEnable_", true};
    Switch music_{"BGMEnable_", true};
    Switch vibration_{"VibrationEnable_", true};
    Switch showMyInfo_{"ShowMyInfo_", true};
    Switch acceptBuddy_{"AcceptBuddy_", true};
    Switch push_{"PushAlertEnable_0", true};
    Switch nightPush_{"PushAlertEnable_1", false};
    Switch firstRun_{"FirstRun_", true};
    Switch tutorialSeen_{"TutorialSeen_", false};
    std::string pushToken_;
    CARD_OPEN_TYPE cardOpenType_ = CARD_OPEN_TYPE::SQUEEZE;
    int64_t lastDirectView_ = 0;
};

}  // namespace zelk
