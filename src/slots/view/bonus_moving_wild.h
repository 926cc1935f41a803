/*
 * Pairs the moving-wild model with its sprites: calls go on to the model, and those that can
 * change the picture at once redraw through show(). wire must come first, because show() uses each
 * sprite unchecked.
 */
#pragma once

#include <array>

#include "engine/core/component.h"
#include "slots/model/moving_wilds.h"
#include "ui/layout.h"

namespace zelk::ui {
class Sprite;
}

namespace zelk::slots {

// The twelve wild images above the reels of the free spins, placed where the moving wilds stand.
class BonusMovingWild : public Component {
public:
    void wire(const ui::Layout& view);

    MovingWilds& wilds() { return wilds_; }
    void AddNewWild(int reel, int row) { wilds_.AddNewWild(reel, row), show(); }
    // This call and FindNewPlace leave the images as they are; the next call that redraws picks
    // the change up.
    void Clear_Member_act() { wilds_.Clear_Member_act(); }
    void FindNewPlace(int reel, int row) { wilds_.FindNewPlace(reel, row); }
    void MoveStart() { wilds_.MoveStart(), show(); }
    void MoveProcess(bool quickSpin) { wilds_.MoveProcess(quickSpin), show(); }
    void MakeEnable(bool on) { wilds_.MakeEnable(on), show(); }
    void Clear() { wilds_.Clear(), show(); }
    int GetCount() const { return wilds_.GetCount(); }

private:
    void show();

    MovingWilds wilds_;
    std::array<Ref<ui::Sprite>, MovingWilds::kSlots> m_Spr;
};

}  // namespace zelk::slots
