#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/gfx/particles.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk {

// One particle effect of a poker-family table, with the particle systems at and below its node: the burst over a
// strong hand, a seat's ghost, the ring wave of a turn. It may wear the picture of a hand's rank.
class Particle_PK : public Component {
public:
    // The hand-rank pictures, for three of a kind (3) to the royal straight flush (9).
    static Texture pictureOf(int num);

    void Play();
    // Without a picture for that rank nothing plays, but the rank is kept, so that the next call only replays.
    void Play(int num);
    void Stop();
    // The names by which a seat's own effects, such as a winner's burst, show and play, and stop and hide.
    void Play_Ani() { Play(); }
    void Stop_Ani() { Stop(); }
    int number() const { return number_; }
    bool isPlaying() const;

private:
    void awake() override { systems_ = node().allInChildren<Particles>(); }

    std::vector<Ref<Particles>> systems_;
    int number_ = -1;
};

using Particle_HD = Particle_PK;

// A poker-family table's hand-rank effect and ghost over each screen seat: five at the seven-card table, nine at
// Hold'em's. A seat beyond them has none.
class ParticleManager_PK : public Component {
public:
    static constexpr int kSeats = 5;

    void bind(std::span<const Ref<Particle_PK>> pedigree, std::span<const Ref<Particle_PK>> ghost) {
        Particle_Pedigree_PK_.assign(pedigree.begin(), pedigree.end());
        Particle_Ghost_PK_.assign(ghost.begin(), ghost.end());
    }
    void Play_Pedigree(int SeatIndex, int number);
    void Stop_Pedigree(int SeatIndex);
    void StopAll_Pedigree();
    void Play_Ghost(int SeatIndex);
    void Stop_Ghost(int SeatIndex);
    void StopAll_Ghost();

private:
    std::vector<Ref<Particle_PK>> Particle_Pedigree_PK_;
    std::vector<Ref<Particle_PK>> Particle_Ghost_PK_;
};

// The shield that names the own strong hand, from three of a kind up: it rises a second after it is asked for, with
// its sound, and stays until it is stopped.
class UI_AnimationManager_PK : public Component {
public:
    static constexpr std::array<std::string_view, 7> kShields{"poker_3card",     "poker_Straight", "poker_Flush",
                                                              "poker_FullHause", "poker_4card",    "poker_Straight",
                                                              "poker_RSF"};
    static constexpr double kBeforeShield = 1;

    // On the node of the layout's shield, which has the animator of "BlackJack_Shield_Ani".
    void bind(Ref<engine::Animator> shield, Ref<ui::Sprite> picture, Ref<ui::Label> caption);
    // 0 three of a kind to 6 royal straight flush; the caption is the hand's name.
    void Play(int nIndex, std::string caption = {});
    void Stop(int nIndex);
    void StopAll() { Stop(0); }
    bool isShown() const { return Animator_BLACKJACK_SHIELD_ && Animator_BLACKJACK_SHIELD_->node().activeSelf(); }
    std::string_view shownPicture() const { return shown_; }

private:
    Routine shield();

    Ref<engine::Animator> Animator_BLACKJACK_SHIELD_;
    Ref<ui::Sprite> Sprite_Shield_;
    Ref<ui::Label> caption_;
    std::string_view shown_;
    RoutineHandle running_;
};

// An animation that a panel shows and fades: its clips play on the node, which its opacity fades.
class UI_Animation_PK : public Component {
public:
    explicit UI_Animation_PK(std::string clip) : clip_(std::move(clip)) {}

    void OnAction();
    void OffAction() { node().setActive(false); }
    void AnimateOpacity(float valueFrom, float valueTo, float time);

private:
    void awake() override { AfterEffectAnimation_ = node().get<engine::Animator>(); }

    std::string clip_;
    Ref<engine::Animator> AfterEffectAnimation_;
};

}  // namespace zelk
