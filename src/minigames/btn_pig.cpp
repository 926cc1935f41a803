/*
 * Draws the piggy-bank button from the state in PigEventManager and plays its wince. Show
 * activates the node first, because Refresh does nothing on an inactive one, then stills the
 * animation and fills in the text. The animator and the particles are optional, and each use
 * checks for them.
 */
#include "minigames/btn_pig.h"

#include "engine/anim/animator.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "minigames/pig_event_manager.h"
#include "ui/layout.h"
#include "ui/text/format.h"
#include "widgets/effects/particle_ani.h"

namespace zelk {
namespace {

constexpr std::string_view kWince = "Button_Pig_Wince_Ani";

}  // namespace

void BTN_PIG::awake() {
    const ui::Layout view(node());
    Animator_ = node().get<engine::Animator>();
    if (view.has("Particle_Ani_")) Particle_Ani_ = view.node("Particle_Ani_").add<Particle_Ani>();
}

void BTN_PIG::Show() {
    node().setActive(true);
    Ani_Stop();
    Refresh(false);
}

void BTN_PIG::Hide() {
    node().setActive(false);
}

void BTN_PIG::Refresh(bool bAni) {
    if (!node().activeSelf()) return;
    if (bAni) Ani_Play();
    const PigEventManager& pig = PigEventManager::Instance();
    std::string text = ConstFunctions::GetChipsShortStringForMark(pig.PIG_Chip_());
    // With chips written as A and tokens as B, a Korean edition shows "A (B)". Where PIG_MaxToken_
    // is 0, it shows A alone like the others.
    if (ConstValues::IsKoreanEdition() && pig.PIG_MaxToken_() > 0) {
        text = ui::format("{0} ({1})", text, ConstFunctions::GetChipsShortStringForMark(pig.PIG_Token_()));
    }
    const ui::Layout view(node());
    view.setText("Label_PIG_Chip_", text);
    view.show("MAX_", pig.isMax());
}

void BTN_PIG::Ani_Play() {
    if (Animator_) {
        // Ani_Stop leaves the animator disabled, so it has to be enabled again before it plays.
        Animator_->setEnabled(true);
        Animator_->play(kWince);
    }
    if (Particle_Ani_) Particle_Ani_->Stop_Play();
}

void BTN_PIG::Ani_Stop() {
    if (Animator_) {
        Animator_->play(kWince, 0);
        Animator_->setEnabled(false);
    }
    if (Particle_Ani_) Particle_Ani_->Stop();
}

void BTN_PIG::OnBTN_Click() {
    // While the event is not in use, a click does nothing at all, not even a sound.
    if (!PigEventManager::Instance().isUse()) return;
    playSound(SOUND_NUMBER::CLICK);
    if (onBTN_Click_) onBTN_Click_();
}

}  // namespace zelk
