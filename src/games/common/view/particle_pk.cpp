/*
 * Shows, restarts and hides a poker table's particle effects, its strong-hand shield and a fading
 * clip animation. The manager turns a seat number into an effect through one bounds-checked
 * lookup, so a seat without an effect is passed over. The shield works in two steps: Play sets
 * picture and caption at once, and a routine raises it later. The handle of that routine is what
 * lets a new Play or a Stop cancel a shield that has not risen yet.
 */
#include "games/common/view/particle_pk.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"

namespace zelk {
Texture Particle_PK::pictureOf(int num) {
    return ResourceManager::Instance().GetParticleTexture_PK(num);
}

void Particle_PK::Play() {
    if (!node().activeSelf()) node().setActive(true);
    for (const Ref<Particles>& system : systems_) {
        if (system) system->play();
    }
}

void Particle_PK::Play(int num) {
    if (!node().activeSelf()) node().setActive(true);
    // number_ starts at -1, so a first call with rank 3 fetches the picture, and a second call
    // with 3 skips straight to the replay.
    if (num != number_) {
        number_ = num;
        const Texture picture = pictureOf(num);
        if (!picture) return;
        for (const Ref<Particles>& system : systems_) {
            if (system) system->editSettings().sprites = {picture};
        }
    }
    Play();
}

void Particle_PK::Stop() {
    for (const Ref<Particles>& system : systems_) {
        if (!system) continue;
        system->stop();
        system->clear();
    }
    node().setActive(false);
}

bool Particle_PK::isPlaying() const {
    return node().activeSelf() &&
           std::ranges::any_of(systems_, [](const Ref<Particles>& system) { return system && system->playing(); });
}

namespace {

// Gives null both for a seat out of range and for a seat bound to an empty reference, so callers
// need a single test. With five effects, seats -1 and 5 give null.
Particle_PK* effectAt(const std::vector<Ref<Particle_PK>>& effects, int SeatIndex) {
    if (SeatIndex < 0 || SeatIndex >= static_cast<int>(effects.size())) return nullptr;
    return effects[SeatIndex].get();
}

}  // namespace

void ParticleManager_PK::Play_Pedigree(int SeatIndex, int number) {
    if (Particle_PK* effect = effectAt(Particle_Pedigree_PK_, SeatIndex)) effect->Play(number);
}

void ParticleManager_PK::Stop_Pedigree(int SeatIndex) {
    if (Particle_PK* effect = effectAt(Particle_Pedigree_PK_, SeatIndex)) effect->Stop();
}

void ParticleManager_PK::StopAll_Pedigree() {
    for (int seat = 0; seat < static_cast<int>(Particle_Pedigree_PK_.size()); ++seat) Stop_Pedigree(seat);
}

void ParticleManager_PK::Play_Ghost(int SeatIndex) {
    if (Particle_PK* effect = effectAt(Particle_Ghost_PK_, SeatIndex)) effect->Play();
}

void ParticleManager_PK::Stop_Ghost(int SeatIndex) {
    if (Particle_PK* effect = effectAt(Particle_Ghost_PK_, SeatIndex)) effect->Stop();
}

void ParticleManager_PK::StopAll_Ghost() {
    for (int seat = 0; seat < static_cast<int>(Particle_Ghost_PK_.size()); ++seat) Stop_Ghost(seat);
}

// The shield's animator is used at once to hide its node, so it must not be null. Play uses the
// picture unchecked too; the caption alone may be absent.
void UI_AnimationManager_PK::bind(Ref<engine::Animator> shield, Ref<ui::Sprite> picture, Ref<ui::Label> caption) {
    Animator_BLACKJACK_SHIELD_ = std::move(shield);
    Sprite_Shield_ = std::move(picture);
    caption_ = std::move(caption);
    Animator_BLACKJACK_SHIELD_->node().setActive(false);
}

void UI_AnimationManager_PK::Play(int nIndex, std::string caption) {
    // An index outside 0 to 6 returns before the running routine is stopped, so a shield already
    // asked for carries on.
    if (nIndex < 0 || nIndex >= std::ssize(kShields)) return;
    // Without this, an earlier call still in its one-second wait would raise the shield on its own
    // schedule as well.
    running_.stop();
    shown_ = kShields.at(nIndex);
    Sprite_Shield_->setSprite(fmt::format("poker/{}", shown_));
    if (caption_) caption_->setText(std::move(caption));
    running_ = startRoutine(shield());
}

Routine UI_AnimationManager_PK::shield() {
    co_await seconds(kBeforeShield);
    playSound(SOUND_NUMBER::BLACKJACK_SHIELD);
    Animator_BLACKJACK_SHIELD_->node().setActive(true);
    Animator_BLACKJACK_SHIELD_->setEnabled(true);
    Animator_BLACKJACK_SHIELD_->play("BlackJack_Shield_Ani", 0);
}

// The index is ignored, since one shield serves all hands, which is why StopAll can pass 0. The
// node is made active while the animator is set and hidden last; isShown reads that same active
// flag.
void UI_AnimationManager_PK::Stop(int /*nIndex*/) {
    running_.stop();
    Node& shield = Animator_BLACKJACK_SHIELD_->node();
    shield.setActive(true);
    Animator_BLACKJACK_SHIELD_->setEnabled(true);
    Animator_BLACKJACK_SHIELD_->play("BlackJack_Shield_Ani", 1);
    shield.setActive(false);
}

void UI_Animation_PK::OnAction() {
    node().setActive(true);
    node().setAlpha(1);
    if (AfterEffectAnimation_) AfterEffectAnimation_->play(clip_, 0);
}

void UI_Animation_PK::AnimateOpacity(float valueFrom, float valueTo, float time) {
    // The tween is given just the end value, so the start must be set first. A fade to 0 leaves
    // the node active until OffAction.
    node().setAlpha(valueFrom);
    engine::tweenAlpha(node(), valueTo, time);
}

}  // namespace zelk
