/*
 * Shows an amount, written in a form that depends on the language, and hides it again after a
 * delay.
 */
#include "widgets/money/panel_dia_effect.h"

#include "foundation/const_functions.h"
#include "foundation/enums/language_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr double kShownSeconds = 3;

}  // namespace

void Panel_Dia_Effect::awake() {
    Label_ = ui::Layout::load(node(), "widgets/panel_dia_effect").find<ui::Label>("Label_");
}

void Panel_Dia_Effect::Show(int64_t Value) {
    // Hide cancels the timer of an earlier message, which would cut this one short: shown again
    // after 2 seconds, it would close after 1.
    Hide();
    node().setActive(true);
    const bool korean = StringManager::Instance().language() == LANGUAGE_TYPE::KOREAN;
    const auto write = korean ? ConstFunctions::GetChips_Shop_KR : ConstFunctions::GetChipsShortStringForMark;
    Label_->setText(tr(STRING_NUMBER::N_COUNT, write(Value)));
    after(kShownSeconds, [this] { Hide(); });
}

void Panel_Dia_Effect::Hide() {
    cancelDelayedCalls();
    node().setActive(false);
}

}  // namespace zelk
