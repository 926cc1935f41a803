/*
 * Loads its layout in awake and toggles the contents panel at each click. While the panel is open,
 * the background is fitted to the text every frame: a label 100 high gives a box of 160.
 */
#include "widgets/effects/button_warning.h"

#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kBoxPadding = 60;

}  // namespace

void Button_Warning::awake() {
    const auto view = ui::Layout::load(node(), "widgets/button_warning");
    Panel_Warning_Contents_ = view.find("Panel_Warning_Contents_");
    Label_Warning_Contents_ = view.find<ui::Label>("Label_Warning_Contents_");
    Contents_Bg_ = view.find<ui::Widget>("Contents_Bg_");
    view.onClick("BTN_Warning", this, &Button_Warning::OnBTN_ClickMe);
}

void Button_Warning::OnBTN_ClickMe() {
    Panel_Warning_Contents_->setActive(!Panel_Warning_Contents_->activeSelf());
}

// Each frame, because the text follows the language.
void Button_Warning::lateUpdate() {
    if (Panel_Warning_Contents_->activeSelf()) Contents_Bg_->setHeight(Label_Warning_Contents_->height() + kBoxPadding);
}

}  // namespace zelk
