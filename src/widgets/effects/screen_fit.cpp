/*
 * Adapts cameras, interface nodes and label backgrounds to the space they get. The camera and the
 * background check each frame and act on a change; QvUIResizer moves its nodes only when called,
 * from where they then are.
 */
#include "widgets/effects/screen_fit.h"

#include <algorithm>

#include "foundation/node_functions.h"

namespace zelk {
namespace {

constexpr float kDesignAspect = engine::kDesignCanvas.x / engine::kDesignCanvas.y;
constexpr float kBackgroundPadding = 40;

}  // namespace

void HorizontalFOV::Set_FOV() {
    fittedTo_ = screen();
    // On a 4:3 screen this is 1.78 / 1.33 = 1.33, so 20 degrees become 26.7. Wider screens stay at
    // 1.
    factor_ = std::max(kDesignAspect / fittedTo_.aspect(), 1.0f);
    if (Camera_) Camera_->fieldOfView = fieldOfView * factor_;
}

void HorizontalFOV::lateUpdate() {
    if (screen() != fittedTo_) Set_FOV();
}

void QvUIResizer::start() {
    if (bAuto_) SetUIPosition();
}

void QvUIResizer::SetUIPosition() {
    // The width missing on each side, in target units: at 4:3 it is (16 - 12) / 2 = 2.
    const float fAdd = (Rate_TargetWitdh_ - screen().aspect() * Rate_TargetHeight_) / 2;
    if (fAdd <= 0) return;
    for (const Ref<Node>& object : ObjectList_) {
        if (object) object->setPosition(ConstFunctions::GetMovePos(fAdd, object->position()));
    }
}

void Ui_PlexableBg::SetBg() {
    const Ref<ui::Widget> SP_Bg = node().get<ui::Widget>();
    Ref<ui::Label> LB_Text = node().getInChildren<ui::Label>();
    if (!LB_Text) LB_Text = node().parent()->get<ui::Label>();
    if (!SP_Bg || !LB_Text || LB_Text->height() == TextHeight) return;
    TextHeight = LB_Text->height();
    SP_Bg->setHeight(TextHeight + kBackgroundPadding);
}

}  // namespace zelk
