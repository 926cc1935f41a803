/*
 * Poses one carousel card in two ways at once: standAt sets a clip's pose and the slot's alpha
 * from the card's place in the strip, while Set tweens the inner card's scale and tilt towards the
 * centred or the side look.
 */
#include "lobby/carousel/item_game_select_new.h"

#include "ui/layout.h"
#include "ui/widget.h"

namespace zelk {
namespace {

constexpr float kCentredScale = 1.2f;
constexpr float kSideTilt = 18;
constexpr float kCentredDepth = 1500;
constexpr float kUnitsPerDepth = 10;
constexpr float kFadingCells = 0.3f;
constexpr std::string_view kPlaceClip = "Place";

}  // namespace

void Item_GameSelect_New::awake() {
    const ui::Layout view(node());
    stand_ = view.find<engine::Animator>("Stand");
    card_ = view.find("Card");
    framePlace_ = view.find("FramePlace");
    TwS = engine::TweenScale::on(*card_, "TwS");
    TwR = engine::TweenRotation::on(*card_, "TwR");
    Obj_Parent_SLOT_ANIM_ = node().find("Obj_Parent_SLOT_ANIM_");
}

void Item_GameSelect_New::Set(bool isCenter, const Node& tTrCentItem) {
    stackAround(tTrCentItem);

    TwS->from = card_->scale();
    TwS->to = isCenter ? Vec3(kCentredScale, kCentredScale, 1) : Vec3(1);
    TwS->restart();

    const Vec3 tilt(0, 0, isCenter ? 0 : kSideTilt);
    // Set runs again on each refresh, so the tilt restarts only when its target changes.
    if (TwR->to != tilt) {
        TwR->from = card_->euler();
        TwR->to = tilt;
        TwR->restart();
    }

    if (Obj_Parent_SLOT_ANIM_) Obj_Parent_SLOT_ANIM_->setActive(isCenter);
}

void Item_GameSelect_New::stackAround(const Node& centre) {
    const float distance = std::abs(centre.position().x - node().position().x);
    ui::setOrder(node(), static_cast<int>(kCentredDepth - distance / kUnitsPerDepth));
}

void Item_GameSelect_New::standAt(float cellsFromMiddle, float cellsFromEnd) {
    // The clip serves as a pose, not as motion: its length counts cells, and its midpoint is the
    // middle of the strip. With a length of 4, a card one cell to the right is shown at 0.5 + 1/4
    // = 0.75.
    stand_->play(kPlaceClip, glm::clamp(0.5f + cellsFromMiddle / stand_->lengthOf(kPlaceClip), 0.0f, 1.0f));
    stand_->stop();
    node().setAlpha(std::min(cellsFromEnd / kFadingCells, 1.0f));
    // What cannot be seen must not be tapped.
    card_->setActive(stand_->node().alpha() > 0);
}

void Item_GameSelect_New::wear(Node& selectionFrame) {
    selectionFrame.setParent(*framePlace_);
    selectionFrame.setActive(true);
}

}  // namespace zelk
