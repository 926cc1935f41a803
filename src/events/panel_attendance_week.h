#pragma once

#include <vector>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One day's caption and check mark in the weekly popup.
class DailyEventDayMark : public Component {
public:
    void Set(int Day, int Status);

private:
    void awake() override;

    Ref<ui::Label> LB_Day_;
    Ref<Node> Check_;
};

// One day's rewards in the weekly popup.
class DailyEventReward : public Component {
public:
    void Set(int Day, int Status);

private:
    void awake() override;

    std::vector<Ref<ui::Label>> LB_Chip_, LB_Gem_;
    Ref<Node> Chip_, Gem_, Picture_Chip_, Picture_Gem_;
    float width_ = 0;
};

// The weekly attendance popup: the first seven days, today's check-in, and the rewards once it is done.
class Panel_AttendanceWeek : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_AttendanceWeek_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr int kDays = 7;

    Panel_AttendanceWeek() : Window("events/panel_attendance_week") {}

    void Show();
    void Refesh();
    void Receive_Today();
    void OnBTN_Exit();
    void OnBTN_DailyCheck();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;

    Ref<ui::Sprite> UISprite_Button_DailyCheck_;
    Ref<ui::Label> Label_DailyCheck_;
    std::vector<Ref<ui::Label>> Label_Attendance_;
    std::vector<Ref<DailyEventDayMark>> DailyEventDayMark_;
    std::vector<Ref<DailyEventReward>> DailyEventReward_;
    Ref<Node> TodayEffect_NEW;
};

}  // namespace zelk
