/*
 * Finds the board's widgets by name and writes given values into them, deciding nothing about the
 * bet or the spin itself. wire must run before the other SystemSetting methods, because they use
 * the references it stores without checking them. Pages are shown and hidden through one method
 * that also drives the shared blocker, while the update methods fill labels, switches and the
 * slider. The file ends with the loading and saving of play-mode settings, which do nothing when
 * no folder was given.
 */
#include "slots/view/system_setting.h"

#include <string_view>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"
#include "ui/toggle.h"

namespace zelk::slots {
namespace {

constexpr int kFirstStep = 1;
constexpr int kLastStep = 18;
// Divides an auto-spin count into a slider position. The menu multiplies the position by its own
// constant of 100, so the two must stay equal.
constexpr float kAutoSliderMax = 100;
// The desktop build plays the part of the phone.
constexpr const char* kPlatform = "Linux";

// Where each page puts the OK button. The pay table shows every row at once, so its OK stands in the corner under them,
// beside the note.
Vec3 okButtonAt(int page) {
    switch (page) {
        case Constants::SysSet_Status_GameRule: return {600, -380, 0};
        case Constants::SysSet_Status_SetBet: return {0, -186, 0};
        case Constants::SysSet_Status_SetSystem: return {0, -194, 0};
        default: return {450, 370, 0};
    }
}

}  // namespace

void SystemSetting::wire(const ui::Layout& view) {
    view_ = view;
    mGB_Collider = view.node("Blocker");
    mUIP_OKButton = view.node("mUIP_OKButton");
    mUIB_Exit = view.node("BTN_BoardExit");
    m_Bet_ButtonObj = {view.find<ui::Button>("m_Bet_ButtonObj_0"), view.find<ui::Button>("m_Bet_ButtonObj_1")};
    m_Bet_Label = {view.find<ui::Label>("m_Bet_Label_0"), view.find<ui::Label>("m_Bet_Label_1")};
    mUILb_System_betamount = view.find<ui::Label>("Label_BetMoney_Sys");
    mObj_System_Sound = view.find<ui::Toggle>("Toggle_Sound_Sys");
    mObj_System_QuickSpin = view.find<ui::Toggle>("Toggle_Quick_Sys");
    mObj_Autoplay_Slider = view.find<ui::Slider>("Slider_AutoCount");
    mUILb_Autoplay_autospincount = view.find<ui::Label>("Label_AutoCount");
    mObj_Autoplay_TurboSpin = view.find<ui::Toggle>("Toggle_Turbo_Auto");
    mObj_Autoplay_QuickSpin = view.find<ui::Toggle>("Toggle_Quick_Auto");
    mObj_Autoplay_OKButt = view.find<ui::Label>("BTN_AutoStart");
}

// Shows or hides one page together with the blocker. A page number outside 1 to 4 still switches
// the blocker, which is how page 0 clears it without touching a page.
void SystemSetting::MakeEnable_Or_DisAble(int tmpNewStatue, bool btmpvalue) {
    mGB_Collider->setActive(btmpvalue);
    if (tmpNewStatue < Constants::SysSet_Status_GameRule || tmpNewStatue > Constants::SysSet_Status_SetAutoPlay) return;
    constexpr std::array<std::string_view, 4> kPages{"mUISpr_SetBoard", "mUIP_Bet", "mUIP_System", "mUIP_Autoplay"};
    // Page numbers start at 1 and the array at 0, so page 3 picks entry 2, "mUIP_System".
    view_.node(kPages[tmpNewStatue - Constants::SysSet_Status_GameRule]).setActive(btmpvalue);
    // The pages share one OK button, so it is moved when a page opens; hiding a page leaves it
    // where it was.
    if (btmpvalue) mUIP_OKButton->setPosition(okButtonAt(tmpNewStatue));
}

void SystemSetting::SetExitButton(bool btmpvalue) {
    mUIB_Exit->setActive(btmpvalue);
    mUIP_OKButton->setActive(btmpvalue);
}

void SystemSetting::ReSetGameRule_PosOfScrollPanel() {
    if (view_.has("PayScroll")) view_.find<ui::ScrollView>("PayScroll")->resetPosition();
}

void SystemSetting::UpdateIndivisualButtonState_Bet(int tmpindexnum, bool btmpstate) {
    if (tmpindexnum < 0 || tmpindexnum >= static_cast<int>(m_Bet_ButtonObj.size())) return;
    m_Bet_ButtonObj[tmpindexnum]->setEnabled(btmpstate);
}

// Acts only at the two ends: step 1 or less leaves just button 0 enabled, step 18 or more just
// button 1. Steps 2 to 17 leave both as they were, so the caller must set them first.
void SystemSetting::UpdateAllState_Bet(int /*tmpline*/, int64_t /*tmpmpneyValue*/, int tmpbetvalue) {
    if (tmpbetvalue <= kFirstStep) {
        UpdateIndivisualButtonState_Bet(0, true);
        UpdateIndivisualButtonState_Bet(1, false);
    } else if (tmpbetvalue >= kLastStep) {
        UpdateIndivisualButtonState_Bet(0, false);
        UpdateIndivisualButtonState_Bet(1, true);
    }
}

// The value goes to the system page and to every bet label but the last, whichever index is given.
void SystemSetting::UpdateIndivisualLabel_Bet(int /*tmpindexnum*/, int64_t tmpValue) {
    const std::string text = ConstFunctions::GetStringWith3Dot(tmpValue);
    mUILb_System_betamount->setText(text);
    for (size_t label = 0; label + 1 < m_Bet_Label.size(); ++label) m_Bet_Label[label]->setText(text);
}

// The three calls write to the same labels, so the last one wins: with 1, 0 and 500 the first bet
// label and the system page end up showing 500.
void SystemSetting::UpdateAllState_BetLabel(int tmpline, int64_t tmpmpneyValue, int64_t tmpbet) {
    UpdateIndivisualLabel_Bet(0, tmpline);
    UpdateIndivisualLabel_Bet(1, tmpmpneyValue);
    UpdateIndivisualLabel_Bet(2, tmpbet);
}

void SystemSetting::system_update_all(bool btmpsound, bool btmpquick, int64_t tmpBetMoney) {
    system_update_betamount(tmpBetMoney);
    system_update_sound(btmpsound);
    system_update_quickspin(btmpquick);
}

void SystemSetting::system_update_betamount(int64_t tmpBetMoney) {
    mUILb_System_betamount->setText(ConstFunctions::GetStringWith3Dot(tmpBetMoney));
}

void SystemSetting::system_update_sound(bool on) {
    mObj_System_Sound->setOn(on);
}

void SystemSetting::system_update_quickspin(bool on) {
    mObj_System_QuickSpin->setOn(on);
}

void SystemSetting::autoplay_update_all(bool btmpturbospin, bool btmpquickspin, int tmpspincount, bool btmpcollider) {
    autoplay_update_autospincount(tmpspincount);
    autoplay_update_turbospin(btmpturbospin);
    autoplay_update_quickspin(btmpquickspin);
    mObj_Autoplay_TurboSpin->setEnabled(btmpcollider);
    mObj_Autoplay_QuickSpin->setEnabled(btmpcollider);
    mObj_Autoplay_Slider->setEnabled(btmpcollider);
}

void SystemSetting::autoplay_update_autospincount(int tmpspincount) {
    // A count of 25 puts the slider at 0.25. The cast comes before the division, which therefore
    // keeps its fraction.
    mObj_Autoplay_Slider->setValue(static_cast<float>(tmpspincount) / kAutoSliderMax);
    mUILb_Autoplay_autospincount->setText(std::to_string(tmpspincount));
    mObj_Autoplay_OKButt->setKey("SLOT_AUTO_START_COUNT", tmpspincount);
}

void SystemSetting::autoplay_update_turbospin(bool on) {
    mObj_Autoplay_TurboSpin->setOn(on);
}

void SystemSetting::autoplay_update_quickspin(bool on) {
    mObj_Autoplay_QuickSpin->setOn(on);
}

std::filesystem::path AndroidFile::GetPath(const std::string& _FileName) const {
    return folder_ / _FileName;
}

// Returns false when there is no folder or nothing could be loaded, so the caller must choose its
// own defaults. The assignment from the loaded settings happens only on success.
bool AndroidFile::LoadData(MyscrpitableObject& tmpScriptableData, const std::string& filename) const {
    if (folder_.empty()) return false;
    log::info("load_platform:{}", kPlatform);
    const auto stored = loadPlayMode(GetPath(filename), tmpScriptableData);
    if (!stored) return false;
    tmpScriptableData = *stored;
    log::info("마지막 저장 토탈오토스핀{}", tmpScriptableData.mi_autospincount);
    return true;
}

void AndroidFile::SaveData(const MyscrpitableObject& tmpScriptableData, const std::string& filename) const {
    if (folder_.empty()) return;
    log::info("save_platform:{}", kPlatform);
    savePlayMode(GetPath(filename), tmpScriptableData);
}

}  // namespace zelk::slots
