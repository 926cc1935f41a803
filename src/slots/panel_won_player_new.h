#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/enums/declarations.h"
#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// A winner's row: the name, the date, the amount and the icon of what was won.
class WonUserListItem : public Component {
public:
    void bind(const ui::Layout& row);
    void Set(const std::string& usernick, const std::string& date, const std::string& multiplication,
             REWARD_TYPE reward_type);

private:
    Ref<ui::Label> Label_ID_;
    Ref<ui::Label> Label_Date_;
    Ref<ui::Label> Label_Multiplication_;
    Ref<ui::Sprite> Sprite_Type_;
};

// The first-rank winners of each mini slot, a tab a slot.
class Panel_WonPlayer_New : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_WonPlayer_New_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr int kRows = 7;

    Panel_WonPlayer_New() : Window("slots/panel_won_player") {}

    void Show();
    void RefreshInit();
    void Refresh(int SlotIndex);
    int selected() const { return Selected_index_; }

private:
    void bind(const ui::Layout& view) override;
    void OnBTN_Close();

    std::vector<Ref<ui::Sprite>> Sprite_Tap_;
    Ref<Node> Sprite_1st_;
    Ref<ui::Label> Label_Title_;
    Ref<Node> UIGrid_;
    Ref<Node> Button_Slot5_;
    Ref<Node> Rows_;
    std::vector<Ref<Node>> WonList_;
    int Selected_index_ = -1;
};

}  // namespace zelk
