#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "foundation/base_game_object.h"
#include "foundation/enums/game_type.h"

namespace zelk {

// A pile of 3D chips that makes up an amount, with a collider as tall as the pile. A game derives from it to answer
// touches.
class ChipStack : public BaseGameObject {
public:
    struct Style {
        // Decides between chips and tokens.
        GAME_TYPE game = GAME_TYPE::BACCARAT;
        float scale = 1;
        // How far a chip may lie off the centre, and the air between two.
        float jitter = 0.03f;
        float gap = 0.02f;
    };

    // Width, depth and thickness.
    static constexpr Vec3 ChipSize_{0.8f, 0.8f, 0.09f};

    // The largest denomination that is not above the amount; -1 when there is none.
    static int64_t GetChipV(int64_t chip);

    // Replaces the pile. The largest denominations lie at the bottom.
    void MakeChipStack(int64_t amount, const Style& style);
    void RemoveAllChips();

    // Bottom first.
    std::vector<Ref<Node>> List_Model_;

protected:
    void awake() override;

private:
    void addChip(int64_t denomination, const Style& style, bool top);
    void fitCollider();

    Ref<Node> ChipModel_Round_;
    Ref<Node> ChipModel_Box_;
};

}  // namespace zelk
