/*
 * Connects the controls of the settings window to SettingInfoManager and shows the stored values
 * in them. Tables pair control names with settings, and both bindChoices() and showChoices() walk
 * them, so input and display cover the same controls. refresh() redraws the choices, the account
 * part and the buttons that depend on the login, the scene or an open table. Logging out is only
 * requested here, through an app signal, after the player confirms.
 */
#include "foundation/setting/panel_setting.h"

#include "foundation/app_signals.h"
#include "foundation/const_values.h"
#include "foundation/enums/login_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/panel_screen_shot.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/push_notifications.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "net/active_table.h"
#include "ui/label.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

using Settings = SettingInfoManager;

// A toggle and the getter and setter behind it, as member pointers, so that one loop can serve
// settings with different methods.
struct Switch {
    std::string_view name;
    bool (Settings::*isOn)() const;
    void (Settings::*turn)(bool);
};

// A control that stands for one value: a tab of a group, or the kind of alert that a toggle
// controls.
template <class Value>
struct Choice {
    std::string_view name;
    Value value;
};

// A plain on/off setting needs only a row here to be both bound and shown. Each name must match a
// toggle in the layout.
constexpr Switch kSwitches[] = {
    {"Switch_Sound", &Settings::GetSoundEnable, &Settings::SetSoundEnable},
    {"Switch_BGM", &Settings::GetBGMEnable, &Settings::SetBGMEnable},
    {"Switch_Vibration", &Settings::GetVibrationEnable, &Settings::SetVibrationEnable},
    {"Switch_ShowMyInfo", &Settings::GetShowMyInfo, &Settings::SetShowMyInfo},
    {"Switch_AcceptBuddy", &Settings::GetAcceptBuddy, &Settings::SetAcceptBuddy},
};

// Kept apart from kSwitches because these share one getter and setter that take the kind, and
// because a change must also reach the push service.
constexpr Choice<Settings::PushAlert> kPushSwitches[] = {
    {"Switch_Push", Settings::PushAlert::General},
    {"Switch_NightPush", Settings::PushAlert::Night},
};

constexpr Choice<LANGUAGE_TYPE> kLanguageTabs[] = {
    {"Tab_Korean", LANGUAGE_TYPE::KOREAN},
    {"Tab_English", LANGUAGE_TYPE::ENGLISH},
};

constexpr Choice<CARD_OPEN_TYPE> kCardTabs[] = {
    {"Tab_Auto", CARD_OPEN_TYPE::AUTO},
    {"Tab_Slide", CARD_OPEN_TYPE::SLIDE},
    {"Tab_Squeeze", CARD_OPEN_TYPE::SQUEEZE},
};

Settings& settings() {
    return Settings::Instance();
}

}  // namespace

// bindChoices() goes through view() instead of this parameter, so the window's view must already
// be in place when this is called.
void Panel_Setting::bind(const ui::Layout& view) {
    bindChoices();
    view.onClick("BTN_ChangePassword", this, &Panel_Setting::OnBTN_ChangePassword);
    view.onClick("BTN_Terms", this, &Panel_Setting::OnBTN_Terms);
    view.onClick("BTN_ShowMemo", this, &Panel_Setting::OnBTN_ShowMemo);
    view.onClick("BTN_Camera", this, &Panel_Setting::OnBTN_Camera);
    view.onClick("BTN_Debug", this, &Panel_Setting::OnBTN_Debug);
    view.onClick("BTN_LogOut", this, &Panel_Setting::OnBTN_LogOut);
}

void Panel_Setting::bindChoices() {
    for (const Switch& entry : kSwitches) {
        // The row is captured by value, as the loop's reference ends long before the toggle is
        // used.
        view().onToggle(entry.name, this, [entry](bool on) { (settings().*entry.turn)(on); });
    }
    for (const auto& entry : kPushSwitches) {
        view().onToggle(entry.name, this, [entry](bool on) {
            // Stored first, because updatePushSubscriptions() reads the settings back to decide
            // what to subscribe to.
            settings().SetPushAlertEnable(entry.value, on);
            updatePushSubscriptions();
        });
    }
    for (const auto& tab : kLanguageTabs) {
        view().onClick(tab.name, this, [tab] { settings().SetLanguage(tab.value); });
    }
    for (const auto& tab : kCardTabs) {
        view().onClick(tab.name, this, [tab] { settings().SetCardOpenType(tab.value); });
    }
}

void Panel_Setting::refresh() {
    showChoices();
    showAccount();
    view().show("BTN_Debug", ConstValues::IsUseLog_);
    // The camera button is offered only while a table is open.
    view().show("BTN_Camera", static_cast<bool>(openTable()));
    const bool cameraShown = isWindowOpen<Panel_ScreenShot>();
    view().find<ui::Label>("BTN_Camera")->setKey(cameraShown ? "SETTING_HIDE_CAMERA" : "SETTING_SHOW_CAMERA");
}

void Panel_Setting::showChoices() {
    const auto show = [this](std::string_view name, bool on) { view().find<ui::Toggle>(name)->setOn(on); };
    for (const Switch& entry : kSwitches) show(entry.name, (settings().*entry.isOn)());
    for (const auto& entry : kPushSwitches) show(entry.name, settings().GetPushAlertEnable(entry.value));
    // Comparing each tab with the stored value lights at most one. A stored language without a
    // tab, such as THAI, lights neither.
    for (const auto& tab : kLanguageTabs) show(tab.name, tab.value == settings().GetLanguage());
    for (const auto& tab : kCardTabs) show(tab.name, tab.value == settings().GetCardOpenType());
}

void Panel_Setting::showAccount() {
    const auto& user = UserInfoManager::Instance();
    // The account is not handled from a table, where the player may have a stake in play.
    const bool inLobby = user.LoginSucceed_ && user.SCENE_INDEX_ == SCENE_INDEX::LOBBY;
    view().show("Account_", user.LoginSucceed_);
    view().setText("Label_Nickname", user.UserNick_);
    view().setText("Label_Version", tr("SETTING_VERSION", ConstValues::kAppVersion));
    // Only an account that logs in by e-mail is offered a password change, and only in the lobby.
    view().show("BTN_ChangePassword", inLobby && user.LoginType_ == LOGIN_TYPE::EMAIL);
    view().show("BTN_Terms", offersTerms());
    view().show("BTN_ShowMemo", offersContact());
    view().show("BTN_LogOut", inLobby);
}

void Panel_Setting::OnBTN_Camera() {
    auto& camera = sharedWindow<Panel_ScreenShot>();
    // Read before either call, so the button closes an open camera window and opens a closed one.
    // The settings window then closes in both cases.
    isWindowOpen<Panel_ScreenShot>() ? camera.Hide() : camera.Show();
    Hide();
}

void Panel_Setting::OnBTN_LogOut() {
    // A guest has no way back into the account, and must know that first.
    const bool guest = UserInfoManager::Instance().LoginType_ == LOGIN_TYPE::GUEST;
    // The callback captures nothing, so it does not depend on this window still being there when
    // the player answers.
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL,
                                          tr(guest ? "SETTING_ASK_LOG_OUT_GUEST" : "SETTING_ASK_LOG_OUT"),
                                          [] { appSignals().logOutRequested.emit(); });
}

}  // namespace zelk
