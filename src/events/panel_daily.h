#pragma once

#include <map>
#include <vector>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace ui

// One day of the attendance table.
class DailyEventItem : public Component {
public:
    void Set(int dayindex, int64_t reward_chip, int64_t reward_gem, int status);
    void OnBTN_DailyEventCheck();

    int event_index_ = 0;
    int Status_ = 0;

private:
    void awake() override;

    Ref<Node> Root_, CurPos_, Stamp_, Chip_, Dia_;
    std::vector<Ref<ui::Label>> Label_Day_;
    Ref<ui::Label> Label_Chip_Count_, Label_Gem_Count_;
};

// A row a kept day, in day order, under a table; the rows are made once, while the table is empty.
class DailyEventRows {
public:
    void bind(const ui::Layout& view);
    void Build_Daily_Event_List();
    // The check-in button and the rows; the view goes back to its start.
    void refresh();
    void DestroyList() { DailyEvent_List_.clear(); }

    Ref<ui::Sprite> UISprite_Button_DailyCheck_;
    Ref<ui::Label> Label_DailyCheck_;

private:
    Ref<Node> UITable_List_;
    Ref<ui::ScrollView> view_;
    std::map<int, Ref<DailyEventItem>> DailyEvent_List_;
};

// The goals window's attendance table. Its tab button opens the weekly popup instead, so only ShowDaily shows it.
class Panel_Daily : public Component {
public:
    void Show();
    void Hide();
    void Build_Daily_Event_List();
    void Refesh_Daily_Event_List();
    void DestroyList() { rows_.DestroyList(); }
    void OnBTN_DailyCheck();

private:
    void awake() override;

    DailyEventRows rows_;
    Ref<ui::Label> Label_DailyEvent_Explain_;
};

// The older full attendance popup, with the same rows. The lobby keeps one; nothing opens it.
class Panel_Attendance : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Attendance_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Attendance() : Window("events/panel_attendance") {}

    void Show();
    // While today's check-in is open it stays, and says why.
    void Hide() override;
    void Build_Daily_Event_List();
    void Refesh();
    void OnBTN_Exit();
    void OnBTN_DailyCheck();

private:
    void bind(const ui::Layout& view) override;

    DailyEventRows rows_;
    std::vector<Ref<ui::Label>> Label_Attendance_;
};

}  // namespace zelk
