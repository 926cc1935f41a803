/*
 * Looks up the wild sprites and copies each wild's place and visibility from the model onto them.
 */
#include "slots/view/bonus_moving_wild.h"

#include <fmt/format.h>

#include "ui/sprite.h"

namespace zelk::slots {

void BonusMovingWild::wire(const ui::Layout& view) {
    for (int i = 0; i < MovingWilds::kSlots; ++i) m_Spr[i] = view.find<ui::Sprite>(fmt::format("Wild_{}", i));
    Clear();
}

void BonusMovingWild::show() {
    for (int i = 0; i < MovingWilds::kSlots; ++i) {
        const STR_WildMoving& wild = wilds_.slot(i);
        Node& image = m_Spr[i]->node();
        image.setActive(wild.mb_act && wild.mb_shown);
        // An inactive slot keeps its old position, which stays unseen because its image is hidden.
        if (wild.mb_act) image.setPosition(wild.position.x, wild.position.y);
    }
}

}  // namespace zelk::slots
