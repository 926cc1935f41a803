#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The ZelkPoint page's box of the purchase bonuses that run now, each with its time left, and the badge of the tier.
// It asks for fresh rates each time it is shown.
class BonusInfo_ZelkPoint : public Component {
public:
    void bind(ui::Layout view);
    void Show();
    void Refresh();

private:
    void onEnable() override;
    void write(const std::vector<std::string>& entries);

    ui::Layout view_;
    Ref<ui::Sprite> Sprite_Bonus;
    Ref<ui::Label> Label_Bonus;
    // Where the layout gives one, the later bonuses read in a column of their own beside the first.
    Ref<ui::Label> Label_Bonus_Right_;
    Ref<Node> Parent_Time;
};

}  // namespace zelk
