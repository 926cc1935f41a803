#pragma once

#include <array>
#include <functional>

#include "engine/core/node.h"
#include "engine/core/routine.h"

namespace zelk::ui {
class Sprite;
}

namespace zelk {

// The time of day of a Badugi hand's three changes: morning, afternoon and evening. Each shows once a hand with its
// caption over the table, and stays named above the pot until the hand ends.
class DayInfo : public Component {
public:
    enum Day { MORNING, AFTERNOON, EVENING, kDays };
    static constexpr double kEffectSeconds = 1.5;

    void bind(std::array<Ref<Node>, kDays> Renderer, std::array<Ref<Node>, kDays> EffectDay, Ref<Node> shadow);
    void Mornig(bool bEffect) { showDay(MORNING, bEffect); }
    void Afternoon(bool bEffect) { showDay(AFTERNOON, bEffect); }
    void Evening(bool bEffect) { showDay(EVENING, bEffect); }
    // Whether the day has been shown in this hand.
    bool isShown(Day day) const { return shown_.at(day); }
    void Clear();
    void EffectDayInfo(int index);
    void Effect_Clear();
    void EffectDayShadow_Clear();

private:
    void showDay(Day day, bool bEffect);

    std::array<Ref<Node>, kDays> Renderer_{};
    std::array<Ref<Node>, kDays> EffectDay_{};
    Ref<Node> EffectDayShadow_;
    std::array<bool, kDays> shown_{};
    RoutineHandle effect_;
};

// A seat's bar while it chooses cards to change: it shrinks with the time left and turns from orange to red under its
// last 45 %; the player's own sounds its alert every 0.6 s from then on.
class TimeBar_BD : public Component {
public:
    using CallBack = std::function<void(Node&)>;
    static constexpr float kAlertBelow = 0.45f;
    static constexpr double kAlertEvery = 0.6;

    void bindBar(Ref<ui::Sprite> bar) { Sprite_Timer_ = std::move(bar); }
    // 0 or less hides the bar.
    void OnTimer(float ftime, bool MyTimer, CallBack TimeStopCallback);
    void Show() { node().setActive(true); }
    void Hide();
    bool isRunning() const { return RunTime_ > 0; }
    bool isAlerting() const { return bAlertTime_; }

private:
    void update() override;
    Routine EM_AlertTime();

    Ref<ui::Sprite> Sprite_Timer_;
    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
    bool bAlertTime_ = false;
    bool bMyTimer_ = false;
    CallBack TimeStopCallback_;
    RoutineHandle alert_;
};

}  // namespace zelk
