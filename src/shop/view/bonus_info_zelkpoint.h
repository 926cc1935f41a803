#pragma once

#include <cstdint>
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
    // Refreshes only where what the box reads has changed since: the second, the rates, the sales or the language. Its
    // second is the shop's countdowns' one, which turns on the frames of the lobby's ambient effects.
    void keepCurrent();

private:
    // What the box was last written from.
    struct Read {
        std::vector<int64_t> rates;
        std::vector<uint32_t> sales;
        int64_t second = -1;
        int language = -1;

        bool operator==(const Read&) const = default;
    };

    static Read readNow();
    // Into buffers kept from frame to frame, which then allocate nothing.
    static void readInto(Read& read);
    void onEnable() override;
    void write(const std::vector<std::string>& entries);

    ui::Layout view_;
    Ref<ui::Sprite> Sprite_Bonus;
    Ref<ui::Label> Label_Bonus;
    // Where the layout gives one, the later bonuses read in a column of their own beside the first.
    Ref<ui::Label> Label_Bonus_Right_;
    Ref<Node> Parent_Time;
    Read read_;
    Read reading_;
};

}  // namespace zelk
