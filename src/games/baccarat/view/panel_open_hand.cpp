/*
 * Loops a hand along the path of the gesture that opens a raised card, a bend or a drag. One hand
 * serves each card slot, so both sides share it, and Hide must be given a position of the same
 * slot as Show.
 */
#include "games/baccarat/view/panel_open_hand.h"

#include "engine/anim/tween.h"
#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/model/card_phases.h"
#include "games/baccarat/view/table_geometry.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kGestureSeconds = 1.2f;
constexpr float kDelaySeconds = 0.5f;

int hintOf(CARD_POSITION position) {
    // Positions from COUNT upwards have no slot of their own and use the first hand.
    return position < CARD_POSITION::COUNT ? slotOf(position) : 0;
}

}  // namespace

void Panel_OpenHand::awake() {
    ObjectHand_ = ui::Layout(node()).findAll("ObjectHand_");
}

void Panel_OpenHand::Show(CARD_POSITION card_pos, bool isBend) {
    using namespace ConstValues;
    const int hint = hintOf(card_pos);
    const Vec3 start = (isBend ? SQUEEZE_OPEN_HAND_MOVE_START_POS_ : DRAG_OPEN_HAND_MOVE_START_POS_).at(hint);
    const Vec3 way = isBend ? SQUEEZE_OPEN_HAND_MOVE_DISTANCE_ : DRAG_OPEN_HAND_MOVE_DISTANCE_;

    playSound(SOUND_NUMBER::HOLDEM_CARD_OPEN);
    Node& hand = *ObjectHand_.at(hint);
    hand.setActive(true);
    // Set before the tween, so that the hand waits out the delay at its starting point.
    hand.setPosition(start);
    engine::tweenPosition(hand, start + way, kGestureSeconds, Ease::Out)
        .delayed(kDelaySeconds)
        .repeated(engine::Repeat::Loop);
}

void Panel_OpenHand::Hide(CARD_POSITION card_pos) {
    ObjectHand_.at(hintOf(card_pos))->setActive(false);
}

void Panel_OpenHand::HideAll() {
    for (const Ref<Node>& hand : ObjectHand_) hand->setActive(false);
}

}  // namespace zelk
