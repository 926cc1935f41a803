#pragma once

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

// The player's way to the next key, on a <key-gauge>. It is hidden while the key event is off.
class KeyGauge : public Component {
public:
    void refresh();

private:
    void awake() override;

    Ref<ui::ProgressBar> PB_Key_;
    Ref<ui::Label> Label_Key_Rate_;
    Ref<ui::Label> Label_Key_Num_;
};

}  // namespace zelk
