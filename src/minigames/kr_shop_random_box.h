#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Arrangement;
class ProgressBar;
class ScrollView;
}  // namespace ui

// The shop's random-box tab: the limited boxes, the mascot's box and the normal boxes, each a capsule machine of its
// own, built once the first time the tab is shown and refreshed on every later showing; the player's keys; and the
// way to the ladder game.
class KR_Shop_RandomBox : public Component {
public:
    static constexpr const char* kLimitTemplate = "KR_ShopItem_LimitRandomBox";
    static constexpr const char* kOndraTemplate = "KR_ShopItem_RandomBox_Ondra";

    void Refresh();
    void Panel_Ladder_Show();
    // The template of a box by its index; null where that index has none.
    static const char* limitTemplate(int index);
    static const char* normalTemplate(int index);

    Ref<ui::Arrangement> UITable_List_;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    Routine EM_Refresh();
    void refreshKeys();

    ui::Layout view_;
    Ref<ui::ScrollView> scroll_;
    Ref<ui::ProgressBar> Progress_Key_;
    Ref<ui::Label> Label_Key_Rate_;
    Ref<ui::Label> Label_Key_Count_;
    int32_t keysShown_ = -1;
    int32_t gaugeShown_ = -1;
    bool building_ = false;
};

}  // namespace zelk
