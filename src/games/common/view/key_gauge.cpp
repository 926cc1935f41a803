/*
 * Copies the state of KeyManager into a bar and two labels each time refresh() is called.
 */
#include "games/common/view/key_gauge.h"

#include "minigames/key_manager.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/progress_bar.h"
#include "ui/text/format.h"

namespace zelk {

void KeyGauge::awake() {
    const ui::Layout view(node());
    PB_Key_ = view.find<ui::ProgressBar>("PB_Key_");
    Label_Key_Rate_ = view.find<ui::Label>("Label_Key_Rate_");
    Label_Key_Num_ = view.find<ui::Label>("Label_Key_Num_");
}

void KeyGauge::refresh() {
    const auto& keys = KeyManager::Instance();
    // Set before the early return, so that a refresh also hides the gauge once keys are out of
    // use.
    node().setActive(keys.isUse());
    if (!keys.isUse()) return;
    PB_Key_->setValue(keys.GetGageValue());
    // The gauge value is a fraction: 0.256 reads "25.6%".
    Label_Key_Rate_->setText(ui::format("{0:N1}%", keys.GetGageValue() * 100));
    Label_Key_Num_->setText(ui::format("{0:N0}", keys.keyCount()));
}

}  // namespace zelk
