#pragma once

#include <array>
#include <functional>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "games/badugi/model/pedigree_bd.h"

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
    void Mornig(bool bEffect) { showDay(MORNING, bEffect, bMornig_); }
    void Afternoon(bool bEffect) { showDay(AFTERNOON, bEffect, bAfternoon_); }
    void Evening(bool bEffect) { showDay(EVENING, bEffect, bEvening_); }
    // Whether the day has been shown in this hand.
    bool isShown(Day day) const { return day == MORNING ? bMornig_ : day == AFTERNOON ? bAfternoon_ : bEvening_; }
    void Clear();
    void EffectDayInfo(int index);
    void Effect_Clear();
    void EffectDayShadow_Clear();

private:
    void showDay(Day day, bool bEffect, bool& shown);

    std::array<Ref<Node>, kDays> Renderer_{};
    std::array<Ref<Node>, kDays> EffectDay_{};
    Ref<Node> EffectDayShadow_;
    bool bMornig_ = false;
    bool bAfternoon_ = false;
    bool bEvening_ = false;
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

class Particle_PK;

// The own named hand over the own cards: the card that made it and the hand's name. It goes by itself after 7 s,
// even when the card has no face to show.
class Effect_Made_BD : public Component {
public:
    static constexpr double kShown = 7;

    void SetData(BadugiPedigree pedigree_num, const BD_GAMECARD& card);
    void Hide() { node().destroy(); }
};

// A seat's named hand over its place; it goes by itself 2 s after it starts.
class Effect_AnotherPedigree_BD : public Component {
public:
    static constexpr double kShown = 2;

    void Hide() { node().destroy(); }

private:
    void start() override;
};

// The named-hand effects of the Badugi table, made as they are asked for under one root, and each seat's ghost.
class ParticleManager_BD : public Component {
public:
    // Where a seat's effect stands under the root, by screen seat.
    static constexpr std::array<Vec3, 5> BD_PEDIGREE_EFFECT_ROOT_{Vec3{460, 280, 0}, Vec3{460, 0, 0}, Vec3{0, 0, 0},
                                                                  Vec3{-460, 0, 0}, Vec3{-460, 280, 0}};

    void bind(Ref<Node> EffectRoot, std::array<Ref<Particle_PK>, 5> ghosts);
    void Play_Pedigree_My(BadugiPedigree pedigree_num, const BD_GAMECARD& card);
    // A made hand (1) to golf (4) at that screen seat.
    void Play_Pedigree(BadugiPedigree number, int ScreenIndex);
    void StopAll_Pedigree();
    void Play_Ghost(int SeatIndex);
    void Stop_Ghost(int SeatIndex);
    void StopAll_Ghost();
    // The effects that show now.
    int shownEffects() const;

private:
    Ref<Node> EffectRoot_;
    std::array<Ref<Particle_PK>, 5> Particle_Ghost_PK_{};
};

}  // namespace zelk
