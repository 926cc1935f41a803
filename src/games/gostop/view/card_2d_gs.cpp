/*
 * Draws one flower card on a flat panel out of sprites and turns it with clips. awake finds the
 * sprites and the optional animator and has to run before Set_Data, which stores the record, picks
 * the face, sets the depths and ends face up. Without an animator the front and back turns just
 * switch the two sprite nodes, and the rotation does nothing.
 */
#include "games/gostop/view/card_2d_gs.h"

#include "engine/anim/animator.h"
#include "foundation/enums/enum_numbers.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk {

void Card_2D_GS::awake() {
    const ui::Layout view(node());
    FrontCard_ = view.find<ui::Sprite>("FrontCard_");
    BackCard_ = view.find<ui::Sprite>("BackCard_");
    if (view.has("Mission_")) Mission_ = view.find<ui::Sprite>("Mission_");
    Animator_ = node().getInChildren<engine::Animator>();
}

std::string Card_2D_GS::faceName(const FLOWER_CARD& card) {
    // Identifier 0 is tested first, so an unfilled record has no face at all, even where its month
    // is NONE.
    if (card.Identifier_ == 0) return {};
    if (card.Number_ == FLOWER_CARD_NUMBER::NONE) return "bomb";
    return fmt::format("{}-{}", toInt(card.Number_), card.InSide_Number_ + 1);
}

void Card_2D_GS::Set_Data(const FLOWER_CARD& pFLOWER_CARD, int depth) {
    FLOWER_CARD_ = pFLOWER_CARD;
    if (const std::string face = faceName(pFLOWER_CARD); !face.empty()) FrontCard_->setSprite(face);
    if (depth >= 0) {
        // At depth 10 the face gets 10, the mission mark 11 and the back 12, whether or not the
        // card has a mark.
        ui::setDepth(FrontCard_->node(), depth);
        if (Mission_) ui::setDepth(Mission_->node(), depth + 1);
        ui::setDepth(BackCard_->node(), depth + 2);
        depth_ = depth;
    }
    Mission_SetActive(false);
    Set_FrontCardColor(255, 255, 255);
    Ani_FrontCard();
}

void Card_2D_GS::setDepth(int value) {
    if (value < 0) return;
    depth_ = value;
    ui::setDepth(FrontCard_->node(), value);
    ui::setDepth(BackCard_->node(), value + 1);
}

void Card_2D_GS::Set_FrontCardColor(float r, float g, float b) {
    // Channels come in as 0 to 255 and go out as 0 to 1: 128 becomes about 0.5. Alpha stays at 1.
    FrontCard_->setColor(Color{r / 255, g / 255, b / 255, 1});
}

void Card_2D_GS::Mission_SetActive(bool value) {
    if (Mission_) Mission_->node().setActive(value);
}

void Card_2D_GS::Ani_FrontCard() {
    if (Animator_) {
        // Starting at 1, the end of the clip, shows the finished pose at once.
        Animator_->play("Front_Card2D_GS", 1);
    } else {
        FrontCard_->node().setActive(true);
        BackCard_->node().setActive(false);
    }
}

void Card_2D_GS::Ani_BackCard() {
    if (Animator_) {
        Animator_->play("Back_Card2D_GS", 1);
    } else {
        FrontCard_->node().setActive(false);
        BackCard_->node().setActive(true);
    }
}

void Card_2D_GS::Ani_Rotation() {
    if (Animator_) Animator_->play("Rotation_Card2D_GS");
}

void Card_2D_GS::Ani_FrontCard(const Node& obj) {
    if (const Ref<Card_2D_GS> card = obj.getInChildren<Card_2D_GS>()) card->Ani_FrontCard();
}

void Card_2D_GS::Ani_BackCard(const Node& obj) {
    if (const Ref<Card_2D_GS> card = obj.getInChildren<Card_2D_GS>()) card->Ani_BackCard();
}

void Card_2D_GS::Ani_Rotation(const Node& obj) {
    if (const Ref<Card_2D_GS> card = obj.getInChildren<Card_2D_GS>()) card->Ani_Rotation();
}

}  // namespace zelk
