#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "slots/model/play_mode_settings.h"
#include "ui/layout.h"

namespace zelk::ui {
class Button;
class Label;
class Slider;
class Toggle;
}  // namespace zelk::ui

namespace zelk::slots {

// The pages of the board.
namespace Constants {
inline constexpr int SysSet_Status_None = 0;
inline constexpr int SysSet_Status_GameRule = 1;
inline constexpr int SysSet_Status_SetBet = 2;
inline constexpr int SysSet_Status_SetSystem = 3;
inline constexpr int SysSet_Status_SetAutoPlay = 4;
}  // namespace Constants

// The board's view: it shows a page and writes what the menu decides into its labels, switches and slider.
class SystemSetting : public Component {
public:
    void wire(const ui::Layout& view);

    void MakeEnable_Or_DisAble(int tmpNewStatue, bool btmpvalue);
    void SetExitButton(bool btmpvalue);
    void ReSetGameRule_PosOfScrollPanel();
    void UpdateIndivisualButtonState_Bet(int tmpindexnum, bool btmpstate);
    void UpdateAllState_Bet(int tmpline, int64_t tmpmpneyValue, int tmpbetvalue);
    void UpdateIndivisualLabel_Bet(int tmpindexnum, int64_t tmpValue);
    void UpdateAllState_BetLabel(int tmpline, int64_t tmpmpneyValue, int64_t tmpbet);
    void system_update_all(bool btmpsound, bool btmpquick, int64_t tmpBetMoney);
    void system_update_betamount(int64_t tmpBetMoney);
    void system_update_sound(bool on);
    void system_update_quickspin(bool on);
    void autoplay_update_all(bool btmpturbospin, bool btmpquickspin, int tmpspincount, bool btmpcollider);
    void autoplay_update_autospincount(int tmpspincount);
    void autoplay_update_turbospin(bool on);
    void autoplay_update_quickspin(bool on);

private:
    ui::Layout view_;
    Ref<Node> mGB_Collider;
    Ref<Node> mUIP_OKButton;
    Ref<Node> mUIB_Exit;
    std::array<Ref<ui::Button>, 2> m_Bet_ButtonObj;
    std::array<Ref<ui::Label>, 2> m_Bet_Label;
    Ref<ui::Label> mUILb_System_betamount;
    Ref<ui::Toggle> mObj_System_Sound;
    Ref<ui::Toggle> mObj_System_QuickSpin;
    Ref<ui::Slider> mObj_Autoplay_Slider;
    Ref<ui::Label> mUILb_Autoplay_autospincount;
    Ref<ui::Toggle> mObj_Autoplay_TurboSpin;
    Ref<ui::Toggle> mObj_Autoplay_QuickSpin;
    Ref<ui::Label> mObj_Autoplay_OKButt;
};

// Keeps the play-mode settings in the app's own storage. It learns the folder when it is made, so that the settings can
// still be kept while the machine is taken down at the very end of a run.
class AndroidFile {
public:
    AndroidFile() = default;
    explicit AndroidFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool LoadData(MyscrpitableObject& tmpScriptableData, const std::string& filename) const;
    void SaveData(const MyscrpitableObject& tmpScriptableData, const std::string& filename) const;
    std::filesystem::path GetPath(const std::string& _FileName) const;

private:
    std::filesystem::path folder_;
};

}  // namespace zelk::slots
