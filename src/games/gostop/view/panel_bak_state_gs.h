#pragma once

#include <array>
#include <functional>

#include "engine/core/node.h"
#include "games/gostop/protocol/enums.h"

namespace zelk {

// The bak marks: one of each kind for the whole table, beside the piles of the side that would pay it if the other
// side stopped now. Showing a mark at one side takes it from the other.
class Panel_Bak_State_GS : public Component {
public:
    // The piles of each side, in the order bright, animal, ribbon, junk.
    std::array<Ref<Node>, 4> Another_Jokbo_;
    std::array<Ref<Node>, 4> Player_Jokbo_;
    // The last card of a side's junk pile; none while the pile is empty.
    std::function<Ref<Node>(bool bMy)> lastPeeCard;
    Ref<Node> Sprite_PeeBak_;
    Ref<Node> Sprite_KwangBak_;
    Ref<Node> Sprite_MungBak_;
    // By multiplier kind: 1 where the mark of that kind stands at that side.
    std::array<uint8_t, 11> Another_Bak_State_{};
    std::array<uint8_t, 11> Player_Bak_State_{};

    void Init();
    // Kinds other than the bright, junk and animal baks do nothing.
    void Show_Bak(GOSTOP_MULTIPLY_TYPE eType, bool bMy);
    // NONE hides every mark; another kind is hidden only where it stands at that side.
    void Hide(GOSTOP_MULTIPLY_TYPE eType, bool bMy);
    bool isShow(GOSTOP_MULTIPLY_TYPE eType, bool bMy) const;
    // Over the target's place on the screen, shifted right; without a target it stays where it is.
    void SetPosition(Node& tr, const Ref<Node>& target, bool bMy, float shift) const;

private:
    void awake() override;
    Ref<Node> mark(GOSTOP_MULTIPLY_TYPE eType) const;
    std::array<uint8_t, 11>& state(bool bMy) { return bMy ? Player_Bak_State_ : Another_Bak_State_; }
    const std::array<uint8_t, 11>& state(bool bMy) const { return bMy ? Player_Bak_State_ : Another_Bak_State_; }
};

}  // namespace zelk
