/*
 * Shows the emblem of a high level by picking its sprite, size and offset from one table row.
 */
#include "widgets/table/icon_over100_level.h"

#include <algorithm>
#include <array>

#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

struct Placement {
    Vec2 position;
    Vec2 size;
};

// Row 0 belongs to kFirstLevel and the rows follow level by level, so their order matters.
constexpr std::array<Placement, 10> Size_Icons{{
    {{-4, 4}, {96, 96}},
    {{-5, 4}, {140, 70}},
    {{-5, 10}, {135, 114}},
    {{-5, 7}, {118, 111}},
    {{-5, 7}, {144, 94}},
    {{-1, 8}, {121, 167}},
    {{-12, 23}, {70, 180}},
    {{-1, 5}, {178, 94}},
    {{6, 25}, {158, 140}},
    {{-2, 4}, {116, 142}},
}};

constexpr Vec3 kScale{0.54f, 0.54f, 1};

}  // namespace

void Icon_Over100Level::awake() {
    Sprite_Level_Icon = ui::Layout::load(node(), "widgets/level_icon").find<ui::Sprite>("Sprite_Level_Icon");
    // Stays hidden until SetIcon gets a level that has an emblem.
    node().setActive(false);
}

void Icon_Over100Level::SetIcon(int pLevel) {
    node().setActive(pLevel >= kFirstLevel);
    if (pLevel < kFirstLevel) return;

    // The last emblem also serves every level above its own.
    const int row = std::min<int>(pLevel - kFirstLevel, Size_Icons.size() - 1);
    // Level 105 takes row 4 and "level_icon_105"; level 250 takes row 9 and "level_icon_110".
    Sprite_Level_Icon->setSprite("level_icon_" + std::to_string(kFirstLevel + row));
    Sprite_Level_Icon->setSize(Size_Icons[row].size);
    Sprite_Level_Icon->node().setPosition(Vec3(Size_Icons[row].position, 0));
    node().setScale(kScale);
}

}  // namespace zelk
