/*
 * Plays the character's reactions, one at a time. The panel loads a layout, gives each reaction's
 * node its own player and hides them all before showing one; the player runs its clip in a routine
 * and then switches its node off. bAni_ is true from Show until the clip ends or Hide is called.
 */
#include "games/gostop/view/character_gs.h"

#include "engine/anim/animator.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// Both tables are indexed by the enum's value, so their order must follow the enum's.
constexpr std::array<std::string_view, static_cast<int>(GS_CHARACTER_ANI_TYPE::COUNT)> kNodes{
    "Char_Idle_0", "Char_BBUCK", "Char_Defeat", "Char_Sun", "Char_SSADA", "Char_DAN", "Char_OH_KKANG", "Char_WIN"};
// The win reuses the five brights' dance.
constexpr std::array<std::string_view, static_cast<int>(GS_CHARACTER_ANI_TYPE::COUNT)> kStates{
    "Char_Idle_01", "Char_BBUCK", "Char_Defeat",   "Char_Sun",
    "Char_SSADA",   "Char_DAN",   "Char_OH_KKANG", "Char_OH_KKANG"};

}  // namespace

void CharacterAnimaion_GS::awake() {
    Animator_ = node().get<engine::Animator>();
}

void CharacterAnimaion_GS::Show(GS_CHARACTER_ANI_TYPE eType) {
    bAni_ = true;
    node().setActive(true);
    // An older routine would otherwise wake later, clear bAni_ and hide the new clip.
    stopAllRoutines();
    startRoutine(EM_PlayAnimation(kStates[static_cast<int>(eType)], 0));
}

Routine CharacterAnimaion_GS::EM_PlayAnimation(std::string_view Aniname, float normalizedTime) {
    co_await nextFrame();
    Animator_->setEnabled(true);
    Animator_->play(Aniname, normalizedTime);
    // Gives play a frame to take effect, so that length() is read from the new clip.
    co_await nextFrame();
    co_await seconds(Animator_->length());
    bAni_ = false;
    node().setActive(false);
}

void CharacterAnimaion_GS::Hide() {
    bAni_ = false;
    if (node().activeSelf()) node().setActive(false);
}

void Panel_Character_GS::awake() {
    const ui::Layout view = ui::Layout::load(node(), "gostop/character");
    for (int type = 0; type < static_cast<int>(kNodes.size()); ++type)
        CharacterAnimaion_GS_[type] = view.node(kNodes[type]).add<CharacterAnimaion_GS>();
}

void Panel_Character_GS::Show(GS_CHARACTER_ANI_TYPE eType) {
    Hide();
    CharacterAnimaion_GS_[static_cast<int>(eType)]->Show(eType);
}

void Panel_Character_GS::Hide() {
    for (const Ref<CharacterAnimaion_GS>& reaction : CharacterAnimaion_GS_) reaction->Hide();
}

}  // namespace zelk
