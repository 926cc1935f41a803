/*
 * Adds to the poker overlay the prompt for choosing cards to change and the time bars of the other
 * places. Binding comes first, since Clear and the prompt methods use the bound nodes directly.
 * The prompt has one fade routine, held in selectFade_, which is stopped before the prompt is
 * shown or hidden at once.
 */
#include "games/badugi/view/in_game_ui_bd.h"

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/badugi/view/round_effects_bd.h"
#include "ui/label.h"
#include "ui/text/format.h"
#include "widgets/effects/table_tweens.h"

namespace zelk {

void InGameUI_BD::bind(const ui::Layout& view, const ui::Layout& overlay, Parts parts,
                       std::array<Ref<TimeBar_BD>, kPlaces> TimeBar_BD) {
    // Has to be set before parts is moved into the base, or the lead marker would not use the
    // Badugi places.
    parts.zelkRoots = BD_ZELK_ROOT_;
    InGameUI_PK::bind(view, std::move(parts));
    SelectChangeCard_ = overlay.find("SelectChangeCard_");
    Label_SelectChangeCard_ = overlay.find<ui::Label>("SelectChangeCard_/Label_SelectChangeCard_");
    TimeBar_BD_ = std::move(TimeBar_BD);
}

void InGameUI_BD::Clear() {
    InGameUI_PK::Clear();
    StopChangeCardTimer();
    ShowHide_SelectChangeCard_Text(0);
}

void InGameUI_BD::ShowHide_SelectChangeCard_Text(int state) {
    Node& prompt = *SelectChangeCard_;
    if (state == 1) {
        // A fade still waiting would switch the prompt off shortly after it is shown.
        selectFade_.stop();
        Label_SelectChangeCard_->setText(ui::format("[474747]{0}", tr(STRING_NUMBER::SELECT_CHANGE_CARDS)));
        prompt.setActive(true);
        // A duration of 0 restores full strength at once, which is needed because an earlier fade
        // leaves the prompt at alpha 0.
        TweenAlpha_PK::Begin(prompt, 0, 1);
        return;
    }
    if (state == 0) {
        selectFade_.stop();
        prompt.setActive(false);
        return;
    }
    // A hidden prompt has nothing to fade, and a second request during a fade does not start it
    // over.
    if (prompt.activeSelf() && !selectFade_.running()) selectFade_ = startRoutine(EM_Hide_SelectChangeCard_Text());
}

// The node is switched off only after the tween has had its full time, so the fade stays visible
// to its end.
Routine InGameUI_BD::EM_Hide_SelectChangeCard_Text() {
    TweenAlpha_PK::Begin(*SelectChangeCard_, kPromptFade, 0);
    co_await seconds(kPromptFade);
    SelectChangeCard_->setActive(false);
}

bool InGameUI_BD::isSelectChangeCardShown() const {
    return SelectChangeCard_->activeSelf();
}

void InGameUI_BD::SetChangeCardTimer(int ScreenSeatIndex, float fTime) {
    // A place without a bar is skipped, which lets the loop over all places include the own one.
    // An index outside the places makes at() throw.
    if (const Ref<TimeBar_BD>& bar = TimeBar_BD_.at(ScreenSeatIndex)) bar->OnTimer(fTime, false, {});
}

void InGameUI_BD::StopChangeCardTimer(int ScreenSeatIndex) {
    SetChangeCardTimer(ScreenSeatIndex, 0);
}

void InGameUI_BD::StopChangeCardTimer() {
    for (int place = 0; place < kPlaces; ++place) StopChangeCardTimer(place);
}

}  // namespace zelk
