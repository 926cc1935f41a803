/*
 * Opens the level-up effect on a new child of the effects layer at each call, and shows or hides
 * the one shared gem effect.
 */
#include "foundation/popup/popup_manager.h"
#include "widgets/effects/effect_level_up.h"
#include "widgets/money/panel_dia_effect.h"

namespace zelk {

void PopupManager::ShowEffect_LevelUp(int nLevel) {
    popupLayer(PopupLayer::Effects).createChild("Effect_LevelUp").add<Effect_LevelUp>().Show(nLevel);
}

// Hiding ignores Value and does not open a window just to close it.
void PopupManager::DiaEffect(bool bShow, int64_t Value) {
    if (bShow) {
        sharedWindow<Panel_Dia_Effect>().Show(Value);
    } else if (const auto effect = ifOpen<Panel_Dia_Effect>()) {
        effect->Hide();
    }
}

}  // namespace zelk
