/*
 * Lists what each chip is worth, one cell per value, and lets the window bounce in and out.
 */
#include "widgets/money/panel_money_table.h"

#include <ranges>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/sounds/sound_manager.h"
#include "ui/layout.h"
#include "widgets/effects/qv_pliv_popup_scale.h"

namespace zelk {

void Panel_MoneyTable::bind(const ui::Layout& view) {
    bounce_ = content().add<QvPlivPopupScale>();
    view.onClick("BTN_Exit", this, &Panel_MoneyTable::OnBTN_Exit);
    // Walks ChipValues_ from its end, so the last value there gets the first cell.
    for (const int64_t value : std::views::reverse(ConstValues::ChipValues_)) {
        const ui::Layout cell = view.instantiate("Cell", view.node("Cells"));
        cell.setSprite("Chip", "Chip_" + ConstFunctions::GetChipsShortStringForMark(value));
        cell.setText("Value", ConstFunctions::GetStringWith3Dot(value));
    }
}

void Panel_MoneyTable::Show() {
    open();
    bounce_->Show();
}

void Panel_MoneyTable::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    // Hide() goes in as the bounce's callback, which leaves it to the bounce to close the window.
    bounce_->Hide([this] { Hide(); });
}

}  // namespace zelk
